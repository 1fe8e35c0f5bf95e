#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/roster.h"

namespace squeeze {

// Looks along its object's +Z. Screen points have their origin in the centre, with y up.
class Camera : public Rostered<Camera> {
 public:
  // The one that is drawn: of the live cameras without an inset, the last to be enabled.
  static Ref<Camera> Main();

  // A part of the picture that a camera draws into over the main camera's, as a minimap does: its centre and
  // size in screen pixels (origin in the centre, y up).
  struct Inset {
    Vec2 centre;
    Vec2 size;
  };
  // The live cameras with an inset, in the order they were enabled.
  static std::vector<Ref<Camera>> Insets();

  Ray RayThrough(Vec2 screenPoint) const;
  // z is the distance in front of the camera, and negative behind it.
  Vec3 ToScreen(const Vec3& worldPoint) const;
  // The same, with x and y from 0 to 1 across the picture.
  Vec3 ToViewport(const Vec3& worldPoint) const;

  Mat4 View() const;
  Mat4 Projection() const;

  float fieldOfView = 30;  // from top to bottom, in degrees
  float nearest = 1;
  float farthest = 1000;
  LayerMask layers = kAllLayers;
  // Set, the camera draws into that part of the picture only and is never the main one.
  std::optional<Inset> inset;

 private:
  // How far the eye is from the picture, in screen pixels.
  float FocalLength() const;
};

// False when the box, placed by `matrix`, lies wholly outside one side of the picture.
bool IsSeen(const Bounds& bounds, const Mat4& matrix, const Mat4& viewProjection);

}  // namespace squeeze
