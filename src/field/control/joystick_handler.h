#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace squeeze {

class Animator;
class Body;
class NavAgent;
namespace ui {
class Sprite;
class Widget;
}  // namespace ui

// A floating stick: where a finger comes down on its area the base appears, the knob follows the finger,
// and the base is pulled along once the finger leaves it. The direction has x and y in [-1, 1].
class JoystickHandler : public Component {
 public:
  float stopMagnitude = 0.1f;
  float walkMagnitude = 0.8f;
  Vec3 InputDirection{};

  // Bound to the touch area's widget: screen points, as the fingers give them.
  void OnPointerDown(Vec2 point);
  void OnDrag(Vec2 point);
  void OnPointerUp(Vec2 point);

  Ref<ui::Sprite> container;
  Ref<ui::Sprite> joystick;

 private:
  void OnCreated() override;
  // The touch reached the stick's own area, not a widget over it.
  bool FallsThrough(Vec2 point) const;
  void Show(bool bShow);
};

// Walks a character by the stick: standing within the stop length, walking to the walk length and running
// past it, with ramps between walking and running speeds.
class PlayerManager : public Component {
 public:
  enum class State { Stop = 0, Walk = 1, Run = 2 };

  explicit PlayerManager(Ref<JoystickHandler> handler) : joystickHandler(handler) {}

  float moveSpeed = 5;
  float runSpeed = 10;
  float accelerateTime = 2;
  float decelerateTime = 2;

  // The walker stands aside while the agent walks the character.
  void EnableNavAgent(bool bEnable);
  Object& GetTransform() const { return Self(); }

  State GetState() const { return state; }
  float GetSpeed() const { return speed; }

 private:
  void OnCreated() override;
  void OnPhysicsStep() override;
  void Enter(State next);
  void Ramp();
  void SetAnimation(int iState);
  void ReleaseBody();

  Ref<JoystickHandler> joystickHandler;
  Ref<Body> playerRigidbody;
  Ref<NavAgent> _navigation;
  Ref<Animator> anim;
  float stopMagnitude = 0;
  float walkMagnitude = 0;
  Vec3 movement{};
  Vec3 turnDirection{};
  State state = State::Stop;
  float speed = 0;
  bool accelerate = false;
  bool decelerate = false;
  float currAccelerateTime = 0;
  float currDecelerateTime = 0;
};

}  // namespace squeeze
