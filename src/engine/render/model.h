#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace squeeze {

// A prop or a character, as the content compiler bakes it: meshes on a tree of named parts. It stands on
// y = 0 and faces +Z.
struct Model {
  // A piece that clips or rules can move or hide. Without a mesh it only marks a place, such as a hand.
  struct Part {
    void Fields(auto& field) { field(name, parent, position, angles, hidden, mesh, coarse, far); }

    std::string name;
    int parent = -1;  // an earlier part, or -1 for the model itself
    Vec3 position;
    Vec3 angles;
    bool hidden = false;
    Mesh mesh;
    Mesh coarse;  // the mesh with fewer sides to its round pieces; empty when that saves nothing
    Mesh far;     // fewer still, and plain, for a speck in the distance; empty when that saves nothing
  };

  // A box, turned about y, that matters to walkers and taps.
  struct Solid {
    enum class Kind : int32_t { Wall, Floor };
    Kind kind = Kind::Wall;
    Vec3 centre;
    Vec3 size;
    float heading = 0;
  };

  // How finely a model is drawn: in full, seen small, or seen from far off (an island seen from the sea).
  enum class Detail { Full, Coarse, Far };
  // All that shows at rest, as one mesh, each piece at the detail asked for or the nearest finer one it has.
  Mesh Flatten(Detail detail = Detail::Full) const;

  void Fields(auto& field) { field(mesh, parts, solids, clipSets, blobShadow, coarse, far); }

  Mesh mesh;    // what belongs to no part
  Mesh coarse;  // the same, for a model seen small, as a part's
  Mesh far;     // the same, seen from far off
  std::vector<Part> parts;
  std::vector<Solid> solids;
  std::vector<std::string> clipSets;  // each plays on an Animator of its own
  float blobShadow = 0;               // the radius of the soft shadow under a thing that moves
};

}  // namespace squeeze
