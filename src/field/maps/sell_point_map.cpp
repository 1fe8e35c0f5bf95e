/*
 * Builds and drives what the island screens share. BuildSellPointMap makes the object tree and
 * returns references to its parts, which the constructor moves into the component. A screen then
 * sets _iAreaIndex, calls Open to take the save and start the tween, and uses the Show methods to
 * fill the picture, icons and panel. Ground points go through one scale and offset per island, so
 * picture, icons and avatar agree. OnUpdate keeps the mark bobbing around the place MoveMark last
 * stored.
 */
#include "field/maps/sell_point_map.h"

#include "core/game_data_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/my_localization_manager.h"
#include "core/util/function_manager.h"
#include "engine/render/sprite_catalog.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "field/area/area_manager.h"
#include "field/characters/character_player.h"
#include "islands/island_table.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/popup_tween.h"
#include "shell/theme/pop_in.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

constexpr Vec2 kCardSize{660, 1080};
constexpr Vec2 kMapWindow{620, 560};
constexpr Vec2 kMapAt{0, 150};
// Shared by the stand panel and the text for an island without stands, so only one of them may be
// active at a time.
constexpr Vec2 kInfoAt{0, -262};
constexpr float kIconSize = 64;
constexpr int kMapCanvas = 10;

std::string Text(const std::string& key) { return ExcelDataManager::Get().GetGameText(key); }

// A picture with a line of text beside it, for the panel.
Object& Line(Object& parent, const std::string& name, Vec2 at, const std::string& picture,
             const std::string& caption, Ref<ui::Label>& value) {
  Object& line = parent.AddChild(name, {at, 0});
  if (!picture.empty()) {
    ui::Sprite& icon = line.AddChild("icon", {-150, 0, 0}).Add<ui::Sprite>(picture);
    icon.SetSize({48, 48});
    icon.SetDepth(2);
  }
  theme::Note(line, "caption", {-20, 0}, {200, 40}, caption).SetDepth(2);
  ui::Label& shown = theme::Heading(line, "value", {150, 0}, "", {140, 48});
  shown.SetDepth(2);
  // Hands the label back through the reference, so that the caller can change its text later.
  value = shown;
  return line;
}

}  // namespace

SellPointMap::SellPointMap(SellPointMapParts parts) : SellPointMapParts(std::move(parts)) {
  // Both axes take the same scale, so the ground is not stretched. These are copies: FixPosition
  // reads them, while the static MapPosition reads the island table itself.
  for (int i = 0; i < IslandTable::kIslandCount; ++i) {
    const IslandInfo& info = IslandTable::Of(i);
    _listFixScaleX[i] = info.mapScale;
    _listFixScaleY[i] = info.mapScale;
    _listFixPositionX[i] = info.mapOffset.x;
    _listFixPositionY[i] = info.mapOffset.y;
  }
}

// Scales first, then adds the offset, which is therefore in map pixels. With a scale of 4 and an
// offset of (3, 2), ground (10, -5) lands at (43, -18).
Vec3 SellPointMap::MapPosition(int iIsland, Vec2 ground) {
  const IslandInfo& info = IslandTable::Of(IslandTable::Island(iIsland));
  return {ground * info.mapScale + info.mapOffset, 0};
}

Vec3 SellPointMap::FixPosition(int iIsland, Vec2 ground) const {
  const int i = IslandTable::Island(iIsland);
  return {ground.x * _listFixScaleX[i] + _listFixPositionX[i],
          ground.y * _listFixScaleY[i] + _listFixPositionY[i], 0};
}

std::string SellPointMap::IslandPicture(int iIsland) {
  // The picture covers a fixed window of the island's ground around its origin.
  std::string picture = fmt::format("map/icon_map_island_{}", IslandTable::Island(iIsland));
  // An empty name tells ShowIsland to hide the picture instead of asking for one the catalog
  // lacks.
  return SpriteCatalog::Get()->Find(picture) ? picture : std::string();
}

Vec2 SellPointMap::IslandPictureSize(int iIsland) {
  // Uses the same scale as the ground points; a different one would make the icons drift off their
  // places on the picture.
  return IslandTable::kMapPictureExtent * IslandTable::Of(IslandTable::Island(iIsland)).mapScale;
}

// The order of the tests decides the look. With bOpenLooks a closed stand is settled first;
// without it, being closed does not matter. A chain store then wins over a special store. An open
// special store that is no chain, at size "01", gives map/btn_map_sellpoint_01 with bOpenLooks and
// map/btn_map_zavizodostore_01 without it.
std::string SellPointMap::SellPointPicture(const MapSellPoint& record, bool bOpenLooks, const char* size) {
  const bool special = record._iZavizodoStore == 1 || record._iZavizodoStore == 2;
  std::string kind;
  if (bOpenLooks && !record._bEnableSell) {
    kind = special ? "zavizodostore" : "sellpoint_unlock";
  } else if (record._bChainStore) {
    kind = "chainstore";
  } else {
    kind = special && !bOpenLooks ? "zavizodostore" : "sellpoint";
  }
  return fmt::format("map/btn_map_{}_{}", kind, size);
}

std::string SellPointMap::TypePicture(int iType) {
  return iType != 0 ? "map/icon_map_waffle_00" : "map/icon_map_juice_00";
}

int SellPointMap::CustomerBarWidth(int iCount, int iCountMax) {
  // Keeps a stand without a cap from dividing by zero; it gets the stub alone.
  if (iCountMax <= 0) return kBarStub;
  // The cast drops the fraction: 5 of 20 gives 57.5, cut to 57, so the width is 72. A full stand
  // gives 245.
  return kBarStub + static_cast<int>(static_cast<float>(iCount) * kBarSpan / static_cast<float>(iCountMax));
}

void SellPointMap::ShowIsland(bool bPlayer) {
  const int island = IslandTable::Island(_iAreaIndex);
  if (_sprMap) {
    const std::string picture = IslandPicture(island);
    // Switched off when there is no picture, or the last island's would stay behind the new icons.
    _sprMap->Self().SetActive(!picture.empty());
    if (!picture.empty()) {
      _sprMap->SetPicture(picture);
      _sprMap->SetSize(IslandPictureSize(island));
      // A zero ground point leaves just the island's offset, which is where the world origin lies
      // on the map.
      _sprMap->Self().SetLocalPosition(FixPosition(island, {}));
    }
  }
  if (_labelMapName) {
    std::string name;
    if (const MyLocalizationManager* names = Service<MyLocalizationManager>::Find())
      name = names->FindLocalizationData_MapName(FunctionManager::_gSystemLang, std::to_string(island));
    _labelMapName->SetText(fmt::format("~ {} ~", name));
  }
  const Ref<Object> avatar = bPlayer ? Scenes::Find(CharacterPlayer::kObjectName) : Ref<Object>();
  Show(_goPlayer, static_cast<bool>(avatar));
  if (avatar && _goPlayer) {
    const Vec3 at = avatar->Position();
    // World Z becomes the map's vertical axis; the avatar's height is dropped.
    _goPlayer->SetLocalPosition(FixPosition(island, {at.x, at.z}));
  }
}

void SellPointMap::ShowIcon(int iPosition, Vec2 ground, std::string picture) {
  const Ref<ui::Sprite>& icon = _listSellpoint[CheckedIndex(iPosition, _listSellpoint.size())];
  if (!icon) return;
  icon->Self().SetActive(true);
  // Placed by _iAreaIndex, so the island must be set before any icon is shown.
  icon->Self().SetLocalPosition(FixPosition(_iAreaIndex, ground));
  icon->SetPicture(std::move(picture));
}

void SellPointMap::HideIcon(int iPosition) {
  const Ref<ui::Sprite>& icon = _listSellpoint[CheckedIndex(iPosition, _listSellpoint.size())];
  if (icon) icon->Self().SetActive(false);
}

void SellPointMap::MoveMark(int iPosition) {
  const Ref<ui::Sprite>& icon = _listSellpoint[CheckedIndex(iPosition, _listSellpoint.size())];
  if (!icon) return;
  // The icon's local position can be used as it is because icons and mark are children of the same
  // map window. _vecMark is the resting place, without the bob.
  _vecMark = icon->Self().LocalPosition() + Vec3(0, kMarkRise, 0);
  // Adds the current bob, so a mark moved halfway through its swing does not jump.
  if (_goMark) _goMark->SetLocalPosition(_vecMark + Vec3(0, static_cast<float>(_iMarkY), 0));
}

void SellPointMap::OnUpdate() {
  // The holder stays active while the window is hidden, so the window itself has to be asked.
  if (IslandTable::Island(_iAreaIndex) == kNoStandIsland || !_goMark || !_goPopup || !_goPopup->IsActive())
    return;
  _iMarkY += _iMarkDirection;
  // The turn comes one step past either end: the count climbs to 11, flips and falls to -1, then
  // flips again. The next step is always back in range, so the direction cannot flip twice at one
  // end. The speed follows how often OnUpdate runs.
  if (_iMarkY < 0 || _iMarkY > kMarkBob) _iMarkDirection = -_iMarkDirection;
  _goMark->SetLocalPosition(_vecMark + Vec3(0, static_cast<float>(_iMarkY), 0));
}

void SellPointMap::ShowCustomers(const MapSellPoint& record, bool bBarAtNone) {
  Show(_goCustomer, true);
  if (_labelCustomer)
    _labelCustomer->SetText(fmt::format("{}/{}", record._iCustomerCount, record._iCustomerCountMax));
  if (!_sprCustomerBar) return;
  const bool shown = bBarAtNone || record._iCustomerCount > 0;
  _sprCustomerBar->Self().SetActive(shown);
  const int width = CustomerBarWidth(record._iCustomerCount, record._iCustomerCountMax);
  // The fill wants a share of the whole bar, 245 units. 5 of 20 gives 72 / 245, about 0.29, and a
  // count of none still gives 15 / 245, about 0.06, when the caller keeps the bar.
  _sprCustomerBar->SetFillAmount(static_cast<float>(width) / (kBarStub + kBarSpan));
}

void SellPointMap::ShowManagers(const MapSellPoint& record, int iRoyaltiShown) {
  Show(_goRoyalti, true);
  if (_labelRoyalti) _labelRoyalti->SetText(fmt::format("{}%", iRoyaltiShown));
  // The manager depends on the record's level, not on the percentage passed in. Below 2 neither
  // line shows; from 2 up an empty name picks the plain manager and a filled one the friend, so
  // the two lines, which lie in the same place, never overlap.
  const bool managed = record._iRoyalti >= 2;
  Show(_goManager, managed && record._strManagerName.empty());
  Show(_goManagerF, managed && !record._strManagerName.empty());
}

void SellPointMap::HideBusiness() {
  Show(_goCustomer, false);
  Show(_goChainStore, false);
  Show(_goManager, false);
  Show(_goManagerF, false);
  Show(_goRoyalti, false);
}

void SellPointMap::Open() {
  // Taken anew at each opening, and null without a manager, in which case Records returns null as
  // well.
  _gameData = GameDataManager::_this ? &GameDataManager::_this->GetGameData() : nullptr;
  _iMarkY = 0;
  _iMarkDirection = 1;
  if (_tween) _tween->Show();
}

std::vector<MapSellPoint>* SellPointMap::Records() const {
  if (!_gameData || _iAreaIndex < 0 || _iAreaIndex >= static_cast<int>(_gameData->_listMapData.size()))
    return nullptr;
  // Points into the save itself, not a copy, so a change made through it changes the save.
  return &_gameData->_listMapData[_iAreaIndex]._listSellPoint;
}

void SellPointMap::ButtonSound() const { AudioManager::This().PlaySound(GameSound::MenuSelect); }

SellPointMapParts BuildSellPointMap(Object& parent, const std::string& name, Object*& holder, Object*& card) {
  SellPointMapParts parts;
  // Over the HUD and its menu, which may stay open beneath, and under the popups. The holder stays active, so
  // that its screen is there to be asked before it first shows.
  holder = &parent.AddChild(name);
  holder->Add<ui::Canvas>().order = kMapCanvas;
  Object& popup = holder->AddChild("window");
  parts._goPopup = popup;
  theme::Veil(popup, "veil");
  ui::Sprite& body = theme::Card(popup, "card", kCardSize);
  card = &body.Self();
  parts._labelMapName = theme::Heading(*card, "name", {0, 478}, "", {520, 60});

  // The island, clipped to its window; the icons, the mark and the avatar lie over it.
  theme::Well(*card, "sea", kMapWindow + Vec2(16), kMapAt);
  // Its origin is the zero point of the map positions: picture, icons, avatar and mark are all
  // placed relative to it.
  Object& window = card->AddChild("map", {kMapAt, 0});
  ui::Panel& clip = window.Add<ui::Panel>();
  clip.SetSize(kMapWindow);
  clip.SetClipping(true);
  ui::Sprite& picture = window.AddChild("island").Add<ui::Sprite>();
  picture.SetSliced(false);
  parts._sprMap = picture;
  for (int i = 0; i < SellPointMap::kSellPoints; ++i) {
    ui::Sprite& icon =
        window.AddChild(fmt::format("sellpoint{}", i)).Add<ui::Sprite>("map/btn_map_sellpoint_01");
    icon.SetSize(Vec2(kIconSize));
    icon.SetDepth(3);
    icon.SetTouchable(true);
    icon.SetTouchMargin({8, 8});
    parts._listSellpoint[i] = icon;
  }
  ui::Sprite& player = window.AddChild("player").Add<ui::Sprite>("map/icon_map_player");
  player.SetSize({52, 52});
  player.SetDepth(4);
  parts._goPlayer = player.Self();
  ui::Sprite& mark = window.AddChild("mark").Add<ui::Sprite>("map/icon_map_mark");
  mark.SetSize({44, 44});
  // The highest depth in the window: the mark covers the avatar at 4, which covers the icons at 3.
  mark.SetDepth(5);
  parts._goMark = mark.Self();

  // The panel of the chosen stand.
  ui::Sprite& info = theme::Panel(*card, "info", {620, 260}, kInfoAt);
  Object& panel = info.Self();
  parts._goInfo = panel;
  ui::Sprite& chosen = panel.AddChild("sellpoint", {-218, 20, 0}).Add<ui::Sprite>("map/btn_map_sellpoint_00");
  chosen.SetSize({120, 120});
  chosen.SetDepth(2);
  parts._sprSelectSellpoint = chosen;
  // A child of the large icon, so the badge keeps to its lower right corner wherever that icon
  // goes.
  ui::Sprite& type = chosen.Self().AddChild("type", {42, -42, 0}).Add<ui::Sprite>("map/icon_map_juice_00");
  type.SetSize({60, 60});
  type.SetDepth(3);
  parts._sprSelectSellpointType = type;

  Object& customers = Line(panel, "customer", {80, 82}, "", Text("map_customer"), parts._labelCustomer);
  parts._goCustomer = customers;
  ui::Sprite& bar = theme::Bar(customers, "bar", {-10, -40}, {260, 26}, theme::BarKind::Progress);
  // Keeps the fill, not the bar, so ShowCustomers can hide the fill at no customers and leave the
  // empty bar standing.
  parts._sprCustomerBar = theme::FillOf(bar);
  // The branch price and the royalty line below share one place, so a screen must hide one when it
  // shows the other.
  parts._goChainStore =
      Line(panel, "chainstore", {80, -20}, "ui/gem", Text("map_branch_cost"), parts._labelChainStore);
  parts._goRoyalti = Line(panel, "royalty", {80, -20}, "", Text("map_royalty"), parts._labelRoyalti);
  // Line needs somewhere to put its label, but the manager lines never show a value, so both write
  // here and the reference is dropped.
  Ref<ui::Label> unused;
  parts._goManager =
      Line(panel, "manager", {80, -80}, "map/icon_map_manager", Text("computer_manager"), unused);
  parts._goManagerF = Line(panel, "manager_friend", {80, -80}, "map/icon_map_manager_friend",
                           Text("map_friend_manager"), unused);
  parts._goNonBusinessArea = theme::Body(panel, "closed", {80, -40}, {380, 110}, Text("map_closed")).Self();
  parts._goNonBusinessArea->Get<ui::Label>().SetDepth(2);
  // Hung on the card, unlike the closed text above, which is a child of the panel: this one has to
  // show while the panel is hidden.
  parts._goUnlockAll = theme::Body(*card, "no_stands", kInfoAt, {560, 200}, Text("map_no_stands")).Self();

  PopupTween& tween = popup.Add<PopupTween>();
  tween._tsPopup = card->Find<theme::PopIn>();
  parts._tween = tween;
  // Only the window is switched off. The holder stays active, and the tween that Open starts
  // brings the window up.
  popup.SetActive(false);
  return parts;
}

}  // namespace squeeze
