/*
 * Builds the field's heads-up display, shows the values that the managers push into it and turns
 * presses into calls on them. AddHud gathers the widgets in a main_00Parts, gives them to the
 * component and only then binds the buttons to it. OnCreated sets neutral values; OnStart
 * registers the setters with the profile and the bag, which feed money, HP, ingredients and skills
 * from then on. Enable and Disnable switch the HUD's parts on and off at once, while EnableGameUI
 * and DisnableGameUI slide the side columns. _bIngredient, whether the ingredient shelf is open,
 * is shared by the shelf, its warnings and DisnableGameUI.
 */
#include "shell/hud/main_00.h"

#include <cmath>

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/util/function_manager.h"
#include "engine/animation/motion.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/press_scale.h"
#include "engine/ui/sprite.h"
#include "field/area/area_manager.h"
#include "field/characters/character_player.h"
#include "field/control/camera_follow_manager.h"
#include "field/services/building_function_manager.h"
#include "islands/island_table.h"
#include "minigames/frame/mini_game_manager.h"
#include "ocean/map_skill_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/hud/minimap.h"
#include "shell/menus/game_menu_manager.h"
#include "shell/menus/main_menu_00.h"
#include "shell/menus/menu_setting_00.h"
#include "shell/popups/popup_quest_manager.h"
#include "shell/popups/toast_manager.h"
#include "shell/scene/game_field_manager.h"
#include "shell/scene/game_loader.h"
#include "shell/theme/theme.h"
#include "shell/theme/unavailable.h"
#include "story/effects/cut_in_manager.h"
#include "story/quests/quest_manager.h"
#include "story/script/game_event_manager.h"

namespace squeeze {
namespace {

constexpr Color kStarFilling{0.37f, 0.91f, 1, 1};
// One change of 0.1 every 0.02 s takes the bar from full to clear in about ten steps, some 0.2 s
// each way.
constexpr float kBlinkStep = 0.02f;
constexpr float kBlinkChange = 0.1f;
// Ingredients 0..3 serve the juice stand, 4..6 the waffle stand, which the story opens later.
constexpr int kJuiceIngredients = 4;

// A label that was not given is skipped, so the setters can run on a HUD that lacks some of its
// parts.
void SetText(const Ref<ui::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// The old motion is stopped first: a column called back while still sliding out would otherwise be
// pulled two ways at once.
void Slide(const Ref<Object>& object, Vec3 to) {
  if (!object) return;
  Motion::StopAll(*object);
  Motion::LocalMove(*object, to, main_00::kSlideSeconds);
}

// The plate that holds the island's name and stars.
void ShowIslandPlate(const Ref<ui::Label>& name, bool bShow) {
  if (name && name->Self().Parent()) name->Self().Parent()->SetActive(bShow);
}

}  // namespace

void main_00::OnCreated() {
  _this = this;
  // Cleared before SetHp below, which starts the blink only when this flag is not yet set.
  _bEffectHP = false;
  _listInventorySkill = {};
  SetIslandName("");
  SetUserName("");
  SetGold(0);
  SetCp(0);
  SetDay(0);
  SetLevel(0);
  SetPopularity(0, true);
  SetHp(0);
  SetXp(0);
  for (int i = 0; i < InventoryManager::kIngredientCount; ++i) SetIngredient(i, 0);
  // No time-limited quest is known until the quests say otherwise, and 100 days hide the mark.
  SetLimitQuestDay(100);
  for (int i = 0; i < 3; ++i) SetSkill(i, false, nullptr);
  // The shelf's root stays active and only its chips are hidden, so _bIngredient tells whether the
  // shelf is open; the root's own state does not.
  Show(_goIngredient, true);
  _bIngredient = false;
  EnableIngredientSellPoint(false, 0);
  IngredientWarningIcon(false);
  IngredientWarningBtn(true);
  _fHpBarPanelRightAbsolute = 151;
}

void main_00::OnStart() {
  // Before the profile and the bag start, which push their state to whatever is registered.
  UserInfoManagerSetCallback();
  InventoryManagerSetCallback();
  SetMenuSetting();
  // Asked again because the bag may not have been there in OnCreated, in which case the call
  // leaves the mark as it was.
  IngredientWarningBtn(true);
}

void main_00::SetIslandName(const std::string& strName) { SetText(_labelIslandName, strName); }

void main_00::SetUserName(const std::string& strName) { SetText(_labelUserName, strName); }

// Only the text is capped at kMoneyShown; the amount the bag holds is not touched. SetCp does the
// same.
void main_00::SetGold(int iGold) {
  SetText(_labelGold, FunctionManager::FormatN0(std::min(iGold, kMoneyShown)));
}

void main_00::SetCp(int iCp) { SetText(_labelCp, FunctionManager::FormatN0(std::min(iCp, kMoneyShown))); }

void main_00::SetDay(int iDay) { SetText(_labelDay, FunctionManager::FormatN0(iDay)); }

void main_00::SetLevel(int iLevel) { SetText(_labelLevel, FunctionManager::FormatN0(iLevel)); }

// The whole part of the value counts full stars and the fraction fills the next. At 3.4, n is 3:
// stars 0 to 2 are white and full, star 3 has the filling colour at 0.4, and the later ones are
// hidden. At exactly 3, star 3 is active with nothing filled. A negative value counts as 0, and a
// value of kStars or more fills them all.
void main_00::SetPopularity(float fValue, bool bUse) {
  for (const Ref<ui::Sprite>& star : _listStar) {
    // The parent is the star's frame, so switching it takes the empty outline away together with
    // the star.
    if (star && star->Self().Parent()) star->Self().Parent()->SetActive(bUse);
  }
  if (!bUse) return;
  const float p = std::max(fValue, 0.f);
  const int n = static_cast<int>(p);
  for (int i = 0; i < kStars; ++i) {
    const Ref<ui::Sprite>& star = _listStar[i];
    if (!star) continue;
    star->Self().SetActive(i <= n);
    // Colour and fill are reset before the partial star is set, since the star that was partial at
    // 3.4 has to be white and full at 4.2.
    star->SetTint(kWhite);
    star->SetFillAmount(1);
    if (i == n) {
      star->SetTint(kStarFilling);
      star->SetFillAmount(p - static_cast<float>(n));
    }
  }
}

// Takes HP as a fraction of the maximum. With the 151 steps set in OnCreated, 0.5 gives
// trunc(75.5) = 75 steps, a fill of 75/151.
void main_00::SetHp(float fHp) {
  // Cut to whole steps of the bar, as the frame shows it.
  if (_sprHp) _sprHp->SetFillAmount(std::trunc(_fHpBarPanelRightAbsolute * fHp) / _fHpBarPanelRightAbsolute);
  // The numbers follow the bar, which climbs ahead of the stored HP after a night's sleep.
  if (const UserInfoManager* profile = UserInfoManager::_this.Get()) {
    const int most = profile->GetHpMax();
    // Rounded, not cut: 0.333 of 90 is 29.97 and shows as "30/90".
    SetText(_labelHp, fmt::format("{}/{}", std::lround(fHp * static_cast<float>(most)), most));
  }
  // Acts only when HP crosses kLowHp. Without the flag each update at low HP would start the blink
  // afresh and hold it near its first step. The reset before the start matters as well, because
  // IE_Hp begins by fading down from full.
  if (fHp < kLowHp && !_bEffectHP) {
    _bEffectHP = true;
    _coHp.Stop();
    ResetHpBlink();
    _coHp = Run(IE_Hp());
  } else if (fHp >= kLowHp && _bEffectHP) {
    _bEffectHP = false;
    _coHp.Stop();
    ResetHpBlink();
  }
}

// A blink can be stopped at any point of its fade, so the bar and its background are put back by
// hand.
void main_00::ResetHpBlink() {
  if (_sprHp) _sprHp->SetAlpha(1);
  if (_sprHpBg) _sprHpBg->SetTint(kWhite);
}

// Has no end of its own: SetHp stops it through _coHp when HP recovers. The bar's alpha sets the
// direction for both sprites, turning at 0 and at 1; the tests take in values beyond the ends,
// since repeated steps of 0.1 need not land exactly on them. Without a bar the alpha counts as 0
// and the background is only driven towards white.
Routine main_00::IE_Hp() {
  float d = -kBlinkChange;
  co_await Seconds(kBlinkStep);
  for (;;) {
    if (_sprHp) _sprHp->SetAlpha(_sprHp->Alpha() + d);
    if (_sprHpBg) {
      Color tint = _sprHpBg->Tint();
      // Red is left alone, so lowering green and blue turns the white background red.
      tint.g = Clamp01(tint.g + d);
      tint.b = Clamp01(tint.b + d);
      _sprHpBg->SetTint(tint);
    }
    const float alpha = _sprHp ? _sprHp->Alpha() : 0;
    if (alpha <= 0 || alpha >= 1) d = alpha <= 0 ? kBlinkChange : -kBlinkChange;
    co_await Seconds(kBlinkStep);
  }
}

void main_00::SetXp(float fXp) {
  if (_sprXp) _sprXp->SetFillAmount(fXp);
}

// Writes one count to each place that shows it. Index 0 goes to the shelf and to slot 0 of both
// gauges, index 2 to the shelf and juice slot 2, index 5 to the shelf and waffle slot 5 - 4 + 1 =
// 2. The first lookup checks the index, and the later ones rely on that.
void main_00::SetIngredient(int iIndex, int iCount) {
  const std::string count = FunctionManager::FormatN0(iCount);
  SetText(_listIngredientCount[CheckedIndex(iIndex, _listIngredientCount.size())], count);
  // Fruit serves both stands; the juice stand's own goods follow it, the waffle stand's come last.
  if (iIndex < kJuiceIngredients) SetText(_listIngredientJuiceCount[iIndex], count);
  if (iIndex == 0) SetText(_listIngredientWaffleCount[0], count);
  if (iIndex >= kJuiceIngredients) SetText(_listIngredientWaffleCount[iIndex - kJuiceIngredients + 1], count);
}

// At most one gauge is visible: game 1 has the waffle goods, another game the juice goods, and
// bEnable false hides both.
void main_00::EnableIngredientSellPoint(bool bEnable, int iGame) {
  const bool waffles = bEnable && iGame == 1;
  Show(_goIngredientWaffle, waffles);
  Show(_goIngredientJuice, bEnable && !waffles);
}

// iPosition is a slot of the gauge, not an ingredient index: slot 2 of the waffle gauge shows
// ingredient 5. Both gauges have four slots, so one check serves either.
void main_00::StartBlinkIngredient(int iGame, int iPosition) {
  const size_t at = CheckedIndex(iPosition, _listIngredientJuiceCount.size());
  if (iGame == 1) {
    Run(IE_BlinkIngredient(_listIngredientWaffleCount[at], _listIngredientWaffleIconSprite[at]));
  } else {
    Run(IE_BlinkIngredient(_listIngredientJuiceCount[at], _listIngredientJuiceIconSprite[at]));
  }
}

// Swings both widgets between white and red for kBlinkSeconds, then leaves them white wherever the
// swing stood. At 3 per second, green and blue fall from 1 to 0 in a third of a second. The icon's
// green decides when to turn; without an icon it counts as 0, so the label is only driven towards
// white. The references are taken by value, so the routine holds its own across the waits.
Routine main_00::IE_BlinkIngredient(Ref<ui::Label> label, Ref<ui::Sprite> icon) {
  constexpr float kSpeed = 3;
  float clock = 0;
  float direction = -1;
  while (clock <= kBlinkSeconds) {
    co_await NextStep();
    const float step = Time::Delta();
    clock += step;
    for (ui::Widget* widget : {static_cast<ui::Widget*>(label.Get()), static_cast<ui::Widget*>(icon.Get())}) {
      if (!widget) continue;
      Color tint = widget->Tint();
      tint.g = Clamp01(tint.g + direction * kSpeed * step);
      tint.b = Clamp01(tint.b + direction * kSpeed * step);
      widget->SetTint(tint);
    }
    const float green = icon ? icon->Tint().g : 0;
    if (green <= 0) direction = 1;
    if (green >= 1) direction = -1;
  }
  if (label) label->SetTint(kWhite);
  if (icon) icon->SetTint(kWhite);
}

// The shortage is shown in one of two places: on each chip while the shelf is open, or as a single
// mark on the basket button while it is closed. A shelf hidden together with one of its parents
// counts as closed.
void main_00::IngredientCheck() {
  const bool open = _goIngredient && _goIngredient->IsActiveInScene() && _bIngredient;
  IngredientWarningIcon(open);
  IngredientWarningBtn(!open);
}

// Shows or hides the chips without touching the warning marks; hiding also clears _bIngredient.
void main_00::EnableIngredient(bool bEnable) {
  if (!bEnable) {
    _bIngredient = false;
    for (const Ref<Object>& entry : _listIngredient) Show(entry, false);
    return;
  }
  const int shown = IngredientsInUse();
  for (int i = 0; i < InventoryManager::kIngredientCount; ++i) Show(_listIngredient[i], i < shown);
}

bool main_00::CheatMenuCheck() const { return _scr_main_menu_00 && _scr_main_menu_00->CheatMenuCheck(); }

// Only 0 to 99 is shown, as "D-0" to "D-99". A value such as -1 or 100 hides the mark and leaves
// its text as it was.
void main_00::SetLimitQuestDay(int iDays) {
  if (!_goLimitQuestDay) return;
  const bool shown = iDays >= 0 && iDays <= 99;
  _goLimitQuestDay->SetActive(shown);
  if (shown) SetText(_labelLimitQuestDay, fmt::format("D-{}", iDays));
}

void main_00::SetSkill(int iSlot, bool bShow, const InventoryData* entry) {
  const size_t slot = CheckedIndex(iSlot, _listSkill.size());
  // A copy is kept, so the slot does not depend on the caller's pointer after the call.
  // ButtonSkill reads it later, and a null entry empties the slot. This happens even when the slot
  // is to be hidden.
  _listInventorySkill[slot] = entry ? std::optional(*entry) : std::nullopt;
  EnableSkill(iSlot, bShow);
  if (!bShow || !entry) return;
  SkillIconChange(iSlot, entry->_iItemID);
  const Ref<Object>& badge = _listSkillCount[slot];
  std::string count;
  if (entry->_iItemID == InventoryManager::kAdvertising) {
    // Used days count from zero and are shown from one: a use day of 2 with a limit of 5 reads
    // "3/5". Without a limit the text stays empty and the badge is hidden.
    if (entry->_iLimitUseDay > 0) count = fmt::format("{}/{}", entry->_iUseDay + 1, entry->_iLimitUseDay);
  } else if (entry->_iItemID != InventoryManager::kHelicopterLanding &&
             entry->_iItemID != InventoryManager::kHelicopterMap) {
    count = std::to_string(entry->_iCount);
  }
  // Read before the next statement moves the text away. The two helicopter items leave it empty
  // and so have no badge.
  Show(badge, !count.empty());
  SetText(_listSkillCountText[slot], std::move(count));
}

void main_00::EnableSkill(int iSlot, bool bShow) {
  Show(_listSkill[CheckedIndex(iSlot, _listSkill.size())], bShow);
}

void main_00::SkillIconChange(int iSlot, int iItemID) {
  const Ref<ui::Sprite>& icon = _listSkillIcon[CheckedIndex(iSlot, _listSkillIcon.size())];
  if (icon) icon->SetPicture(fmt::format("item/item_{}", iItemID));
}

void main_00::SkillBgIconChange(int iSlot, const std::string& strSprite) {
  const Ref<ui::Sprite>& background = _listSkillIconBg[CheckedIndex(iSlot, _listSkillIconBg.size())];
  if (background) background->SetPicture(strSprite);
}

Ref<ui::Sprite> main_00::GetListStar(int iIndex) const {
  return _listStar[CheckedIndex(iIndex, _listStar.size())];
}

// Does nothing when the profile already has its callbacks. The functions hold a plain pointer to
// this component, so it has to live as long as they can be called. Their order is what tells
// SetCallback which value goes where.
void main_00::UserInfoManagerSetCallback() {
  if (!UserInfoManager::_this || UserInfoManager::_this->_bCallback) return;
  UserInfoManager::_this->SetCallback(
      [this](const std::string& name) { SetIslandName(name); },
      [this](const std::string& name) { SetUserName(name); }, [this](int day) { SetDay(day); },
      [this](int level) { SetLevel(level); }, [this](float value, bool use) { SetPopularity(value, use); },
      [this](float hp) { SetHp(hp); }, [this](float xp) { SetXp(xp); },
      [this](int days) { SetLimitQuestDay(days); });
}

// The same rule as for the profile. The entry pointer is needed only during the call, because
// SetSkill copies what it points to.
void main_00::InventoryManagerSetCallback() {
  if (!InventoryManager::_this || InventoryManager::_this->_bCallback) return;
  InventoryManager::_this->SetCallback(
      [this](int gold) { SetGold(gold); }, [this](int cp) { SetCp(cp); },
      [this](int index, int count) { SetIngredient(index, count); },
      [this](bool enable, int game) { EnableIngredientSellPoint(enable, game); },
      [this](int slot, bool show, const InventoryData* entry) { SetSkill(slot, show, entry); });
}

// Gives the menus two ways to clear the screen: Enable with Disnable for the parts that switch at
// once, and EnableGameUI with DisnableGameUI for those that slide.
void main_00::GameMenuManagerSetCallback() {
  if (!GameMenuManager::_this) return;
  GameMenuManager::_this->SetCallback({this, &main_00::Enable}, {this, &main_00::Disnable},
                                      {this, &main_00::EnableGameUI}, {this, &main_00::DisnableGameUI});
}

void main_00::ShowMinimap() {
  const int area = GameDataManager::_this ? GameDataManager::_this->GetAreaIndex() : 0;
  Show(_goMinimap, area != IslandTable::kOldShip);
}

void main_00::Enable() {
  Show(_goUserInfo, true);
  Show(_goGameUILeft, true);
  Show(_goGameUIRight, true);
  if (_scr_main_menu_00) _scr_main_menu_00->ShowBottomBar(true);
  // The skills and the minimap depend on the area, so they are decided afresh and not just shown
  // again.
  SkillLayout();
  ShowMinimap();
}

void main_00::Disnable() {
  Show(_goUserInfo, false);
  Show(_goGameUILeft, false);
  Show(_goGameUIRight, false);
  if (_scr_main_menu_00) _scr_main_menu_00->ShowBottomBar(false);
  // The event button goes too, and neither Enable nor EnableGameUI brings it back: it needs its
  // own SetEventButton(true).
  SetEventButton(false);
}

void main_00::EnableGameUI() {
  if (_scr_main_menu_00 && _scr_main_menu_00->Self().IsActive()) _scr_main_menu_00->Enable();
  ShowIslandPlate(_labelIslandName, true);
  // Zero is the resting place, because AddHud puts the columns at the origin and gives the offsets
  // to their children.
  Slide(_goGameUILeft, {});
  Slide(_goGameUIRight, {});
  SkillLayout();
  ShowMinimap();
  if (QuestManager::_this) SetLimitQuestDay(QuestManager::_this->GetLimitQuestDay());
  // While the shelf is open the marks are on its chips, so the one on the button shows only when
  // it is closed.
  IngredientWarningBtn(!_bIngredient);
}

void main_00::DisnableGameUI() {
  // Closes the shelf before the column leaves, so that it does not come back open with
  // EnableGameUI.
  if (_bIngredient) IngredientDisable();
  if (_scr_main_menu_00 && _scr_main_menu_00->Self().IsActive()) _scr_main_menu_00->Disable();
  // The island's plate goes with the field's columns: a stand or a cut-in has the screen below the top bar.
  ShowIslandPlate(_labelIslandName, false);
  Slide(_goGameUILeft, {-kSlide, 0, 0});
  Slide(_goGameUIRight, {kSlide, 0, 0});
  SetEventButton(false);
}

void main_00::SetEventButton(bool bEnable) {
  if (_scr_main_menu_00) _scr_main_menu_00->EnableCashShopEventBtn(bEnable);
}

// Gives the slots out without gaps, as ButtonSkill refuses a slot that has an empty one before it.
// With all three items in the bag, flying gives landing 0, voyage 1, advertising 2; on foot it is
// landing 0, advertising 1, and slot 2 is emptied. Advertising alone takes slot 0.
void main_00::SkillLayout() {
  InventoryManager* bag = InventoryManager::_this.Get();
  if (!bag || !GameDataManager::_this) return;
  const int area = GameDataManager::_this ? GameDataManager::_this->GetAreaIndex() : 0;
  // From kOcean upwards an item that is owned is not offered: its slot is hidden and its stored
  // entry cleared, so a press finds nothing.
  const auto place = [&](int slot, const InventoryData* entry) {
    if (area < IslandTable::kOcean) {
      SetSkill(slot, true, entry);
    } else {
      SetSkill(slot, false, nullptr);
    }
  };
  const InventoryData* landing = bag->ItemID(InventoryManager::kHelicopterLanding);
  const InventoryData* voyage = bag->ItemID(InventoryManager::kHelicopterMap);
  const InventoryData* advertising = bag->ItemID(InventoryManager::kAdvertising);
  const bool flying = GameDataManager::_this->GetUserInfoData()._bHelicopter;
  if (landing) place(0, landing);
  // Advertising comes after whatever is really shown: slot 0 without landing, slot 1 with landing
  // alone or on foot, slot 2 only when the voyage takes slot 1.
  if (advertising) place(landing ? (voyage && flying ? 2 : 1) : 0, advertising);
  if (landing && voyage) {
    // On foot the voyage clears slot 2, where advertising stood during the flight; otherwise
    // advertising would appear in slots 1 and 2 at once.
    const int slot = flying ? 1 : 2;
    if (flying && area < IslandTable::kOcean) {
      SetSkill(slot, true, voyage);
    } else {
      SetSkill(slot, false, nullptr);
    }
  }
}

// The common gate for the money and quest buttons. ButtonLevel has a shorter list of its own: it
// still works at kOcean and while a building function is open.
bool main_00::FieldServicesRefused() {
  if (CutInManager::IsCutIn() || GameEventManager::Running() || GameLoader::Loaded()) return true;
  if (MiniGameManager::IsEnable()) return true;
  if (BuildingFunctionManager::_this && BuildingFunctionManager::_this->IsEnable()) return true;
  const int area = GameDataManager::_this ? GameDataManager::_this->GetAreaIndex() : 0;
  return area == IslandTable::kOldShip || area == IslandTable::kOcean;
}

// Ends the avatar's move before a window opens, so that it does not walk on underneath.
void main_00::StopAvatar() {
  if (!GameFieldManager::_this) return;
  if (const Ref<CharacterPlayer> avatar = GameFieldManager::_this->GetPlayerCharacter()) avatar->MoveEnd();
}

// The sound comes before the gate, so a refused press is still heard. ButtonGold makes the same
// calls, with 1 in place of 0 as the second argument.
void main_00::ButtonCP() {
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  if (FieldServicesRefused()) return;
  StopAvatar();
  if (BuildingFunctionManager::_this) BuildingFunctionManager::_this->ButtonBuildingUI(15, 0, nullptr);
}

void main_00::ButtonGold() {
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  if (FieldServicesRefused()) return;
  StopAvatar();
  if (BuildingFunctionManager::_this) BuildingFunctionManager::_this->ButtonBuildingUI(15, 1, nullptr);
}

void main_00::ButtonQuest() {
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  if (FieldServicesRefused() || GameEventManager::Running()) return;
  StopAvatar();
  if (PopupQuestManager::_this) PopupQuestManager::_this->OpenQuestList();
}

void main_00::ButtonLevel() {
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  if (CutInManager::IsCutIn() || GameEventManager::Running() || GameLoader::Loaded()) return;
  if (MiniGameManager::IsEnable()) return;
  if (GameDataManager::_this && GameDataManager::_this->GetAreaIndex() == IslandTable::kOldShip) return;
  StopAvatar();
  if (_scr_main_menu_00) _scr_main_menu_00->ButtonPlayerInfo();
}

// The loop includes iSlot itself, which is why the entry can be dereferenced below. With slot 1
// empty, a press on slot 2 does nothing even if slot 2 holds an item. SetSkill goes along as the
// action through which the slot can be redrawn.
void main_00::ButtonSkill(int iSlot) {
  // A slot counts only while every slot before it holds something.
  for (int slot = 0; slot <= iSlot; ++slot)
    if (!_listInventorySkill[CheckedIndex(slot, _listInventorySkill.size())]) return;
  if (MapSkillManager::_this)
    MapSkillManager::_this->UseSkill(*_listInventorySkill[iSlot], iSlot, {this, &main_00::SetSkill}, 0);
}

// Undoes the slide that ButtonMenu gives the bottom bar.
void main_00::BottomEnable() { Slide(_goGameUIBottom, {}); }

int main_00::IngredientsInUse() const {
  const bool waffles = GameDataManager::_this && GameDataManager::_this->GetIngrediant() == 1;
  return waffles ? InventoryManager::kIngredientCount : kJuiceIngredients;
}

// Needs the bag to exist. IngredientWarningIcon ensures it by showing 0 entries without one, and
// IngredientWarningBtn by returning early.
int main_00::CountOf(int iIndex) const {
  return InventoryManager::_this->GetIngredientCount(InventoryManager::kFirstIngredient + iIndex);
}

// A toggle: an open shelf is closed by IngredientDisable, a closed one is opened. Opening moves
// the shortage mark from the button to the chips, and closing moves it back.
void main_00::ButtonIngredient() {
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  if (_bIngredient) return IngredientDisable();
  const int shown = IngredientsInUse();
  for (int i = 0; i < InventoryManager::kIngredientCount; ++i) Show(_listIngredient[i], i < shown);
  _bIngredient = true;
  IngredientWarningIcon(true);
  IngredientWarningBtn(false);
}

void main_00::IngredientDisable() {
  _bIngredient = false;
  for (const Ref<Object>& entry : _listIngredient) Show(entry, false);
  IngredientWarningIcon(false);
  IngredientWarningBtn(true);
}

void main_00::ButtonMap() {
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  if (_sprMap && theme::Refused(*_sprMap)) return;
  PointCamera();
}

// Without a camera or field manager the answer is false, which leaves the map button available.
bool main_00::CameraOnAvatar() {
  if (!CameraFollowManager::_this || !GameFieldManager::_this) return false;
  // While the player flies, the helicopter is who the camera comes back to.
  if (MapSkillManager::IsHelicopter())
    return CameraFollowManager::_this->GetTartget() == MapSkillManager::_this->GetHelicopter()->Self();
  const Ref<CharacterPlayer> avatar = GameFieldManager::_this->GetPlayerCharacter();
  return avatar && CameraFollowManager::_this->GetTartget() == avatar->Self();
}

// Compares the camera's target on every late update, but restyles the button only when the answer
// changes. _bMapIdle stays as it is while there is no button, so the two do not drift apart.
void main_00::OnLateUpdate() {
  const bool idle = CameraOnAvatar();
  if (!_sprMap || _bMapIdle == idle) return;
  _bMapIdle = idle;
  if (idle)
    theme::Unavailable(*_sprMap, "hud_camera_on_you");
  else
    theme::Available(*_sprMap);
}

// At the helicopter while it flies; at the avatar otherwise.
void main_00::PointCamera() {
  if (!CameraFollowManager::_this) return;
  if (MapSkillManager::IsHelicopter())
    return CameraFollowManager::_this->SetTargetMain(MapSkillManager::_this->GetHelicopter()->Self(), true);
  Ref<Object> avatar;
  // The visit goes through the active objects, and the test on avatar keeps the first one found.
  // The search does not need GameFieldManager, unlike CameraOnAvatar.
  Scenes::VisitActive([&](Object& object) {
    if (!avatar && object.Find<CharacterPlayer>()) avatar = object;
  });
  if (avatar) CameraFollowManager::_this->SetTargetMain(avatar, true);
}

void main_00::ButtonMenu() {
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  // A press while the menu moves or is open changes nothing, the bar and the joystick included.
  if (!_scr_main_menu_00 || !_scr_main_menu_00->IsIdle()) return;
  if (GameFieldManager::_this) GameFieldManager::_this->DisableJoystick();
  // The bar slides down out of the menu's way and stays there until BottomEnable is called.
  Slide(_goGameUIBottom, {0, -kSlide, 0});
  _scr_main_menu_00->ButtonEnable();
}

bool main_00::IsGameUI() const { return _scr_main_menu_00 && _scr_main_menu_00->EnableCheck(); }

// With bEnable false the limit is 0, which hides every mark. While only the juice goods are in
// use, chips 4 to 6 stay unmarked however low they run. A count equal to kIngredientShort is not
// short.
void main_00::IngredientWarningIcon(bool bEnable) {
  const int shown = bEnable && InventoryManager::_this ? IngredientsInUse() : 0;
  for (int i = 0; i < InventoryManager::kIngredientCount; ++i)
    Show(_listIngredientWarning[i], i < shown && CountOf(i) < kIngredientShort);
}

// Hiding works without a bag; showing needs one, and without it the mark is left unchanged. One
// ingredient in use below kIngredientShort is enough to show it.
void main_00::IngredientWarningBtn(bool bEnable) {
  if (!bEnable) return Show(_goIngredientWarningBtn, false);
  if (!InventoryManager::_this) return;
  bool shortOfAny = false;
  for (int i = 0; i < IngredientsInUse(); ++i) shortOfAny = shortOfAny || CountOf(i) < kIngredientShort;
  Show(_goIngredientWarningBtn, shortOfAny);
}

main_00& AddHud(Object& parent) {
  Object& hud = parent.AddChild("hud");
  hud.Add<ui::Canvas>();
  main_00Parts parts;

  // The top: money, day, HP and level on the sky, and the island with its stars beneath.
  ui::Widget& top = theme::TopBar(hud, "top");
  Object& bar = top.Self();
  parts._goUserInfo = bar;
  // The bar's pieces are found by the names that theme::TopBar gives them and are used unchecked,
  // so the two sets of names have to change together.
  parts._labelDay = theme::ValueOf(bar.FindChild("day")->Get<ui::Sprite>());
  parts._labelGold = theme::ValueOf(bar.FindChild("coins")->Get<ui::Sprite>());
  parts._labelCp = theme::ValueOf(bar.FindChild("gems")->Get<ui::Sprite>());
  ui::Sprite& health = bar.FindChild("health")->FindChild("bar")->Get<ui::Sprite>();
  parts._sprHpBg = health;
  parts._sprHp = theme::FillOf(health);
  parts._labelHp = theme::Caption(health.Self(), "value", {0, 1}, {200, 34}, "", 24);
  parts._labelHp->SetDepth(3);
  ui::Sprite& level = theme::Pill(bar, "level", {66, -12}, 120, "ui/star", "0");
  parts._labelLevel = theme::ValueOf(level);
  ui::Sprite& xp = theme::Bar(bar, "xp", {214, -12}, {150, 30}, theme::BarKind::Progress);
  parts._sprXp = theme::FillOf(xp);

  Object& island = hud.AddChild("island", {0, 452, 0});
  theme::Panel(island, "plate", {680, 64});
  // The longest island names in every language fit beside the ten stars.
  parts._labelIslandName = theme::Heading(island, "name", {-225, 0}, "", {210, 44});
  for (int i = 0; i < main_00::kStars; ++i) {
    // Ten stars, 28 apart, run from -95 to 157. With their frames they span -110 to 172, between
    // the name, which ends at -120, and the player's name, which starts at 185.
    Object& frame = island.AddChild(fmt::format("star{}", i), {-95 + 28.f * i, 0, 0});
    frame.Add<ui::Sprite>("ui/star_frame").SetSize({30, 29});
    ui::Sprite& star = frame.AddChild("star").Add<ui::Sprite>("ui/star");
    star.SetSize({26, 25});
    // The horizontal fill is what lets SetPopularity draw part of a star.
    star.SetFill(ui::Sprite::Fill::Horizontal);
    star.SetDepth(1);
    parts._listStar[i] = star;
  }
  parts._labelUserName = theme::Note(island, "player", {255, 0}, {140, 40});

  // The right column: the ingredient button with the counters beside it, and a time-limited quest's days.
  Object& right = hud.AddChild("right");
  parts._goGameUIRight = right;
  ui::Sprite& basket =
      theme::IconButton(right, "ingredients", {302, 350}, "ui/icon_basket", 88, theme::Tone::Green);
  parts._goIngredientWarningBtn = theme::Badge(basket, "warning", {30, 30}).Self();
  Object& shelf = right.AddChild("shelf", {0, 350, 0});
  parts._goIngredient = shelf;
  for (int i = 0; i < InventoryManager::kIngredientCount; ++i) {
    // Four chips to a row: chip 5 is in column 1 of row 1, at x -218 + 74 = -144 and y -74.
    ui::Sprite& chip =
        theme::Chip(shelf, fmt::format("ingredient{}", i), {-218 + 74.f * (i % 4), -74.f * (i / 4)},
                    fmt::format("item/item_{}", InventoryManager::kFirstIngredient + i), "0");
    parts._listIngredient[i] = chip.Self();
    parts._listIngredientCount[i] = theme::ValueOf(chip);
    parts._listIngredientWarning[i] = theme::Badge(chip, "warning", {26, 22}).Self();
    // Hidden from the start, to agree with _bIngredient being false until the button is pressed.
    chip.Self().SetActive(false);
  }
  ui::Sprite& days = theme::Pill(right, "quest_days", {290, 254}, 110, "", "D-0");

  // The gauges of a stand game, under the top bar: fruit, then the stand's own three goods.
  const auto gauge = [&](const char* name, std::array<int, 4> goods, Ref<Object>& root,
                         std::array<Ref<Object>, 4>& entries, std::array<Ref<ui::Label>, 4>& counts,
                         std::array<Ref<ui::Sprite>, 4>& icons) {
    Object& row = hud.AddChild(name, {0, 384, 0});
    root = row;
    for (int i = 0; i < 4; ++i) {
      ui::Sprite& chip =
          theme::Chip(row, fmt::format("good{}", i), {80 + 74.f * i, 0},
                      fmt::format("item/item_{}", InventoryManager::kFirstIngredient + goods[i]), "0");
      entries[i] = chip.Self();
      counts[i] = theme::ValueOf(chip);
      icons[i] = chip.Self().FindChild("icon")->Get<ui::Sprite>();
    }
  };
  gauge("juice_goods", {0, 1, 2, 3}, parts._goIngredientJuice, parts._listIngredientJuice,
        parts._listIngredientJuiceCount, parts._listIngredientJuiceIconSprite);
  // Slot 0 is the shared ingredient 0 and slots 1 to 3 are ingredients 4 to 6. SetIngredient
  // computes the same mapping when it writes the counts, so a change here needs one there.
  gauge("waffle_goods", {0, 4, 5, 6}, parts._goIngredientWaffle, parts._listIngredientWaffle,
        parts._listIngredientWaffleCount, parts._listIngredientWaffleIconSprite);
  parts._goLimitQuestDay = days.Self();
  parts._labelLimitQuestDay = theme::ValueOf(days);

  // The left column: the minimap and the three skill slots below it.
  Object& left = hud.AddChild("left");
  parts._goGameUILeft = left;
  parts._goMinimap = AddMinimap(left, {-262, 322}, 164).Self();
  std::array<Ref<ui::Sprite>, 3> skills;
  for (int i = 0; i < 3; ++i) {
    // Slots stand at 178, 74 and -30. The icon given here only holds the place until
    // SkillIconChange sets the item's own.
    ui::Sprite& slot =
        theme::IconButton(left, fmt::format("skill{}", i), {-300, 178 - 104.f * i}, "ui/icon_menu", 88);
    skills[i] = slot;
    parts._listSkillIconBg[i] = slot;
    parts._listSkill[i] = slot.Self();
    parts._listSkillIcon[i] = slot.Self().FindChild("icon")->Get<ui::Sprite>();
    ui::Sprite& count = theme::Pill(slot, "count", {24, -34}, 64, "", "");
    parts._listSkillCount[i] = count.Self();
    parts._listSkillCountText[i] = theme::ValueOf(count);
  }

  // The bottom bar: the quests, and back to the avatar.
  Object& bottom = hud.AddChild("bottom");
  parts._goGameUIBottom = bottom;
  ui::Sprite& map = theme::IconButton(bottom, "map", {302, -566}, "ui/icon_map", 88);
  parts._sprMap = map;
  ui::Sprite& quest =
      theme::IconButton(bottom, "quest", {-302, -566}, "ui/icon_quest", 88, theme::Tone::Green);

  Object& menuButton = *bar.FindChild("menu");
  // Made before the component, because the result travels in parts with the other references.
  parts._scr_main_menu_00 = AddMainMenu(hud, bottom, menuButton.Find<ui::PressScale>());
  // The parts are moved away here, so the bindings below use the local references, and the skills
  // array exists to keep the three slots at hand for them.
  main_00& main = hud.Add<main_00>(std::move(parts));
  menuButton.Get<ui::Sprite>().OnClick(main, &main_00::ButtonMenu);
  basket.OnClick(main, &main_00::ButtonIngredient);
  map.OnClick(main, &main_00::ButtonMap);
  quest.OnClick(main, &main_00::ButtonQuest);
  level.OnClick(main, &main_00::ButtonLevel);
  // The level is a pill and not an icon button, so its touch is turned on explicitly.
  level.SetTouchable(true);
  for (const auto& [pill, press] : {std::pair{"coins", &main_00::ButtonGold}, {"gems", &main_00::ButtonCP}}) {
    // The press belongs to the plus sign on the pill; a pill without one gets no action.
    const Ref<Object> plus = bar.FindChild(pill)->FindChild("plus");
    if (plus) plus->Get<ui::Sprite>().OnClick(main, press);
  }
  skills[0]->OnClick(main, &main_00::ButtonSkill1);
  skills[1]->OnClick(main, &main_00::ButtonSkill2);
  skills[2]->OnClick(main, &main_00::ButtonSkill3);
  return main;
}

void main_00::SetMenuSetting() {
  if (menu_setting_00::_this) menu_setting_00::_this->Setting();
}

void main_00::Black_Setting(bool bEnable) {
  if (menu_setting_00::_this) Show(menu_setting_00::_this->_goBlackCover, bEnable);
}

}  // namespace squeeze
