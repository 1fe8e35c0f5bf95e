/*
 * Closes a stand game in two steps, each guarded by its own flag. ResultView opens the result
 * paper, books the end takings and pauses the game; it hands ExitGame to the paper as the action
 * for its close. ExitGame then saves and leaves the stand. Running out of HP joins the same path:
 * ShortageHP shows a popup, whose button sends the customers away and calls ResultView.
 */
#include "stands/frame/main_game_exit_manager.h"

#include "core/rules/inventory_manager.h"
#include "core/tables/excel_data_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/scene/game_loader.h"
#include "shell/scene/game_manager.h"
#include "stands/customers/main_game_info_manager.h"
#include "stands/frame/main_game_ui_manager.h"
#include "stands/frame/stand_customers.h"
#include "stands/juice/juice_game_start_manager.h"
#include "stands/main_game_data_manager.h"
#include "stands/result/main_game_result.h"
#include "stands/waffle/waffle_game_start_manager.h"

namespace squeeze {

void MainGameExitManager::OnDeactivated() {
  _actionSave = nullptr;
  _bCreateCheck = false;
  if (_goResult) _goResult->SetActive(false);
}

void MainGameExitManager::ResultView() {
  if (_bCreateCheck) return;
  // Set before anything is booked, because a second pass would pay the gold and CP again.
  _bCreateCheck = true;
  if (_scrResult) {
    _scrResult->Open({this, &MainGameExitManager::ExitGame}, _goParticle);
    _scrResult->Enable();
  }
  if (_goResult) _goResult->SetActive(true);
  if (MainGameInfoManager::_this && InventoryManager::_this) {
    const MainGameInfoManager::ResultUIInfo result = MainGameInfoManager::_this->GetResultInfo();
    InventoryManager::_this->UseGoldInGame(result._iIncreaseGoldSpecialCustomer + result._iPerfectBonus +
                                           result._iBranchRoyalty);
    // The longest combo is paid as CP one for one: 4 CP from special customers and a best combo of
    // 12 make 16.
    InventoryManager::_this->UseCp(result._iIncreaseCpSpecialCustomer + result._iMostContinuousCombo);
  }
  if (MainGameUIManager::_this) MainGameUIManager::_this->GamePause();
}

void MainGameExitManager::ExitGame() {
  if (_bLeft) return;
  _bLeft = true;
  // The save runs first, while the loader is still enabled and the sell point is not yet reset to
  // -1.
  _actionSave();
  if (GameLoader::_this) GameLoader::_this->Disable();
  if (MainGameDataManager::_this) MainGameDataManager::_this->SetSellPointIndex(-1);
  if (GameManager::_this) GameManager::_this->EventEnd(-1, false);
}

void MainGameExitManager::ShortageHP() {
  if (JuiceGameStartManager::_this)
    JuiceGameStartManager::_this->StopCountAnim();
  else if (WaffleGameStartManager::_this)
    WaffleGameStartManager::_this->StopCountAnim();
  if (MainGameUIManager::_this) MainGameUIManager::_this->GamePause();
  AudioManager::This().PlaySound(GameSound::HpShortage);
  // With no popup to press, the button's action runs directly, so the game still ends.
  if (!PopupManager::_this) return ClickShortageHP();
  const std::string text = ExcelDataManager::GameText("hp_shortage_maingame_text_1") + "\n" +
                           ExcelDataManager::GameText("hp_shortage_maingame_text_2");
  PopupManager::_this->PopupOk(ExcelDataManager::GameText("hp_shortage_maingame_title"), text,
                               {this, &MainGameExitManager::ClickShortageHP});
}

void MainGameExitManager::ClickShortageHP() {
  // The juice line is closed first, so that nobody new arrives as the others leave.
  const bool juice = _eGameType == GAMETYPE::JUICE;
  // The lambda is generic because the juice and waffle customers are separate classes.
  WithStandCustomers([juice](auto& customers) {
    if (juice) customers.ExitReservation();
    customers.ExitGame();
  });
  ResultView();
}

void MainGameExitManager::SaveJuice(int iJuiceType, int iAmount) {
  if (MainGameDataManager::_this) MainGameDataManager::_this->SetJuice(iJuiceType, iAmount);
}

}  // namespace squeeze
