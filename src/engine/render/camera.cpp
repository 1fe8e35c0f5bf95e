/*
 * Turns the placement of a camera's object and its field of view into rays, screen points and
 * matrices. Main and Insets split the live cameras by whether an inset is set, and insets of no
 * area are left out. RayThrough and ToScreen share FocalLength, which is measured on the whole
 * screen, while Projection takes its shape from the inset when there is one.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <array>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/input.h"

namespace squeeze {

Ref<Camera> Camera::Main() {
  const auto& live = AllLive();
  for (auto camera = live.rbegin(); camera != live.rend(); ++camera)
    if (!(*camera)->inset) return *camera;
  return nullptr;
}

std::vector<Ref<Camera>> Camera::Insets() {
  std::vector<Ref<Camera>> insets;
  for (Camera* camera : AllLive())
    if (camera->inset && camera->inset->size.x > 0 && camera->inset->size.y > 0) insets.emplace_back(camera);
  return insets;
}

Ray Camera::RayThrough(Vec2 screenPoint) const {
  return {Self().Position(), Self().Rotation() * glm::normalize(Vec3(screenPoint, FocalLength()))};
}

Vec3 Camera::ToScreen(const Vec3& worldPoint) const {
  const Vec3 seen = View() * Vec4(worldPoint, 1);
  // A point level with the eye would divide by zero, so it is put at the centre; its z of 0 tells
  // it apart.
  return {seen.z == 0 ? Vec2() : Vec2(seen) * FocalLength() / seen.z, seen.z};
}

Vec3 Camera::ToViewport(const Vec3& worldPoint) const {
  const Vec3 point = ToScreen(worldPoint);
  return {Vec2(point) / kScreenSize + .5f, point.z};
}

Mat4 Camera::View() const {
  return glm::translate(glm::mat4_cast(glm::conjugate(Self().Rotation())), -Self().Position());
}

Mat4 Camera::Projection() const {
  const Vec2 picture = inset ? inset->size : kScreenSize;
  return glm::perspective(glm::radians(fieldOfView), picture.x / picture.y, nearest, farthest);
}

float Camera::FocalLength() const { return kScreenSize.y / 2 / std::tan(glm::radians(fieldOfView) / 2); }

bool IsSeen(const Bounds& bounds, const Mat4& matrix, const Mat4& viewProjection) {
  // Counts the corners beyond each of the six sides. All 8 past one side means unseen; a box with
  // 4 past the left and 4 past the right still counts as seen.
  std::array<int, 6> outside{};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 local(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                     corner & 4 ? bounds.max.z : bounds.min.z);
    const Vec4 clip = viewProjection * matrix * Vec4(local, 1);
    for (int axis = 0; axis < 3; ++axis) {
      outside[axis * 2] += clip[axis] < -clip.w;
      outside[axis * 2 + 1] += clip[axis] > clip.w;
    }
  }
  return std::ranges::none_of(outside, [](int count) { return count == 8; });
}

}  // namespace squeeze
