/*
 * Sorts touches, mouse and wheel into camera zoom, camera pan and walking orders for the avatar.
 * OnUpdate handles at most one kind of input per frame, with two fingers first, then a held
 * pointer, the wheel and a release. Panning follows in OnLateUpdate, after the press has fixed its
 * origin. A tap that reaches walkable ground sends the avatar there and may leave a mark that
 * removes itself.
 */
#include "field/control/player_control.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/touch_router.h"
#include "field/characters/character_player.h"
#include "field/control/camera_follow_manager.h"
#include "ocean/map_skill_manager.h"

namespace squeeze {
namespace {

// A walking avatar breaks into a run only for a longer way than a standing one; a running one keeps on.
constexpr float kRunFromRun = 3.5f;
constexpr float kRunFromWalk = 4.5f;
constexpr float kRunFromStand = 3.5f;

// For a way of 4 units a standing or running avatar runs, while a walking one keeps walking. At
// exactly 3.5 a standing one runs but a running one drops to a walk.
bool ShouldRun(E_CHARACTER_STATE state, float distance) {
  switch (state) {
    case E_CHARACTER_STATE::RUN:
      return distance > kRunFromRun;
    case E_CHARACTER_STATE::MOVE:
      return distance >= kRunFromWalk;
    default:
      return distance >= kRunFromStand;
  }
}

Vec3 Flat(Vec2 v) { return {v.x, v.y, 0}; }

}  // namespace

void PlayerControl::PlayerStop() {
  if (_scrPlayer) _scrPlayer->MoveEnd();
}

void PlayerControl::OnUpdate() {
  // While the player flies, the helicopter reads the touches.
  if (!_bJoystick || MapSkillManager::IsHelicopter()) return;
  WaypointTimer();
  CameraFollowManager* camera = CameraFollowManager::_this.Get();
  if (Input::TouchCount() == 2) return Pinch();
  if (Input::IsHeld()) {
    // CameraMove adds the whole drag to the position stored here, so this must happen when the
    // press begins and not on every held frame.
    if (Press(ui::TouchRouter::IsOverWidget(Input::Pointer())) && camera) camera->CameraInit();
    return;
  }
  if (Input::Wheel() != 0) {
    if (camera) camera->CameraZoom(kWheelZoom * Input::Wheel());
    return;
  }
  if (Release()) PlayerMove();
}

void PlayerControl::Pinch() {
  const float distance = Input::FingerSpread();
  // The first frame of a pinch only records the finger spread that later frames are compared with.
  if (!_bTouchMulti) {
    _bTouchMulti = true;
    _fDistanceMulti = distance;
    _iDistanceMulti = 0;
    return;
  }
  // The cast cuts toward zero, so a change of less than kPinchStepPixels either way counts as no
  // step.
  const int step = static_cast<int>((distance - _fDistanceMulti) / kPinchStepPixels) * kPinchStepZoom;
  // CameraZoom adds to the level, so only the difference from the last step is passed. The first
  // step away from zero is stored without zooming.
  if (_iDistanceMulti != 0 && step != _iDistanceMulti && CameraFollowManager::_this)
    CameraFollowManager::_this->CameraZoom(static_cast<float>(step - _iDistanceMulti));
  _iDistanceMulti = step;
}

void PlayerControl::OnLateUpdate() {
  // While _bTouchMulti is set, a finger left over from a pinch does not pan; PlayerMove tests the
  // same flag, so it gives no walking order either.
  if (!_bJoystick || MapSkillManager::IsHelicopter() || Input::TouchCount() == 2 || !Input::IsHeld() ||
      _bTouchMulti || !_bTouchSingle)
    return;
  if (const std::optional<Vec2> back = Drag(kDragPixels); back && CameraFollowManager::_this)
    CameraFollowManager::_this->CameraMove(Flat(*back));
}

void PlayerControl::PlayerMove() {
  if (!_scrPlayer || _scrPlayer->IsPlayAnimation() || _bTouchMulti) return;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const std::optional<RayHit> hit = Physics::Raycast(camera->RayThrough(Input::Pointer()), _layerMask);
  if (!hit || !hit->object) return;
  const int layer = hit->object->Layer();
  // The ray reports what it meets first, so a tap on a building or on water is dropped rather than
  // sent to the ground behind it.
  if (layer == kLayerBuilding || layer == kLayerWater) return;
  // The tapped point may be off the walkable area; the avatar goes to the nearest point within
  // reach, and with none the tap is ignored.
  const std::optional<Vec3> ground = Navigation::NearestPoint(hit->point, kNavigationReach);
  if (!ground) return;
  // Measured in a straight line to the tapped point, not along the path to be walked.
  const float distance = glm::distance(_scrPlayer->Self().Position(), hit->point);
  if (ShouldRun(_scrPlayer->GetState(), distance)) {
    _scrPlayer->Run(*ground);
  } else {
    _scrPlayer->Move(*ground);
  }
  // A player who looked around and then walks on wants to see where the avatar goes.
  if (CameraFollowManager::_this && !CameraFollowManager::_this->GetTartget())
    CameraFollowManager::_this->SetTargetMain(_scrPlayer->Self(), true);
  // Comes last, so a tap that was turned down above leaves no mark.
  if (TakeWaypoint()) Run(IE_CreateWaypointClone(*ground));
}

// The position is taken by value because the routine outlives the caller's local variable.
Routine PlayerControl::IE_CreateWaypointClone(Vec3 position) {
  Object& parent = Self().Parent() ? *Self().Parent() : Self();
  Object& mark = parent.Spawn("WaypointClone", _goWaypoint);
  mark.SetPosition(position);
  mark.SetActive(true);
  const Ref<Object> kept = mark;
  _listWayPoint.push_back(kept);
  co_await Seconds(kWaypointLife);
  // ResetWayPointList may have removed the mark during the wait. The erase then finds nothing, and
  // the test below skips an object that is gone.
  std::erase(_listWayPoint, kept);
  if (kept) kept->Destroy();
}

void PlayerControl::ResetWayPointList() {
  for (const Ref<Object>& mark : _listWayPoint) {
    if (mark) mark->Destroy();
  }
  _listWayPoint.clear();
}

}  // namespace squeeze
