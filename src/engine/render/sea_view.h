#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/roster.h"

namespace squeeze {

// Open water round its object, as far as any camera sees: deep blue, lighter in a lagoon round each of its
// shallows, glinting and moving with time. Islands drawn over it with their own sea left out
// (IslandView::openSea false) lay their shores and foam on it.
class SeaView : public Rostered<SeaView> {
 public:
  // A lagoon: the water pales toward the middle of this ellipse, from its rim outward over shallowsReach.
  struct Shallows {
    Vec2 centre;
    Vec2 radii;  // along x and z
  };
  static constexpr int kMostShallows = 12;

  // How far out from its object it reaches, and how high it lies over it.
  float reach = 700;
  float level = -0.08f;
  float shallowsReach = 14;
  std::vector<Shallows> shallows;  // the first kMostShallows are drawn
};

}  // namespace squeeze
