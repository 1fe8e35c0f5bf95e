/*
 * Relays the stand's calls to the juice stand's managers. Those reached through a static _this are
 * skipped when it is empty; the start manager is a member used without a test, so it must be
 * assigned before the sell point, the customer counts or a normal game are set. Tutorial starts
 * either kind of game, and Pause and Play set the same three switches in opposite directions.
 */
#include "stands/juice/main_game_juice.h"

#include "stands/customers/main_game_info_manager.h"
#include "stands/customers/main_game_quest_item_manager.h"
#include "stands/juice/juice_game_fruit_slot_manager.h"
#include "stands/juice/juice_game_ingredient_manager.h"
#include "stands/juice/juice_game_juice_machine_bottom_manager.h"
#include "stands/juice/juice_game_juice_machine_top_manager.h"
#include "stands/juice/juice_game_particle_manager.h"
#include "stands/juice/juice_game_start_manager.h"
#include "stands/juice/juice_game_tutorial_manager.h"
#include "stands/main_game_data_manager.h"

namespace squeeze {
namespace {

// Given for all four amounts of SetIngredient, so a lesson starts with plenty of everything.
constexpr int kTutorialStock = 100000;

}  // namespace

// The index is kept twice: the start manager takes one, and the data manager's is what the result
// paper reads when it opens the star popup.
void MainGameJuice::AreaSellPointIndex(int iSellPointIndex) {
  if (MainGameDataManager::_this) MainGameDataManager::_this->SetSellPointIndex(iSellPointIndex);
  _scrJuiceGameStartManager->SetSellPointIndex(iSellPointIndex);
}

void MainGameJuice::CustomerCount(int iPossibleCustomerCount, int iMaxCustomerCount) {
  _scrJuiceGameStartManager->SetCustomerCount(iPossibleCustomerCount, iMaxCustomerCount);
}

// The fruit slots, the cup machine and the particles are set up first for both kinds of game. A
// normal game then returns early, so the tutorial's stock and zero price below never reach it.
void MainGameJuice::Tutorial(bool bTutorial) {
  if (JuiceGameFruitSlotManager::_this) JuiceGameFruitSlotManager::_this->Init();
  if (JuiceGameJuiceMachineBottomManager::_this) JuiceGameJuiceMachineBottomManager::_this->Init();
  if (JuiceGameParticleManager::_this) JuiceGameParticleManager::_this->StartGame();
  if (!bTutorial) {
    if (MainGameInfoManager::_this)
      MainGameInfoManager::_this->StartGame(MainGameInfoManager::GAMETYPE::JUICE);
    _scrJuiceGameStartManager->StartGame();
    if (MainGameQuestItemManager::_this) {
      MainGameQuestItemManager::_this->LoadJsonNormalItemDrop();
      MainGameQuestItemManager::_this->LoadJsonItemDrop();
    }
    return;
  }
  if (JuiceGameTutorialManager::_this) JuiceGameTutorialManager::_this->StartTutorial(false);
  if (JuiceGameIngredientManager::_this) {
    JuiceGameIngredientManager::_this->SetIngredient(kTutorialStock, kTutorialStock, kTutorialStock,
                                                     kTutorialStock);
  }
  // While the price stays 0, the result paper's gold for good serves, count times price, is 0 too:
  // 12 * 0 = 0.
  if (MainGameInfoManager::_this) {
    MainGameInfoManager::_this->_iSellingPrice = 0;
    MainGameInfoManager::_this->_iGamePopularity = 0;
  }
}

void MainGameJuice::Pause() {
  if (JuiceGameJuiceMachineTopManager::_this)
    JuiceGameJuiceMachineTopManager::_this->SetContainerBoxCol(false, -1);
  if (JuiceGameJuiceMachineBottomManager::_this) JuiceGameJuiceMachineBottomManager::_this->StopCup();
  if (JuiceGameIngredientManager::_this) JuiceGameIngredientManager::_this->_bIceMakeStop = true;
}

void MainGameJuice::Play() {
  if (JuiceGameJuiceMachineTopManager::_this)
    JuiceGameJuiceMachineTopManager::_this->SetContainerBoxCol(true, -1);
  if (JuiceGameJuiceMachineBottomManager::_this) JuiceGameJuiceMachineBottomManager::_this->PlayCup();
  if (JuiceGameIngredientManager::_this) JuiceGameIngredientManager::_this->_bIceMakeStop = false;
}

void MainGameJuice::DestroyPrefab() {
  if (JuiceGameParticleManager::_this) JuiceGameParticleManager::_this->DeleteObject();
  if (JuiceGameFruitSlotManager::_this) JuiceGameFruitSlotManager::_this->DeleteFruitClone();
}

}  // namespace squeeze
