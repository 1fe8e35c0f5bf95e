/*
 * Moves the island camera by blending it each frame toward a goal made of a target or panned
 * position, an offset and a zoom vector. The input, event and panel operations mostly just change
 * those parts, and OnLateUpdate puts them together. The pan rectangle depends on the camera's
 * height and is refreshed on a press, a zoom or a new main target. The stand framing and the
 * panels save the values they replace so that they can be put back. Billboards copy or face the
 * resulting view.
 */
#include "field/control/camera_follow_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "field/area/area_manager.h"

namespace squeeze {
namespace {

constexpr int kOldShipArea = 10;
// A drag moves the camera this share of its height for every pixel.
constexpr float kPanPerPixelHeight = 1.f / 1500;
// The service panels step back this far; the old ship comes this near.
constexpr float kBuildingZoom = 10;
constexpr float kOldShipZoom = -25;

Vec3 Direction(const Ref<Object>& from, const Ref<Object>& to) {
  return from && to ? Normalized(to->Position() - from->Position()) : Vec3{};
}

}  // namespace

// East goes to the negative side of the turned right axis, so the line from east to west points
// screen-right and the one from south to north points up the screen. The pan axes are read from
// these points.
CameraCompass PlaceCameraCompass(Object& parent, const Vec3& root, float yaw) {
  const Quat turn = FromAngles({0, yaw, 0});
  const Vec3 across = turn * kRight;
  const Vec3 along = turn * kForward;
  Object& centre = parent.AddChild("CompassEWSN", root);
  return {._goCompassEWSN = centre,
          ._goCompassE = centre.AddChild("E", -across),
          ._goCompassW = centre.AddChild("W", across),
          ._goCompassS = centre.AddChild("S", -along),
          ._goCompassN = centre.AddChild("N", along)};
}

void CameraFollowManager::OnCreated() {
  _this = this;
  _mainCamera = Self().Find<Camera>();
  // The starting place must be set before the zoom axis is measured, because that axis runs from
  // here to the compass root.
  Self().SetPosition(_vecInit);
  // These are the angles given to the object before the component was added; SetTrade returns to
  // them when the stand closes.
  _vecNormalEulerAngles = Self().Angles();
  _vecEWNormal = Direction(_compass._goCompassE, _compass._goCompassW);
  // Twice the unit length, so a vertical drag carries the camera twice as far as a horizontal one.
  _vecSNNormal = 2.f * Direction(_compass._goCompassS, _compass._goCompassN);
  if (_compass._goCompassEWSN)
    _vecZoomNormal = Normalized(_compass._goCompassEWSN->Position() - Self().Position());
  CameraRange();
}

Camera& CameraFollowManager::GetCamera() const { return *_mainCamera; }

bool CameraFollowManager::IsOldShip() {
  return AreaManager::_this && AreaManager::_this->GetAreaIndex() == kOldShipArea;
}

void CameraFollowManager::SetTargetMain(Ref<Object> target, bool bSmooth) {
  CameraRange();
  _target = target;
  _targetMain = target;
  // With bSmooth the camera stays where it is and OnLateUpdate glides it over.
  if (!bSmooth && target) Self().SetPosition(target->Position() + _vecOffset);
}

void CameraFollowManager::SetInit() {
  _targetMain = nullptr;
  Self().SetPosition(_vecInit);
  _vecCamera = {};
}

// The edges close in linearly with height. At y = 100, x may run from -40 to 80; at y = 400 both x
// edges reach 0, and above that left exceeds right. The z edges meet at -50 only at y = 587.5.
void CameraFollowManager::CameraRange() {
  if (IsOldShip()) return CameraRangeShip();
  const float y = Self().Position().y;
  const float a = (y - 100) / 300;
  const float b = (y - 50) / 430;
  _fLeft = 40 * a - 40;
  _fRight = 80 - 80 * a;
  _fTop = 50 - 80 * b;
  _fBottom = 80 * b - 150;
}

void CameraFollowManager::CameraRangeShip() {
  _fLeft = -5;
  _fRight = 40;
  _fTop = -25;
  _fBottom = -65;
}

// True means outside the rectangle; a point exactly on an edge counts as inside.
bool CameraFollowManager::CheckCameraOffset(const Vec3& vecCamera) const {
  return vecCamera.x < _fLeft || vecCamera.x > _fRight || vecCamera.z > _fTop || vecCamera.z < _fBottom;
}

// std::clamp needs its bounds in order, which the rectangle can't promise. Here the outer max
// decides: with left 5 and right -5, an x of 0 becomes 5.
Vec3 CameraFollowManager::Clamped(Vec3 position) const {
  // A rectangle turned inside out by a very high camera still gives one answer, its left and bottom edges.
  position.x = std::max(std::min(position.x, _fRight), _fLeft);
  position.z = std::max(std::min(position.z, _fTop), _fBottom);
  return position;
}

void CameraFollowManager::OnLateUpdate() {
  const Ref<Object> framed = _target ? _target : _targetMain;
  Vec3 goal;
  if (_bTrade) {
    if (!framed) return;
    // The stand's framing is neither clamped nor zoomed.
    goal = framed->Position() + (_bTradeRight ? _vecTradeRight : _vecTradeLeft);
  } else if (_targetMain) {
    // framed can't be null here: without a _target it falls back on _targetMain, which was just
    // tested.
    goal = Clamped(framed->Position() + _vecOffset + _vecNormalZoom);
  } else {
    goal = Clamped(_vecCamera + _vecNormalZoom);
  }
  // At 60 frames a second this is 21 / 60 = 0.35 of the remaining way per frame. The clamp keeps a
  // long frame from overshooting: 0.1 s would give 2.1 and lands on the goal instead.
  const float k = Clamp01(_fSmoothing * Time::Delta());
  Self().SetPosition(Mix(Self().Position(), goal, k));
}

void CameraFollowManager::CameraInit() {
  // The zoom is taken out because OnLateUpdate adds it again; otherwise each press would shift the
  // view by the zoom vector.
  _vecCamera = _vecCameraInit = Self().Position() - _vecNormalZoom;
  CameraRange();
}

void CameraFollowManager::CameraMove(const Vec3& vec) {
  if (IsOldShip()) return;
  // Without a main target OnLateUpdate follows _vecCamera, which is what lets the drag take over.
  _targetMain = nullptr;
  const float s = Self().Position().y * kPanPerPixelHeight;
  // The drag is measured from the press point, so it is added to the position kept at the press
  // and not to the last panned one. At height 75 the factor is 0.05, and 100 pixels move the
  // camera 5 units across or 10 along.
  Vec3 moved = _vecCameraInit;
  moved.x += s * (vec.x * _vecEWNormal.x + vec.y * _vecSNNormal.x);
  moved.z += s * (vec.x * _vecEWNormal.z + vec.y * _vecSNNormal.z);
  _vecCamera = Clamped(moved);
}

void CameraFollowManager::CameraZoom(float fZoom) {
  if (IsOldShip()) return;
  _fZoom = std::clamp(_fZoom + fZoom, _fZoomMin, _fZoomMax);
  // Rebuilt from the total level, so repeated small zooms leave no drift in the vector.
  _vecNormalZoom = _vecZoomNormal * _fZoom;
  CameraRange();
}

void CameraFollowManager::SetTrade(bool bEnable, bool bRight) {
  // A second enable would save the stand's own offset as the normal one, and closing could not
  // bring the old view back.
  if (bEnable && _bTrade) return;
  if (bEnable) {
    _vecNormalOffset = _vecOffset;
    _vecOffset = bRight ? _vecTradeRight : _vecTradeLeft;
    Self().SetAngles(bRight ? _vecTradeRightEulerAngles : _vecTradeLeftEulerAngles);
    _vecNormalZoomPrev = _vecNormalZoom;
    _vecNormalZoom = {};
  } else {
    _vecOffset = _vecNormalOffset;
    Self().SetAngles(_vecNormalEulerAngles);
    _vecNormalZoom = _vecNormalZoomPrev;
  }
  _bTrade = bEnable;
  _bTradeRight = bRight;
  if (_target) Self().SetPosition(_target->Position() + _vecOffset);
}

void CameraFollowManager::EventZoomIn() {
  // In the stand framing _vecOffset holds the stand's offset, so events leave it alone; they also
  // do while the player is zoomed in.
  if (_fZoom <= 0 && !_bTrade) _vecOffset = _vecEventZoomIn;
}

void CameraFollowManager::EventZoomOut() {
  if (_fZoom <= 0 && !_bTrade) _vecOffset = _vecEventZoomOut;
}

void CameraFollowManager::CameraZoomOutForBuildingUIOpen() {
  EventZoomOut();
  _fZoomPrev = _fZoom;
  _vecNormalZoomPrev = _vecNormalZoom;
  // Starting from zero gives the panel the same zoom whatever the player had: from 20 it becomes
  // 10, not 30.
  _fZoom = 0;
  _vecNormalZoom = {};
  CameraZoom(kBuildingZoom);
}

// Relies on an opening before it, whose saved level and vector come back together so that the next
// zoom goes on from the right level.
void CameraFollowManager::CameraZoomOutForBuildingUIClose() {
  _fZoom = _fZoomPrev;
  _vecNormalZoom = _vecNormalZoomPrev;
}

void CameraFollowManager::CameraZoomInForOldShip() {
  EventZoomOut();
  _fZoomPrev = _fZoom;
  _vecNormalZoomPrev = _vecNormalZoom;
  // Set directly because CameraZoom does nothing on the old ship.
  _fZoom = std::clamp(kOldShipZoom, _fZoomMin, _fZoomMax);
  _vecNormalZoom = _vecZoomNormal * _fZoom;
  CameraRange();
}

void Billboard3D::OnStart() { cam = Camera::Main(); }

void Billboard3D::OnLateUpdate() {
  if (!cam) return;
  const Object& eye = cam->Self();
  if (!UsePosition) return Self().SetRotation(eye.Rotation());
  const Vec3 along = Self().Position() - eye.Position();
  // With the tag exactly at the camera there is no direction to face, so the last rotation stays.
  if (glm::length(along) > 0) Self().SetRotation(LookRotation(Normalized(along)));
}

}  // namespace squeeze
