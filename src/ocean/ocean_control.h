#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "field/control/touch_gesture.h"

namespace squeeze {

class OceanPlayer;
enum class E_OCEAN_STATE;

// The sea's touch input: a tap on the water sails the ship there, near or far, and marks the point for a
// moment; a drag pans the camera, and a pinch or the wheel zooms it. Taps on land, over the interface or
// while a script runs do nothing.
class OceanControl : public Component, public TouchGesture {
 public:
  static inline Ref<OceanControl> _this;
  // The sea's surface, which taps meet, and the land, which turns them away.
  static constexpr int kLayerWater = 4;
  static constexpr int kLayerLand = 18;
  // A press that moves this many pixels is a drag.
  static constexpr float kDragPixels = 20;
  // A pinch zooms by this much a frame for every 100 pixels its spread has grown since it began.
  static constexpr float kPinchZoom = 10;
  static constexpr float kWheelZoom = 10;
  // Marks are at least this far apart in time, and each lasts its life.
  static constexpr float kWaypointLife = 1;
  // How far from the ship a tap sends it sailing far, by how it sails now.
  static constexpr float kRunFromRun = 3.5f;
  static constexpr float kRunFromMove = 4.5f;
  static constexpr float kRunFromIdle = 3.5f;

  OceanControl();

  // A tap this far from the ship sails it far (RUN) rather than near (MOVE), by how it sails now.
  static bool ShouldRun(E_OCEAN_STATE state, float distance);

  void PlayerMove();
  void PlayerStop();
  void CreateWaypointClone(const Vec3& vec);
  static bool IsPointerOverUIObject();

  LayerMask _layerMask;
  Ref<OceanPlayer> _scrPlayer;
  Template _goWaypoint;
  bool _bHelicopter = false;

  // The marks alive now.
  const std::vector<Ref<Object>>& WayPoints() const { return _listWayPoint; }

 protected:
  void OnCreated() override { _this = this; }
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  void Pinch();
  Routine IE_WaypointClone(Vec3 position);

  std::vector<Ref<Object>> _listWayPoint;
};

// A floating joystick of the sea: hidden until pressed, it shows its ring where the finger came down and its
// knob under the finger. Nothing at sea steers by it.
class JoystickHandlerOcean : public Component {
 public:
  static constexpr float stopMagnitude = 0.1f;
  static constexpr float walkMagnitude = 0.8f;

  Vec3 InputDirection{};
  Ref<Object> container;
  Ref<Object> joystick;

  // To hundredths, halves to even.
  static float Get(float v);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Press(Vec2 point);
  void Drag(Vec2 point);
  void Release();

  bool _bHeld = false;
};

// Builds the joystick under the canvas.
JoystickHandlerOcean& AddJoystickOcean(Object& canvas);

}  // namespace squeeze
