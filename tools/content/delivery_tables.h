#pragma once

#include <vector>

#include "content/build.h"
#include "content/source.h"

// The delivery run's table: its levels, and the towns its trucks drive through, each laid out as a road
// that a truck follows step by step ("road 6", "turn left", "house right", "end"). The compiler writes each
// town's road nodes, houses, gates and props out in full, after checking that every house stands clear of
// every road but its own drive, and that every level can be played on its town.
namespace squeeze::content {

// How the road is drawn and where houses and their gates stand from it.
struct DeliveryLayout {
  // A curve's three nodes: where it begins, its corner and where it ends, a radius apart.
  static constexpr float kCurveRadius = 2;
  // A house's gate stands this far beside the road; the house, by default, this far.
  static constexpr float kGateOut = 1.9f;
  static constexpr float kHouseOut = 4.6f;
  // A house keeps this far from every road it is not reached by, and from every other house.
  static constexpr float kHouseClear = 3.2f;
  static constexpr float kHouseApart = 3.6f;
};

// `lines` are those of content/tables/delivery.txt; fails with the place of the first mistake.
Products CompileDeliveryTable(const std::vector<Line>& lines, const Path& contentFolder);

}  // namespace squeeze::content
