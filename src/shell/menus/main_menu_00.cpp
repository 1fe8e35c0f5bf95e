#include "shell/menus/main_menu_00.h"

#include "engine/animation/animator.h"
#include "engine/ui/press_scale.h"
#include "shell/audio/audio_manager.h"
#include "shell/hud/main_00.h"
#include "shell/popups/back_manager.h"
#include "shell/scene/game_field_manager.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

void Show(const Ref<Object>& object, bool bShow) {
  if (object) object->SetActive(bShow);
}

void MenuSelect() { AudioManager::This().PlaySound(GameSound::MenuSelect); }

}  // namespace

void main_menu_00::OnStart() {
  if (_animMenu) {
    _animMenu->On("opened", {this, [this] { AnimationEnd(kOpen); }});
    _animMenu->On("closed", {this, [this] { AnimationEnd(kClosing); }});
    _animMenu->On("bottom", {this, [] {
                               if (main_00::_this) main_00::_this->BottomEnable();
                             }});
  }
  _iState = -1;
  SetAnimation(kClosed);
}

void main_menu_00::SetJoystick(bool bEnable) {
  if (!GameFieldManager::_this) return;
  if (bEnable) {
    GameFieldManager::_this->EnableJoystick();
  } else {
    GameFieldManager::_this->DisableJoystick();
  }
}

void main_menu_00::SetBackLock(bool bLock) {
  if (BackManager::_this) BackManager::_this->SetTouch(bLock);
}

void main_menu_00::StopAvatar() {
  if (!GameFieldManager::_this) return;
  if (const Ref<CharacterPlayer> avatar = GameFieldManager::_this->GetPlayerCharacter()) avatar->MoveEnd();
}

void main_menu_00::SetAnimation(int iState) {
  if (iState == _iState) return;
  if (_animMenu) _animMenu->SetInt("iState", iState);
  _iState = iState;
  if (iState == kOpen) {
    if (_scrUIButtonScale) _scrUIButtonScale->SetEnabled(false);
    _bAnimationLock = true;
    Show(_goBlack, true);
    StopAvatar();
  } else if (iState == kClosing) {
    if (_scrUIButtonScale) _scrUIButtonScale->SetEnabled(true);
    _bAnimationLock = true;
  } else {
    _bAnimationLock = false;
    SetJoystick(true);
    Show(_goBlack, false);
  }
}

void main_menu_00::AnimationEnd(int iState) {
  if (iState != _iState) return;
  _bAnimationLock = false;
  SetBackLock(false);
  if (iState == kOpen) {
    if (BackManager::_this) BackManager::_this->AddAction({this, &main_menu_00::ButtonDisable});
    return;
  }
  SetJoystick(true);
  Show(_goBlack, false);
}

void main_menu_00::ButtonEnable() {
  MenuSelect();
  if (!IsIdle()) return;
  SetAnimation(kOpen);
  SetBackLock(true);
}

void main_menu_00::ButtonDisable() {
  // Only an open menu closes: a press while it moves pops nothing and changes nothing.
  if (_bAnimationLock || _iState != kOpen) return;
  if (BackManager::_this) BackManager::_this->DeleteAction();
  SetAnimation(kClosing);
  SetBackLock(true);
}

void main_menu_00::ButtonDisableEnd() {
  SetJoystick(true);
  Show(_goBlack, false);
  _bAnimationLock = false;
}

void main_menu_00::ButtonMenu() {
  MenuSelect();
  if (!IsIdle()) return;
  SetJoystick(false);
  ButtonEnable();
}

void main_menu_00::ButtonMap() {
  MenuSelect();
  if (_bAnimationLock || !main_00::_this) return;
  main_00::_this->ButtonMap();
}

void main_menu_00::ShowBottomBar(bool bShow) {
  Show(_goGameUI_Bottom, bShow);
  Show(_goBlack, false);
}

bool main_menu_00::EnableCheck() const { return _goBlack && _goBlack->IsActiveInScene(); }

main_menu_00& AddMainMenu(Object& parent, Ref<Object> bottomBar, Ref<ui::PressScale> menuButton) {
  Object& menu = parent.AddChild("main_menu");
  main_menu_00Parts parts;
  parts._goBlack = theme::Veil(menu, "black").Self();
  parts._goBlack->SetActive(false);
  ui::Sprite& card = theme::Panel(menu, "panel", {420, 240}, {0, 120});
  card.SetTouchable(true);
  ui::Sprite& camera = theme::IconButton(card, "camera", {0, -10}, "ui/icon_map", 120, theme::Tone::Green);
  ui::Sprite& close = theme::IconButton(card, "close", {170, 80}, "ui/icon_close", 72);
  parts._animMenu = menu.Add<Animator>().AddClips("main_menu");
  parts._goGameUI_Bottom = bottomBar;
  parts._scrUIButtonScale = menuButton;
  main_menu_00& main = menu.Add<main_menu_00>(std::move(parts));
  camera.OnClick(main, &main_menu_00::ButtonMap);
  close.OnClick(main, &main_menu_00::ButtonDisable);
  return main;
}

}  // namespace squeeze
