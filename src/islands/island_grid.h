#pragma once

#include "engine/base/math.h"

namespace squeeze {

// The placement grid of each island, in which placement files and scripts give positions. Grid x grows
// with world X and grid y toward world -Z, with a scale and offset of each island's own. The old ship (10)
// keeps island 0's grid; the sea (9) and any other index use world units as they are.
struct IslandGrid {
  // World ground position (X, Z) of a cell.
  static Vec2 Position(int iAreaIndex, float x, float y);
  // The inverse, which only island 0's grid has; elsewhere both give their argument back.
  static float PositionX(int iAreaIndex, float worldX);
  static float PositionY(int iAreaIndex, float worldZ);
};

}  // namespace squeeze
