#pragma once

#include <array>

#include "engine/base/math.h"

namespace squeeze {

// The chart of the sea: where each of the nine islands lies on it, and how small it is drawn there. The
// game builds the sea from it and the content build bakes the water that ships sail on from it, so both
// agree on where the land is.
struct OceanChart {
  // An island on the sea is its own ground and props at this scale: some 35 m across, with water all round.
  static constexpr float kScale = 0.3f;
  // The water ships sail on, in x and z; every island lies well inside.
  static constexpr Vec2 kWaterMin{-230, -230};
  static constexpr Vec2 kWaterMax{190, 195};
  // Ships keep this far off a shore.
  static constexpr float kShoreClearance = 2.5f;
  // A ship sets out this far south of the island it leaves, turned this way.
  static constexpr Vec3 kDeparture{0, 0, -30};
  static constexpr float kDepartureHeading = 150;

  // Fruits Island a little south of the middle, Price Island on the first short crossing to its north-east,
  // the others round them, and Pirate Island alone in the far north-east.
  static constexpr std::array<Vec3, 9> kIslands = {{
      {-25, 0, -135},  // Fruits
      {50, 0, -90},    // Price
      {-110, 0, -85},  // Waffle
      {112, 0, -18},   // Factory
      {-40, 0, -20},   // Poun
      {-150, 0, 30},   // Sphinx
      {40, 0, 58},     // Rich
      {120, 0, 125},   // Pirate
      {-85, 0, 125},   // Zavizodo
  }};

  // The island's place; the origin for an index outside the chart.
  static Vec3 Place(int iAreaIndex) {
    if (iAreaIndex < 0 || iAreaIndex >= static_cast<int>(kIslands.size())) return {};
    return kIslands[iAreaIndex];
  }
  // From the island's own ground, in its file's metres, to the sea.
  static Vec3 ToSea(int iAreaIndex, const Vec3& onIsland) { return Place(iAreaIndex) + onIsland * kScale; }
};

}  // namespace squeeze
