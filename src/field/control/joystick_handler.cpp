/*
 * Turns a finger on the screen into a direction and walks a character by it. The pointer handlers
 * write InputDirection, and PlayerManager reads it on each physics step, picks a gait from its
 * length, adjusts the speed and then turns and moves the object. While the navigation agent is
 * enabled, that step does nothing, so stick and agent don't both move the character.
 */
#include "field/control/joystick_handler.h"

#include <cfenv>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/scene/time.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_router.h"

namespace squeeze {
namespace {

// The body takes part in collisions again this long after the agent lets go.
constexpr float kBodyReturns = 0.2f;
constexpr float kShortestFacing = 1e-5f;

// To the hundredth, a half going to the even hundredth, as the stick's directions are kept.
float Round2(float value) {
  // nearbyint follows the thread's rounding mode, so the mode is set for this call and put back
  // for other code. 0.125 becomes 12.5, then 12, and comes out as 0.12.
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const float rounded = std::nearbyint(value * 100) / 100;
  std::fesetround(mode);
  return rounded;
}

}  // namespace

// Expects the base as the first child and the knob as the base's first child. Whatever is absent
// stays null, which the handlers test for.
void JoystickHandler::OnCreated() {
  if (Self().ChildCount() > 0) {
    Object& base = Self().Child(0);
    container = base.Find<ui::Sprite>();
    if (base.ChildCount() > 0) joystick = base.Child(0).Find<ui::Sprite>();
  }
  InputDirection = {};
  Show(false);
}

bool JoystickHandler::FallsThrough(Vec2 point) const {
  const Ref<ui::Widget> top = ui::TouchRouter::WidgetAt(point);
  return !top || &top->Self() == &Self();
}

void JoystickHandler::Show(bool bShow) {
  if (container) container->SetEnabled(bShow);
  if (joystick) joystick->SetEnabled(bShow);
}

void JoystickHandler::OnPointerDown(Vec2 point) {
  if (!FallsThrough(point) || !container) return;
  Object& base = container->Self();
  // Shifts the base by the gap between finger and centre, which brings it under the finger.
  base.SetLocalPosition(base.LocalPosition() + Vec3(point - container->ScreenRect().Centre(), 0));
  Show(true);
  // Sets direction and knob from this touch at once, without waiting for the finger to move.
  OnDrag(point);
}

void JoystickHandler::OnDrag(Vec2 point) {
  if (!FallsThrough(point) || !container || !joystick) return;
  const Vec2 size = container->Size();
  const Vec2 local = point - container->ScreenRect().Centre();
  // Read before the knob is moved below, so this is where the previous event left it.
  const Vec2 knob = Vec2(joystick->Self().LocalPosition());
  // Half the base's size counts as 1: on a base 200 wide, 50 to the right gives 0.5 and 150 gives
  // 1.5, which is past the rim.
  Vec2 direction{Round2(2 * local.x / size.x), Round2(2 * local.y / size.y)};
  if (glm::length(direction) > 1) {
    Object& base = container->Self();
    // The base moves by what the finger gained on the knob. With the knob at the rim, at 100, and
    // the finger at 150, it follows by 50 and the finger is on the rim again.
    base.SetLocalPosition(base.LocalPosition() + Vec3(local - knob, 0));
    direction = Normalized(direction);
  }
  InputDirection = {direction, 0};
  joystick->Self().SetLocalPosition({direction * size / 2.f, 0});
}

void JoystickHandler::OnPointerUp(Vec2 point) {
  if (!FallsThrough(point)) return;
  InputDirection = {};
  if (joystick) joystick->Self().SetLocalPosition({});
  Show(false);
}

void PlayerManager::OnCreated() {
  playerRigidbody = Self().Find<Body>();
  if (joystickHandler) {
    // Copied once, so later changes to the handler's lengths do not reach this walker.
    stopMagnitude = joystickHandler->stopMagnitude;
    walkMagnitude = joystickHandler->walkMagnitude;
  }
  state = State::Stop;
  accelerate = decelerate = false;
  _navigation = Self().Find<NavAgent>();
  anim = Self().FindAbove<Animator>();
  if (playerRigidbody) playerRigidbody->SetKinematic(true);
}

void PlayerManager::SetAnimation(int iState) {
  if (anim) anim->SetInt("iState", iState);
}

void PlayerManager::OnPhysicsStep() {
  if ((_navigation && _navigation->IsEnabled()) || !joystickHandler) return;
  const Vec3 stick = joystickHandler->InputDirection;
  const float m = glm::length(stick);
  // With the default lengths 0.5 walks and 0.9 runs; exactly 0.1 still stands and exactly 0.8
  // still walks.
  const State next = m > walkMagnitude ? State::Run : m > stopMagnitude ? State::Walk : State::Stop;
  // Enter comes before Ramp, so a ramp begun by this change takes its first part in the same step.
  if (next != state) Enter(next);
  Ramp();

  turnDirection = {stick.x, 0, stick.y};
  // A near-zero vector can't be normalized into a facing, so the character keeps its rotation and
  // stands.
  const bool turns = glm::length(turnDirection) >= kShortestFacing;
  if (turns) Self().SetRotation(LookRotation(Normalized(turnDirection)));
  if (state == State::Stop || !turns) {
    movement = {};
    SetAnimation(0);
    return;
  }
  movement = Normalized(turnDirection) * speed * Time::Delta();
  Self().SetPosition(Self().Position() + movement);
  SetAnimation(state == State::Run ? 2 : 1);
}

// Leaving a stand gives the full speed of the gait at once. Changes between walking and running
// start from the current speed, so turning back halfway through a ramp causes no jump.
void PlayerManager::Enter(State next) {
  const State previous = std::exchange(state, next);
  accelerate = decelerate = false;
  currAccelerateTime = currDecelerateTime = 0;
  if (next == State::Stop) {
    speed = 0;
  } else if (previous == State::Stop) {
    speed = next == State::Run ? runSpeed : moveSpeed;
  } else if (next == State::Run) {
    accelerate = true;
  } else {
    decelerate = true;
  }
}

void PlayerManager::Ramp() {
  const float span = runSpeed - moveSpeed;
  if (accelerate) {
    currAccelerateTime += Time::Delta();
    // The amount added grows with the time since the ramp began. With steps of 0.02 s and the
    // default speeds it is 0.05, then 0.10, then 0.15, so the speed goes 5.05, 5.15, 5.30 until it
    // is held at runSpeed.
    speed += span * currAccelerateTime / accelerateTime;
    if (speed >= runSpeed) {
      speed = runSpeed;
      accelerate = false;
      currAccelerateTime = 0;
    }
  } else if (decelerate) {
    currDecelerateTime += Time::Delta();
    speed -= span * currDecelerateTime / decelerateTime;
    if (speed <= moveSpeed) {
      speed = moveSpeed;
      decelerate = false;
      currDecelerateTime = 0;
    }
  }
}

void PlayerManager::ReleaseBody() {
  if (playerRigidbody) playerRigidbody->SetKinematic(false);
}

void PlayerManager::EnableNavAgent(bool bEnable) {
  SetAnimation(0);
  if (_navigation) _navigation->SetEnabled(bEnable);
  if (bEnable) {
    // A release still waiting from an earlier switch-off would make the body non-kinematic while
    // the agent is walking it.
    CancelCall(&PlayerManager::ReleaseBody);
    if (playerRigidbody) playerRigidbody->SetKinematic(true);
    return;
  }
  // The walker may move again at once; only the body waits.
  CallAfter(kBodyReturns, &PlayerManager::ReleaseBody);
}

}  // namespace squeeze
