#pragma once

#include <string>
#include <vector>

#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

class AlphaTween;

class Animator;
class inven_00;
class menu_myinfo_00;
class menu_setting_00;
class menu_setting_language_00;
class menu_voyage_map_00;
class quest_00;
namespace ui {
class Label;
class Sprite;
}  // namespace ui

// Hands the end of each of the sea menu's clips on to whoever listens, with the state the clip ends in.
class voyage_00_main_menu : public Component {
 public:
  void SetAnimEndAction(Action<int> action) { _actionAnimEnd = std::move(action); }
  void AnimEnd(int iState) {
    if (_actionAnimEnd) _actionAnimEnd(iState);
  }

  Action<int> _actionAnimEnd;
};

// The parts of the HUD at sea that its layout makes.
struct voyage_00Parts {
  Ref<Object> _goUserInfo;
  Ref<Object> _goGameUILeft;
  Ref<Object> _goGameUIRight;
  Ref<Object> _goGameUIBottom;
  Ref<ui::Label> _labelIslandName;
  Ref<ui::Label> _labelUserName;
  Ref<ui::Label> _labelGold;
  Ref<ui::Label> _labelCp;
  Ref<ui::Label> _labelDay;
  Ref<ui::Label> _labelLevel;
  Ref<ui::Sprite> _sprXp;
  Ref<Object> _goLimitQuestDay;
  Ref<ui::Label> _labelLimitQuestDay;
  std::vector<Ref<Object>> _listButtonRight;
  std::vector<Ref<Object>> _listButtonBottom;
  Ref<menu_myinfo_00> _scr_menu_myinfo_00;
  Ref<inven_00> _scr_inven_00;
  Ref<menu_setting_00> _scr_menu_setting_00;
  Ref<menu_setting_language_00> _scr_menu_setting_language_00;
  Ref<menu_voyage_map_00> _scr_menu_voyage_map_00;
  Ref<quest_00> _scrQuestListPopup;
  Ref<voyage_00_main_menu> _scr_voyage_00_main_menu;
  Ref<Animator> _animMenu;
  Ref<Object> _goBlack;
  Ref<Object> _goBtnCannon;
  // The fire button's cool-down, filled round as the cannons load.
  Ref<ui::Sprite> _sprFire;
  // The fire button's red flash when the gold will not pay for a shot.
  Ref<AlphaTween> _taNotEnoughGold;
};

// The HUD at sea: name, gold, CP, day, level and its bar, the days left on the tightest quest, the
// buttons of the quest list, the player's card, the bag, the voyage map, the settings and the recentring,
// and a menu that slides in. The sea pushes every change to its setters and shows and hides its groups
// through the four actions it registers.
class voyage_00 : public Component, public voyage_00Parts {
 public:
  static inline Ref<voyage_00> _this;
  static constexpr int kMoneyShown = 1999999999;
  static constexpr int kClosed = 0;
  static constexpr int kClosing = 1;
  static constexpr int kOpen = 2;
  // The left column slides this far aside, and the bottom row this far down, while the story has the sea.
  static constexpr float kSlide = 200;
  static constexpr float kSlideSeconds = 0.2f;

  voyage_00() = default;
  explicit voyage_00(voyage_00Parts parts) : voyage_00Parts(std::move(parts)) {}

  bool _bOceanUI = true;
  bool _bAnimationLock = false;
  int _iState = 0;

  void SetGold(int iGold);
  void SetCp(int iCp);
  void SetDay(int iDay);
  void SetLevel(int iLevel);
  // 0 to 99 days show "D-n"; anything else hides the mark.
  void SetLimitQuestDay(int iDay);
  // The experience bar's fill for a total: the way from this level's threshold to the next, 0 at the top.
  static float GetXp(int iXp);
  void SetXp(float fXp);
  void SetUserName(const std::string& strUserName);
  void SetIslandName(const std::string& strIslandName);
  void SetMenuSetting();
  bool IsOceanUI() const { return _bOceanUI; }
  bool IsEnableMenu() const { return _iState == kOpen; }

  // The four group callbacks, registered with the sea.
  void Enable();
  void Disnable();
  void EnableOceanUI();
  void DisnableOceanUI();
  void GetCallback();

  // ---- Buttons
  void ButtonQuest();
  void ButtonPlayerInfo();
  void ButtonLevel();
  void ButtonItemInventory();
  void ButtonVoyage();
  void ButtonSetting();
  void ButtonMap();
  void ButtonFire();
  void ButtonMenu();
  void ButtonOcean();
  void OpenMenu_Setting_Language();
  // The quest list in its frame; the action runs when it closes.
  void ShowQuestList(Action<> actionDisable);
  bool IsQuestListOpen() const;

  // ---- The menu
  void SetAnimation(int iState);
  void AnimationEnd(int iState);

 protected:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
  void OnStart() override;
};

}  // namespace squeeze

namespace squeeze {

// The sea's HUD over an empty sea, with the game saved on this computer or a new one, for looking at its
// screens without sailing out.
void BuildVoyageGallery(Object& root);

}  // namespace squeeze
