#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "field/control/touch_gesture.h"

namespace squeeze {

class CharacterPlayer;

// The island's touch input: a tap on the ground sends the avatar walking or running there and leaves a
// waypoint mark for a moment, a drag pans the camera, and a pinch or the wheel zooms it. Menus, popups and
// services switch it off while they own the screen.
class PlayerControl : public Component, public TouchGesture {
 public:
  // Presses and pinches are told apart by these, in pixels.
  static constexpr float kDragPixels = 10;
  static constexpr float kPinchStepPixels = 50;
  static constexpr int kPinchStepZoom = 10;
  static constexpr float kWheelZoom = 10;
  // A tap's point must lie this near the walkable ground.
  static constexpr float kNavigationReach = 5;
  // Marks are at least this far apart in time, and each lasts its life.
  static constexpr float kWaypointLife = 1;
  // The taps' first hits on these cancel them: buildings, and water.
  static constexpr int kLayerBuilding = 17;
  static constexpr int kLayerWater = 18;

  PlayerControl(LayerMask layerMask, Ref<CharacterPlayer> scrPlayer, Template goWaypoint)
      : _layerMask(layerMask), _scrPlayer(scrPlayer), _goWaypoint(std::move(goWaypoint)) {}

  void EnableJoystick() { _bJoystick = true; }
  void DisableJoystick() { _bJoystick = false; }
  bool JoystickActive() const { return _bJoystick; }
  void PlayerStop();

  // The marks alive now.
  const std::vector<Ref<Object>>& WayPoints() const { return _listWayPoint; }

 private:
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisabled() override { ResetWayPointList(); }

  void Pinch();
  void PlayerMove();
  Routine IE_CreateWaypointClone(Vec3 position);
  void ResetWayPointList();

  LayerMask _layerMask;
  Ref<CharacterPlayer> _scrPlayer;
  Template _goWaypoint;
  int _iDistanceMulti = 0;
  bool _bJoystick = true;
  std::vector<Ref<Object>> _listWayPoint;
};

}  // namespace squeeze
