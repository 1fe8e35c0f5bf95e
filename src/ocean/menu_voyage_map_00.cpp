/*
 * Builds and drives the world map popup. AddVoyageMap makes the objects and hands them to the
 * component as its parts; Open stores the mode and the selected island, and SetVoyageMap then
 * redraws everything from the saved game. Tapping an island only changes the selection and
 * redraws. The action button then works on that selection: it hands over to the island map, or in
 * helicopter mode asks first and then loads the scene.
 */
#include "ocean/menu_voyage_map_00.h"

#include <algorithm>

#include "core/game_data_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/game_data_define.h"
#include "core/tables/my_localization_manager.h"
#include "core/util/function_manager.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "field/area/area_manager.h"
#include "field/maps/menu_island_map_00.h"
#include "field/services/building_function_manager.h"
#include "islands/island_table.h"
#include "islands/ocean_chart.h"
#include "ocean/map_skill_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/popup_tween.h"
#include "shell/theme/pop_in.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

// Over the island map, which it opens and which opens it, and under the popups.
constexpr int kVoyageMapCanvas = 11;
constexpr Vec2 kCardSize{660, 1080};
constexpr Vec2 kSeaWindow{620, 600};
constexpr Vec2 kSeaAt{0, 130};
constexpr float kIslandBox = 104;
constexpr Color kStarUnderWay{0, 1, 0, 1};
// The marker sits under the island; the helicopter's hovers nearer.
constexpr float kPlayerBelowShip = 45;
constexpr float kPlayerBelowHeli = 10;
constexpr float kMarkAbove = 45;

// Where an island lies on the map: its place on the sea's chart, north up, the sea's water filling the
// window.
Vec2 ChartPlace(int iAreaIndex) {
  const Vec2 centre = (OceanChart::kWaterMin + OceanChart::kWaterMax) / 2.f;
  const Vec2 span = OceanChart::kWaterMax - OceanChart::kWaterMin;
  // One island box is taken off the window before scaling, so a picture centred on the edge of the
  // water still fits: 620 - 104 leaves 516 across and 600 - 104 leaves 496 up and down. The
  // smaller ratio serves both axes, which keeps the chart's proportions.
  const float scale = std::min((kSeaWindow.x - kIslandBox) / span.x, (kSeaWindow.y - kIslandBox) / span.y);
  const Vec3 place = OceanChart::Place(iAreaIndex);
  return (Vec2(place.x, place.z) - centre) * scale;
}

std::string Text(const std::string& key) { return ExcelDataManager::Get().GetGameText(key); }

std::string MapName(int iAreaIndex) {
  // The table is keyed by the area index written as decimal text. Without the localization service
  // the name is empty, and the callers format it all the same.
  const MyLocalizationManager* names = Service<MyLocalizationManager>::Find();
  return names
             ? names->FindLocalizationData_MapName(FunctionManager::_gSystemLang, std::to_string(iAreaIndex))
             : "";
}

void SetText(const Ref<ui::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void Popup(const std::string& text) {
  if (PopupManager::_this) PopupManager::_this->PopupOk("", text, {});
}

}  // namespace

void menu_voyage_map_00::OnDestroyed() {
  // The shared instance is cleared only while it is still this map, so an old map that goes after
  // a new one was created leaves the new one in place.
  if (_this == this) _this = {};
}

void menu_voyage_map_00::SetVoyageMap(int iAreaIndex) { Open(iAreaIndex, false); }

void menu_voyage_map_00::SetVoyageMapHeli(int iAreaIndex) { Open(iAreaIndex, true); }

void menu_voyage_map_00::Open(int iAreaIndex, bool bHeli) {
  _bHeli = bHeli;
  // The arrays of islands and clouds are indexed with this value without further checks, so it is
  // forced into 0 to 8 here: -1 becomes 0 and 9 becomes 8.
  _iAreaIndex = std::clamp(iAreaIndex, 0, kIslands - 1);
  // The tween locks the key while the card pops in, and asks for the close handler a moment after it shows.
  if (_tween) {
    _tween->_actionEnableEnd = {this, &menu_voyage_map_00::EnableEnd};
    _tween->Show();
  } else {
    // Without a tween the popup shows at once, and the close handler is registered a moment later
    // through the same EnableEnd.
    Show(_goPopup, true);
    if (BackManager::_this) BackManager::_this->SetTouch(true);
    CallAfter(0.01f, &menu_voyage_map_00::EnableEnd);
  }
  // The pointer is fetched again on each opening. It stays null without a data manager, and
  // SetVoyageMap then draws every island as not found and all figures as zero.
  _gameData = GameDataManager::_this ? &GameDataManager::_this->GetGameData() : nullptr;
  _iMarkY = 0;
  _iMarkDirection = 1;
  SetText(_labelAction, Text(bHeli ? "voyage_map_fly" : "voyage_map_island"));
  SetVoyageMap();
}

void menu_voyage_map_00::EnableEnd() {
  if (BackManager::_this) BackManager::_this->AddAction({this, &menu_voyage_map_00::ButtonClose});
}

bool menu_voyage_map_00::IsOpen() const { return _goPopup && _goPopup->IsActiveInScene(); }

void menu_voyage_map_00::SetVoyageMap() {
  // The locked island swaps the stars and the stands for the unlock panel. The steps below still
  // fill the hidden figures, so nothing stale shows when another island is selected.
  const bool locked = _iAreaIndex == kLockedIsland;
  Show(_goUnlock, locked);
  Show(_goPopularity, !locked);
  Show(_goSlot, !locked);

  const std::vector<int> none;
  const std::vector<int>& found = _gameData ? _gameData->_listOcean : none;
  for (int i = 0; i < kIslands; ++i) {
    const bool known = std::ranges::find(found, i) != found.end();
    Show(_listIsland[i], known);
    Show(_listCloud[i], !known);
  }
  // Price Island stays under its cloud until the first voyage has begun.
  if (!_gameData || !_gameData->_bOceanFirst) Show(_listCloud[1], true);
  for (const Ref<Object>& mark : _listIslandQuest) Show(mark, false);

  // Islands, player and mark are children of the same chart window, so an island's local position
  // can be used for the other two as it is. Both follow the selection: a tap on another island
  // moves them there.
  const Ref<Object>& island = _listIsland[_iAreaIndex];
  const Vec3 at = island ? island->LocalPosition() : Vec3();
  if (_goPlayer) _goPlayer->SetLocalPosition(at - Vec3(0, _bHeli ? kPlayerBelowHeli : kPlayerBelowShip, 0));
  _vecMark = at + Vec3(0, kMarkAbove, 0);
  if (_goMark) _goMark->SetLocalPosition(_vecMark);
  // The pattern comes from the text table at run time, out of reach of the compiler's format
  // check, so it may ask for no more than the one argument given here.
  SetText(_labelIslandName, fmt::format(fmt::runtime(Text("voyage_map_name")), MapName(_iAreaIndex)));

  // The saved list may hold fewer maps than there are islands, so the index is tested against its
  // size before it is used. The early return still writes zeros, or the previous island's figures
  // would remain.
  if (!_gameData || _iAreaIndex >= static_cast<int>(_gameData->_listMapData.size())) {
    SetPopularity(0);
    for (const Ref<ui::Label>& label :
         {_labelSellpointCount, _labelSellpointChainStoreCount, _labelSellCustomerCount})
      SetText(label, "0");
    return;
  }
  const MapData& map = _gameData->_listMapData[_iAreaIndex];
  const auto& levels = GameDataDefine::_listPopularityLevel;
  // Only the index into the level table is clamped; the stars are given the level as stored. Level
  // 3 with 50 points, where the table asks for 200, makes 3.25: the whole part counts full stars
  // and the fraction fills the next one.
  const int level = std::clamp(map._iPopularityLevel, 0, static_cast<int>(levels.size()) - 1);
  SetPopularity(static_cast<float>(map._iPopularityLevel) +
                static_cast<float>(map._iPopularityXp) / static_cast<float>(levels[level]));
  // Customers are summed over enabled points, chain stores among them, while the two stand figures
  // are kept apart: with five enabled points of which two are chain stores, they read 3 and 2.
  int open = 0, customers = 0, chains = 0;
  for (const MapSellPoint& point : map._listSellPoint) {
    if (point._bEnableSell) {
      ++open;
      customers += point._iCustomerCount;
    }
    if (point._bChainStore) ++chains;
  }
  SetText(_labelSellpointCount, fmt::format("{}", open - chains));
  SetText(_labelSellpointChainStoreCount, fmt::format("{}", chains));
  SetText(_labelSellCustomerCount, fmt::format("{}", customers));
}

void menu_voyage_map_00::SetPopularity(float fPopularity) {
  // Each star is reset to white and full first, since the one that was green in the last draw
  // would otherwise stay so. For 3.25, stars 0 to 3 show and star 3 turns green with a quarter
  // filled. An exact 3 also shows star 3, but with nothing filled. From 10 upwards no star is
  // under way and all ten are white.
  const int n = static_cast<int>(fPopularity);
  for (int i = 0; i < kStars; ++i) {
    const Ref<ui::Sprite>& star = _listPopularity[i];
    if (!star) continue;
    star->Self().SetActive(i <= n);
    star->SetTint(kWhite);
    star->SetFillAmount(1);
  }
  if (n >= 0 && n <= kStars - 1 && _listPopularity[n]) {
    _listPopularity[n]->SetTint(kStarUnderWay);
    _listPopularity[n]->SetFillAmount(fPopularity - static_cast<float>(n));
  }
}

void menu_voyage_map_00::OnUpdate() {
  if (!IsOpen() || !_goMark) return;
  // The mark bobs one unit a frame, so its speed follows the frame rate. The direction turns after
  // the step that leaves the range, which makes the offset run from -1 to 11; the next step is
  // back inside, so it can't turn twice in a row.
  _iMarkY += _iMarkDirection;
  if (_iMarkY > kMarkTop || _iMarkY < 0) _iMarkDirection = -_iMarkDirection;
  _goMark->SetLocalPosition(_vecMark + Vec3(0, static_cast<float>(_iMarkY), 0));
}

void menu_voyage_map_00::ButtonVoyageMap(int iAreaIndex) {
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  // The mode and the close handler stay as Open left them; only the selection changes, within the
  // same 0 to 8.
  _iAreaIndex = std::clamp(iAreaIndex, 0, kIslands - 1);
  SetVoyageMap();
}

void menu_voyage_map_00::ButtonAction() {
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  if (_bMoving) return;
  if (!_bHeli) {
    // The close handler that EnableEnd added is taken off before the island map takes over, as
    // this popup is no longer there to be closed.
    if (BackManager::_this) BackManager::_this->DeleteAction();
    Show(_goPopup, false);
    // The instance is looked up on first need, because the layout may have run before the island
    // map could be found; after that the stored reference is used.
    if (!_scr_menu_island_map_00) _scr_menu_island_map_00 = menu_island_map_00::_this;
    if (_scr_menu_island_map_00) _scr_menu_island_map_00->SetIslandMap(_iAreaIndex);
    return;
  }
  if (!PopupManager::_this) return;
  const std::string place = fmt::format("[ff00ff]{}[-]", MapName(_iAreaIndex));
  // Nothing changes until the answer arrives in HeliMoveIsland, which reads the selected island at
  // that time rather than getting it from here.
  PopupManager::_this->PopupYesNo(Text("move_heli_title"),
                                  fmt::format(fmt::runtime(Text("move_heli_text")), place),
                                  {this, &menu_voyage_map_00::HeliMoveIsland});
}

void menu_voyage_map_00::HeliMoveIsland(int iResult) {
  // Any answer but 1 leaves the map open and untouched, and so do the two refusals below, so the
  // player can pick another island.
  if (iResult != 1 || !GameDataManager::_this || _bMoving) return;
  GameDataManager& data = *GameDataManager::_this;
  const int here = AreaManager::_this ? AreaManager::_this->GetAreaIndex() : data.GetAreaIndex();
  if (_iAreaIndex == here) return Popup(Text("an_island_currently_in_residence"));
  // The flight to island 7 is refused only while its quest is proceeding and IsPirate still
  // answers no. If the quest has no data, or is in another state, this test lets the flight
  // through.
  const QuestData* quest = data.GetQuestData(kLockedIslandQuest);
  if (_iAreaIndex == kLockedIsland && quest && quest->_eQuestState == E_QUEST_STATE::_4_PROCEEDING &&
      !data.IsPirate(kLockedIslandPirate))
    return Popup(Text("move_impossible"));
  // One flight: a second yes while the scene changes flies nowhere.
  _bMoving = true;
  Show(_goPopup, false);
  // Saving and the call to the building manager come while the game data still names the island
  // being left. Moved below the assignment of the new index, they would run under the
  // destination's.
  data.SaveData(false);
  if (BuildingFunctionManager::_this) BuildingFunctionManager::_this->SetGameMapDataManager();
  data.GetGameData()._iAreaIndex = _iAreaIndex;
  if (BackManager::_this) BackManager::_this->ResetAction();
  // The helicopter stays in the air: the island it reaches finds it so in the profile, and saves its arrival.
  data.LoadScene(false);
}

void menu_voyage_map_00::ButtonClose() {
  // A call while the popup is hidden does nothing, so a close that arrives twice takes off only
  // one handler. In ship mode the tween, if there is one, does the closing. In helicopter mode the
  // popup is hidden directly, and MapSkillManager then hides what its UseSkill had shown: its own
  // screen, or this component's object.
  if (!IsOpen()) return;
  if (!_bHeli && _tween) return _tween->Close();
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  if (BackManager::_this) BackManager::_this->DeleteAction();
  Disable();
  if (_bHeli && MapSkillManager::_this) MapSkillManager::_this->DisableVoyageMap();
}

void menu_voyage_map_00::EnableVoyageMap() { Show(_goPopup, true); }

void menu_voyage_map_00::DisableVoyageMap() { Show(_goPopup, false); }

void menu_voyage_map_00::Disable() { Show(_goPopup, false); }

// ---- The layout

namespace {

// A count of the selected island's stands: its picture and its figure.
Ref<ui::Label> Count(Object& parent, const std::string& name, Vec2 at, const std::string& picture,
                     const std::string& caption) {
  // All offsets are relative to the line, so a caller places the whole group by one position. Only
  // the figure is returned, since it is the one part that SetVoyageMap rewrites.
  Object& line = parent.AddChild(name, {at.x, at.y, 0});
  ui::Sprite& icon = line.AddChild("icon", {-70, 0, 0}).Add<ui::Sprite>(picture);
  icon.SetSize(Vec2(56));
  icon.SetDepth(2);
  theme::Note(line, "caption", {0, -44}, {180, 34}, caption).SetDepth(2);
  ui::Label& figure = theme::Heading(line, "figure", {20, 0}, "0", {110, 48});
  figure.SetDepth(2);
  return figure;
}

}  // namespace

// The component takes its parts at construction, so they are gathered while the objects are made
// and moved in near the end. The click handlers come last because they need the finished map to
// call.
menu_voyage_map_00& AddVoyageMap(Object& parent) {
  menu_voyage_map_00Parts parts;
  // The holder stays active, so that the island map finds the voyage map before it first shows.
  Object& holder = parent.AddChild("voyage_map");
  holder.Add<ui::Canvas>().order = kVoyageMapCanvas;
  Object& popup = holder.AddChild("window");
  parts._goPopup = popup;
  theme::Veil(popup, "veil");
  ui::Sprite& body = theme::Card(popup, "card", kCardSize);
  Object& card = body.Self();
  theme::Heading(card, "title", {0, 478}, Text("map_voyage"), {520, 60});
  ui::Sprite& close = theme::IconButton(card, "close", {300, 510}, "ui/icon_close", 76);

  // The sea, clipped to its window, with the islands on it and the clouds over those not yet found.
  theme::Well(card, "sea", kSeaWindow + Vec2(16), kSeaAt);
  Object& window = card.AddChild("chart", {kSeaAt, 0});
  ui::Panel& clip = window.Add<ui::Panel>();
  clip.SetSize(kSeaWindow);
  clip.SetClipping(true);
  // The open sea of the islands' own pictures, so that each picture's square of water melts into it.
  ui::Sprite& water = window.AddChild("water").Add<ui::Sprite>("ui/white");
  water.SetSliced(false);
  water.SetSize(kSeaWindow);
  water.SetTint(Color::Hex(0x1788D6));
  // These are kept apart from the parts, because the pictures can only be wired once the map
  // exists and the parts hold just their objects.
  std::array<Ref<ui::Sprite>, menu_voyage_map_00::kIslands> buttons;
  for (int i = 0; i < menu_voyage_map_00::kIslands; ++i) {
    Object& spot = window.AddChild(fmt::format("island{}", i), {ChartPlace(i), 0});
    ui::Sprite& picture = spot.Add<ui::Sprite>(SellPointMap::IslandPicture(i));
    picture.SetSliced(false);
    const Vec2 natural = SellPointMap::IslandPictureSize(i);
    // The longer side is fitted to the box: a picture of 208 by 104 gets a scale of 0.5 and shows
    // as 104 by 52. The 1 keeps the division valid for a picture whose size is zero.
    const float scale = kIslandBox / std::max({natural.x, natural.y, 1.f});
    picture.SetSize(natural * scale);
    picture.SetDepth(1);
    picture.SetTouchable(true);
    picture.SetTouchMargin({10, 10});
    buttons[i] = picture;
    // The quest sign and the name hang under this object, so hiding an undiscovered island hides
    // them as well.
    parts._listIsland[i] = spot;
    ui::Sprite& quest = spot.AddChild("quest", {30, 40, 0}).Add<ui::Sprite>("ui/quest_offer");
    quest.SetSize(Vec2(40));
    quest.SetDepth(4);
    parts._listIslandQuest[i] = quest.Self();
    theme::Caption(spot, "name", {0, -84}, {170, 30}, MapName(i), 22).SetDepth(3);
    // The cloud lies beside the island, not in it, so that a hidden island still has its cloud shown.
    ui::Sprite& cloud =
        window.AddChild(fmt::format("cloud{}", i), {ChartPlace(i), 0}).Add<ui::Sprite>("ui/icon_cloud");
    cloud.SetSize({150, 120});
    // Depths decide what covers what on the chart: picture 1, name 3, quest sign 4, player 5,
    // cloud 6, mark 7. A cloud therefore covers the player's marker, while the selection mark
    // stays visible above it.
    cloud.SetDepth(6);
    cloud.SetTint({1, 1, 1, 0.96f});
    parts._listCloud[i] = cloud.Self();
  }
  ui::Sprite& player = window.AddChild("player").Add<ui::Sprite>("map/icon_map_player");
  player.SetSize({52, 52});
  player.SetDepth(5);
  parts._goPlayer = player.Self();
  ui::Sprite& mark = window.AddChild("mark").Add<ui::Sprite>("map/icon_map_mark");
  mark.SetSize({44, 44});
  mark.SetDepth(7);
  parts._goMark = mark.Self();

  // The selected island: its name, its stars, its stands; or, on the pirates' island, none of that.
  ui::Sprite& info = theme::Panel(card, "info", {620, 300}, {0, -300});
  Object& panel = info.Self();
  parts._labelIslandName = theme::Heading(panel, "name", {0, 105}, "", {560, 56});
  parts._labelIslandName->SetDepth(2);
  Object& stars = panel.AddChild("stars", {0, 45, 0});
  parts._goPopularity = stars;
  for (int i = 0; i < menu_voyage_map_00::kStars; ++i) {
    // Ten frames 54 apart run from -243 to 243, which centres the row; another number of stars
    // needs another start.
    Object& frame = stars.AddChild(fmt::format("star{}", i), {-243 + 54.f * i, 0, 0});
    frame.Add<ui::Sprite>("ui/star_frame").SetSize({50, 48});
    frame.Get<ui::Sprite>().SetDepth(2);
    // The star is a child of its frame, so when SetPopularity hides it the empty frame remains and
    // the row still shows ten places.
    ui::Sprite& star = frame.AddChild("star").Add<ui::Sprite>("ui/star");
    star.SetSize({44, 42});
    // SetPopularity shows part of a star through its fill amount, which grows sideways with this
    // setting.
    star.SetFill(ui::Sprite::Fill::Horizontal);
    star.SetDepth(3);
    parts._listPopularity[i] = star;
  }
  Object& slot = panel.AddChild("stands", {0, -50, 0});
  parts._goSlot = slot;
  parts._labelSellpointCount =
      Count(slot, "sellpoints", {-200, 0}, "map/btn_map_sellpoint_00", Text("voyage_map_stands"));
  parts._labelSellpointChainStoreCount =
      Count(slot, "chainstores", {0, 0}, "map/btn_map_chainstore_00", Text("voyage_map_chain_stores"));
  parts._labelSellCustomerCount =
      Count(slot, "customers", {200, 0}, "map/icon_map_customer", Text("voyage_map_customers"));
  // This shares the panel's space with the stands and the stars; SetVoyageMap shows either this or
  // those.
  Object& unlock = panel.AddChild("unlock", {0, -10, 0});
  parts._goUnlock = unlock;
  ui::Sprite& lock = unlock.AddChild("lock", {-230, 0, 0}).Add<ui::Sprite>("ui/icon_lock");
  lock.SetSize(Vec2(72));
  lock.SetDepth(2);
  theme::Body(unlock, "text", {40, 0}, {460, 130}, Text("voyage_map_pirates")).SetDepth(2);

  ui::Sprite& action = theme::Button(card, "action", {0, -492}, "", theme::Tone::Green, {320, 96});
  // The button is made without a caption, because Open writes it anew for the mode it is given.
  parts._labelAction = theme::CaptionOf(action);

  PopupTween& tween = popup.Add<PopupTween>();
  tween._tsPopup = card.Find<theme::PopIn>();
  parts._tween = tween;
  // The island map of the same screen, made just before; it is known by its instance once it has started.
  if (const Ref<Object> island = parent.FindChild("island_map"))
    parts._scr_menu_island_map_00 = island->Find<menu_island_map_00>();
  popup.SetActive(false);

  // The parts are moved from here, so nothing below may read them; `buttons` is still whole.
  menu_voyage_map_00& map = holder.Add<menu_voyage_map_00>(std::move(parts));
  close.OnClick(map, &menu_voyage_map_00::ButtonClose);
  action.OnClick(map, &menu_voyage_map_00::ButtonAction);
  // The index is captured by value, as the loop variable changes before any click comes.
  for (int i = 0; i < menu_voyage_map_00::kIslands; ++i)
    buttons[i]->OnClick(map, [&map, i] { map.ButtonVoyageMap(i); });
  return map;
}

}  // namespace squeeze
