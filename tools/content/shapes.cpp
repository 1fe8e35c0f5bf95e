#include "content/shapes.h"

#include <array>
#include <map>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/dice.h"

namespace squeeze::content {
namespace {

constexpr float kDegree = kPi / 180;

Vec3 Around(Vec2 profilePoint, float angle) {
  return {profilePoint.x * std::sin(angle), profilePoint.y, profilePoint.x * std::cos(angle)};
}

float AngleBetween(Vec2 a, Vec2 b) { return std::acos(std::clamp(glm::dot(a, b), -1.f, 1.f)); }

Mat4 Placement(const Vec3& at, const Vec3& angles = {}, const Vec3& scale = Vec3(1)) {
  return Compose(at, FromAngles(angles), scale);
}

}  // namespace

uint32_t MeshBuilder::Corner(const Vec3& position, const Vec3& normal) {
  _mesh.vertices.push_back({position, normal, _color});
  return static_cast<uint32_t>(_mesh.vertices.size() - 1);
}

void MeshBuilder::Triangle(uint32_t a, uint32_t b, uint32_t c) {
  const auto& v = _mesh.vertices;
  const Vec3 face = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
  if (glm::length(face) < 1e-9f) return;
  const Vec3 normals = v[a].normal + v[b].normal + v[c].normal;
  if (glm::dot(face, normals) < 0) std::swap(b, c);
  _mesh.indices.insert(_mesh.indices.end(), {a, b, c});
}

void MeshBuilder::Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  Triangle(a, b, c);
  Triangle(a, c, d);
}

void MeshBuilder::Facet(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& outwards) {
  Vec3 normal = Normalized(glm::cross(b - a, c - a));
  if (glm::dot(normal, outwards) < 0) normal = -normal;
  Triangle(Corner(a, normal), Corner(b, normal), Corner(c, normal));
}

Mesh Lathe(const std::vector<Vec2>& profile, Color color, const LatheOptions& options) {
  MeshBuilder builder(color);
  const size_t count = profile.size();
  if (count < 2) return {};
  const bool closed = glm::distance(profile.front(), profile.back()) < 1e-5f;
  std::vector<Vec2> normals;
  for (size_t k = 0; k + 1 < count; ++k) {
    const Vec2 along = profile[k + 1] - profile[k];
    normals.push_back(Normalized(Vec2(along.y, -along.x)));
  }
  const size_t segments = normals.size();
  const float crease = options.creaseDegrees * kDegree;
  // The normal at one end of a segment, shared with the neighbour unless the turn there is a crease.
  const auto endNormal = [&](size_t k, bool atTop) {
    const bool hasNeighbour = closed || (atTop ? k + 1 < segments : k > 0);
    if (!hasNeighbour) return normals[k];
    const Vec2 neighbour = normals[atTop ? (k + 1) % segments : (k + segments - 1) % segments];
    if (neighbour == Vec2() || AngleBetween(neighbour, normals[k]) > crease) return normals[k];
    return Normalized(neighbour + normals[k]);
  };

  const int sides = std::max(options.sides, 3);
  for (size_t k = 0; k < segments; ++k) {
    if (normals[k] == Vec2()) continue;
    const Vec2 bottom = profile[k], top = profile[k + 1];
    // Where the outline meets the axis, each quad round it is a triangle: the other half would have no area,
    // yet cost as much to draw.
    const bool bottomOnAxis = bottom.x == 0, topOnAxis = top.x == 0;
    if (options.facets) {
      for (int j = 0; j < sides; ++j) {
        const float a0 = 2 * kPi * j / sides, a1 = 2 * kPi * (j + 1) / sides, mid = (a0 + a1) / 2;
        const Vec3 outwards = Around(normals[k], mid);
        if (!bottomOnAxis) builder.Facet(Around(bottom, a0), Around(bottom, a1), Around(top, a1), outwards);
        if (!topOnAxis) builder.Facet(Around(bottom, a0), Around(top, a1), Around(top, a0), outwards);
      }
      continue;
    }
    const Vec2 bottomNormal = endNormal(k, false), topNormal = endNormal(k, true);
    const auto first = builder.Next();
    for (int j = 0; j <= sides; ++j) {
      const float angle = 2 * kPi * j / sides;
      builder.Corner(Around(bottom, angle), Around(bottomNormal, angle));
      builder.Corner(Around(top, angle), Around(topNormal, angle));
    }
    for (int j = 0; j < sides; ++j) {
      const uint32_t at = first + 2 * j;
      if (!bottomOnAxis) builder.Triangle(at, at + 2, at + 3);
      if (!topOnAxis) builder.Triangle(at, at + 3, at + 1);
    }
  }
  return builder.Take();
}

namespace {

// A box with one step round its bevel: each face's flat middle, a strip along each edge and a triangle at
// each corner, 44 triangles on 24 corners, where a grid of cells would take 108. The normals blend across the
// strips, so that the edge still catches the light as a rounded one does.
Mesh ChamferedBox(const Vec3& half, float b, Color color) {
  const Vec3 core = half - b;
  MeshBuilder builder(color);
  // The corner of a face's middle on the side `signs` of every axis.
  const auto corner = [&](int axis, const glm::ivec3& signs) {
    Vec3 position = Vec3(signs) * core;
    position[axis] = static_cast<float>(signs[axis]) * half[axis];
    Vec3 normal(0);
    normal[axis] = static_cast<float>(signs[axis]);
    return std::pair(position, normal);
  };
  std::map<std::pair<int, std::tuple<int, int, int>>, uint32_t> corners;
  const auto index = [&](int axis, const glm::ivec3& signs) {
    const auto [entry, isNew] = corners.try_emplace({axis, {signs.x, signs.y, signs.z}}, builder.Next());
    if (isNew) {
      const auto [position, normal] = corner(axis, signs);
      builder.Corner(position, normal);
    }
    return entry->second;
  };
  // Turns each triangle so that it faces away from the middle.
  const auto triangle = [&](std::array<std::pair<int, glm::ivec3>, 3> at) {
    std::array<Vec3, 3> p;
    for (int k = 0; k < 3; ++k) p[k] = corner(at[k].first, at[k].second).first;
    if (glm::dot(glm::cross(p[1] - p[0], p[2] - p[0]), p[0] + p[1] + p[2]) < 0) std::swap(at[1], at[2]);
    builder.Triangle(index(at[0].first, at[0].second), index(at[1].first, at[1].second),
                     index(at[2].first, at[2].second));
  };
  const auto quad = [&](const std::array<std::pair<int, glm::ivec3>, 4>& at) {
    triangle({at[0], at[1], at[2]});
    triangle({at[0], at[2], at[3]});
  };
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    for (const int side : {-1, 1}) {
      glm::ivec3 s(0);
      s[axis] = side;
      const auto at = [&](int su, int sv) {
        glm::ivec3 signs = s;
        signs[u] = su;
        signs[v] = sv;
        return std::pair(axis, signs);
      };
      quad({at(-1, -1), at(1, -1), at(1, 1), at(-1, 1)});
      // The strip along this face's edge on the side `su` of u, towards the face across it.
      for (const int su : {-1, 1}) {
        const auto across = [&](int sv) { return std::pair(u, at(su, sv).second); };
        quad({at(su, -1), at(su, 1), across(1), across(-1)});
      }
    }
  }
  for (int k = 0; k < 8; ++k) {
    const glm::ivec3 signs(k & 1 ? 1 : -1, k & 2 ? 1 : -1, k & 4 ? 1 : -1);
    triangle({std::pair(0, signs), std::pair(1, signs), std::pair(2, signs)});
  }
  return builder.Take();
}

}  // namespace

Mesh BevelledBox(const Vec3& size, float bevel, Color color, int segments) {
  const Vec3 half = glm::abs(size) / 2.f;
  const float b = std::clamp(bevel, 0.f, std::min({half.x, half.y, half.z}) * 0.95f);
  if (b > 0 && segments <= 1) return ChamferedBox(half, b, color);
  const Vec3 core = half - b;
  // The grid lines of each axis: the edge, the steps round the bevel, and the flat middle.
  std::array<std::vector<float>, 3> lines;
  for (int axis = 0; axis < 3; ++axis) {
    std::vector<float>& line = lines[axis];
    const int steps = b > 0 ? std::max(segments, 1) : 0;
    for (int k = 0; k <= steps; ++k)
      line.push_back(-half[axis] + b * (1 - std::cos(k * 90.f / steps * kDegree)));
    if (steps == 0) line = {-half[axis]};
    for (int k = static_cast<int>(line.size()) - 1; k >= 0; --k) line.push_back(-line[k]);
  }

  MeshBuilder builder(color);
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    for (const float side : {-1.f, 1.f}) {
      Vec3 face;
      face[axis] = side;
      const auto rows = static_cast<uint32_t>(lines[v].size());
      const auto first = builder.Next();
      for (const float cu : lines[u]) {
        for (const float cv : lines[v]) {
          Vec3 point;
          point[axis] = side * half[axis];
          point[u] = cu;
          point[v] = cv;
          const Vec3 inner = glm::clamp(point, -core, core);
          const Vec3 out = Normalized(point - inner);
          builder.Corner(b > 0 ? inner + out * b : point, b > 0 ? out : face);
        }
      }
      for (uint32_t i = 0; i + 1 < lines[u].size(); ++i) {
        for (uint32_t j = 0; j + 1 < rows; ++j) {
          const uint32_t at = first + i * rows + j;
          builder.Quad(at, at + 1, at + rows + 1, at + rows);
        }
      }
    }
  }
  return builder.Take();
}

Mesh Cylinder(float bottomRadius, float topRadius, float height, float bevel, Color color,
              const LatheOptions& options) {
  const float b = std::clamp(bevel, 0.f, std::min({bottomRadius, height / 2}) * 0.9f);
  const float tb = std::min(b, topRadius * 0.9f);
  std::vector<Vec2> profile = {{0, 0}};
  if (b > 0) profile.push_back({bottomRadius - b, 0});
  profile.push_back({bottomRadius, b});
  if (topRadius > 0) {
    profile.push_back({topRadius, height - tb});
    if (tb > 0) profile.push_back({topRadius - tb, height});
  }
  profile.push_back({0, height});
  return Lathe(profile, color, options);
}

Mesh Capsule(float radius, float height, Color color, int sides) {
  const float straight = std::max(height - 2 * radius, 0.f);
  std::vector<Vec2> profile;
  const int steps = std::max(sides / 4, 2);
  for (int k = 0; k <= steps; ++k) {
    const float a = -kPi / 2 + kPi / 2 * k / steps;
    profile.push_back({radius * std::cos(a), radius + radius * std::sin(a)});
  }
  for (int k = 0; k <= steps; ++k) {
    const float a = kPi / 2 * k / steps;
    profile.push_back({radius * std::cos(a), radius + straight + radius * std::sin(a)});
  }
  profile.front().x = profile.back().x = 0;
  return Lathe(profile, color, {.sides = sides});
}

Mesh Bowl(float radius, float height, float thickness, Color color, const LatheOptions& options) {
  std::vector<Vec2> profile;
  const int steps = 6;
  const float t = std::min(thickness, std::min(radius, height) * 0.5f);
  for (int k = 0; k <= steps; ++k) {
    const float a = kPi / 2 * k / steps;
    profile.push_back({radius * std::sin(a), height * (1 - std::cos(a))});
  }
  for (int k = steps; k >= 0; --k) {
    const float a = kPi / 2 * k / steps;
    profile.push_back({(radius - t) * std::sin(a), t + (height - t) * (1 - std::cos(a))});
  }
  profile.front().x = profile.back().x = 0;
  return Lathe(profile, color, options);
}

Mesh Sphere(float radius, Color color, int sides) {
  std::vector<Vec2> profile;
  const int rings = std::max(sides / 2, 2);
  for (int k = 0; k <= rings; ++k) {
    const float a = -kPi / 2 + kPi * k / rings;
    profile.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  profile.front().x = profile.back().x = 0;
  return Lathe(profile, color, {.sides = sides});
}

Mesh Torus(float radius, float thickness, Color color, int sides) {
  std::vector<Vec2> profile;
  const int around = std::max(sides / 2, 6);
  for (int k = 0; k <= around; ++k) {
    const float a = -kPi / 2 + 2 * kPi * k / around;
    profile.push_back({radius + thickness * std::cos(a), thickness * std::sin(a)});
  }
  profile.back() = profile.front();
  return Lathe(profile, color, {.sides = sides, .creaseDegrees = 90});
}

Mesh Rock(float radius, uint32_t seed, Color color, bool split) {
  // An icosahedron, split once (unless `split` is false, for a rock seen from far off) and pushed about.
  const float g = (1 + std::sqrt(5.f)) / 2;
  std::vector<Vec3> points = {{-1, g, 0},  {1, g, 0},  {-1, -g, 0}, {1, -g, 0}, {0, -1, g},  {0, 1, g},
                              {0, -1, -g}, {0, 1, -g}, {g, 0, -1},  {g, 0, 1},  {-g, 0, -1}, {-g, 0, 1}};
  std::vector<glm::uvec3> faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                   {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                   {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                   {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> middles;
  const auto middle = [&](uint32_t a, uint32_t b) {
    const auto key = std::minmax(a, b);
    const auto [entry, isNew] = middles.try_emplace(key, static_cast<uint32_t>(points.size()));
    if (isNew) points.push_back((points[a] + points[b]) / 2.f);
    return entry->second;
  };
  std::vector<glm::uvec3> pieces;
  for (const glm::uvec3& f : faces) {
    if (!split) {
      pieces.push_back(f);
      continue;
    }
    const uint32_t ab = middle(f.x, f.y), bc = middle(f.y, f.z), ca = middle(f.z, f.x);
    pieces.insert(pieces.end(), {{f.x, ab, ca}, {f.y, bc, ab}, {f.z, ca, bc}, {ab, bc, ca}});
  }
  Dice dice(seed);
  for (Vec3& point : points) point = glm::normalize(point) * radius * dice.Range(0.82f, 1.08f);
  MeshBuilder builder(color);
  for (const glm::uvec3& f : pieces) {
    const Vec3 centre = (points[f.x] + points[f.y] + points[f.z]) / 3.f;
    builder.Facet(points[f.x], points[f.y], points[f.z], centre);
  }
  return builder.Take();
}

Mesh Extrude(const std::vector<Vec2>& outline, float depth, Color color) {
  MeshBuilder builder(color);
  const std::vector<uint32_t> triangles = Triangulate(outline);
  for (const float side : {-1.f, 1.f}) {
    const Vec3 normal(0, 0, side);
    const auto first = builder.Next();
    for (const Vec2& point : outline) builder.Corner(Vec3(point, side * depth / 2), normal);
    for (size_t i = 0; i < triangles.size(); i += 3) {
      builder.Triangle(first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
    }
  }
  const float turning = SignedArea(outline) > 0 ? 1 : -1;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    const Vec2 along = Normalized(b - a);
    const Vec3 outwards(Vec2(along.y, -along.x) * turning, 0);
    builder.Facet(Vec3(a, -depth / 2), Vec3(b, -depth / 2), Vec3(b, depth / 2), outwards);
    builder.Facet(Vec3(a, -depth / 2), Vec3(b, depth / 2), Vec3(a, depth / 2), outwards);
  }
  return builder.Take();
}

Mesh Hull(float length, float width, float depth, Color color, Color rim, bool far) {
  const int kStations = far ? 5 : 10;
  const int kRounds = far ? 2 : 4;  // from the keel up to the rim, on each side
  const float half = length / 2;
  // Half the beam at a place along the keel: full astern, narrowing to a point at the bow.
  const auto beam = [&](float z) {
    const float t = z / half;
    return width / 2 * (t < 0 ? 1 - 0.2f * t * t * t * t : std::sqrt(std::max(1 - t * t, 0.f)));
  };
  // The outline of one cross-section, from the keel on the left round to the keel on the right.
  const auto section = [&](int station) {
    const float z = -half + length * station / kStations;
    std::vector<Vec3> points;
    for (int side = -1; side <= 1; side += 2) {
      for (int k = 0; k <= kRounds; ++k) {
        const int step = side < 0 ? kRounds - k : k;
        const float a = kPi / 2 * step / kRounds;
        // The keel rises a little towards the bow.
        const float keel = depth * 0.35f * std::max(z / half, 0.f);
        points.push_back({side * beam(z) * std::sin(a), keel + (depth - keel) * (1 - std::cos(a)), z});
      }
    }
    return points;
  };
  MeshBuilder builder(color);
  const Vec3 middle(0, depth * 0.5f, 0);
  for (int station = 0; station < kStations; ++station) {
    const std::vector<Vec3> a = section(station), b = section(station + 1);
    for (size_t k = 0; k + 1 < a.size(); ++k) {
      const bool isRim = k == 0 || k + 2 == a.size();
      builder.SetColor(isRim ? rim : color);
      const Vec3 outwards = (a[k] + b[k + 1]) / 2.f - Vec3(0, middle.y, (a[k].z + b[k].z) / 2);
      builder.Facet(a[k], a[k + 1], b[k + 1], outwards);
      builder.Facet(a[k], b[k + 1], b[k], outwards);
    }
  }
  // Inside: a gunwale along the top in the rim's colour, walls down to a floor of planks.
  const float thickness = std::min(width * 0.07f, 0.14f), floor = depth * 0.45f;
  const auto inner = [&](float z) { return std::max(beam(z) - thickness, 0.f); };

  // The stern's flat transom, fanned from the keel. Its top edge meets the gunwales and the inner wall.
  builder.SetColor(color);
  std::vector<Vec3> stern = section(0);
  stern.push_back({inner(-half), depth, -half});
  stern.push_back({-inner(-half), depth, -half});
  for (size_t k = 0; k < stern.size(); ++k) {
    builder.Facet(stern[kRounds], stern[k], stern[(k + 1) % stern.size()], -kForward);
  }

  const Color planks = Mix(color, kBlack, 0.22f);
  std::vector<Vec2> deck;
  for (int station = 0; station <= kStations; ++station) {
    const float z0 = -half + length * station / kStations;
    deck.push_back({inner(z0), z0});
    if (station == kStations) break;
    const float z1 = -half + length * (station + 1) / kStations;
    for (const float side : {-1.f, 1.f}) {
      const Vec3 o0(side * beam(z0), depth, z0), o1(side * beam(z1), depth, z1);
      const Vec3 i0(side * inner(z0), depth, z0), i1(side * inner(z1), depth, z1);
      builder.SetColor(rim);
      builder.Facet(o0, o1, i1, kUp);
      builder.Facet(o0, i1, i0, kUp);
      builder.SetColor(color);
      const Vec3 towardsMiddle(-side, 0, 0);
      builder.Facet(i0, i1, Vec3(i1.x, floor, z1), towardsMiddle);
      builder.Facet(i0, Vec3(i1.x, floor, z1), Vec3(i0.x, floor, z0), towardsMiddle);
    }
  }
  for (int station = kStations; station >= 0; --station) {
    const float z = -half + length * station / kStations;
    deck.push_back({-inner(z), z});
  }
  builder.SetColor(color);
  const Vec3 i0(-inner(-half), depth, -half), i1(inner(-half), depth, -half);
  builder.Facet(i0, i1, Vec3(i1.x, floor, -half), kForward);
  builder.Facet(i0, Vec3(i1.x, floor, -half), Vec3(i0.x, floor, -half), kForward);
  builder.SetColor(planks);
  const std::vector<uint32_t> triangles = Triangulate(deck);
  for (size_t i = 0; i < triangles.size(); i += 3) {
    const auto at = [&](uint32_t index) { return AtHeight(deck[index], floor); };
    builder.Facet(at(triangles[i]), at(triangles[i + 1]), at(triangles[i + 2]), kUp);
  }
  return builder.Take();
}

Mesh Frond(float length, float width, float droop, Color base, Color tip, int stations) {
  MeshBuilder builder;
  const int kStations = std::max(stations, 1);
  // The spine rises, then falls to the tip; the blade folds down on either side of it.
  const auto spine = [&](float t) {
    return Vec3(0, length * 0.35f * t - (length * 0.35f + droop) * t * t, length * t);
  };
  const auto halfWidth = [&](float t) {
    return width / 2 * std::pow(std::sin(kPi * std::min(t, 1.f)), 0.7f);
  };
  for (int i = 0; i < kStations; ++i) {
    const float t0 = float(i) / kStations, t1 = float(i + 1) / kStations;
    const Vec3 s0 = spine(t0), s1 = spine(t1);
    const Color color = Mix(base, tip, t1);
    for (const float side : {-1.f, 1.f}) {
      // Each leaflet is a tooth that points towards the tip.
      const float w = halfWidth((t0 + t1) / 2 + 0.05f);
      const Vec3 toothTip = spine(t1 + 0.06f) + Vec3(side * w, -w * 0.45f, 0);
      const Vec3 notch = Mix(s0, s1, 0.3f) + Vec3(side * w * 0.35f, -w * 0.15f, 0);
      for (const float face : {1.f, -1.f}) {
        builder.SetColor(face > 0 ? color : color * Color{0.78f, 0.82f, 0.8f});
        const Vec3 up = face * Vec3(0, 1, 0);
        builder.Facet(s0, s1, notch, up);
        builder.Facet(notch, s1, toothTip, up);
      }
    }
  }
  return builder.Take();
}

Mesh Roof(const Vec3& size, float overhang, Color color, float variation, uint32_t seed, bool tiled) {
  const float halfDepth = size.z / 2 + overhang;
  const float slope = std::atan2(size.y, size.z / 2);
  const float run = halfDepth / std::cos(slope);
  // Untiled, each side is one slab.
  const int rows = tiled ? std::max(2, static_cast<int>(std::round(run / 0.42f))) : 1;
  const float width = size.x + 2 * overhang;
  const int columns = tiled ? std::max(1, static_cast<int>(std::round(width / 1.6f))) : 1;
  const float rowLength = run / rows;
  constexpr float kThickness = 0.09f;
  Mesh roof;
  for (const float side : {-1.f, 1.f}) {
    for (int row = 0; row < rows; ++row) {
      // Along the slope from the ridge, each row lying a little over the one below.
      const float along = (row + 0.5f) * rowLength;
      const Vec3 centre(0, size.y - along * std::sin(slope) + kThickness * 0.4f * row / rows,
                        side * along * std::cos(slope));
      for (int column = 0; column < columns; ++column) {
        const float x = -width / 2 + width * (column + 0.5f) / columns;
        const Color tile =
            Varied(color, variation, seed * 977 + row * 31 + column * 7 + (side > 0 ? 500 : 0));
        const Mesh piece =
            BevelledBox({width / columns - 0.02f, kThickness, rowLength * (tiled ? 1.12f : 1.f)},
                        tiled ? 0.03f : 0, tile, 1);
        roof.Append(piece, Placement(centre + Vec3(x, 0, 0), {side * slope / kDegree, 0, 0}));
      }
    }
  }
  const LatheOptions ridge{.sides = 8};
  roof.Append(Cylinder(0.09f, 0.09f, width + 0.06f, 0.02f, Varied(color, variation, seed), ridge),
              Placement({-width / 2 - 0.03f, size.y + 0.02f, 0}, {0, 0, -90}));
  return roof;
}

Mesh Flowers(float spread, Color petals, Color leaves, uint32_t seed, int count, bool far) {
  Dice dice(seed);
  Mesh flowers;
  // From far off a flower is a speck of its colour: a star of three points, with no heart or leaf.
  const int points = far ? 6 : 10;
  std::vector<Vec2> star;
  for (int k = 0; k < points; ++k) {
    const float a = 2 * kPi * k / points;
    const float r = k % 2 == 0 ? 0.075f : 0.04f;
    star.push_back({r * std::sin(a), r * std::cos(a)});
  }
  // Petals are as thin as paper, so a star's two faces serve without sides.
  MeshBuilder petalBuilder(petals);
  for (const float side : {-1.f, 1.f}) {
    const uint32_t first = petalBuilder.Next();
    for (const Vec2& point : star) petalBuilder.Corner(Vec3(point, side * 0.012f), Vec3(0, 0, side));
    for (uint32_t k = 1; k + 1 < star.size(); ++k) petalBuilder.Triangle(first, first + k, first + k + 1);
  }
  const Mesh petal = petalBuilder.Take();
  // A heart is two pixels across and a leaf six: diamonds do.
  const Mesh heart = Sphere(0.028f, Color::Hex(0xFFD93B), 4);
  const Mesh leaf = Sphere(0.07f, leaves, 4);
  for (int i = 0; i < count; ++i) {
    const float a = 2 * kPi * (static_cast<float>(i) / static_cast<float>(count) + dice.Range(-0.08f, 0.08f));
    const Vec3 at(std::sin(a) * spread * dice.Range(0.5f, 1.f), dice.Range(0.12f, 0.2f),
                  std::cos(a) * spread * dice.Range(0.5f, 1.f));
    const float lean = dice.Range(-18.f, 18.f);
    flowers.Append(petal, Placement(at, {90 + lean, dice.Range(0.f, 360.f), 0}));
    if (far) continue;
    flowers.Append(heart, Placement(at + Vec3(0, 0.015f, 0)));
    flowers.Append(leaf,
                   Placement(Vec3(at.x * 0.6f, 0.03f, at.z * 0.6f), {0, a / kDegree, 0}, {1, 0.45f, 1.8f}));
  }
  return flowers;
}

float SignedArea(const std::vector<Vec2>& polygon) {
  float area = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area;
}

namespace {

float SmallestAngle(Vec2 a, Vec2 b, Vec2 c) {
  const auto angle = [](Vec2 at, Vec2 p, Vec2 q) {
    const Vec2 u = p - at, v = q - at;
    const float lengths = glm::length(u) * glm::length(v);
    return lengths > 0 ? std::acos(std::clamp(glm::dot(u, v) / lengths, -1.f, 1.f)) : 0.f;
  };
  return std::min({angle(a, b, c), angle(b, c, a), angle(c, a, b)});
}

// Ears cut one after another fan out into slivers that cross the whole outline, and the software renderer
// pays for a sliver as for a fat triangle over every tile it crosses. Swapping the diagonal of two
// neighbours wherever that widens their narrowest corner leaves the fattest triangles the outline allows.
void ImproveTriangles(const std::vector<Vec2>& polygon, float turning, std::vector<uint32_t>& triangles) {
  const auto isProper = [&](uint32_t a, uint32_t b, uint32_t c) {
    const Vec2 p = polygon[a], q = polygon[b], r = polygon[c];
    return ((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) * turning > 1e-7f;
  };
  const size_t count = triangles.size() / 3;
  for (int pass = 0; pass < 64; ++pass) {
    // Each edge, as it runs in its triangle, to that triangle and the corner facing it.
    std::map<std::pair<uint32_t, uint32_t>, std::pair<size_t, uint32_t>> edges;
    for (size_t t = 0; t < count; ++t) {
      for (int k = 0; k < 3; ++k) {
        edges[{triangles[3 * t + k], triangles[3 * t + (k + 1) % 3]}] = {t, triangles[3 * t + (k + 2) % 3]};
      }
    }
    std::vector<bool> changed(count, false);
    bool flipped = false;
    for (const auto& [edge, near] : edges) {
      const auto [a, b] = edge;
      const auto found = edges.find({b, a});
      if (found == edges.end()) continue;
      const auto [t1, c] = near;
      const auto [t2, d] = found->second;
      if (t1 == t2 || changed[t1] || changed[t2] || c == d) continue;
      // (a, b, c) and (b, a, d) become (c, a, d) and (d, b, c), if the four corners make a convex quad.
      if (!isProper(c, a, d) || !isProper(d, b, c)) continue;
      const float before = std::min(SmallestAngle(polygon[a], polygon[b], polygon[c]),
                                    SmallestAngle(polygon[b], polygon[a], polygon[d]));
      const float after = std::min(SmallestAngle(polygon[c], polygon[a], polygon[d]),
                                   SmallestAngle(polygon[d], polygon[b], polygon[c]));
      if (after <= before + 1e-4f) continue;
      const uint32_t first[] = {c, a, d}, second[] = {d, b, c};
      std::copy(std::begin(first), std::end(first), triangles.begin() + static_cast<ptrdiff_t>(3 * t1));
      std::copy(std::begin(second), std::end(second), triangles.begin() + static_cast<ptrdiff_t>(3 * t2));
      changed[t1] = changed[t2] = true;
      flipped = true;
    }
    if (!flipped) return;
  }
}

}  // namespace

std::vector<uint32_t> Triangulate(const std::vector<Vec2>& polygon) {
  std::vector<uint32_t> left(polygon.size());
  for (uint32_t i = 0; i < left.size(); ++i) left[i] = i;
  const float turning = SignedArea(polygon) >= 0 ? 1 : -1;
  const auto cross = [&](Vec2 a, Vec2 b, Vec2 c) {
    return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * turning;
  };
  const auto inside = [&](Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // A point on the new edge counts as inside: cutting there would leave the outline touching itself.
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
  };
  std::vector<uint32_t> triangles;
  size_t stuck = 0;
  for (size_t i = 0; left.size() > 3;) {
    const size_t n = left.size();
    i %= n;
    const uint32_t ia = left[(i + n - 1) % n], ib = left[i], ic = left[(i + 1) % n];
    const Vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
    // A corner in a straight line is an ear too: cutting it off loses nothing.
    bool isEar = cross(a, b, c) >= 0;
    for (size_t k = 0; isEar && k < n; ++k) {
      const uint32_t other = left[k];
      if (other != ia && other != ib && other != ic && inside(polygon[other], a, b, c)) isEar = false;
    }
    // An outline that crosses itself has no ear left somewhere; cutting any corner keeps going.
    if (isEar || stuck > n) {
      triangles.insert(triangles.end(), {ia, ib, ic});
      left.erase(left.begin() + static_cast<ptrdiff_t>(i));
      stuck = 0;
    } else {
      ++i;
      ++stuck;
    }
  }
  if (left.size() == 3) triangles.insert(triangles.end(), {left[0], left[1], left[2]});
  ImproveTriangles(polygon, turning, triangles);
  return triangles;
}

uint32_t Hash(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352d;
  x ^= x >> 15;
  x *= 0x846ca68b;
  x ^= x >> 16;
  return x;
}

Color Varied(Color color, float amount, uint32_t seed) {
  const float factor = 1 + amount * ((Hash(seed) & 0xFFFF) / 32767.5f - 1);
  return {std::min(color.r * factor, 1.f), std::min(color.g * factor, 1.f), std::min(color.b * factor, 1.f),
          color.a};
}

}  // namespace squeeze::content
