/*
 * Puts one delivery town on stage and reads the table that describes the towns. LoadMap shows a
 * single town object and hands its road and house parents to the track and order managers, so it
 * has to run before the track manager gathers its nodes. ReadDeliveryTowns does not touch the
 * component: it goes over the same text four times, once a section, and collects the rows under
 * their town number.
 */
#include "minigames/delivery/mini_game_delivery_map_manager.h"

#include <algorithm>

#include "core/tables/table_reader.h"
#include "engine/platform/resources.h"
#include "engine/render/camera.h"
#include "minigames/delivery/mini_game_delivery_building.h"
#include "minigames/delivery/mini_game_delivery_track.h"

namespace squeeze {

void MiniGameDeliveryMapManager::OnDestroyed() {
  // A newer instance may already have put itself in _this, and that one must not be cleared.
  if (_this.Get() == this) _this = {};
}

void MiniGameDeliveryMapManager::LoadMap(int iLv) {
  if (_goMap.empty()) return;
  // Levels outside the list use the nearest town: with 3 towns, level 0 gives index 0 and level 5
  // gives index 2. The empty check above matters, as clamp needs an upper bound that is not below
  // 0.
  const int index = std::clamp(iLv - 1, 0, MapCount() - 1);
  if (_Camera && index < static_cast<int>(_vec3Camera.size()))
    _Camera->Self().SetLocalPosition(_vec3Camera[index]);
  for (int i = 0; i < MapCount(); ++i) Show(_goMap[i], i == index);
  if (MiniGameDeliveryTrackManager::_this && index < static_cast<int>(_listTrack.size()))
    MiniGameDeliveryTrackManager::_this->_transTrack = _listTrack[index];
  if (MiniGameDeliveryOrderManager::_this && index < static_cast<int>(_listHouseParent.size()))
    MiniGameDeliveryOrderManager::_this->_transHouseParent = _listHouseParent[index];
}

std::vector<DeliveryTown> ReadDeliveryTowns() {
  std::vector<DeliveryTown> towns;
  if (!Resources::Exists(MiniGameDeliveryMapManager::kTowns)) return towns;
  const std::string text = Resources::Bytes(MiniGameDeliveryMapManager::kTowns);
  // Grows the list to reach the row's town, so rows may come in any order: a first row for Map 3
  // makes three towns, the first two still at their defaults. The pointer holds only until the
  // next resize, so it is used at once and not kept.
  const auto town = [&](const JsonRow& row) -> DeliveryTown* {
    const int map = row.Int("Map");
    if (map < 1) throw TableError("a town is numbered from 1");
    if (static_cast<int>(towns.size()) < map) towns.resize(map);
    return &towns[map - 1];
  };
  ReadJsonText(text, MiniGameDeliveryMapManager::kTowns, "DeliveryTown", [&](const JsonRow& row) {
    town(row)->camera = {row.Float("CameraX"), row.Float("CameraY"), row.Float("CameraZ")};
  });
  ReadJsonText(text, MiniGameDeliveryMapManager::kTowns, "DeliveryTrack", [&](const JsonRow& row) {
    town(row)->road.push_back({{row.Float("X"), 0, row.Float("Z")}, row.Int("Direction")});
  });
  ReadJsonText(text, MiniGameDeliveryMapManager::kTowns, "DeliveryHouse", [&](const JsonRow& row) {
    town(row)->houses.push_back({{row.Float("X"), 0, row.Float("Z")},
                                 {row.Float("GateX"), 0, row.Float("GateZ")},
                                 row.Float("GateTurn"),
                                 row.Int("Side"),
                                 row.Text("Model")});
  });
  ReadJsonText(text, MiniGameDeliveryMapManager::kTowns, "DeliveryProp", [&](const JsonRow& row) {
    town(row)->props.push_back(
        {row.Text("Model"), {row.Float("X"), 0, row.Float("Z")}, row.Float("Turn"), row.Float("Scale")});
  });
  return towns;
}

}  // namespace squeeze
