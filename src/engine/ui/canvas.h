#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "engine/scene/roster.h"

namespace squeeze::ui {

// Marks the objects below as widgets. A screen canvas lies on the 720 x 1280 screen, origin in the centre and
// y up, over the 3D scene; put its object at the origin of a scene root. A world canvas stands in the scene
// and turns to face the camera: name plates, speech bubbles, buttons over a stand. Models and particles on a
// screen canvas are drawn in its pixels: a model one metre tall at scale 100 stands 100 pixels high.
class Canvas : public Rostered<Canvas> {
 public:
  enum class Space { Screen, World };

  explicit Canvas(Space space = Space::Screen) : _space(space) {}

  Space GetSpace() const { return _space; }
  bool IsInWorld() const { return _space == Space::World; }

  // Canvases with a higher order draw over lower ones and take touches first. World canvases, all under the
  // screen ones, keep to their order among themselves, and those of one order are drawn farthest first.
  int order = 0;
  // How many of its pixels make a metre, for a world canvas.
  float pixelsPerMetre = 100;
  // A world canvas turns to lie flat on the screen; otherwise it keeps its object's rotation.
  bool facesCamera = true;

  // From an object below to the canvas's own space, in its pixels.
  Mat4 ToCanvas(const Object& object) const;
  // From the canvas's space to the world, turned to face the main camera and scaled to metres. The identity
  // for a screen canvas, whose space is the screen's.
  Mat4 Placement() const;
  // Where a point of the canvas's space shows on the screen. Empty when it is behind the camera, or there is
  // no camera to show a world canvas.
  std::optional<Vec2> ToScreen(const Vec3& canvasPoint) const;

 private:
  Space _space;
};

}  // namespace squeeze::ui
