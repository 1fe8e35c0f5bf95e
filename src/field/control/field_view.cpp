#include "field/control/field_view.h"

#include "engine/animation/motion.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "field/control/camera_follow_manager.h"

namespace squeeze {
namespace {

// The field camera looks down this steeply, turned a little to the west, and zooms toward the compass.
constexpr float kCameraPitch = 36.7f;
constexpr float kCameraYaw = -19.5f;
constexpr float kCameraFieldOfView = 30;
const Vec3 kCompassRoot{-37, 3, -22};
// The waypoint mark: its size in canvas pixels and its height over the ground.
constexpr float kWaypointPixels = 140;
constexpr float kWaypointLift = 0.05f;

}  // namespace

CameraFollowManager& AddFieldCamera(Object& root, Object& target) {
  Object& camera = root.AddChild("camera");
  camera.SetAngles({kCameraPitch, kCameraYaw, 0});
  Camera& lens = camera.Add<Camera>();
  lens.fieldOfView = kCameraFieldOfView;
  lens.nearest = 2;
  lens.farthest = 400;
  const CameraCompass compass = PlaceCameraCompass(root, kCompassRoot, kCameraYaw);
  CameraFollowManager& follow = camera.Add<CameraFollowManager>(compass);
  follow.SetTargetMain(target, false);
  return follow;
}

void BuildWaypoint(Object& mark) {
  Object& ring = mark.AddChild("ring", {0, kWaypointLift, 0});
  ring.SetAngles({90, 0, 0});
  ui::Canvas& canvas = ring.Add<ui::Canvas>(ui::Canvas::Space::World);
  canvas.facesCamera = false;
  ring.AddChild("sprite").Add<ui::Sprite>("field/marker").SetSize({kWaypointPixels, kWaypointPixels});
  mark.SetLocalScale(0.5f);
  Motion::Scale(mark, 1, 0.25f, Ease::OutBack);
}

}  // namespace squeeze
