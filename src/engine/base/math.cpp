/*
 * Converts between angles, directions and rotations, and builds matrices and boxes from them.
 * Angles are in degrees and come back wrapped into one turn from 0. FromAngles and ToAngles depend
 * on the same order of turns: roll first, then pitch, then yaw.
 */
#include "engine/base/math.h"

namespace squeeze {

float WrapDegrees(float angle) {
  // Floor rounds down for negative angles too, so -90 becomes 270.
  const float wrapped = angle - 360 * std::floor(angle / 360);
  // Rounding turns an angle of 0 into a hair less, which should not read back as 360.
  return wrapped > 359.999f ? 0 : wrapped;
}

float HeadingOf(const Vec3& direction) {
  return WrapDegrees(glm::degrees(std::atan2(direction.x, direction.z)));
}

float TurnTowards(float from, float to, float most) {
  // The shorter way round, from -180 up to 180: from 350 to 10 is 20, not -340. With a most of 5
  // the result is 355.
  const float turn = WrapDegrees(to - from + 180) - 180;
  return WrapDegrees(from + std::clamp(turn, -most, most));
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float most) {
  const float distance = glm::distance(from, to);
  return distance <= most || distance == 0 ? to : from + (to - from) * (most / distance);
}

Quat FromAngles(const Vec3& angles) {
  const Vec3 radians = glm::radians(angles);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

// Pitch is found between -90 and 90, so other angles may come back for the same rotation: (100, 0,
// 0) returns as about (80, 180, 180).
Vec3 ToAngles(const Quat& rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const float level = glm::length(XZ(axes[2]));
  Vec3 radians{std::atan2(-axes[2].y, level), 0, 0};
  // Near the vertical, the arguments of both atan2 calls shrink to rounding noise, so roll stays 0
  // and yaw takes the whole turn.
  if (level > 1e-4f) {
    radians.y = std::atan2(axes[2].x, axes[2].z);
    radians.z = std::atan2(axes[0].y, axes[1].y);
  } else {
    // Looking straight up or down, yaw and roll are the same turn.
    radians.y = std::atan2(-axes[0].z, axes[0].x);
  }
  const Vec3 degrees = glm::degrees(radians);
  return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

Quat LookRotation(const Vec3& direction) {
  const float pitch = glm::degrees(std::atan2(-direction.y, glm::length(XZ(direction))));
  return FromAngles({pitch, HeadingOf(direction), 0});
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Scaling the columns applies scale along the object's own axes, before the rotation; position
  // is added last.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

Bounds Transformed(const Bounds& bounds, const Mat4& matrix) {
  if (bounds.IsEmpty()) return bounds;
  // Absolute columns add up how far each side reaches along each axis, so the result encloses the
  // turned box: size (2, 4, 6) turned 90 degrees about y becomes (6, 4, 2).
  const glm::mat3 reach{glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2]))};
  return Bounds::Around(matrix * Vec4(bounds.Centre(), 1), reach * bounds.Size());
}

}  // namespace squeeze
