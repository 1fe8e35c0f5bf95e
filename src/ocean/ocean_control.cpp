/*
 * Turns touches and the wheel into camera moves and sailing orders, and runs a floating joystick
 * that keeps its own direction. OnUpdate sorts each frame into pinch, press, wheel or release, and
 * a release goes to PlayerMove, which casts a ray at the sea and orders the ship there. Panning
 * waits for OnLateUpdate and needs a single held touch. The joystick goes through Press, Drag and
 * Release, and its ring follows a finger that strays too far.
 */
#include "ocean/ocean_control.h"

#include "engine/animation/motion.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_router.h"
#include "ocean/ocean_camera_follow_manager.h"
#include "ocean/ocean_manager.h"
#include "ocean/ocean_player.h"
#include "ocean/voyage_00.h"
#include "story/script/game_event_manager.h"

namespace squeeze {
namespace {

// The mark of a tapped point: a ring flat on the water, as wide as the ship is long.
constexpr float kWaypointPixels = 320;

// At 60 pixels a metre the 320-pixel ring is about 5.3 m across at full scale. It starts at half
// that and springs to full size in a quarter of a second. The small lift keeps it off the water's
// plane at height 0.
void BuildWaypoint(Object& mark) {
  Object& ring = mark.AddChild("ring", {0, 0.1f, 0});
  ring.SetAngles({90, 0, 0});
  ui::Canvas& canvas = ring.Add<ui::Canvas>(ui::Canvas::Space::World);
  canvas.facesCamera = false;
  canvas.pixelsPerMetre = 60;
  ring.AddChild("sprite").Add<ui::Sprite>("field/marker").SetSize({kWaypointPixels, kWaypointPixels});
  mark.SetLocalScale(0.5f);
  Motion::Scale(mark, 1, 0.25f, Ease::OutBack);
}

Vec3 Flat(Vec2 v) { return {v.x, v.y, 0}; }

}  // namespace

// The bounds differ at the edge: at exactly 3.5 an idle ship runs, but a running one drops to a
// plain move. At 4 a moving ship keeps moving, since it needs 4.5.
bool OceanControl::ShouldRun(E_OCEAN_STATE state, float distance) {
  switch (state) {
    case E_OCEAN_STATE::RUN:
      return distance > kRunFromRun;
    case E_OCEAN_STATE::MOVE:
      return distance >= kRunFromMove;
    default:
      return distance >= kRunFromIdle;
  }
}

// Land is in the mask so that the ray stops on it; with water alone, a tap on an island would
// reach the sea behind.
OceanControl::OceanControl() : _layerMask(MaskOf(kLayerWater, kLayerLand)), _goWaypoint(BuildWaypoint) {}

void OceanControl::OnStart() {
  _scrPlayer = OceanPlayer::_this;
  _bHelicopter = OceanManager::_this && OceanManager::_this->IsHelicopter();
}

bool OceanControl::IsPointerOverUIObject() { return ui::TouchRouter::IsPointerOverWidget(); }

void OceanControl::PlayerStop() {
  if (_scrPlayer) _scrPlayer->MoveEnd();
}

// Order matters: two fingers are taken before a held press, and a release is asked for only when
// nothing is held and the wheel is still.
void OceanControl::OnUpdate() {
  if (GameEventManager::Running()) return;
  if (OceanManager::_this) _bHelicopter = OceanManager::_this->IsHelicopter();
  if (_bHelicopter) return;
  WaypointTimer();
  OceanCameraFollowManager* camera = OceanCameraFollowManager::_this.Get();
  if (Input::TouchCount() == 2) return Pinch();
  if (Input::IsHeld()) {
    if (Press(IsPointerOverUIObject()) && camera) camera->CameraInit();
    return;
  }
  if (Input::Wheel() != 0) {
    if (camera) camera->CameraZoom(kWheelZoom * Input::Wheel());
    return;
  }
  if (Release()) PlayerMove();
}

// Holding the fingers apart keeps zooming: the spread is measured from where the pinch began.
void OceanControl::Pinch() {
  const float distance = Input::FingerSpread();
  // The first frame only records the spread, so a pinch starts without a jump.
  if (!_bTouchMulti) {
    _bTouchMulti = true;
    _bTouchUp = false;
    _fDistanceMulti = distance;
    return;
  }
  // A spread that grew from 200 to 260 pixels passes 6 to the camera on each frame; fingers drawn
  // together pass a negative amount.
  if (OceanCameraFollowManager::_this)
    OceanCameraFollowManager::_this->CameraZoom((distance - _fDistanceMulti) / 100 * kPinchZoom);
}

void OceanControl::OnLateUpdate() {
  if (GameEventManager::Running() || _bHelicopter) return;
  if (Input::TouchCount() == 2 || !Input::IsHeld() || _bTouchMulti || !_bTouchSingle) return;
  if (const std::optional<Vec2> back = Drag(kDragPixels); back && OceanCameraFollowManager::_this)
    OceanCameraFollowManager::_this->CameraMove(Flat(*back));
}

void OceanControl::PlayerMove() {
  if (!_scrPlayer || _bTouchMulti) return;
  if (voyage_00::_this && !voyage_00::_this->IsOceanUI()) return;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const std::optional<RayHit> hit = Physics::Raycast(camera->RayThrough(Input::Pointer()), _layerMask);
  if (!hit || !hit->object || hit->object->Layer() == kLayerLand) return;
  // Measured to the point the ray struck, before its height is set to 0 for the order.
  const float distance = glm::distance(_scrPlayer->Self().Position(), hit->point);
  const Vec3 point = AtHeight(XZ(hit->point), 0);
  if (ShouldRun(_scrPlayer->GetState(), distance)) {
    _scrPlayer->Run(point);
  } else {
    _scrPlayer->Move(point);
  }
  // Only the mark is held back here; the ship has already had its order.
  if (TakeWaypoint()) CreateWaypointClone(point);
}

void OceanControl::CreateWaypointClone(const Vec3& vec) { Run(IE_WaypointClone(vec)); }

// The position is taken by value because the routine outlives its caller's argument. After the
// wait the mark may already be gone, so the kept Ref is tested before Destroy.
Routine OceanControl::IE_WaypointClone(Vec3 position) {
  Object& mark = Self().Spawn("WaypointClone", _goWaypoint);
  mark.SetPosition(position);
  mark.SetActive(true);
  const Ref<Object> kept = mark;
  _listWayPoint.push_back(kept);
  co_await Seconds(kWaypointLife);
  std::erase(_listWayPoint, kept);
  if (kept) kept->Destroy();
}

// ---- The joystick

float JoystickHandlerOcean::Get(float v) {
  // For example, 0.126 gives 0.13, while 0.125 lands on a half and gives 0.12.
  return static_cast<float>(static_cast<int>(std::nearbyint(v * 100))) / 100;
}

void JoystickHandlerOcean::OnStart() {
  InputDirection = {};
  if (container) container->SetActive(false);
}

// A press must begin on the zone, but once held the drag goes on wherever the pointer moves.
void JoystickHandlerOcean::OnUpdate() {
  const Ref<ui::Sprite> zone = Self().Find<ui::Sprite>();
  if (!zone) return;
  if (!_bHeld && zone->IsPressed())
    Press(Input::Pointer());
  else if (_bHeld && Input::IsHeld())
    Drag(Input::Pointer());
  else if (_bHeld)
    Release();
}

void JoystickHandlerOcean::Press(Vec2 point) {
  _bHeld = true;
  if (container) {
    container->SetActive(true);
    container->SetPosition(AtHeight(point, 0));
  }
  Drag(point);
}

void JoystickHandlerOcean::Drag(Vec2 point) {
  if (!container || !joystick) return;
  const Ref<ui::Sprite> ring = container->Find<ui::Sprite>();
  const Vec2 half = ring ? ring->Size() / 2.f : Vec2(1);
  const Vec2 at = point - Vec2(container->Position().x, container->Position().y);
  Vec2 direction{Get(at.x / half.x), Get(at.y / half.y)};
  if (glm::length(direction) > 1) {
    // With a half size of 100, a finger 150 to the right gives 1.5: the ring shifts 50 after it,
    // the direction becomes 1 and the knob sits on the rim, under the finger.
    container->SetPosition(container->Position() + Vec3((direction - Normalized(direction)) * half, 0));
    direction = glm::length(direction) <= 0.00001f ? Vec2() : Normalized(direction);
  }
  InputDirection = {direction, 0};
  joystick->SetLocalPosition(Vec3(direction * half, 0));
}

void JoystickHandlerOcean::Release() {
  _bHeld = false;
  InputDirection = {};
  if (joystick) joystick->SetLocalPosition({});
  if (container) container->SetActive(false);
}

// A small zone at the lower left, seen through until pressed.
JoystickHandlerOcean& AddJoystickOcean(Object& canvas) {
  Object& zone = canvas.AddChild("joystick", {-270, -330, 0});
  ui::Sprite& area = zone.Add<ui::Sprite>("ocean/joystick_ring");
  area.SetSize({140, 140});
  area.SetTint(Color(1, 1, 1, 0));
  area.SetTouchable(true);
  JoystickHandlerOcean& handler = zone.Add<JoystickHandlerOcean>();
  // The ring hangs from the canvas, not the zone, so hiding or moving it leaves the touch area in
  // place.
  Object& ring = canvas.AddChild("joystick_ring");
  ring.Add<ui::Sprite>("ocean/joystick_ring").SetSize({200, 200});
  Object& knob = ring.AddChild("knob");
  knob.Add<ui::Sprite>("ocean/joystick_knob").SetSize({90, 90});
  handler.container = ring;
  handler.joystick = knob;
  return handler;
}

}  // namespace squeeze
