#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace squeeze {

class NavAgent;
class Animator;

// A character on foot: it walks its agent where it is sent and moves its legs to match.
class Walker : public Component {
 public:
  // Walking at more than this share of the agent's speed plays the walk.
  static constexpr float kWalkingShare = 0.1f;

  // Within this of its destination, it is there.
  static constexpr float kArrived = 0.2f;

  void WalkTo(const Vec3& point);
  // It has somewhere to be and is not there yet.
  bool IsOnTheWay() const;
  bool IsWalking() const;

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  Ref<NavAgent> _agent;
  Ref<Animator> _animator;
};

// Sends the avatar where the player taps the ground, unless the tap lands on a widget or was a drag. A ring
// marks the spot until the avatar gets there.
class TapToWalk : public Component {
 private:
  void OnStart() override;
  void OnUpdate() override;
  void Mark(const Vec3& point);

  Vec2 _pressedAt;
  bool _pressOnGround = false;
  Ref<Object> _marker;
};

// Strolls between a few places near where it started, with a rest at each.
class Stroller : public Component {
 public:
  explicit Stroller(float range) : _range(range) {}

 private:
  void OnStart() override;
  Routine IE_Stroll();

  Vec3 _home;
  float _range;
};

// Flies after someone, a little behind and above them, and perches when they stand: the parrot.
class Companion : public Component {
 public:
  explicit Companion(Ref<Object> leader) : _leader(leader) {}

 private:
  void OnLateUpdate() override;

  Ref<Object> _leader;
};

// Keeps the field camera on its target, gliding after it.
class FollowCamera : public Component {
 public:
  explicit FollowCamera(Ref<Object> target) : _target(target) {}

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  Ref<Object> _target;
  Vec3 _looking;
};

}  // namespace squeeze
