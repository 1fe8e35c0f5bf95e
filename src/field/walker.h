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

}  // namespace squeeze
