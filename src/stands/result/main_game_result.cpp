/*
 * Fills and runs the result paper at the end of a stand game. Enable writes the figures and locks
 * the buttons; once the paper has landed, StartLine reveals the summary lines, then the stamp and
 * a shake follow. The shake's end and a tap both lead to ClickBg, which completes the reveal once
 * and unlocks the buttons through BoxColEnable. From there ClickClose goes on to an optional video
 * offer, the star popup and at last the exit action given to Open.
 */
#include "stands/result/main_game_result.h"

#include <fmt/format.h>

#include "core/game_data_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/item_info_manager.h"
#include "core/util/function_manager.h"
#include "core/util/utility.h"
#include "engine/ui/sprite.h"
#include "field/characters/citizen_manager.h"
#include "server/ads/ad_manager.h"
#include "server/network_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/special_popups.h"
#include "shell/theme/tabs.h"
#include "shell/theme/theme.h"
#include "stands/customers/main_game_info_manager.h"
#include "stands/customers/main_game_quest_item_manager.h"
#include "stands/juice/juice_game_start_manager.h"
#include "stands/main_game_data_manager.h"
#include "stands/result/stamp.h"
#include "stands/sell/sell_game_manager.h"
#include "stands/waffle/waffle_game_start_manager.h"

namespace squeeze {
namespace {

using Info = MainGameInfoManager::ResultUIInfo;

Info Result() { return MainGameInfoManager::_this ? MainGameInfoManager::_this->GetResultInfo() : Info{}; }

void Set(const Ref<ui::Label>& label, int value) {
  if (label) label->SetText(std::to_string(value));
}

void SetTimes(const Ref<ui::Label>& label, int value) {
  if (label) label->SetText(fmt::format("X {}", value));
}

}  // namespace

// Losses come off before the bonus, and the difference is floored at 0, so the rate can't enlarge
// a net loss. With 30 won, 10 lost and a rate of 10, gained is 20, the bonus is 10 * 20 * 0.01 =
// 2, and 22 is returned; 10 won and 25 lost give 0.
int MainGameResult::PopularityGain(int iIncreased, int iDecreased, int iBonusRate) {
  const int gained = std::max(0, iIncreased - iDecreased);
  const float shown =
      static_cast<float>(iBonusRate) * static_cast<float>(gained) * 0.01f + static_cast<float>(gained);
  return FunctionManager::MyRound(shown);
}

// The summary line and the star popup both use this, so the number shown is the number handed on.
int MainGameResult::Popularity() const {
  const Info result = Result();
  const int rate = UserInfoManager::_this ? UserInfoManager::_this->GetPlayerStatPopularityBonusRate() : 0;
  return PopularityGain(result._iIncreasedPopularity, result._iDecreasedPopularity, rate);
}

void MainGameResult::Open(Action<> action, Ref<Object> go) {
  _actionExitGame = std::move(action);
  if (go) go->SetActive(false);
}

void MainGameResult::Enable() {
  Self().SetActive(true);
  if (BackManager::_this) BackManager::_this->SetTouch(true);
  SetAllResult();
  SetGoldResult();
  SetCpResult();
  SetItem();
  SetPlayerName();
  // Leaves exactly one page showing. Control relies on that, as it hides only the page in
  // _iPreClickNum.
  for (int page = 0; page < kPages; ++page) Show(_goPaper[page], page == _iPreClickNum);
  // The paper itself isn't in this list, so a tap on it can still finish the reveal while the tabs
  // and the close button are locked.
  for (const Ref<ui::Widget>& button : _boxColButton)
    if (button) button->SetTouchable(false);
  if (SellGameManager::_this) SellGameManager::_this->_bEnable = false;
  if (JuiceGameStartManager::_this)
    JuiceGameStartManager::_this->DisableObjStart();
  else if (WaffleGameStartManager::_this)
    WaffleGameStartManager::_this->DisableObjStart();
  AudioManager& audio = AudioManager::This();
  audio.StopMusic();
  audio.PlaySound(GameSound::TradeResult);
}

void MainGameResult::SetAllResult() {
  const Info result = Result();
  Set(_uiLabelCool, result._iCool);
  Set(_uiLabelBad, result._iBad);
  Set(_uiLabelCombo, result._iCombo);
  Set(_uiLabelMaxCombo, result._iMostContinuousCombo);
  Set(_uiLabelGold, result._iSales);
  // The longest run plus what special customers brought: 12 and 3 show 15. SetCpResult lists the
  // same two parts apart.
  Set(_uiLabelCp, result._iMostContinuousCombo + result._iIncreaseCpSpecialCustomer);
  Set(_uiLabelExp, result._iExperiencePoint);
  Set(_uiLabelPop, Popularity());
}

void MainGameResult::SetItem() {
  const MainGameQuestItemManager* drops = MainGameQuestItemManager::_this.Get();
  if (!drops) return;
  for (const MainGameQuestItemManager::Item& item : drops->_listItemSaved) {
    const std::string picture = fmt::format("item/item_{}", item._iItemNum);
    if (_transItemGrid) {
      theme::Chip(_transItemGrid->Self(), fmt::format("item{}", item._iItemNum), {}, picture,
                  std::to_string(item._iItemCount));
    }
    if (_transItemTapGrid) {
      const ItemInfo* info =
          ItemInfoManager::Find() ? ItemInfoManager::Get().ItemID(item._iItemNum) : nullptr;
      // An item missing from the table still gets its row, only without a name from the table.
      const std::string name = "- " + Utility::ConvertTextMarkToast(info ? info->_strItemNameMark : "");
      ui::Sprite& row = theme::Row(_transItemTapGrid->Self(), fmt::format("item{}", item._iItemNum), 500, 96,
                                   picture, name);
      theme::Note(row, "text", {40, -26}, {360, 36}, fmt::format("[000000]-[-] {}", item._strItemText));
      theme::Heading(row, "count", {200, 0}, std::to_string(item._iItemCount), {100, 56}).SetDepth(3);
    }
  }
  if (_transItemGrid) _transItemGrid->RepositionLater();
  if (_transItemTapGrid) _transItemTapGrid->RepositionLater();
}

void MainGameResult::SetGoldResult() {
  const Info result = Result();
  const int price = MainGameInfoManager::_this ? MainGameInfoManager::_this->_iSellingPrice : 0;
  // The royalty has its own row, so it is taken off here: sales of 500 with a royalty of 80 show
  // 420 and 80, while the summary shows the full 500.
  Set(_uiLabelSalesP2, result._iSales - result._iBranchRoyalty);
  Set(_uiLabelCoolP2, result._iCool * price);
  SetTimes(_uiLabelCoolP2_1, result._iCool);
  Set(_uiLabelSpecialCustomerGoldP2, result._iIncreaseGoldSpecialCustomer);
  SetTimes(_uiLabelSpecialCustomerGoldP2_1, result._iGoldSpecialCustomerCount);
  Set(_uiLabelPerfectBonusP2, result._iPerfectBonus);
  Set(_uiLabelBranchRoyaltiP2, result._iBranchRoyalty);
  Set(_uiLabelNormalBranchP2, result._iGeneralBranch);
  SetTimes(_uiLabelNormalBranchP2_1, result._iGeneralBranchCount);
  Set(_uiLabelManagerBranchP2, result._iManagerBranch);
  SetTimes(_uiLabelManagerBranchP2_1, result._iManagerBranchCount);
}

void MainGameResult::SetCpResult() {
  const Info result = Result();
  // Combos themselves earn nothing; the longest run earns a CP a step.
  Set(_uiLabelComboP3, 0);
  SetTimes(_uiLabelComboP3_1, result._iCombo);
  Set(_uiLabelMaxComboP3, result._iMostContinuousCombo);
  Set(_uiLabelMaxComboP3_1, result._iMostContinuousCombo);
  Set(_uiLabelSpecialCustomerCpP3, result._iIncreaseCpSpecialCustomer);
  SetTimes(_uiLabelSpecialCustomerCpP3_1, result._iCpSpecialCustomerCount);
}

void MainGameResult::SetPlayerName() {
  if (!GameDataManager::_this) return;
  const UserInfoData& profile = GameDataManager::_this->GetUserInfoData();
  if (_uiLabelStorName) _uiLabelStorName->SetText(profile._strFranchiseName);
  if (_uiPlayerName) _uiPlayerName->SetText(profile._strUserName);
}

void MainGameResult::StartLine() {
  for (const Ref<Object>& circle : _goCircles) Show(circle, false);
  _coLine = Run(IELine());
}

// Counts the lines in the member _iLineNum, not in a local, so ClickBg can mark them all as shown.
// With the summary's eight lines the stamp comes after 8 * 0.1 + 0.75 + 0.15 = 1.7 seconds.
Routine MainGameResult::IELine() {
  while (_iLineNum < static_cast<int>(_goLIne.size())) {
    co_await Seconds(kLineStep);
    Show(_goLIne[_iLineNum], true);
    ++_iLineNum;
  }
  co_await Seconds(kLastLineWait);
  CallAfter(kStampDelay, &MainGameResult::EnableStamp);
}

// The buttons are still locked here; ClickBg runs when the shake ends and unlocks them. Without
// _goResultView there is no shake, and a tap on the paper has to do it.
void MainGameResult::EnableStamp() {
  if (_scrStamp) _scrStamp->Enable();
  if (_goResultView)
    FunctionManager::ShakeObject(*_goResultView, kShakeSeconds, kShakeStrength,
                                 {this, &MainGameResult::ClickBg});
  AudioManager::This().PlaySound(GameSound::StampGet);
}

void MainGameResult::ClickBg() {
  if (_bSkip) return;
  // Set before the calls below, so only the first arrival, by tap or by the end of the shake, does
  // the work. ClickClose also tests it, which keeps the paper open until the reveal is done.
  _bSkip = true;
  if (_scrStamp) _scrStamp->Enable();
  FunctionManager::StopShake();
  for (const Ref<Object>& line : _goLIne) Show(line, true);
  _iLineNum = static_cast<int>(_goLIne.size());
  BoxColEnable();
  _coLine.Stop();
}

void MainGameResult::BoxColEnable() {
  for (const Ref<ui::Widget>& button : _boxColButton)
    if (button) button->SetTouchable(true);
  if (!BackManager::_this) return;
  BackManager::_this->SetTouch(false);
  BackManager::_this->AddAction({this, &MainGameResult::ClickClose});
}

void MainGameResult::Control(int iClickNum) {
  // The page already showing must be turned away too: the two Show calls below would show it and
  // then hide it.
  if (iClickNum == _iPreClickNum || iClickNum < 0 || iClickNum >= kPages) return;
  AudioManager::This().PlaySound(GameSound::PaperUnroll);
  // The pattern comes from the text table at run time, hence fmt::runtime. Pages count from 0
  // inside and from 1 on the label: index 2 reads 3.
  if (_uiLabelPos)
    _uiLabelPos->SetText(
        fmt::format(fmt::runtime(ExcelDataManager::GameText("result_page_pos")), iClickNum + 1));
  Show(_goPaper[iClickNum], true);
  Show(_goPaper[_iPreClickNum], false);
  _iPreClickNum = iClickNum;
}

void MainGameResult::ClickClose() {
  if (!_bSkip) return;
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  if (BackManager::_this) BackManager::_this->ResetAction();
  Self().SetActive(false);
  // Ten good serves or more earn the offer of a video for bonus gold; either answer goes on.
  if (AdManager::_this && Result()._iCool >= kAdCool && NetworkManager::InternetConnectCheck()) {
    AdManager::_this->AdPopup(VideoAdType::MainGameExit, {this, &MainGameResult::PopularityPopupCheck},
                              {this, &MainGameResult::PopularityPopupCheck});
    return;
  }
  PopularityPopupCheck();
}

void MainGameResult::PopularityPopupCheck() {
  const int sellPoint = MainGameDataManager::_this ? MainGameDataManager::_this->GetSellPointIndex() : -1;
  if (PopupEtcManager::_this) {
    PopupEtcManager::_this->EnableStarPopup(Popularity(), {this, &MainGameResult::ExitGame}, sellPoint,
                                            Result()._iLeftCustomerCount);
  } else {
    // Without the popup manager the exit is called directly, so leaving the stand doesn't depend
    // on the popup.
    ExitGame();
  }
}

void MainGameResult::ExitGame() {
  if (CitizenManager::_this) CitizenManager::_this->SetPause(false);
  _actionExitGame();
}

}  // namespace squeeze
