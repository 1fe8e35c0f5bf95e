#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/save/game_data.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace squeeze {

class main_menu_00;
namespace ui {
class Label;
class Sprite;
}  // namespace ui

// The parts of the field HUD that its layout makes; the HUD only shows, hides, moves and fills them.
struct main_00Parts {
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
  Ref<ui::Sprite> _sprHpBg;
  Ref<ui::Sprite> _sprHp;
  // The HP in numbers over its bar, "80/100".
  Ref<ui::Label> _labelHp;
  Ref<ui::Sprite> _sprXp;
  // Each star's parent object is its frame.
  std::array<Ref<ui::Sprite>, 10> _listStar;
  Ref<Object> _goIngredient;
  std::array<Ref<Object>, 7> _listIngredient;
  std::array<Ref<ui::Label>, 7> _listIngredientCount;
  std::array<Ref<Object>, 7> _listIngredientWarning;
  Ref<Object> _goIngredientWarningBtn;
  // The gauges of a stand game's goods: fruit, then the juice stand's or the waffle stand's own three.
  Ref<Object> _goIngredientJuice;
  std::array<Ref<Object>, 4> _listIngredientJuice;
  std::array<Ref<ui::Label>, 4> _listIngredientJuiceCount;
  std::array<Ref<ui::Sprite>, 4> _listIngredientJuiceIconSprite;
  Ref<Object> _goIngredientWaffle;
  std::array<Ref<Object>, 4> _listIngredientWaffle;
  std::array<Ref<ui::Label>, 4> _listIngredientWaffleCount;
  std::array<Ref<ui::Sprite>, 4> _listIngredientWaffleIconSprite;
  Ref<Object> _goLimitQuestDay;
  Ref<ui::Label> _labelLimitQuestDay;
  std::array<Ref<ui::Sprite>, 3> _listSkillIconBg;
  std::array<Ref<Object>, 3> _listSkill;
  std::array<Ref<ui::Sprite>, 3> _listSkillIcon;
  std::array<Ref<Object>, 3> _listSkillCount;
  std::array<Ref<ui::Label>, 3> _listSkillCountText;
  Ref<Object> _goMinimap;
  // The compass: back to the avatar, grey while the camera is with the avatar already.
  Ref<ui::Sprite> _sprMap;
  Ref<main_menu_00> _scr_main_menu_00;
};

// The field's heads-up display: the player's names and money, day, level, the island's popularity as ten
// stars, the HP and experience bars, the ingredient counters, a time-limited quest's days and the skill
// slots. It computes nothing: the profile and the bag push every change to its setters.
class main_00 : public Component, public main_00Parts {
 public:
  // The settings screen takes its stored options again; its dark cover goes up or down.
  void SetMenuSetting();
  void Black_Setting(bool bEnable);
  static inline Ref<main_00> _this;

  static constexpr int kMoneyShown = 1999999999;
  static constexpr int kStars = 10;
  static constexpr float kLowHp = 0.2f;
  static constexpr int kIngredientShort = 10;
  // The columns slide this far aside, and the bottom bar this far down, to leave the screen.
  static constexpr float kSlide = 200;
  static constexpr float kSlideSeconds = 0.2f;

  explicit main_00(main_00Parts parts) : main_00Parts(std::move(parts)) {}

  void SetIslandName(const std::string& strName);
  void SetUserName(const std::string& strName);
  void SetGold(int iGold);
  void SetCp(int iCp);
  void SetDay(int iDay);
  void SetLevel(int iLevel);
  // The island's popularity level plus the way to the next; hidden when not in use.
  void SetPopularity(float fValue, bool bUse);
  void SetHp(float fHp);
  void SetXp(float fXp);
  void SetIngredient(int iIndex, int iCount);
  void SetLimitQuestDay(int iDays);
  void SetSkill(int iSlot, bool bShow, const InventoryData* entry);
  void EnableSkill(int iSlot, bool bShow);
  void SkillIconChange(int iSlot, int iItemID);
  void SkillBgIconChange(int iSlot, const std::string& strSprite);
  // A stand game's gauge: the juice stand's (0) or the waffle stand's (1), or none.
  void EnableIngredientSellPoint(bool bEnable, int iGame);
  // A stand game runs short of the good at that place of its gauge: it blinks for two seconds.
  void StartBlinkIngredient(int iGame, int iPosition);
  static constexpr float kBlinkSeconds = 2;
  // After a purchase: the marks on the open panel, or on the button of the shut one.
  void IngredientCheck();
  void EnableIngredient(bool bEnable);
  bool CheatMenuCheck() const;
  Ref<ui::Sprite> GetListStar(int iIndex) const;

  // Handing the setters to the profile and the bag, which then push their state, and the HUD's switches to
  // the game menus.
  void UserInfoManagerSetCallback();
  void InventoryManagerSetCallback();
  void GameMenuManagerSetCallback();

  // The whole HUD shows or goes.
  void Enable();
  void Disnable();
  // The columns slide in and out, and the bottom bar comes back.
  void EnableGameUI();
  void DisnableGameUI();
  void BottomEnable();
  // The skill slots by what the player owns and whether the helicopter flies.
  void SkillLayout();
  void SetEventButton(bool bEnable);

  // The field's services are refused: one is open already, or the player is aboard the old ship.
  static bool FieldServicesRefused();

  void ButtonCP();
  void ButtonGold();
  void ButtonQuest();
  void ButtonLevel();
  void ButtonIngredient();
  // The ingredient panel shuts, without a sound.
  void IngredientDisable();
  // The camera glides back to the avatar; while it is there already, the compass says how to look around.
  void ButtonMap();
  void PointCamera();
  // The camera follows the avatar, so that the compass has nothing to do.
  static bool CameraOnAvatar();
  void ButtonSkill1() { ButtonSkill(0); }
  void ButtonSkill2() { ButtonSkill(1); }
  void ButtonSkill3() { ButtonSkill(2); }
  // Opens the main menu, and sends the bottom bar away until it has closed.
  void ButtonMenu();
  Ref<main_menu_00> GetMainMenu() const { return _scr_main_menu_00; }
  // The main menu is open.
  bool IsGameUI() const;

  // Marks on the ingredient counters that run short, and on the button while the panel is shut.
  void IngredientWarningIcon(bool bEnable);
  void IngredientWarningBtn(bool bEnable);

  bool _bIngredient = false;
  float _fHpBarPanelRightAbsolute = 0;
  std::array<std::optional<InventoryData>, 3> _listInventorySkill;
  bool _bEffectHP = false;

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnLateUpdate() override;
  Routine IE_Hp();
  Routine IE_BlinkIngredient(Ref<ui::Label> label, Ref<ui::Sprite> icon);
  void ResetHpBlink();
  // The ingredients the player deals in so far: the waffle ones join once the story opens them.
  int IngredientsInUse() const;
  int CountOf(int iIndex) const;
  void ButtonSkill(int iSlot);
  void StopAvatar();
  void ShowMinimap();

  RoutineHandle _coHp;
  // How the compass was last drawn, so that it is repainted only when that changes.
  std::optional<bool> _bMapIdle;
};

// Builds the HUD on its own canvas under `parent`.
main_00& AddHud(Object& parent);

}  // namespace squeeze
