#pragma once

#include <span>
#include <string_view>

#include "engine/base/math.h"

namespace squeeze {

// One stand as the island builds it: where it stands, what it sells and what a branch of it costs in CP.
struct IslandStand {
  Vec2 ground;  // world (X, Z)
  int iType;    // 0 juice, 1 waffle
  int iBranchCost;
};

// One area of the game: its scene, its picture on the island map and its stands. The registry, the maps
// and the content checker all read this one table.
struct IslandInfo {
  std::string_view scene;
  float mapScale;  // world units to map pixels, the same along both axes
  Vec2 mapOffset;  // map pixels added after scaling
  std::span<const IslandStand> stands;
};

class IslandTable {
 public:
  static constexpr int kIslandCount = 9;
  static constexpr int kOcean = 9;
  static constexpr int kOldShip = 10;
  static constexpr int kAreaCount = 11;
  // The island map's picture of an island covers this much of its ground, in metres, centred on the origin.
  static constexpr Vec2 kMapPictureExtent{200, 160};

  // The area's row. The sea, the old ship and any index outside the table have no stands; the old ship
  // and an unknown index show island 0's picture, whose grid the old ship shares.
  static const IslandInfo& Of(int iAreaIndex);
  // The scene of an area, "" for an index outside the table.
  static std::string_view Scene(int iAreaIndex);
  // The island whose saved record, map and tables serve an area: the area itself for 0..8, else 0.
  static int Island(int iAreaIndex);
  // The stand's global number, the one the save's friend-manager lists use.
  static int SellPointNumber(int iIsland, int iSellPointIndex);
  // The same by the stand's place in its island's list: islands 4, 5 and 8 number by place, island 7 has
  // none, and the others number by the stand's own index.
  static int SellPointNumber(int iIsland, int iPosition, int iSellPointIndex);
};

}  // namespace squeeze
