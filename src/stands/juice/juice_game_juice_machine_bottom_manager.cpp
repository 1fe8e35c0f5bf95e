/*
 * Sets up the lower half of the machine from the stand's upgrades, then passes start, stop and
 * touch commands on to its three cup buttons and cups. StartGame applies the upgrades before it
 * resets the cups and starts the buttons. StartTutorial leaves the upgrades out and uses the fixed
 * fill time, so the number of outputs and the auto stop stay as they were.
 */
#include "stands/juice/juice_game_juice_machine_bottom_manager.h"

#include "stands/frame/main_game_trash_can.h"
#include "stands/juice/juice_game_cup.h"
#include "stands/juice/juice_game_cup_button.h"
#include "stands/juice/juice_game_juice_machine_top_manager.h"
#include "stands/juice/juice_kinds.h"

namespace squeeze {

// Runs over all three cups, even when one output is open, and uses each Ref unchecked, so the
// array must be filled before a start.
void JuiceGameJuiceMachineBottomManager::InitCups() {
  for (const Ref<JuiceGameCup>& cup : _scrJuiceGameCup) cup->Init();
}

void JuiceGameJuiceMachineBottomManager::StartGame() {
  SetItem();
  InitCups();
  for (const Ref<JuiceGameCupButton>& button : _scrJuiceGameCupButton) button->StartGame();
  if (_scrTranshcan) _scrTranshcan->ResetTranshcan();
}

void JuiceGameJuiceMachineBottomManager::StartTutorial(int iCommand) {
  _fFillSpeed = kFillTimeWithout;
  InitCups();
  for (const Ref<JuiceGameCupButton>& button : _scrJuiceGameCupButton) button->StartTutorial(iCommand);
  if (_scrTranshcan) _scrTranshcan->ResetTranshcan();
}

void JuiceGameJuiceMachineBottomManager::SetItem() {
  _bAutoStop = juice::Upgrade(StandItem::AutoNozzle).has_value();
  const auto outputs = juice::Upgrade(StandItem::JuiceNozzle);
  // _fFunc is the number of outputs and is cut to a whole number; without the upgrade there is
  // one.
  SetOutput(outputs ? static_cast<int>(outputs->_fFunc) : 1);
  const auto fill = juice::Upgrade(StandItem::JuicePump);
  _fFillSpeed = fill ? fill->_fFunc : kFillTimeWithout;
  // The flag is read from the top manager at this moment, so it has to be set before StartGame
  // runs. A missing top counts as no blender.
  const bool blender =
      JuiceGameJuiceMachineTopManager::_this && JuiceGameJuiceMachineTopManager::_this->_bBlender;
  const char* body = blender ? "box_machine_hard_bg_01" : "box_machine_normal_bg_01";
  const char* nozzle = blender ? "box_machine_impregnator_02" : "box_machine_impregnator_01";
  if (_uiSprJuiceMachine) _uiSprJuiceMachine->SetPicture(juice::Picture(body));
  for (const Ref<ui::Sprite>& input : _uiSprJuiceInput) {
    if (input) input->SetPicture(juice::Picture(nozzle));
  }
  if (_sprCoverL)
    _sprCoverL->SetPicture(
        juice::Picture(blender ? "box_machine_hard_cover_01" : "box_machine_normal_cover_01"));
  if (_sprCoverR)
    _sprCoverR->SetPicture(
        juice::Picture(blender ? "box_machine_hard_cover_02" : "box_machine_normal_cover_02"));
}

// A count outside 1 to 3 keeps the former layout. Output 1, the middle one, is open at every
// count: 1 shows it between both covers, 2 trades the left cover for output 0, and 3 trades the
// right cover for output 2.
void JuiceGameJuiceMachineBottomManager::SetOutput(int iImpregnator) {
  if (iImpregnator < 1 || iImpregnator > 3) return;
  _iOutputs = iImpregnator;
  Show(_goCoverL, iImpregnator == 1);
  Show(_goCoverR, iImpregnator < 3);
  Show(_goOutput[0], iImpregnator >= 2);
  Show(_goOutput[1], true);
  Show(_goOutput[2], iImpregnator == 3);
}

void JuiceGameJuiceMachineBottomManager::StopCup() {
  for (const Ref<JuiceGameCup>& cup : _scrJuiceGameCup) cup->StopCup();
}

void JuiceGameJuiceMachineBottomManager::PlayCup() {
  for (const Ref<JuiceGameCup>& cup : _scrJuiceGameCup) cup->PlayCup();
}

// An iIndex of -1 means all three buttons.
void JuiceGameJuiceMachineBottomManager::CupButtonBoxColEnable(int iIndex, bool bEnable) {
  for (int i = 0; i < 3; ++i) {
    if (iIndex == -1 || iIndex == i) _scrJuiceGameCupButton[i]->BoxColEnable(bEnable);
  }
}

void JuiceGameJuiceMachineBottomManager::EnableTranshCan(bool bEnable) {
  if (_scrTranshcan) _scrTranshcan->EnableTranshcan(bEnable);
}

}  // namespace squeeze
