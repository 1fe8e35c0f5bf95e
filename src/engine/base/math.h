#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Y is up. Heading 0 faces +Z and heading 90 faces +X. Angles are in degrees.
namespace squeeze {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
// A size or a place in whole pixels.
using Pixels = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

inline float Clamp01(float value) { return value > 0 ? std::min(value, 1.f) : 0.f; }

// From `from` at t = 0 to exactly `to` at t = 1, and beyond either.
template <class T>
T Mix(const T& from, const T& to, float t) {
  return from * (1 - t) + to * t;
}

// The unit vector, or zero for a vector too short to have a direction.
template <class V>
V Normalized(const V& v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : V(0);
}

inline Vec2 XZ(const Vec3& v) { return {v.x, v.z}; }
inline Vec3 AtHeight(const Vec2& xz, float y) { return {xz.x, y, xz.y}; }

// The same angle in 0..360.
float WrapDegrees(float angle);
// The heading of a direction, in 0..360.
float HeadingOf(const Vec3& direction);
// Turns the shorter way round, by `most` degrees at the most.
float TurnTowards(float from, float to, float most);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float most);

// Angles are (pitch, yaw, roll), applied roll first and yaw last. Positive pitch looks down.
Quat FromAngles(const Vec3& angles);
// Each in 0..360.
Vec3 ToAngles(const Quat& rotation);
// Turns +Z into the direction, without roll.
Quat LookRotation(const Vec3& direction);
// Scales, then rotates, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

struct Ray {
  Vec3 origin;
  Vec3 direction;  // of length 1

  Vec3 At(float distance) const { return origin + direction * distance; }
};

// An axis-aligned rectangle or box. It starts out empty.
template <class V>
struct Extent {
  V min{std::numeric_limits<float>::max()};
  V max{std::numeric_limits<float>::lowest()};

  static Extent Around(const V& centre, const V& size) { return {centre - size / 2.f, centre + size / 2.f}; }

  V Centre() const { return (min + max) / 2.f; }
  V Size() const { return max - min; }
  bool IsEmpty() const { return glm::any(glm::greaterThan(min, max)); }
  bool Contains(const V& point) const { return !Overlap({point, point}).IsEmpty(); }
  Extent Overlap(const Extent& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  void Include(const V& point) { *this = {glm::min(min, point), glm::max(max, point)}; }
  bool operator==(const Extent&) const = default;
};

using Rect = Extent<Vec2>;
using Bounds = Extent<Vec3>;

// The box around a transformed box.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix);

}  // namespace squeeze
