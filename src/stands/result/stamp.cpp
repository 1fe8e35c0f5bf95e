/*
 * Grades a stand game by the share of customers served well, from 0, the best, to 4, and gives the
 * stamp its word and colour. Enable can run twice in one reveal, from EnableStamp and from
 * ClickBg; it works everything out afresh, so repeating it does no harm.
 */
#include "stands/result/stamp.h"

#include "core/tables/excel_data_manager.h"
#include "stands/customers/juice_game_customer_manager.h"
#include "stands/customers/main_game_info_manager.h"
#include "stands/customers/waffle_game_customer_manager.h"

namespace squeeze {

// 8 of 10 is 0.8 and gives 2; 9 of 10 just meets 0.9 and gives 1. With no customers it returns 0
// before the division.
int Stamp::Grade(int iCool, int iAllCustomers) {
  if (iAllCustomers < 1) return 0;
  const float ratio = static_cast<float>(iCool) / static_cast<float>(iAllCustomers);
  if (ratio >= 1.f) return 0;
  if (ratio >= 0.9f) return 1;
  if (ratio >= 0.7f) return 2;
  if (ratio >= 0.5f) return 3;
  return 4;
}

void Stamp::Enable() {
  Self().SetActive(true);
  if (_goStamp) _goStamp->SetActive(true);
  int all = 0;
  if (_eGameType == GAMETYPE::JUICE && JuiceGameCustomerManager::_this)
    all = JuiceGameCustomerManager::_this->GetAllCustomerCount();
  if (_eGameType == GAMETYPE::WAFFLE && WaffleGameCustomerManager::_this)
    all = WaffleGameCustomerManager::_this->GetAllCustomerCount();
  const int cool = MainGameInfoManager::_this ? MainGameInfoManager::_this->GetResultInfo()._iCool : 0;
  // The grade indexes both the colours and the texts, so each list needs entries for 0 to 4.
  _iGrade = _eGameType == GAMETYPE::NONE ? 0 : Grade(cool, all);
  if (_sprDeco) _sprDeco->SetTint(_listStampColor[_iGrade]);
  if (_labelStamp) {
    _labelStamp->SetText(ExcelDataManager::GameText(_listStampText[_iGrade]));
    // The word in the same ink, a little stronger than the frame.
    _labelStamp->SetTint(_listStampColor[_iGrade].WithAlpha(0.85f));
  }
}

}  // namespace squeeze
