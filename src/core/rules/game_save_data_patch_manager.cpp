/*
 * Repairs the sell-point records of a save tree in place: one pass fills in missing manager names,
 * the other recomputes stand numbers, and neither reads what the other writes.
 */
#include "core/rules/game_save_data_patch_manager.h"

#include <array>
#include <map>

#include "core/save/game_data.h"
#include "islands/island_table.h"

namespace squeeze {

int GameSaveDataPatchManager::SellPointNumber(int island, int position, int sellPointIndex) {
  return IslandTable::SellPointNumber(island, position, sellPointIndex);
}

void GameSaveDataPatchManager::Patch0_1(GameData& data) {
  // Index 8 is read below, so a shorter tree is left unchanged.
  if (data._listMapData.size() < 9) return;
  std::map<int, std::string> managers;
  // If two stands share an index, the first one's manager is kept.
  for (const MapSellPoint& point : data._listMapData[7]._listSellPoint)
    if (point._iRoyalti > 4 && !point._strManagerName.empty())
      managers.try_emplace(point._iSellPointIndex, point._strManagerName);
  for (MapSellPoint& point : data._listMapData[8]._listSellPoint) {
    // With a match, royalty 3 and no name becomes 5 plus the name; a stand at 0 or already named
    // stays, so running again changes nothing.
    if (point._iRoyalti <= 0 || !point._strManagerName.empty()) continue;
    if (const auto found = managers.find(point._iSellPointIndex); found != managers.end()) {
      point._iRoyalti = 5;
      point._strManagerName = found->second;
    }
  }
}

void GameSaveDataPatchManager::Patch0_2(GameData& data) {
  // Every stored number is overwritten; islands past the ninth keep theirs.
  for (size_t island = 0; island < data._listMapData.size() && island < 9; ++island) {
    auto& points = data._listMapData[island]._listSellPoint;
    for (size_t position = 0; position < points.size(); ++position)
      points[position]._iSellPointNumber = SellPointNumber(
          static_cast<int>(island), static_cast<int>(position), points[position]._iSellPointIndex);
  }
}

}  // namespace squeeze
