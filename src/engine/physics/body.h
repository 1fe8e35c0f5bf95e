#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace squeeze {

// Makes the first solid collider of its object a rigid body, which moves the object; on an object with only
// triggers, the first trigger, which then flies through everything and reports what it meets. A kinematic
// body follows its object instead, and pushes the bodies in its way.
class Body final : public Component {
 public:
  float Mass() const { return _mass; }
  void SetMass(float mass);
  bool IsKinematic() const { return _kinematic; }
  void SetKinematic(bool kinematic);
  bool UsesGravity() const { return _gravity; }
  void SetGravity(bool gravity);
  // It slides and falls, but never tips over: for walkers and boats.
  bool IsUpright() const { return _upright; }
  void SetUpright(bool upright);

  // In units a second. Fast bodies are swept, so that they never pass through a wall between two steps.
  Vec3 Velocity() const;
  void SetVelocity(const Vec3& velocity);
  Vec3 AngularVelocity() const;  // in radians a second
  void SetAngularVelocity(const Vec3& velocity);
  // A sudden push through the centre: mass times the change of velocity.
  void AddImpulse(const Vec3& impulse);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Physics;
  // The collider that carries the body, if it is in the world.
  struct ColliderState* Carrier() const;
  // Whether this collider ought to carry it.
  bool Chooses(const Collider& collider) const;
  void RebuildCarrier();
  // From this to the rigid body, and back. The velocities go over only when asked: the body's own are
  // newer.
  void Apply(ColliderState& carrier, bool withVelocity) const;
  void Keep(const ColliderState& carrier);

  float _mass = 1;
  bool _kinematic = false;
  bool _gravity = true;
  bool _upright = false;
  // Kept while the body is out of the world, so that a switch does not lose it.
  Vec3 _velocity;
  Vec3 _angularVelocity;
};

}  // namespace squeeze
