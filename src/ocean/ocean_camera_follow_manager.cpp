#include "ocean/ocean_camera_follow_manager.h"

namespace squeeze {

// TODO: the sea's camera (sea helper fills this file).

void OceanCameraFollowManager::SetTargetMain(Object* target, bool) { _target = _targetMain = target; }
void OceanCameraFollowManager::SetTargetMain() { _target = _targetMain; }
void OceanCameraFollowManager::SetTarget(Object* target) { _target = target; }
Camera* OceanCameraFollowManager::GetCamera() const { return nullptr; }
void OceanCameraFollowManager::SetInit() {}
void OceanCameraFollowManager::CameraInit() {}
void OceanCameraFollowManager::CameraMove(const Vec3&) {}
void OceanCameraFollowManager::CameraZoom(float) {}
void OceanCameraFollowManager::CameraFix() {}

}  // namespace squeeze
