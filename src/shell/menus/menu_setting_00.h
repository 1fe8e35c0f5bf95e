#pragma once

#include <array>
#include <string>

#include "core/tables/language.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

class PopupTween;
namespace ui {
class Label;
class Sprite;
}  // namespace ui

// The parts of the settings screen that its layout makes.
struct menu_setting_00Parts {
  Ref<Object> _goPopup;
  Ref<PopupTween> _tween;
  // The ticks of the four switches.
  Ref<ui::Sprite> _sprEFSoundCheck;
  Ref<ui::Sprite> _sprBGSoundCheck;
  Ref<ui::Sprite> _sprGameNoticeCheck;
  Ref<ui::Sprite> _sprAdNoticeCheck;
  // The three graphics buttons, by level.
  std::array<Ref<ui::Sprite>, 3> _sprGraphicOption;
  std::array<Ref<ui::Label>, 3> _labelGraphicOption;
  Ref<ui::Label> _labelTableText;
  Ref<ui::Label> _labelLang;
  // The link button, and the mark of a linked account.
  std::array<Ref<Object>, 2> _goGooglePlay;
  // The coupon buttons of the two rows of account buttons: before the story's end, and in free play.
  Ref<Object> _goCoupon;
  Ref<Object> _goCouponFreePlay;
  Ref<ui::Sprite> _sprCoupon;
  Ref<ui::Sprite> _sprCouponFreePlay;
  Ref<ui::Label> _labelCoupon;
  Ref<ui::Label> _labelCouponFreePlay;
  Ref<Object> _goBtnDelectid;
  Ref<Object> _goBtnDelectidFreeplay;
  // Over the screen while a sign-in runs.
  Ref<Object> _goBlackCover;
};

// The settings: effect sound, music, the two kinds of notices and the graphics level, kept in the device's
// own record; the account's link, its id and the versions; a coupon; a new game once the story is over;
// withdrawal; and the language. Closing writes the record and tells the server the notice switches.
class menu_setting_00 : public Component, public menu_setting_00Parts {
 public:
  static inline Ref<menu_setting_00> _this;
  // The quest whose completion ends the story and opens free play.
  static constexpr int kLastQuest = 123;
  // A device with no more memory than this keeps to the two lower levels.
  static constexpr int64_t kHighGraphicsMegabytes = 1499;
  // The configuration entry that holds the coupon period.
  static constexpr std::string_view kCouponConfig = "21";

  explicit menu_setting_00(menu_setting_00Parts parts) : menu_setting_00Parts(std::move(parts)) {}

  void Enable();
  // Applies the stored options to the screen, and the graphics level to the game.
  void Setting();
  void ButtonClose();
  void Disable();
  bool IsOpen() const;

  void ButtonNewPlay();
  void NewPlayResult(int iResult);
  void ButtonEffectSound();
  void ButtonBackgroundSound();
  void ButtonGameNotice();
  void ButtonAdvertisingNotice();
  void ButtonGraphicOption_1() { ButtonGraphicOption(0); }
  void ButtonGraphicOption_2() { ButtonGraphicOption(1); }
  void ButtonGraphicOption_3() { ButtonGraphicOption(2); }
  void ButtonGoogleConnect();
  void ButtonGameQuit();
  void Reconfirm(int iResult);
  void GameQuitResult(int iResult);
  void ButtonCoupon();
  void ButtonLanguage();

  void SetEffectSound(int iCheck);
  void SetBackgroundSound(int iCheck);
  void InitBackgroundSoundCheck(int iCheck);
  void SetGameNotice(int iCheck);
  void SetAdvertisingNotice(int iCheck);
  void SetGraphicOption(int iOption);
  // A coupon period of the server's configuration has not ended by the game clock.
  bool CheckCouponTime() const;
  void SetGooglePlayConnectUI();
  void SetAppInformation();
  void SetLanguage();

  // The name of a language in its own script.
  static std::string LanguageName(Language language);
  // The device's memory, in megabytes.
  static int64_t DeviceMegabytes();
  // Tests stand in a smaller or larger device.
  static inline int64_t _iDeviceMegabytesForTests = 0;

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
  void EnableEnd();
  void ButtonGraphicOption(int iLevel);
  // The switch's next value: off from on, on from anything else.
  static int Flip(int iStored) { return iStored == 1 ? 0 : 1; }
  bool FreePlay() const;
  void ShowCoupon(bool bShow);
  void PlaceWithdrawal();
};

// The language screen: one button a language; a choice other than the current one asks, and then the game
// goes back to the title in it.
class menu_setting_language_00 : public Component {
 public:
  static inline Ref<menu_setting_language_00> _this;

  Ref<Object> _goPopup;
  Ref<PopupTween> _tween;
  Language _changeLang = Language::English;

  void Enable();
  void SetData();
  void ButtonKo() { Choose(Language::Korean); }
  void ButtonJp() { Choose(Language::Japanese); }
  void ButtonEn() { Choose(Language::English); }
  void ButtonChSimp() { Choose(Language::SimplifiedChinese); }
  void ButtonChTrad() { Choose(Language::TraditionalChinese); }
  void ActionLanguageChange(int iNum);
  void ButtonExit();
  bool IsOpen() const;

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
  void EnableEnd();
  void Choose(Language language);
};

// Builds both screens, hidden, under `parent`.
menu_setting_00& AddSettings(Object& parent);

}  // namespace squeeze
