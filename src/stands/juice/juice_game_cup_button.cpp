/*
 * Turns a touch on the cup button into a pouring cup. A click checks the ingredients and the
 * juice, takes them only when these checks pass, then hides the button, shows the cup in its place
 * and starts it with the kind inserted in the machine. Lessons bind their own click handler, which
 * leaves the ingredients alone and passes the lesson step on to the cup.
 */
#include "stands/juice/juice_game_cup_button.h"

#include "shell/audio/audio_manager.h"
#include "shell/hud/main_00.h"
#include "stands/frame/ingredient_shortage.h"
#include "stands/juice/juice_game_cup.h"
#include "stands/juice/juice_game_ingredient_manager.h"
#include "stands/juice/juice_game_juice_machine_top_manager.h"
#include "stands/juice/juice_kinds.h"

namespace squeeze {

void JuiceGameCupButton::Init() {
  if (_goCup->IsActive()) _scrCup->ResetCup();
  _goCup->SetActive(false);
  Self().SetActive(true);
}

void JuiceGameCupButton::StartGame() {
  Init();
  if (!_actionClick) _actionClick = {this, &JuiceGameCupButton::ClickUp};
}

void JuiceGameCupButton::StartTutorial(int iCommand) {
  Init();
  _actionClick = {this, &JuiceGameCupButton::ClickUpTutorial};
  _iTutorialCupFunc = iCommand;
  if (iCommand == 41) CreateFullJuiceCupTutorial();
}

void JuiceGameCupButton::SwapForCup() {
  Self().SetActive(false);
  // The cup has to be active before it is started, since its fill routine starts only on an active
  // object.
  _goCup->SetActive(true);
}

void JuiceGameCupButton::ClickUp() {
  JuiceGameIngredientManager* stock = JuiceGameIngredientManager::_this.Get();
  JuiceGameJuiceMachineTopManager* top = JuiceGameJuiceMachineTopManager::_this.Get();
  if (!stock || !top) return;
  using Stock = JuiceGameIngredientManager;
  const bool shortIce = stock->_iIceCount < Stock::kIcePerCup;
  const bool shortSugar = stock->_iSugarCount <= 0, shortCups = stock->_iCupCount <= 0;
  // Everything that is short blinks at once, not just the first shortage found.
  if (shortIce || shortSugar || shortCups) {
    IngredientShortageHint();
    if (main_00::_this) {
      if (shortIce) main_00::_this->StartBlinkIngredient(0, 1);
      if (shortSugar) main_00::_this->StartBlinkIngredient(0, 2);
      if (shortCups) main_00::_this->StartBlinkIngredient(0, 3);
    }
    return;
  }
  const int kind = top->_iInsertedJuiceType;
  if (kind == juice::kNone) return;
  // With the blender, MinusJuiceMixUse decides whether a cup may be poured; without it, a single
  // colour needs a whole cup's units in its container.
  if (top->GetBlender()) {
    if (!top->MinusJuiceMixUse()) return;
  } else if (kind < juice::kColours && top->GetContainerFillAmount(kind) < juice::kCupUnits) {
    return top->Warnning(kind);
  }
  top->MinusJuice();
  stock->DeleteCupIngredient();
  SwapForCup();
  _scrCup->StartGame(kind);
  AudioManager::This().PlaySound(GameSound::JuiceFillStart);
}

void JuiceGameCupButton::ClickUpTutorial() {
  JuiceGameJuiceMachineTopManager* top = JuiceGameJuiceMachineTopManager::_this.Get();
  if (!top) return;
  const int kind = top->_iInsertedJuiceType;
  if (kind == juice::kNone) return;
  if (kind < juice::kColours && top->GetContainerFillAmount(kind) < juice::kCupUnits) return;
  // Only step 35 uses up juice; the other steps pour without lowering the container's level.
  if (_iTutorialCupFunc == 35) top->MinusJuice();
  SwapForCup();
  _scrCup->StartTutorial(kind, _iTutorialCupFunc);
  AudioManager::This().PlaySound(GameSound::JuiceFillStart);
}

void JuiceGameCupButton::JuiceCupBoxColEnable(bool bEnable) {
  if (_scrCup && _scrCup->_boxColCup) _scrCup->_boxColCup->SetTouchable(bEnable);
}

void JuiceGameCupButton::BoxColEnable(bool bEnable) {
  if (_boxCol) _boxCol->SetTouchable(bEnable);
}

// Runs without a click, so no juice is checked or taken.
void JuiceGameCupButton::CreateFullJuiceCupTutorial() {
  SwapForCup();
  _scrCup->StartTutorial(juice::kYellow, _iTutorialCupFunc);
}

}  // namespace squeeze
