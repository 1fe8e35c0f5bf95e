#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

class Animator;
namespace ui {
class PressScale;
}  // namespace ui

// The parts of the main menu that its layout makes.
struct main_menu_00Parts {
  Ref<Animator> _animMenu;
  // The dark cover behind the open menu: the menu is open exactly while it shows.
  Ref<Object> _goBlack;
  Ref<Object> _goGameUI_Bottom;
  Ref<ui::PressScale> _scrUIButtonScale;
};

// The field's main menu: the HUD's menu button opens it over a dark cover, and the back key or its close
// button shuts it. Its card plays an opening and a closing clip; while one runs, or while it is open, a
// further press changes nothing.
class main_menu_00 : public Component, public main_menu_00Parts {
 public:
  static constexpr int kClosed = 0;
  static constexpr int kClosing = 1;
  static constexpr int kOpen = 2;

  explicit main_menu_00(main_menu_00Parts parts) : main_menu_00Parts(std::move(parts)) {}

  void SetAnimation(int iState);
  // The clip of that state has ended.
  void AnimationEnd(int iState);
  void ButtonEnable();
  void ButtonDisable();
  void ButtonDisableEnd();
  void ButtonMenu();
  void ButtonMap();
  void ShowBottomBar(bool bShow);
  bool EnableCheck() const;
  // Neither opening nor closing, nor open.
  bool IsIdle() const { return !_bAnimationLock && _iState != kOpen; }

  int _iState = -1;
  bool _bAnimationLock = false;

 private:
  void OnEnabled() override { _bAnimationLock = false; }
  void OnStart() override;
  void SetJoystick(bool bEnable);
  void SetBackLock(bool bLock);
  void StopAvatar();
};

// Builds the menu, shut, under the HUD's canvas; `bottomBar` is the HUD's bar that gives way to it.
main_menu_00& AddMainMenu(Object& parent, Ref<Object> bottomBar, Ref<ui::PressScale> menuButton);

}  // namespace squeeze
