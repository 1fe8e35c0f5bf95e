#pragma once

#include <string>
#include <vector>

#include "content/source.h"
#include "engine/render/mesh.h"

namespace squeeze::content {

// How the walkers of an island are shaped, for cutting the walkable ground down to where they fit.
struct WalkerShape {
  float radius = 0.3f;
  float height = 1.6f;
  float climb = 0.45f;  // the highest step, such as the grass ledge
  float slope = 40;     // degrees
};

// A box that walkers go round, in the island's space.
struct Blocker {
  Vec3 centre;
  Vec3 size;
  float heading = 0;
};

// Bakes the ground on which walkers may stand, less the blockers, into the bytes of a navigation resource.
// A mistake, such as ground with no walkable cell, fails at `place`.
std::string BakeNavigation(const Mesh& ground, const std::vector<Blocker>& blockers, const WalkerShape& shape,
                           const Place& place);

}  // namespace squeeze::content
