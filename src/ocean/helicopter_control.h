#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "field/characters/character.h"
#include "field/control/touch_gesture.h"

namespace squeeze {

class Body;
class Collider;
struct IslandLayout;

// The helicopter: it rises to height 10 over where the player stood, flies where the player taps, pans
// and zooms the camera, and lands where the ground below it is walkable.
class HelicopterControl : public Component, public TouchGesture {
 public:
  static constexpr float kHeight = 10;
  static constexpr float kUpDownSpeed = 10;
  // A press that strays this far, in pixels, pans the camera instead of flying.
  static constexpr float kDragPixels = 20;
  // Marks are at least this far apart in time, and each lasts its life.
  static constexpr float kWaypointLife = 1;
  // Walkable ground must lie this near the point below for a landing.
  static constexpr float kLandingReach = 1;
  // The climb's rotor sound fades once past this height, the descent's once below that one.
  static constexpr float kClimbFade = 7;
  static constexpr float kDescentFade = 3;
  // Taps on water are not flown to.
  static constexpr int kLayerWater = 18;
  // What the touchdown meets: the ground's layer.
  static constexpr int kLayerGround = 15;
  // The slot's looks while landing is allowed, and while it is not.
  static constexpr int kLandingRefusedIcon = 107018002;
  static constexpr const char* kLandingAllowedBg = "ui/button_skill_00";
  static constexpr const char* kLandingRefusedBg = "ui/button_skill_02";

  // Whether a tap d units away makes a helicopter in that state run (else it walks); both fly alike.
  static bool IsRun(E_CHARACTER_STATE eState, float fDistance);
  // Walkable ground lies within reach of the point below.
  static bool IsLandingAllowed(const Vec3& vecHit);

  void HelicopterUp(int iOption);
  void HelicopterDown();
  void HelicopterStop();
  void HelicopterMove(const Vec3& vecTarget) { FlyTo(vecTarget, E_CHARACTER_STATE::MOVE); }
  void HelicopterRun(const Vec3& vecTarget) { FlyTo(vecTarget, E_CHARACTER_STATE::RUN); }
  // The push back from the island's edge, toward the middle of the world.
  void MoveBack();
  void Enable() { _bEnable = true; }
  void Disable() { _bEnable = false; }
  void SetMove(bool bMove) { _bMoveStop = bMove; }
  void KinematicTrue();
  void SetOceanPlayer(Object& transOceanPlayer) { _transPlayer = transOceanPlayer; }
  bool IsHeilDownImpossible() const { return _bHeliDownImpossible; }
  E_CHARACTER_STATE GetState() const { return _eState; }
  bool IsLocked() const { return _bHelicopterLock; }
  bool IsEnable() const { return _bEnable; }
  const Vec3& GetTarget() const { return _vecTarget; }

  // Set by the template.
  Ref<Body> _rigidbody;
  LayerMask _layerMask = kAllLayers;
  Template _goWaypoint;
  Ref<Object> _goHelicopterDust;
  Template _goHelicopterBurst;
  // The pad on the ground layer below, which the touchdown meets; it lies under the dust.
  Ref<Collider> _colLandingPad;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine IE_HelicopterUp(int iOption);
  Routine IE_HelicopterDown();
  Routine IE_MoveCoercion();
  void LandingTest();
  void Tap();
  void FlyTo(const Vec3& vecTarget, E_CHARACTER_STATE eState);
  void Flight();
  void Burst();
  void SetHeight(float fY);
  float Height() const;

  bool _bEnable = false;
  E_CHARACTER_STATE _eState = E_CHARACTER_STATE::IDLE;
  Vec3 _vecTarget{};
  Vec3 _vecMove{};
  float _fHelicopterY = 0;
  RoutineHandle _co;
  bool _bHelicopterDown = false;
  bool _bHelicopterLock = false;
  Ref<Object> _transPlayer;
  bool _bMoveStop = false;
  bool _bHeliDownImpossible = false;
  float _fMoveDistance = 0;
  float _fMoveDistanceDeltaTime = 0;
  float _fUpDownSpeed = kUpDownSpeed;
  Vec3 _vecHit{};
  RoutineHandle _coMoveCoercion;
  // The burst now showing, made at take-off and touchdown.
  Ref<Object> _goBurst;
};

// The helicopter as the island makes it: its model with the turning rotors, a body, the trigger that meets
// the ground, the dust below it and its control.
void BuildHelicopter(Object& helicopter);

// The mark of a tap from the air: a ring on the ground that grows in.
void BuildHelicopterWaypoint(Object& mark);

// The edge of an island scene: a ring of tall triggers just off its shore, which stops a flying helicopter.
class MapOcean : public Component {
 public:
  // The answer to flying out to sea from the edge, which no screen asks yet: yes leaves the island for the
  // sea still in the air; no pushes the helicopter back over the island.
  void PopupOcean(int iResult);

 protected:
  void OnTriggerEnter(Collider& other) override;
};

// Lays the island's edge round the outline of its land above the water and of all that stands on it,
// `fMargin` metres off it: far enough that no trigger of the island reaches it.
void AddMapOcean(Object& root, const IslandLayout& layout, float fMargin = 4);

}  // namespace squeeze
