/*
 * Passes the stand loader's calls on to the waffle stand's managers: the place and customer counts
 * go to the start manager, and Tutorial begins either the lesson or a normal game. Pause and Play
 * halt and resume the pans and the topping tool together. The start manager is used without a
 * test, so it has to be set before any of the loader's calls.
 */
#include "stands/waffle/main_game_waffle.h"

#include "stands/customers/main_game_info_manager.h"
#include "stands/customers/main_game_quest_item_manager.h"
#include "stands/main_game_data_manager.h"
#include "stands/waffle/waffle_game_board_waffle.h"
#include "stands/waffle/waffle_game_display.h"
#include "stands/waffle/waffle_game_machine.h"
#include "stands/waffle/waffle_game_reservation_icon_manager.h"
#include "stands/waffle/waffle_game_start_manager.h"
#include "stands/waffle/waffle_game_tutorial_manager.h"

namespace squeeze {

void MainGameWaffle::AreaSellPointIndex(int iSellPointIndex) {
  if (MainGameDataManager::_this) MainGameDataManager::_this->SetSellPointIndex(iSellPointIndex);
  _scrStartManager->SetSellPointIndex(iSellPointIndex);
}

void MainGameWaffle::CustomerCount(int iPossibleCustomerCount, int iMaxCustomerCount) {
  _scrStartManager->SetCustomerCount(iPossibleCustomerCount, iMaxCustomerCount);
}

void MainGameWaffle::Tutorial(bool bTutorial) {
  if (bTutorial) {
    // The start manager is put into tutorial mode before the lesson itself begins.
    _scrStartManager->Tutorial(true);
    WaffleGameTutorialManager::_this->StartTutorial();
  } else {
    // The game is set up before it starts, and the info manager is told last.
    _scrStartManager->InitGame();
    _scrStartManager->StartGame();
    if (MainGameInfoManager::_this)
      MainGameInfoManager::_this->StartGame(MainGameInfoManager::GAMETYPE::WAFFLE);
  }
  // Both item drop tables are loaded for a lesson as well as for a normal game.
  if (MainGameQuestItemManager::_this) {
    MainGameQuestItemManager::_this->LoadJsonNormalItemDrop();
    MainGameQuestItemManager::_this->LoadJsonItemDrop();
  }
}

void MainGameWaffle::Pause() {
  if (WaffleGameMachine::_this) WaffleGameMachine::_this->WafflePanStop();
  if (WaffleGameBoardWaffle::_this) WaffleGameBoardWaffle::_this->StopTopping();
}

void MainGameWaffle::Play() {
  if (WaffleGameMachine::_this) WaffleGameMachine::_this->WafflePanPlay();
  if (WaffleGameBoardWaffle::_this) WaffleGameBoardWaffle::_this->PlayTopping();
}

// The display and the reservation icons may be gone by now, so each is tested.
void MainGameWaffle::OnDestroyed() {
  if (WaffleGameDisplay::_this) WaffleGameDisplay::_this->ExitGame();
  if (WaffleGameReservationIconManager::_this) WaffleGameReservationIconManager::_this->ExitGame();
}

}  // namespace squeeze
