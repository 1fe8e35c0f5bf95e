#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace squeeze {

// A baked walkable surface: the ground cut into square tiles, each a stack of layers of cells. Obstacles
// are cut out of the layers when the game runs, so that they can come and go.
struct NavigationData {
  static constexpr uint32_t kVersion = 2;

  uint32_t version = kVersion;
  Vec3 origin;  // the low corner of tile (0, 0)
  float cellSize = 0.15f;
  float cellHeight = 0.1f;
  int tileCells = 48;  // a tile's side, in cells
  int tilesX = 0;
  int tilesZ = 0;
  // The walkers that it was baked for, in cells but for the climb.
  float walkerHeight = 0;
  float walkerRadius = 0;
  float walkerClimb = 0;
  // How far the baked surface stands above the ground it was baked from: cells round heights up.
  float lift = 0;
  std::vector<std::string> layers;

  void Fields(auto& field) {
    field(version, origin, cellSize, cellHeight, tileCells, tilesX, tilesZ, walkerHeight, walkerRadius,
          walkerClimb, lift, layers);
  }
};

}  // namespace squeeze
