/*
 * Turns a followed object, a drag and a zoom into one goal, towards which the camera eases late in
 * each frame. CameraMove drops the main target, which switches the goal from the followed object
 * to the dragged point until SetTargetMain names a target again. CameraInit has to run before a
 * drag, since CameraMove counts from the position stored there.
 */
#include "ocean/ocean_camera_follow_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace squeeze {
namespace {

// A drag moves the camera this share of its height for every pixel, which keeps the water under the finger.
constexpr float kPanPerPixelHeight = 1.f / 1500;

Vec3 Direction(const Ref<Object>& from, const Ref<Object>& to) {
  return from && to ? Normalized(to->Position() - from->Position()) : Vec3{};
}

}  // namespace

void OceanCameraFollowManager::OnCreated() {
  _this = this;
  _mainCamera = Self().Find<Camera>();
  // Looking down at the ship over its stern.
  Self().SetPosition(_vecOffset);
  // With the offset of 140 up and 135 back this tilts the camera about 46 degrees down, so it
  // looks straight at the target.
  Self().SetAngles({glm::degrees(std::atan2(_vecOffset.y, -_vecOffset.z)), 0, 0});
  _vecEWNormal = Direction(_compass._goCompassE, _compass._goCompassW);
  _vecSNNormal = 2.f * Direction(_compass._goCompassS, _compass._goCompassN);
  if (_compass._goCompassEWSN)
    _vecZoomNormal = Normalized(_compass._goCompassEWSN->Position() - Self().Position());
  _fZoom = 0;
  _vecNormalZoom = {};
}

void OceanCameraFollowManager::SetTargetMain(Object* target, bool bSmooth) {
  _target = _targetMain = target;
  if (!bSmooth && target) Self().SetPosition(target->Position() + _vecOffset);
}

void OceanCameraFollowManager::SetTargetMain() { _target = _targetMain; }
void OceanCameraFollowManager::SetTarget(Object* target) { _target = target; }
Camera* OceanCameraFollowManager::GetCamera() const { return _mainCamera.Get(); }

void OceanCameraFollowManager::SetInit() {
  _targetMain = nullptr;
  Self().SetPosition(_vecInit);
  _vecCamera = {};
}

Vec3 OceanCameraFollowManager::Goal() const {
  const Vec3 followed = _targetMain && _target ? _target->Position() + _vecOffset : _vecCamera;
  const Vec3 goal = followed + _vecNormalZoom;
  return {std::clamp(goal.x, _fLeft, _fRight), goal.y, std::clamp(goal.z, _fBottom, _fTop)};
}

void OceanCameraFollowManager::OnLateUpdate() {
  if (!_bCameraInit) {
    // The first frame jumps to the target instead of easing across the sea, and CameraFix follows
    // because the bounds depend on the new height.
    if (_target) Self().SetPosition(_target->Position() + _vecOffset + _vecNormalZoom);
    _bCameraInit = true;
    CameraFix();
    return;
  }
  const Vec3 from = Self().Position();
  // At 60 frames a second this covers 0.35 of the remaining way; the clamp stops a long frame from
  // overshooting.
  Self().SetPosition(from + (Goal() - from) * Clamp01(_fSmoothing * Time::Delta()));
}

void OceanCameraFollowManager::CameraInit() {
  // The zoom is taken out because Goal adds it again.
  _vecCamera = _vecCameraInit = Self().Position() - _vecNormalZoom;
  CameraFix();
}

void OceanCameraFollowManager::CameraMove(const Vec3& vec) {
  _targetMain = nullptr;
  const float s = Self().Position().y * kPanPerPixelHeight;
  const Vec3 along = vec.x * s * _vecEWNormal + vec.y * s * _vecSNNormal;
  _vecCamera = {std::clamp(_vecCameraInit.x + along.x, _fLeft, _fRight), _vecCameraInit.y,
                std::clamp(_vecCameraInit.z + along.z, _fBottom, _fTop)};
}

void OceanCameraFollowManager::CameraZoom(float fZoom) {
  _fZoom = std::clamp(_fZoom + fZoom, kZoomMin, kZoomMax);
  _vecNormalZoom = _vecZoomNormal * _fZoom;
  CameraFix();
}

void OceanCameraFollowManager::CameraFix() {
  // At height 400 the sides lie at -170 and 125; at height 100 they widen to -210 and 165.
  const float y = Self().Position().y;
  const float b = (y - 100) / -300 * 40 + 40;
  _fLeft = -170 - b;
  _fRight = b + 125;
  _fTop = (y - 50) / -430 * 70 + 50;
  _fBottom = (y + 250) / -430 * 100 - 250;
}

}  // namespace squeeze
