/*
 * Maps points between a canvas, the world and the screen. For a world canvas, ToScreen chains
 * Placement with the main camera; a screen canvas needs neither.
 */
#include "engine/ui/canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"

namespace squeeze::ui {

Mat4 Canvas::ToCanvas(const Object& object) const {
  if (&object == &Self()) return Mat4(1);
  return glm::inverse(Self().Matrix()) * object.Matrix();
}

Mat4 Canvas::Placement() const {
  if (!IsInWorld()) return Mat4(1);
  const Ref<Camera> camera = Camera::Main();
  Quat facing = Self().Rotation();
  if (camera && facesCamera) facing = camera->Self().Rotation();
  // At scale 1 and 100 pixels per metre, a point 50 pixels from the origin lands half a metre from
  // the object.
  return Compose(Self().Position(), facing, Self().Scale() / pixelsPerMetre);
}

std::optional<Vec2> Canvas::ToScreen(const Vec3& canvasPoint) const {
  if (!IsInWorld()) return Vec2(canvasPoint);
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  const Vec3 seen = camera->ToScreen(Placement() * Vec4(canvasPoint, 1));
  // A point no deeper than the camera's nearest distance has no usable place on the screen.
  if (seen.z <= camera->nearest) return {};
  return Vec2(seen);
}

}  // namespace squeeze::ui
