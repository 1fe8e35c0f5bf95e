/*
 * Draws the corner map of the island the player is on, sliding a scaled picture under a clipped
 * window so that the player's marker stays in the middle. AddMinimap builds the objects once and
 * hands them to the component, whose late update then does all the work. Stand pins hang on the
 * moving content and are refreshed on a timer, while quest pins hang on the window and are placed
 * anew on each update that has an avatar. Both kinds, like the picture, get their places from
 * SellPointMap, so they agree with one another.
 */
#include "shell/hud/minimap.h"

#include "core/game_data_manager.h"
#include "engine/scene/time.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "field/area/area_manager.h"
#include "field/characters/character.h"
#include "field/characters/character_player.h"
#include "field/maps/sell_point_map.h"
#include "field/stand/area_sell_point.h"
#include "islands/island_table.h"
#include "ocean/map_skill_manager.h"
#include "shell/scene/game_field_manager.h"
#include "shell/theme/theme.h"
#include "story/quests/quest_notification.h"
#include "story/stage/event_character_manager.h"

namespace squeeze {

void Minimap::ShowIsland(int iIsland) {
  _iIsland = iIsland;
  const std::string picture = SellPointMap::IslandPicture(iIsland);
  if (_sprIsland) {
    _sprIsland->Self().SetActive(!picture.empty());
    if (!picture.empty()) {
      _sprIsland->SetPicture(picture);
      _sprIsland->SetSize(SellPointMap::IslandPictureSize(iIsland));
      _sprIsland->Self().SetLocalPosition(SellPointMap::MapPosition(iIsland, {}));
    }
  }
  // Makes the countdown in OnLateUpdate run out in the same update, so the old island's pins don't
  // linger on the new picture.
  _fPinsIn = 0;
}

// One index ties together the pin, the stand in the island table and its saved record. A pin
// without both a stand and a record is hidden, and without the data manager all of them are.
void Minimap::ShowPins() {
  const std::span<const IslandStand> stands = IslandTable::Of(_iIsland).stands;
  std::vector<MapSellPoint>* records =
      GameDataManager::_this ? &GameDataManager::_this->GetMapData(_iIsland)._listSellPoint : nullptr;
  for (int s = 0; s < static_cast<int>(_listPin.size()); ++s) {
    const Ref<ui::Sprite>& pin = _listPin[s];
    if (!pin) continue;
    const bool shown =
        records && s < static_cast<int>(stands.size()) && s < static_cast<int>(records->size());
    pin->Self().SetActive(shown);
    if (!shown) continue;
    pin->SetPicture(SellPointMap::SellPointPicture((*records)[s], true, "01"));
    // Unscaled map units, because the parent content carries kScale.
    pin->Self().SetLocalPosition(SellPointMap::MapPosition(_iIsland, stands[s].ground));
  }
}

// `avatar` is the point at the window's centre, which is the helicopter's position while it flies.
// Pins are handed out afresh from the front of the list, so a pin doesn't belong to one islander;
// once they run out, further islanders get none.
void Minimap::ShowQuestPins(int iIsland, Vec3 avatar) {
  size_t shown = 0;
  if (EventCharacterManager::_this) {
    const Vec3 centre = SellPointMap::MapPosition(iIsland, {avatar.x, avatar.z});
    // Half a pin less than the half window, so a pin at the rim is still seen whole.
    const float reach = _fHalfWindow - kQuestPinSize / 2;
    for (const auto& [index, character] : EventCharacterManager::_this->GetCharacterList()) {
      if (shown == _listQuestPin.size()) break;
      if (!character || !character->Self().IsActiveInScene() || !character->_scrQuestNotification) continue;
      const int picture = character->_scrQuestNotification->Picture();
      if (picture < 0) continue;
      const Vec3 at = character->Self().Position();
      Vec3 offset = (SellPointMap::MapPosition(iIsland, {at.x, at.z}) - centre) * kScale;
      offset.z = 0;
      // Beyond the window, along the line toward the islander until the rim.
      const float far = std::max(std::abs(offset.x), std::abs(offset.y));
      // Scaling both axes by one factor keeps the direction: with a reach of 80, an offset of
      // (160, 40) becomes (80, 20).
      if (far > reach) offset *= reach / far;
      ui::Sprite& pin = *_listQuestPin[shown++];
      pin.SetPicture(QuestNotification::PictureName(picture));
      pin.Self().SetLocalPosition(offset);
      pin.Self().SetActive(true);
    }
  }
  for (size_t i = shown; i < _listQuestPin.size(); ++i) _listQuestPin[i]->Self().SetActive(false);
}

void Minimap::OnLateUpdate() {
  const int area = GameDataManager::_this ? GameDataManager::_this->GetAreaIndex() : 0;
  const Ref<CharacterPlayer> avatar =
      GameFieldManager::_this ? GameFieldManager::_this->GetPlayerCharacter() : Ref<CharacterPlayer>();
  // Aboard the old ship there is no island to show; and a stand's menu over the island may reach up into
  // the corner, where the map would cover its title.
  const bool aboard = area == IslandTable::kOldShip;
  const bool standMenu = avatar && avatar->_sellPoint && avatar->_sellPoint->IsUiMenu();
  for (const Ref<Object>& part : {_goRim, _goWindow})
    if (part) part->SetActive(!aboard && !standMenu);
  // Behind a stand's menu the rest still runs, so the map is current when the menu closes.
  if (aboard) return;
  const int island = IslandTable::Island(area);
  if (island != _iIsland) ShowIsland(island);
  _fPinsIn -= Time::Delta();
  if (_fPinsIn <= 0) {
    _fPinsIn = kPinsEvery;
    ShowPins();
  }
  if (!avatar || !_goContent) return;
  // Centred on what the player moves: the helicopter while it flies.
  const Vec3 at = MapSkillManager::IsHelicopter() ? MapSkillManager::_this->GetHelicopter()->Self().Position()
                                                  : avatar->Self().Position();
  // The content moves opposite to the player, in window units: at a scale of 0.5, map position
  // (100, 50) puts it at (-50, -25), which brings that point to the centre.
  _goContent->SetLocalPosition(-SellPointMap::MapPosition(island, {at.x, at.z}) * kScale);
  ShowQuestPins(island, at);
}

Minimap& AddMinimap(Object& parent, Vec2 at, float size) {
  Object& frame = parent.AddChild("minimap", {at, 0});
  ui::Sprite& rim = theme::Well(frame, "rim", Vec2(size + 14));
  Object& window = frame.AddChild("window", {0, 0, -1});
  ui::Panel& clip = window.Add<ui::Panel>();
  clip.SetSize(Vec2(size));
  clip.SetClipping(true);
  Object& content = window.AddChild("content");
  content.SetLocalScale(Minimap::kScale);
  Minimap& minimap = frame.Add<Minimap>();
  minimap._goContent = content;
  minimap._goRim = rim.Self();
  minimap._goWindow = window;
  ui::Sprite& island = content.AddChild("island").Add<ui::Sprite>();
  island.SetSliced(false);
  island.SetDepth(1);
  minimap._sprIsland = island;
  for (int s = 0; s < static_cast<int>(minimap._listPin.size()); ++s) {
    ui::Sprite& pin = content.AddChild(fmt::format("pin{}", s)).Add<ui::Sprite>("map/btn_map_sellpoint_01");
    pin.SetSize({56, 64});
    pin.SetDepth(2);
    pin.Self().SetActive(false);
    minimap._listPin[s] = pin;
  }
  minimap._fHalfWindow = size / 2;
  for (int q = 0; q < Minimap::kQuestPins; ++q) {
    // A child of the window, not of the content, so it keeps its size and can be held at the rim;
    // ShowQuestPins therefore applies kScale itself.
    ui::Sprite& pin = window.AddChild(fmt::format("quest{}", q)).Add<ui::Sprite>();
    pin.SetSize(Vec2(Minimap::kQuestPinSize));
    pin.SetDepth(4);
    pin.Self().SetActive(false);
    minimap._listQuestPin[q] = pin;
  }
  // Never moved: it stays at the window's centre, drawn over the stand pins and under the quest
  // pins by its depth.
  ui::Sprite& player = window.AddChild("player").Add<ui::Sprite>("map/icon_map_player");
  player.SetSize({40, 40});
  player.SetDepth(3);
  return minimap;
}

}  // namespace squeeze
