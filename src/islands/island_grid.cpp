/*
 * Converts between grid cells and world ground coordinates with a scale and offset per axis.
 * Position picks its row by area, while the inverses work from row 0 alone, so islands 1 to 8
 * convert one way only.
 */
#include "islands/island_grid.h"

#include <array>

namespace squeeze {
namespace {

struct Grid {
  float scaleX, offsetX, rows, scaleY;
};

// By island: world X = scaleX * x - offsetX, world Z = (rows - y) * scaleY.
constexpr std::array<Grid, 9> kGrids{{
    {2.1f, 68, 20, 1.8f},
    {2.1f, 60, 29, 1.9f},
    {2, 45, 21, 1.9f},
    {2, 59, 26, 1.9f},
    {2, 68, 21, 2},
    {2, 60, 24, 2},
    {2.1f, 68, 24, 1.8f},
    {2.1f, 54, 23, 1.8f},
    {2.1f, 71, 21, 1.8f},
}};

constexpr int kOldShip = 10;

const Grid* GridOf(int iAreaIndex) {
  if (iAreaIndex == kOldShip) return &kGrids[0];
  return iAreaIndex >= 0 && iAreaIndex < static_cast<int>(kGrids.size()) ? &kGrids[iAreaIndex] : nullptr;
}

bool HasInverse(int iAreaIndex) { return iAreaIndex == 0 || iAreaIndex == kOldShip; }

}  // namespace

Vec2 IslandGrid::Position(int iAreaIndex, float x, float y) {
  const Grid* grid = GridOf(iAreaIndex);
  if (!grid) return {x, y};
  return {grid->scaleX * x - grid->offsetX, (grid->rows - y) * grid->scaleY};
}

float IslandGrid::PositionX(int iAreaIndex, float worldX) {
  return HasInverse(iAreaIndex) ? (worldX + kGrids[0].offsetX) / kGrids[0].scaleX : worldX;
}

float IslandGrid::PositionY(int iAreaIndex, float worldZ) {
  // On island 0, y = 10 lies at Z = (20 - 10) * 1.8 = 18, and this gives back (36 - 18) / 1.8 =
  // 10.
  return HasInverse(iAreaIndex) ? (kGrids[0].rows * kGrids[0].scaleY - worldZ) / kGrids[0].scaleY : worldZ;
}

}  // namespace squeeze
