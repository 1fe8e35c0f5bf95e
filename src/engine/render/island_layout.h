#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace squeeze {

// An island as the content compiler bakes it: the resource "Islands/<name>/layout", beside its ground texture
// "Islands/<name>/ground" and its walkable mesh "Islands/<name>/navmesh".
struct IslandLayout {
  // The ground texture's alpha is the distance to the shore: 128 at the shoreline, rising inland and falling
  // out to sea, in steps that are finest near the shore, where the foam needs them: a centimetre or two
  // there, six at 2 m. It reaches kShoreReach either way.
  static constexpr float kShoreReach = 8;
  static float ShoreAlpha(float distance) {
    const float root = std::sqrt(std::min(std::abs(distance) / kShoreReach, 1.f));
    return 128 + 127 * (distance < 0 ? -root : root);
  }
  static float ShoreDistance(float alpha) {
    const float root = (alpha - 128) / 127;
    return root * std::abs(root) * kShoreReach;
  }

  struct Prop {
    void Fields(auto& field) { field(model, position, heading, scale); }

    std::string model;
    Vec3 position;
    float heading = 0;
    float scale = 1;
  };

  // A named place that the game uses: where the player starts, where a stand is.
  struct Spot {
    void Fields(auto& field) { field(name, position, heading); }

    std::string name;
    Vec3 position;
    float heading = 0;
  };

  void Fields(auto& field) { field(area, ground, props, spots); }

  Rect area;    // what the ground texture covers, in x and z
  Mesh ground;  // sand and grass; a vertex alpha of 0 keeps its own colour instead of the texture's
  std::vector<Prop> props;
  std::vector<Spot> spots;
};

}  // namespace squeeze
