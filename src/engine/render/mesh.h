#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"

namespace squeeze {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  // Alpha is how much the light matters: 255 for an ordinary surface, 0 for one that glows in its own colour.
  Rgba color;
};

// Coloured triangles. Seen from outside, their corners run clockwise: cross(b - a, c - a) points outwards.
struct Mesh {
  // Adds a transformed copy of another mesh. A mirroring matrix keeps the outside outside.
  void Append(const Mesh& other, const Mat4& matrix);
  Bounds Measure() const;

  void Fields(auto& field) { field(vertices, indices); }

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
};

}  // namespace squeeze
