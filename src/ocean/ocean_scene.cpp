#include "ocean/ocean_scene.h"

#include "ocean/ocean_camera_follow_manager.h"
#include "ocean/ocean_manager.h"
#include "ocean/ocean_player.h"

namespace squeeze {

// TODO: the sea itself, its islands, the ship and the camera (sea helper fills this file).
void BuildOceanScene(Object& root) {
  Object& managers = root.AddChild("OceanManager");
  managers.Add<OceanManager>();
  root.AddChild(OceanPlayer::kName).Add<OceanPlayer>();
  root.AddChild("camera").Add<OceanCameraFollowManager>();
  BuildPirateFleet(root);
  Object& canvas = root.AddChild("ui");
  BuildVoyageHud(canvas);
  BuildOceanMinimap(root, canvas);
}

}  // namespace squeeze
