#include "ocean/voyage_00.h"

#include <algorithm>

#include "core/game_data_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/util/function_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/motion.h"
#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "field/maps/menu_island_map_00.h"
#include "ocean/menu_voyage_map_00.h"
#include "ocean/ocean_manager.h"
#include "ocean/ocean_scene.h"
#include "shell/audio/audio_manager.h"
#include "shell/inventory/inven_00.h"
#include "shell/menus/game_menu_manager.h"
#include "shell/menus/menu_myinfo_00.h"
#include "shell/menus/menu_setting_00.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/scene/game_field_manager.h"
#include "shell/scene/game_manager.h"
#include "shell/theme/theme.h"
#include "shell/title/title_managers.h"
#include "story/quests/quest_manager.h"
#include "story/quests/quest_screens.h"

namespace squeeze {
namespace {

// The menu lies over the HUD and under every screen that its entries open.
constexpr int kMenuCanvas = 1;
// The bag lies where the island's menus do, over the HUD and its menu.
constexpr int kBagCanvas = 8;
// Its card rests beside the right edge; its clips bring it in from beyond the edge and take it back there.
constexpr Vec2 kMenuIn{138, -40};

std::string Text(const std::string& key) { return ExcelDataManager::Get().GetGameText(key); }

void SetText(const Ref<ui::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void Slide(const Ref<Object>& object, Vec3 to) {
  if (!object) return;
  Motion::StopAll(*object);
  Motion::LocalMove(*object, to, voyage_00::kSlideSeconds);
}

// At sea the island's manager is absent, and so are the sounds it would have let these buttons make.
void IslandSound() {
  if (GameManager::_this) AudioManager::This().PlaySound(GameSound::MenuSelect);
}

void Pause() {
  if (OceanManager::_this) OceanManager::_this->PauseAll();
}

void Resume() {
  if (OceanManager::_this) OceanManager::_this->PlayAll();
}

}  // namespace

void voyage_00::OnDestroyed() {
  if (_this == this) _this = {};
  // Left in the middle of a clip, as a wreck may leave it: the key it held waits for nothing now.
  if (_bAnimationLock && BackManager::_this) BackManager::_this->SetTouch(false);
}

void voyage_00::OnStart() {
  if (GameDataManager::_this) {
    GameDataManager& data = *GameDataManager::_this;
    SetUserName(data.GetUserInfoData()._strUserName);
    SetGold(data.GetGold());
    SetCp(data.GetCp());
    SetDay(data.GetDay());
    SetLevel(UserInfoManager::GetLevel(data.GetXp()));
    SetLimitQuestDay(QuestManager::_this ? QuestManager::_this->GetLimitQuestDay() : -1);
    SetXp(GetXp(data.GetXp()));
  }
  SetIslandName(Text("voyage_sea"));
  Show(_goBtnCannon, !(OceanManager::_this && OceanManager::_this->IsHelicopter()));
  if (OceanManager::_this && _sprFire) OceanManager::_this->_sprFire = _sprFire;
  if (OceanManager::_this && _taNotEnoughGold) OceanManager::_this->_taNotEnoughGold = _taNotEnoughGold;
  GetCallback();
  SetMenuSetting();
  SetAnimation(kClosed);
  if (_scr_voyage_00_main_menu) _scr_voyage_00_main_menu->SetAnimEndAction({this, &voyage_00::AnimationEnd});
}

// ---- What it shows

void voyage_00::SetGold(int iGold) {
  SetText(_labelGold, FunctionManager::FormatN0(std::min(iGold, kMoneyShown)));
}

void voyage_00::SetCp(int iCp) { SetText(_labelCp, FunctionManager::FormatN0(std::min(iCp, kMoneyShown))); }

void voyage_00::SetDay(int iDay) { SetText(_labelDay, FunctionManager::FormatN0(iDay)); }

void voyage_00::SetLevel(int iLevel) { SetText(_labelLevel, FunctionManager::FormatN0(iLevel)); }

void voyage_00::SetLimitQuestDay(int iDay) {
  const bool shown = iDay >= 0 && iDay <= 99;
  Show(_goLimitQuestDay, shown);
  if (shown) SetText(_labelLimitQuestDay, fmt::format("D-{}", iDay));
}

float voyage_00::GetXp(int iXp) { return UserInfoManager::GetXp(iXp); }

void voyage_00::SetXp(float fXp) {
  if (_sprXp) _sprXp->SetFillAmount(fXp);
}

void voyage_00::SetUserName(const std::string& strUserName) { SetText(_labelUserName, strUserName); }

void voyage_00::SetIslandName(const std::string& strIslandName) { SetText(_labelIslandName, strIslandName); }

void voyage_00::SetMenuSetting() {
  if (_scr_menu_setting_00) _scr_menu_setting_00->Setting();
}

// ---- The groups

void voyage_00::Enable() {
  Show(_goUserInfo, true);
  Show(_goGameUILeft, true);
  Show(_goGameUIRight, true);
  Show(_goGameUIBottom, true);
}

void voyage_00::Disnable() {
  Show(_goUserInfo, false);
  Show(_goGameUILeft, false);
  Show(_goGameUIRight, false);
  Show(_goGameUIBottom, false);
}

void voyage_00::EnableOceanUI() {
  _bOceanUI = true;
  Slide(_goGameUILeft, {});
  Slide(_goGameUIBottom, {});
  Show(_goGameUIRight, false);
}

void voyage_00::DisnableOceanUI() {
  _bOceanUI = false;
  Slide(_goGameUILeft, {-kSlide, 0, 0});
  Slide(_goGameUIBottom, {0, -kSlide, 0});
  Show(_goGameUIRight, false);
}

void voyage_00::GetCallback() {
  if (!OceanManager::_this) return;
  OceanManager::_this->SetCallback({this, &voyage_00::Enable}, {this, &voyage_00::Disnable},
                                   {this, &voyage_00::EnableOceanUI}, {this, &voyage_00::DisnableOceanUI});
}

// ---- Buttons

void voyage_00::ShowQuestList(Action<> actionDisable) {
  if (GameMenuManager::_this) GameMenuManager::_this->EnableMenu(GameMenuManager::kQuest);
  // The frame fills the list as it opens; this gives it the action its closing runs.
  if (_scrQuestListPopup) _scrQuestListPopup->Enable(std::move(actionDisable));
}

bool voyage_00::IsQuestListOpen() const {
  return _scrQuestListPopup && _scrQuestListPopup->Self().IsActiveInScene();
}

void voyage_00::ButtonQuest() {
  IslandSound();
  if (OceanManager::_this) OceanManager::_this->ButtonQuest();
  // The sea pauses and opens the list itself; should it not have, the list opens here the same way.
  if (IsQuestListOpen()) return;
  Pause();
  ShowQuestList({this, [] { Resume(); }});
}

void voyage_00::ButtonPlayerInfo() {
  IslandSound();
  if (_scr_menu_myinfo_00) _scr_menu_myinfo_00->Enable();
}

void voyage_00::ButtonLevel() {
  IslandSound();
  if (!_scr_menu_myinfo_00) return;
  _scr_menu_myinfo_00->Enable({this, [] { Resume(); }});
  Pause();
}

void voyage_00::ButtonItemInventory() {
  IslandSound();
  // At sea the bag stands alone, in a frame of its own, and keeps the back key itself.
  if (_scr_inven_00) _scr_inven_00->Self().SetActive(true);
}

void voyage_00::ButtonVoyage() {
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  if (!_scr_menu_voyage_map_00 || !GameDataManager::_this) return;
  _scr_menu_voyage_map_00->SetVoyageMap(GameDataManager::_this->GetGameData()._iAreaIndex);
}

void voyage_00::ButtonSetting() {
  IslandSound();
  if (_scr_menu_setting_00) _scr_menu_setting_00->Enable();
}

void voyage_00::ButtonMap() {
  IslandSound();
  if (OceanManager::_this) OceanManager::_this->ButtonMap();
}

void voyage_00::ButtonFire() {
  if (OceanManager::_this) OceanManager::_this->ButtonFire();
}

void voyage_00::ButtonMenu() {
  IslandSound();
  if (_bAnimationLock) return;
  SetAnimation(kOpen);
}

void voyage_00::ButtonOcean() {
  if (_bAnimationLock || _iState != kOpen) return;
  if (BackManager::_this) BackManager::_this->DeleteAction();
  SetAnimation(kClosing);
}

void voyage_00::OpenMenu_Setting_Language() {
  if (!_scr_menu_setting_language_00) return;
  _scr_menu_setting_language_00->Enable();
  _scr_menu_setting_language_00->SetData();
}

// ---- The menu

void voyage_00::SetAnimation(int iState) {
  if (iState == _iState && _animMenu && _animMenu->GetInt("iState") == iState) return;
  if (_animMenu) _animMenu->SetInt("iState", iState);
  _iState = iState;
  if (iState == kOpen) {
    _bAnimationLock = true;
    Show(_goBlack, true);
    Pause();
    // The key waits for the card to be in.
    if (BackManager::_this) BackManager::_this->SetTouch(true);
  } else if (iState == kClosing) {
    _bAnimationLock = true;
    Resume();
    if (BackManager::_this) BackManager::_this->SetTouch(true);
  } else {
    _bAnimationLock = false;
    Show(_goBlack, false);
  }
}

void voyage_00::AnimationEnd(int iState) {
  if (iState != _iState) return;
  _bAnimationLock = false;
  if (BackManager::_this) BackManager::_this->SetTouch(false);
  if (iState == kOpen) {
    if (BackManager::_this) BackManager::_this->AddAction({this, &voyage_00::ButtonOcean});
    return;
  }
  if (GameFieldManager::_this) GameFieldManager::_this->EnableJoystick();
  Show(_goBlack, false);
}

// ---- The layout

namespace {

struct MenuEntry {
  const char* name;
  const char* picture;
  const char* caption;
  void (voyage_00::*button)();
};

// The slide-in menu: a dark cover and a card of entries from the right, its clips reporting their ends.
void BuildMenu(Object& canvas, voyage_00Parts& parts,
               std::vector<std::pair<Ref<ui::Sprite>, void (voyage_00::*)()>>& presses) {
  // Beside the HUD's canvas, not in it: a canvas inside another would place its parts twice over.
  Object& menu = canvas.AddChild("voyage_menu");
  menu.Add<ui::Canvas>().order = kMenuCanvas;
  ui::Sprite& black = theme::Veil(menu, "black");
  parts._goBlack = black.Self();
  presses.emplace_back(black, &voyage_00::ButtonOcean);
  parts._goBlack->SetActive(false);

  ui::Sprite& card = theme::Panel(menu, "panel", {420, 1040}, kMenuIn);
  card.SetTouchable(true);
  theme::Heading(card, "title", {0, 448}, Text("voyage_menu"), {320, 60});
  static constexpr MenuEntry kEntries[] = {
      {"quest", "ui/icon_quest", "menu_quest", &voyage_00::ButtonQuest},
      {"player", "ui/icon_player", "menu_player", &voyage_00::ButtonPlayerInfo},
      {"inventory", "ui/icon_bag", "menu_inventory", &voyage_00::ButtonItemInventory},
      {"voyage", "ui/icon_telescope", "map_voyage", &voyage_00::ButtonVoyage},
      {"setting", "ui/icon_setting", "menu_setting", &voyage_00::ButtonSetting},
      {"camera", "ui/icon_map", "menu_camera", &voyage_00::ButtonMap},
  };
  for (size_t i = 0; i < std::size(kEntries); ++i) {
    const MenuEntry& entry = kEntries[i];
    const Vec2 at{-90 + 180.f * static_cast<float>(i % 2), 290 - 190.f * static_cast<float>(i / 2)};
    ui::Sprite& button = theme::IconButton(card, entry.name, at, entry.picture, 112,
                                           i % 2 == 0 ? theme::Tone::Green : theme::Tone::Orange);
    theme::Note(button, "caption", {0, -74}, {170, 40}, Text(entry.caption)).SetDepth(2);
    presses.emplace_back(button, entry.button);
  }
  ui::Sprite& ocean =
      theme::Button(card, "ocean", {0, -410}, Text("voyage_back_to_sea"), theme::Tone::Green, {320, 96});
  presses.emplace_back(ocean, &voyage_00::ButtonOcean);
  parts._animMenu = menu.Add<Animator>().AddClips("voyage_menu");
  parts._scr_voyage_00_main_menu = menu.Add<voyage_00_main_menu>();
  voyage_00_main_menu& relay = *parts._scr_voyage_00_main_menu;
  // Built where it rests open, the card stays away until the shut clip has put it beyond the edge.
  card.Self().SetActive(false);
  parts._animMenu->On("shut", {&relay, [&relay, panel = Ref<Object>(card.Self())] {
                                 if (panel) panel->SetActive(true);
                                 relay.AnimEnd(voyage_00::kClosed);
                               }});
  parts._animMenu->On("closed", {&relay, [&relay] { relay.AnimEnd(voyage_00::kClosing); }});
  parts._animMenu->On("opened", {&relay, [&relay] { relay.AnimEnd(voyage_00::kOpen); }});
}

// The bag at sea: the island's inventory screen, with its frame inside it, so that the screen's own closing
// takes the frame along.
Ref<inven_00> AddSeaBag(Object& canvas) {
  Object& holder = canvas.AddChild("bag");
  holder.Add<ui::Canvas>().order = kBagCanvas;
  // A plain holder, not a layer: a layer as large as the screen would stand in the sea's way while the bag is
  // shut.
  Object& layer = holder.AddChild("layer");
  // Made while hidden: shown, the screen asks for the back key, which nothing has opened yet.
  layer.SetActive(false);
  inven_00& bag = AddInventoryScreen(layer);
  Object& root = bag.Self();
  theme::Veil(root, "veil").SetDepth(-3);
  theme::Panel(root, "card", {660, 1000}).SetDepth(-2);
  theme::Heading(root, "title", {0, 450}, Text("menu_inventory"));
  theme::IconButton(root, "close", {300, 470}, "ui/icon_close", 76).OnClick(bag, &inven_00::ButtonClose);
  root.SetActive(false);
  layer.SetActive(true);
  return bag;
}

}  // namespace

void BuildVoyageHud(Object& canvas) {
  Object& hud = canvas.AddChild("voyage_00");
  hud.Add<ui::Canvas>();
  voyage_00Parts parts;
  std::vector<std::pair<Ref<ui::Sprite>, void (voyage_00::*)()>> presses;

  // The top: money, day and level on the sky, as on an island; the sea has no shop and the ship its own HP.
  Object& info = hud.AddChild("user_info");
  parts._goUserInfo = info;
  ui::Widget& top = theme::TopBar(info, "top");
  Object& bar = top.Self();
  parts._labelDay = theme::ValueOf(bar.FindChild("day")->Get<ui::Sprite>());
  parts._labelGold = theme::ValueOf(bar.FindChild("coins")->Get<ui::Sprite>());
  parts._labelCp = theme::ValueOf(bar.FindChild("gems")->Get<ui::Sprite>());
  bar.FindChild("health")->SetActive(false);
  for (const char* pill : {"coins", "gems"})
    if (const Ref<Object> plus = bar.FindChild(pill)->FindChild("plus")) plus->SetActive(false);
  ui::Sprite& level = theme::Pill(bar, "level", {66, -12}, 120, "ui/star", "0");
  parts._labelLevel = theme::ValueOf(level);
  level.SetTouchable(true);
  presses.emplace_back(level, &voyage_00::ButtonLevel);
  ui::Sprite& xp = theme::Bar(bar, "xp", {214, -12}, {150, 30}, theme::BarKind::Progress);
  parts._sprXp = theme::FillOf(xp);
  ui::Sprite& menuButton = bar.FindChild("menu")->Get<ui::Sprite>();
  presses.emplace_back(menuButton, &voyage_00::ButtonMenu);

  // Under it, the plate: where the ship is, and whose it is.
  // It only tells: a tap on it, or on its shadow, is a tap on the sea beneath.
  Object& plate = info.AddChild("plate", {0, 452, 0});
  theme::Panel(plate, "plate", {680, 64}).SetSeeThrough(true);
  parts._labelIslandName = theme::Heading(plate, "name", {-150, 0}, "", {360, 44});
  parts._labelUserName = theme::Note(plate, "player", {210, 0}, {220, 40});
  parts._labelIslandName->SetSeeThrough(true);
  parts._labelUserName->SetSeeThrough(true);
  ui::Sprite& days = theme::Pill(info, "quest_days", {290, 380}, 110, "", "D-0");
  parts._goLimitQuestDay = days.Self();
  parts._labelLimitQuestDay = theme::ValueOf(days);

  // The left column: the minimap's place at the top, then the quests, the player and the bag.
  Object& left = hud.AddChild("left");
  parts._goGameUILeft = left;
  static constexpr MenuEntry kLeft[] = {
      {"quest", "ui/icon_quest", "", &voyage_00::ButtonQuest},
      {"player", "ui/icon_player", "", &voyage_00::ButtonPlayerInfo},
      {"inventory", "ui/icon_bag", "", &voyage_00::ButtonItemInventory},
  };
  for (size_t i = 0; i < std::size(kLeft); ++i) {
    ui::Sprite& button =
        theme::IconButton(left, kLeft[i].name, {-300, 178 - 104.f * static_cast<float>(i)}, kLeft[i].picture,
                          88, i == 0 ? theme::Tone::Green : theme::Tone::Orange);
    presses.emplace_back(button, kLeft[i].button);
  }

  // The right column, which only the sea's own call brings back once the story has had the screen.
  Object& right = hud.AddChild("right");
  parts._goGameUIRight = right;
  ui::Sprite& setting = theme::IconButton(right, "setting", {302, 350}, "ui/icon_setting", 88);
  presses.emplace_back(setting, &voyage_00::ButtonSetting);
  parts._listButtonRight.push_back(setting.Self());
  right.SetActive(false);

  // The bottom row: the voyage map and the recentring on the left, the cannons on the right.
  Object& bottom = hud.AddChild("bottom");
  parts._goGameUIBottom = bottom;
  ui::Sprite& voyage =
      theme::IconButton(bottom, "voyage", {-302, -566}, "ui/icon_telescope", 88, theme::Tone::Green);
  presses.emplace_back(voyage, &voyage_00::ButtonVoyage);
  ui::Sprite& recentre = theme::IconButton(bottom, "map", {-198, -566}, "ui/icon_map", 88);
  presses.emplace_back(recentre, &voyage_00::ButtonMap);
  ui::Sprite& fire = theme::IconButton(bottom, "fire", {262, -520}, "ui/icon_cannon", 168);
  presses.emplace_back(fire, &voyage_00::ButtonFire);
  // The gauge rings the button and fills round as the cannons load; full, they may fire.
  ui::Sprite& gauge = fire.Self().AddChild("gauge").Add<ui::Sprite>("ui/ring");
  gauge.SetSize({136, 136});
  gauge.SetFill(ui::Sprite::Fill::Radial);
  gauge.SetTint({1, 0.93f, 0.35f, 1});
  gauge.SetDepth(1);
  gauge.SetFillAmount(1);
  parts._sprFire = gauge;
  // Too little gold for a shot: the button flashes red, and fades.
  ui::Sprite& broke = fire.Self().AddChild("not_enough_gold").Add<ui::Sprite>("ui/ring");
  broke.SetSize({168, 168});
  broke.SetTint({1, 0.25f, 0.2f, 0});
  broke.SetDepth(2);
  AlphaTween& flash = broke.Self().Add<AlphaTween>(1.f, 0.f, 0.6f, Ease::OutCubic);
  flash.SetEnabled(false);
  parts._taNotEnoughGold = flash;
  parts._goBtnCannon = fire.Self();
  parts._listButtonBottom = {voyage.Self(), recentre.Self(), fire.Self()};

  BuildMenu(canvas, parts, presses);

  // The screens it opens: the island's own, made anew for the sea.
  parts._scr_menu_myinfo_00 = AddPlayerInfo(canvas);
  parts._scr_menu_setting_00 = AddSettings(canvas);
  if (const Ref<Object> settings = canvas.FindChild("menu_setting"))
    parts._scr_menu_setting_language_00 = settings->Find<menu_setting_language_00>();
  GameMenuManager& menus = AddGameMenus(canvas);
  parts._scr_inven_00 = AddSeaBag(canvas);
  if (const auto* quests =
          dynamic_cast<GameMenuQuest*>(menus._listGameMenuBase[GameMenuManager::kQuest].Get()))
    parts._scrQuestListPopup = quests->_scrquest_00;
  AddIslandMap(canvas);
  parts._scr_menu_voyage_map_00 = AddVoyageMap(canvas);

  voyage_00& main = hud.Add<voyage_00>(std::move(parts));
  for (const auto& [button, press] : presses) button->OnClick(main, press);
  if (OceanManager::_this) {
    OceanManager::_this->_sprFire = main._sprFire;
    OceanManager::_this->_taNotEnoughGold = main._taNotEnoughGold;
  }
}

void BuildVoyageGallery(Object& root) {
  if (!GameDataManager::_this) AddPersistentManagers();
  root.AddChild("OceanManager").Add<OceanManager>();
  Object& canvas = root.AddChild("ui");
  AddPopupManager(canvas);
  BuildVoyageHud(canvas);
  BuildOceanMinimap(root, canvas);
}

}  // namespace squeeze
