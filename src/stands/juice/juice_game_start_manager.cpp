/*
 * Takes the stand from set-up to play in three steps. StartGame closes the touch areas and starts
 * the fruit board and the machine, PlayGame shows the ready panel, and Click hides it and lets the
 * customers come. StartTutorial shows the same panel for a lesson, and _bTutorial then tells Click
 * which way to go. The blender is settled in SetItem, between the start of the machine's top and
 * of its bottom.
 */
#include "stands/juice/juice_game_start_manager.h"

#include "shell/audio/audio_manager.h"
#include "shell/popups/back_manager.h"
#include "stands/customers/juice_game_customer_manager.h"
#include "stands/frame/main_game_ui_manager.h"
#include "stands/juice/juice_game_fruit_slot_manager.h"
#include "stands/juice/juice_game_ingredient_manager.h"
#include "stands/juice/juice_game_juice_machine_bottom_manager.h"
#include "stands/juice/juice_game_juice_machine_top_manager.h"
#include "stands/juice/juice_game_tutorial_manager.h"
#include "stands/juice/juice_kinds.h"
#include "stands/main_game_data_manager.h"
#include "stands/sell/sell_game_manager.h"
#include "story/tutorial/rth_manager.h"

namespace squeeze {
namespace {

constexpr int kBlenderHintScript = 2330, kBlenderHintScene = 620;

MainGameUIManager* Hud() { return MainGameUIManager::_this.Get(); }

}  // namespace

void JuiceGameStartManager::SetCustomerCount(int iPossibleCustomerCount, int iMaxCustomerCount) {
  // Through the line, so that a game ended before its first customer leaves them all waiting at the stand.
  if (JuiceGameCustomerManager::_this)
    JuiceGameCustomerManager::_this->SetCustomerCount(iPossibleCustomerCount, iMaxCustomerCount);
  if (Hud()) Hud()->SetGuestLabel(iPossibleCustomerCount);
}

void JuiceGameStartManager::StartGame() {
  Self().SetActive(true);
  _bTutorial = false;
  Show(_goExitButton, true);
  if (MainGameUIManager* hud = Hud()) {
    hud->MainGameBoxColUse(false);
    hud->SkillBoxColUse(false);
    hud->MenuBoxColUse(false);
  }
  if (JuiceGameIngredientManager::_this) JuiceGameIngredientManager::_this->StartGame();
  if (JuiceGameFruitSlotManager::_this) JuiceGameFruitSlotManager::_this->StartGame();
  if (JuiceGameJuiceMachineTopManager::_this) JuiceGameJuiceMachineTopManager::_this->StartGame();
  // Must come before the bottom's StartGame, which picks its pictures by the _bBlender set here.
  SetItem();
  if (JuiceGameJuiceMachineBottomManager::_this) JuiceGameJuiceMachineBottomManager::_this->StartGame();
  // When there are story scenes to play they go first, and the ready panel is left to a later call
  // of PlayGame.
  if (RTHManager::_this && RTHManager::_this->GetRTHList()) {
    RTHManager::_this->PlayRTH();
    return;
  }
  PlayGame();
}

void JuiceGameStartManager::SetItem() {
  MainGameDataManager::MainGameData* record =
      MainGameDataManager::_this ? &MainGameDataManager::_this->GetMainGameData() : nullptr;
  // The blender needs both the upgrade and the switch in the player's record. When this is true
  // the record exists, so the lines below use it unchecked.
  const bool blender = record && record->_bBlender && juice::Upgrade(StandItem::Blender).has_value();
  bool lesson = false;
  // The first game with the blender starts its lesson and queues a hint scene. The record is
  // marked straight away, so this happens once. SetSkillRTH is then left out below.
  if (blender && !record->_bBlenderTuto && JuiceGameTutorialManager::_this) {
    JuiceGameTutorialManager::_this->StartTutorial(true);
    if (RTHManager::_this) RTHManager::_this->SetRTH(kBlenderHintScript, kBlenderHintScene);
    record->_bBlenderTuto = true;
    lesson = true;
  }
  if (JuiceGameJuiceMachineTopManager::_this) JuiceGameJuiceMachineTopManager::_this->_bBlender = blender;
  if (Hud()) {
    Hud()->SetSkillIcon();
    if (!lesson) Hud()->SetSkillRTH();
  }
}

// Stops the music for the start sound and hands Click to the back manager, so play can begin from
// there as well as from the panel. The customers don't come yet; Click starts them.
void JuiceGameStartManager::PlayGame() {
  _bStart = true;
  Show(_goStart, true);
  StartCountAnim();
  if (SellGameManager::_this) {
    SellGameManager::_this->_bEnable = true;
    SellGameManager::_this->_bTutorial = false;
  }
  if (Hud()) Hud()->MainGameBoxColUse(true);
  if (BackManager::_this) {
    BackManager::_this->SetTouch(false);
    BackManager::_this->AddAction({this, &JuiceGameStartManager::Click});
  }
  AudioManager::This().StopMusic();
  AudioManager::This().PlaySound(GameSound::TradeStart);
}

// In a lesson the customers get command 35, and the skills, the menu and the ice maker stay out of
// it. A normal game opens all of them.
void JuiceGameStartManager::Click() {
  if (BackManager::_this) BackManager::_this->ResetAction();
  Show(_goStart, false);
  if (_bTutorial) {
    if (JuiceGameCustomerManager::_this) JuiceGameCustomerManager::_this->StartTutorial(35);
  } else {
    if (JuiceGameCustomerManager::_this) JuiceGameCustomerManager::_this->StartGame();
    if (MainGameUIManager* hud = Hud()) {
      hud->SkillBoxColUse(true);
      hud->MenuBoxColUse(true);
    }
    InitIceMake();
    if (Hud()) Hud()->SkillIconStart();
  }
  if (Hud()) Hud()->GuestCount(true);
  _bPlay = true;
  // This comes after the branch above because OnDeactivated clears _bTutorial. The object hides
  // itself here, and the rest of the method still runs.
  Self().SetActive(false);
  // Cuts off the start sound if it is still playing, then brings in the music that PlayGame had
  // stopped.
  AudioManager::This().StopSound();
  AudioManager::This().PlayMusic(GameMusic::BGM_Trade);
}

void JuiceGameStartManager::StartCountAnim() {
  if (Self().IsActiveInScene() && _animCount) _animCount->SetEnabled(true);
}

void JuiceGameStartManager::StopCountAnim() {
  if (Self().IsActiveInScene() && _animCount) _animCount->SetEnabled(false);
}

// Shows the panel without the other steps of PlayGame: the sell game, the touch areas and the back
// action are left as they are.
void JuiceGameStartManager::StartTutorial() {
  Self().SetActive(true);
  _bTutorial = true;
  Show(_goStart, true);
  StartCountAnim();
  AudioManager::This().PlaySound(GameSound::TradeStart);
}

void JuiceGameStartManager::InitIceMake() {
  if (juice::Upgrade(StandItem::IceMaker) && JuiceGameIngredientManager::_this) {
    JuiceGameIngredientManager::_this->StartIceMake();
  }
}

// The sell point and the lesson flag hold for one showing, so a later one doesn't take over old
// values.
void JuiceGameStartManager::OnDeactivated() {
  _iSellPointIndex = 0;
  _bTutorial = false;
}

}  // namespace squeeze
