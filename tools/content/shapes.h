#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/mesh.h"

// The primitives that models are made of. Each is built around the origin in one colour; the model reader
// moves and paints them.
namespace squeeze::content {

// Collects triangles. Whatever order their corners come in, a triangle is turned to face along its normals,
// so that the outside stays outside.
class MeshBuilder {
 public:
  explicit MeshBuilder(Color color = kWhite) : _color(color.ToRgba()) {}

  void SetColor(Color color) { _color = color.ToRgba(); }
  uint32_t Corner(const Vec3& position, const Vec3& normal);
  // The index that the next corner will have.
  uint32_t Next() const { return static_cast<uint32_t>(_mesh.vertices.size()); }
  void Triangle(uint32_t a, uint32_t b, uint32_t c);
  // a b c d go round the quad.
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  // A facet of its own, facing `outwards`' side.
  void Facet(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& outwards);

  Mesh Take() { return std::move(_mesh); }

 private:
  Mesh _mesh;
  Rgba _color;
};

// All sizes are in metres.
struct LatheOptions {
  int sides = 16;
  bool facets = false;  // flat faces all round, for rocks and hulls
  float creaseDegrees = 50;
};

// A profile of (radius, height) points turned about the y axis. It runs up the outside, with the solid on
// its left; a radius of 0 closes it on the axis.
Mesh Lathe(const std::vector<Vec2>& profile, Color color, const LatheOptions& options = {});

// Centred on the origin, with every edge rounded by `bevel` in that many steps.
Mesh BevelledBox(const Vec3& size, float bevel, Color color, int segments = 2);
// These stand on y = 0.
Mesh Cylinder(float bottomRadius, float topRadius, float height, float bevel, Color color,
              const LatheOptions& options = {});
Mesh Capsule(float radius, float height, Color color, int sides = 16);
// Open at the top, with a rim of `thickness`: cups, pots and hulls.
Mesh Bowl(float radius, float height, float thickness, Color color, const LatheOptions& options = {});
// These are centred.
Mesh Sphere(float radius, Color color, int sides = 16);
Mesh Torus(float radius, float thickness, Color color, int sides = 20);
// A lumpy faceted stone, the same for the same seed.
Mesh Rock(float radius, uint32_t seed, Color color, bool split = true);
// A polygon in the xy plane, extruded along z and centred on it. Its sides are flat.
Mesh Extrude(const std::vector<Vec2>& outline, float depth, Color color);

// A boat's hull along +Z, pointed at the bow and square at the stern, faceted; open, with a gunwale in the
// rim's colour and a floor of planks inside; `far`, with half the facets.
Mesh Hull(float length, float width, float depth, Color color, Color rim, bool far = false);
// A palm leaf along +Z from the origin, serrated in `stations` teeth a side and folded, drooping to `droop`
// below its base at the tip.
Mesh Frond(float length, float width, float droop, Color base, Color tip, int stations = 7);
// A gable roof with its ridge along x, from eaves at y = 0 to the ridge at `height`. Each tile differs from
// its neighbours by up to `variation` of its colour; untiled, each side is one plain slab.
Mesh Roof(const Vec3& size, float overhang, Color color, float variation, uint32_t seed, bool tiled = true);
// `count` small flowers with leaves, scattered within `spread` of the origin; `far`, plain specks of colour.
Mesh Flowers(float spread, Color petals, Color leaves, uint32_t seed, int count = 3, bool far = false);

// The points of a polygon as triangles, by index: ear clipping, for simple polygons in either turning.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& polygon);
// Twice the signed area: positive when the points turn counter-clockwise.
float SignedArea(const std::vector<Vec2>& polygon);

// A colour moved by up to `amount` of itself, lighter or darker, the same for the same seed.
Color Varied(Color color, float amount, uint32_t seed);
uint32_t Hash(uint32_t value);

}  // namespace squeeze::content
