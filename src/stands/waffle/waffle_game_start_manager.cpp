/*
 * Takes the waffle stand from set-up to its first customer. InitGame closes the touch areas and
 * loads equipment, stock and upgrades; StartGame then plays waiting hints or goes on to PlayGame,
 * which shows the ready panel; Click leaves the panel and lets the customers in. Tutorial prepares
 * a lesson instead and gives the real stock back afterwards. The stand's machine, board, display
 * and ingredient manager must exist before these set-up methods run.
 */
#include "stands/waffle/waffle_game_start_manager.h"

#include "engine/animation/animator.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/back_manager.h"
#include "stands/customers/waffle_game_customer_manager.h"
#include "stands/frame/main_game_item_manager.h"
#include "stands/frame/main_game_ui_manager.h"
#include "stands/main_game_data_manager.h"
#include "stands/sell/sell_game_manager.h"
#include "stands/waffle/waffle_game_board_waffle.h"
#include "stands/waffle/waffle_game_display.h"
#include "stands/waffle/waffle_game_ingredient_manager.h"
#include "stands/waffle/waffle_game_machine.h"
#include "stands/waffle/waffle_game_pump.h"
#include "story/tutorial/rth_manager.h"

namespace squeeze {

namespace {

// The first-use hints of the two waffle upgrades: script and scene.
constexpr int kShapeChangeHintScript = 1240;
constexpr int kShapeChangeHintScene = 429;
constexpr int kFruitHintScript = 1230;
constexpr int kFruitHintScene = 402;
// The lesson's stock of each ingredient, more than a lesson can use.
constexpr int kLessonStock = 20000;

bool Owns(StandItem eItem) {
  return MainGameItemManager::_this && MainGameItemManager::_this->GetItem(eItem).has_value();
}

bool HintsQueued() { return RTHManager::_this && RTHManager::_this->GetRTHList().has_value(); }

// Only switches the three areas together; later they open separately, the main one in PlayGame and
// the other two in Click.
void SetTouchAreas(bool bEnable) {
  if (!MainGameUIManager::_this) return;
  MainGameUIManager::_this->MainGameBoxColUse(bEnable);
  MainGameUIManager::_this->SkillBoxColUse(bEnable);
  MainGameUIManager::_this->MenuBoxColUse(bEnable);
}

}  // namespace

void WaffleGameStartManager::SetCustomerCount(int iPossibleCustomerCount, int iMaxCustomerCount) {
  // Through the line, so that a game ended before its first customer leaves them all waiting at the stand.
  if (WaffleGameCustomerManager::_this)
    WaffleGameCustomerManager::_this->SetCustomerCount(iPossibleCustomerCount, iMaxCustomerCount);
  if (MainGameUIManager::_this) MainGameUIManager::_this->SetGuestLabel(iPossibleCustomerCount);
}

void WaffleGameStartManager::EquipmentStart() {
  WaffleGameMachine::_this->StartGame();
  _scrWaffleGamePump->StartGame();
  WaffleGameBoardWaffle::_this->StartGame();
}

void WaffleGameStartManager::InitGame() {
  Show(_goExitButton, true);
  SetTouchAreas(false);
  EquipmentStart();
  WaffleGameIngredientManager::_this->StartGame();
  // May pass first-use hints to RTHManager, which is where StartGame looks, so this belongs before
  // it.
  SetItem();
  WaffleGameDisplay::_this->StartGame();
}

// With hints queued, this ends after starting them, and the ready panel waits for a separate call
// of PlayGame.
void WaffleGameStartManager::StartGame() {
  if (HintsQueued()) {
    RTHManager::_this->PlayRTH();
    return;
  }
  PlayGame();
}

void WaffleGameStartManager::Tutorial(bool bTutorial) {
  Show(_goExitButton, !bTutorial);
  WaffleGameMachine::_this->SetTutorial(bTutorial);
  WaffleGameBoardWaffle::_this->SetTutorial(bTutorial);
  WaffleGameDisplay::_this->SetTutorial(bTutorial);
  if (!bTutorial) {
    // Loads the counts from the bag again, replacing what is left of the lesson's stock.
    WaffleGameIngredientManager::_this->StartGame();
    return;
  }
  EquipmentStart();
  WaffleGameDisplay::_this->StartGame();
  // Set on the stand only; the bag is not changed by this.
  WaffleGameIngredientManager::_this->SetIngredient(kLessonStock, kLessonStock, kLessonStock, kLessonStock);
  SetItem();
}

// Decides which of the two upgrades are on. Each needs both its flag in the game data and the
// owned item; without game data both are off. It can run more than once, so the hint flags are set
// on first use and keep each hint from being queued again.
void WaffleGameStartManager::SetItem() {
  MainGameDataManager::MainGameData* data =
      MainGameDataManager::_this ? &MainGameDataManager::_this->GetMainGameData() : nullptr;
  if (data && data->_bWaffleShapeChange && Owns(StandItem::ShapeChanger)) {
    if (!data->_bWaffleGameShapeChangeTuto) {
      data->_bWaffleGameShapeChangeTuto = true;
      if (RTHManager::_this) RTHManager::_this->SetRTH(kShapeChangeHintScript, kShapeChangeHintScene);
    }
    WaffleGameMachine::_this->SetShapeChange(true);
  } else {
    WaffleGameMachine::_this->_bShapeChange = false;
  }
  const bool bFruit = data && data->_bWaffleFruit && Owns(StandItem::FruitMixer);
  // Reading data is fine here, since bFruit can only be true when data is not null.
  if (bFruit && !data->_bWaffleGameFruitTuto) {
    data->_bWaffleGameFruitTuto = true;
    if (RTHManager::_this) RTHManager::_this->SetRTH(kFruitHintScript, kFruitHintScene);
  }
  WaffleGameBoardWaffle::_this->EnabeWaffleFruit(bFruit);
  // The customers get the same value as the board, so the two agree on whether fruit is on offer.
  if (WaffleGameCustomerManager::_this) WaffleGameCustomerManager::_this->_bFruit = bFruit;
  if (MainGameUIManager::_this) {
    MainGameUIManager::_this->SetSkillIcon();
    MainGameUIManager::_this->SetSkillRTH();
  }
}

void WaffleGameStartManager::PlayGame() {
  _bStart = true;
  Show(_goStart, true);
  // Selling costs HP from the ready panel on, also after a lesson or the hints that held the drain.
  if (SellGameManager::_this) {
    SellGameManager::_this->_bEnable = true;
    SellGameManager::_this->_bTutorial = false;
  }
  if (MainGameUIManager::_this) MainGameUIManager::_this->MainGameBoxColUse(true);
  if (BackManager::_this) {
    BackManager::_this->SetTouch(false);
    // The back action leads to the same Click, so the panel can be left that way too.
    BackManager::_this->AddAction({this, &WaffleGameStartManager::Click});
  }
  Show(_goExitButton, true);
  AudioManager::This().PlaySound(GameSound::TradeStart);
}

void WaffleGameStartManager::Click() {
  // Customers, music and guest count must start only once, even if Click arrives a second time.
  if (_bPlay) return;
  // Takes back the action set in PlayGame, which has done its work once the panel closes.
  if (BackManager::_this) BackManager::_this->ResetAction();
  Show(_goStart, false);
  if (WaffleGameCustomerManager::_this) WaffleGameCustomerManager::_this->StartGame();
  if (MainGameUIManager::_this) {
    MainGameUIManager::_this->SkillBoxColUse(true);
    MainGameUIManager::_this->MenuBoxColUse(true);
    MainGameUIManager::_this->SkillIconStart();
    MainGameUIManager::_this->GuestCount(true);
  }
  _bPlay = true;
  AudioManager& audio = AudioManager::This();
  audio.StopSound();
  audio.PlayMusic(GameMusic::BGM_Trade);
  // Comes last because it switches off this manager's own object. While that is inactive,
  // StartCountAnim and StopCountAnim do nothing.
  Self().SetActive(false);
}

void WaffleGameStartManager::StartCountAnim() {
  if (_animCount && Self().IsActiveInScene()) _animCount->speed = 1;
}

// Speed 0 holds the animation at its current frame, and StartCountAnim lets it run on from there.
void WaffleGameStartManager::StopCountAnim() {
  if (_animCount && Self().IsActiveInScene()) _animCount->speed = 0;
}

}  // namespace squeeze
