/*
 * Passes presses on the stand menu's buttons on to the field's main menu, and a press on its close
 * button to the HUD, which ends the pause.
 */
#include "stands/frame/main_game_menu.h"

#include "shell/hud/main_00.h"
#include "shell/menus/main_menu_00.h"
#include "stands/frame/main_game_ui_manager.h"

namespace squeeze {
namespace {

// The field's main menu opens the screens; the stand menu only borrows its buttons.
template <void (main_menu_00::*kOpen)()>
void OpenFieldScreen(bool bLocked) {
  // Callers pass _bButtonEnable here, so a set flag refuses the press. Without a field HUD, or
  // without its main menu, the press does nothing.
  if (bLocked || !main_00::_this) return;
  if (Ref<main_menu_00> menu = main_00::_this->GetMainMenu()) (menu.Get()->*kOpen)();
}

}  // namespace

void MainGameMenu::ButtonQuest() { OpenFieldScreen<&main_menu_00::ButtonQuest>(_bButtonEnable); }
void MainGameMenu::ButtonIslandInfo() { OpenFieldScreen<&main_menu_00::ButtonIslandInfo>(_bButtonEnable); }
void MainGameMenu::ButtonPlayerInfo() { OpenFieldScreen<&main_menu_00::ButtonPlayerInfo>(_bButtonEnable); }
void MainGameMenu::ButtonItemInventory() {
  OpenFieldScreen<&main_menu_00::ButtonItemInventory>(_bButtonEnable);
}
void MainGameMenu::ButtonSetting() { OpenFieldScreen<&main_menu_00::ButtonSetting>(_bButtonEnable); }

void MainGameMenu::ButtonDisable() {
  // ReturnGame has a guard of its own, _bMainButton, which EnableEnd sets in the same call that
  // clears this flag.
  if (_bButtonEnable) return;
  if (MainGameUIManager::_this) MainGameUIManager::_this->ReturnGame();
}

void MainGameMenu::TweenReset() {
  if (!_tpMenu) return;
  _tpMenu->Reset();
  _tpMenu->SetEnabled(true);
}

}  // namespace squeeze
