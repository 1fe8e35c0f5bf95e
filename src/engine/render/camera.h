#pragma once

#include "engine/scene/object.h"
#include "engine/scene/roster.h"

namespace squeeze {

// Looks along its object's +Z. Screen points have their origin in the centre, with y up.
class Camera : public Rostered<Camera> {
 public:
  // The one that is drawn: of the live cameras, the last to be enabled.
  static Ref<Camera> Main();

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

 private:
  // How far the eye is from the picture, in screen pixels.
  float FocalLength() const;
};

}  // namespace squeeze
