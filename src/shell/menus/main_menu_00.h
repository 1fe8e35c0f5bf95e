#pragma once

#include <array>
#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

class Animator;
namespace ui {
class Label;
class PressScale;
class Sprite;
}  // namespace ui

// The parts of the main menu that its layout makes.
struct main_menu_00Parts {
  Ref<Animator> _animMenu;
  // The dark cover behind the open menu: the menu is open exactly while it shows.
  Ref<Object> _goBlack;
  // The strip of the menu's own buttons along the bottom, which slides away with the HUD's columns.
  Ref<Object> _go_main_menu_01;
  Ref<Object> _goGameUI_Bottom;
  std::array<Ref<Object>, 2> _listButtonBottom;
  Ref<Object> _goCashShopEventBtn;
  Ref<Object> _goNewIconMenu;
  Ref<Object> _goNewIconMail;
  Ref<Object> _goBtnAd;
  Ref<Object> _goTimeAd;
  Ref<ui::Label> _labelTimeAd;
  Ref<ui::Sprite> _sprBtnAd;
  Ref<ui::PressScale> _scrUIButtonScale;
  Ref<Object> _goBtnManagerCode;
  Ref<Object> _goDeco_6;
};

// The field's main menu: the HUD's menu button opens it over a dark cover, and the back key or its close
// button shuts it. Its card plays an opening and a closing clip; while one runs, or while it is open, a
// further press changes nothing. Each entry opens another screen; the strip below carries the offers' button
// and the free-CP video with its cool-down.
class main_menu_00 : public Component, public main_menu_00Parts {
 public:
  static constexpr int kClosed = 0;
  static constexpr int kClosing = 1;
  static constexpr int kOpen = 2;
  // The limited offer that brings the free-CP video, and the record of the video's cool-down.
  static constexpr int kAdOffer = 109012;
  static constexpr int kAdCoolDown = 109014;
  static constexpr Color kColorBtnAdEnable{1, 1, 1, 1};
  static constexpr Color kColorBtnAdDisable{168 / 255.f, 168 / 255.f, 168 / 255.f, 1};

  explicit main_menu_00(main_menu_00Parts parts) : main_menu_00Parts(std::move(parts)) {}

  void SetAnimation(int iState);
  // The clip of that state has ended.
  void AnimationEnd(int iState);
  void ButtonEnable();
  void ButtonDisable();
  void ButtonDisableEnd();
  void ButtonMenu();
  // The strip slides in, or out, with the HUD's columns.
  void Enable();
  void Disable();
  void EnableEnd() { _bAnimationLock = false; }
  void DisableEnd() { _bAnimationLock = false; }
  void ShowBottomBar(bool bShow);
  bool EnableCheck() const;
  // Neither opening nor closing, nor open.
  bool IsIdle() const { return !_bAnimationLock && _iState != kOpen; }
  void EnableCashShopEventBtn(bool bEnable);
  void EnableNewIconMenu(bool bEnable);
  void EnableNewIconMail(bool bEnable);
  void EnableNewIcon(int iState);

  // ---- The entries
  void ButtonQuest();
  void ButtonIslandInfo();
  void ButtonPlayerInfo();
  void ButtonItemInventory();
  void ButtonMail();
  void ButtonManagerCode();
  void ButtonSetting();
  // The settings' language button: the language screen over them.
  void OpenMenu_Setting_Language();
  void ButtonCashShopEvent();
  void ButtonMap();

  // ---- The free-CP video
  void AdButtonOpen();
  void ButtonAd();
  void FreeCPAction() { ButtonAd(); }
  // The video's reward is granted: its cool-down starts.
  void CashDataInsertAfterAd();

  void ButtonCheatMenu_Pre() { _bCheatMenu = true; }
  void ButtonCheatMenu_Rel() { _bCheatMenu = false; }
  bool CheatMenuCheck() const { return _bCheatMenu; }

  std::string _strEndTime;
  int _iState = -1;
  bool _bAnimationLock = false;
  bool _bCheatMenu = false;

 private:
  void OnEnabled() override { _bAnimationLock = false; }
  void OnStart() override;
  void OnUpdate() override;
  void SetJoystick(bool bEnable);
  void SetBackLock(bool bLock);
  void StopAvatar();
  void EventButtonCheck();
  void SetAdReady(bool bReady);
  // The entries that need the server: false, after telling the player, when it cannot be reached.
  bool ServerReachable(const char* strFailTextKey) const;
};

// Builds the menu, shut, under the HUD's canvas; `bottomBar` is the HUD's bar that gives way to it.
main_menu_00& AddMainMenu(Object& parent, Ref<Object> bottomBar, Ref<ui::PressScale> menuButton);

}  // namespace squeeze
