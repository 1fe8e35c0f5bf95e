/*
 * Holds the settings and velocities of a body and hands them to the rigid body of one collider,
 * its carrier. While a dynamic carrier is in the world, Bullet's velocities are the true ones:
 * Keep copies them back before the carrier goes, and Apply puts them into the next one. A new mass
 * or kinematic setting rebuilds the carrier, while gravity and uprightness are changed in place.
 */
#include "engine/physics/body.h"

#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace squeeze {

void Body::OnEnabled() { RebuildCarrier(); }

void Body::OnDisabled() { RebuildCarrier(); }

ColliderState* Body::Carrier() const {
  for (const Ref<Collider>& collider : Self().FindAll<Collider>()) {
    if (collider->_state && collider->_state->rider == this) return collider->_state.get();
  }
  return nullptr;
}

// With a trigger and then a box, the box is chosen if it is in the world or is the one asking;
// otherwise the trigger is.
bool Body::Chooses(const Collider& collider) const {
  for (const Ref<Collider>& other : Self().FindAll<Collider>()) {
    // A collider that is out of the world carries nothing; the one asking is coming in.
    if (other.Get() != &collider && !other->_state) continue;
    if (other->IsScenery()) continue;
    if (!other->IsTrigger()) return other.Get() == &collider;
  }
  // Only triggers: the first of them.
  for (const Ref<Collider>& other : Self().FindAll<Collider>()) {
    if ((other.Get() == &collider || other->_state) && !other->IsScenery()) return other.Get() == &collider;
  }
  return false;
}

// With no collider in the world there is nothing to do: one that comes in later looks for the body
// itself.
void Body::RebuildCarrier() {
  for (const Ref<Collider>& collider : Self().FindAll<Collider>()) {
    if (collider->_state && Chooses(*collider)) {
      Physics::Get().Rebuild(*collider);
      return;
    }
  }
}

void Body::Apply(ColliderState& carrier, bool withVelocity) const {
  btRigidBody& body = *carrier.body;
  if (!carrier.dynamic) return;
  // The flag keeps the world from putting its own gravity on this body.
  body.setFlags(_gravity ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                         : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body.setGravity(_gravity ? ToBullet(Physics::Gravity()) : btVector3(0, 0, 0));
  body.setAngularFactor(_upright ? btVector3(0, 1, 0) : btVector3(1, 1, 1));
  if (withVelocity) {
    body.setLinearVelocity(ToBullet(_velocity));
    body.setAngularVelocity(ToBullet(_upright ? Vec3(0, _angularVelocity.y, 0) : _angularVelocity));
  }
  // Swept once it moves more than half its thinnest side in a step.
  btVector3 low, high;
  body.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
  const btVector3 size = high - low;
  // A slab 0.2 thick is swept from 0.1 a step, by a sphere of radius 0.08 that fits inside it.
  const float thinnest = size[size.minAxis()];
  body.setCcdMotionThreshold(thinnest / 2);
  body.setCcdSweptSphereRadius(thinnest * 0.4f);
}

void Body::Keep(const ColliderState& carrier) {
  if (!carrier.dynamic) return;
  _velocity = FromBullet(carrier.body->getLinearVelocity());
  _angularVelocity = FromBullet(carrier.body->getAngularVelocity());
}

void Body::SetMass(float mass) {
  _mass = mass;
  // Mass and inertia are given when the rigid body is made, so a new mass needs a new one.
  if (Carrier()) RebuildCarrier();
}

void Body::SetKinematic(bool kinematic) {
  if (kinematic == _kinematic) return;
  // A body made kinematic and later freed goes on with the velocity kept here.
  if (ColliderState* carrier = Carrier()) Keep(*carrier);
  _kinematic = kinematic;
  if (Carrier()) RebuildCarrier();
}

void Body::SetGravity(bool gravity) {
  _gravity = gravity;
  if (ColliderState* carrier = Carrier()) Apply(*carrier, false);
}

void Body::SetUpright(bool upright) {
  // Kept first, because Apply below writes the stored velocities back.
  if (ColliderState* carrier = Carrier()) Keep(*carrier);
  _upright = upright;
  // An upright body stops tipping at once.
  if (ColliderState* carrier = Carrier()) Apply(*carrier, true);
}

Vec3 Body::Velocity() const {
  const ColliderState* carrier = Carrier();
  if (carrier && carrier->dynamic) return FromBullet(carrier->body->getLinearVelocity());
  // A kinematic body reports none, though its stored velocity is still there.
  return _kinematic ? Vec3() : _velocity;
}

void Body::SetVelocity(const Vec3& velocity) {
  _velocity = velocity;
  ColliderState* carrier = Carrier();
  if (carrier && carrier->dynamic) carrier->body->setLinearVelocity(ToBullet(velocity));
}

Vec3 Body::AngularVelocity() const {
  const ColliderState* carrier = Carrier();
  if (carrier && carrier->dynamic) return FromBullet(carrier->body->getAngularVelocity());
  return _kinematic ? Vec3() : _angularVelocity;
}

void Body::SetAngularVelocity(const Vec3& velocity) {
  _angularVelocity = velocity;
  ColliderState* carrier = Carrier();
  if (carrier && carrier->dynamic) carrier->body->setAngularVelocity(ToBullet(velocity));
}

void Body::AddImpulse(const Vec3& impulse) {
  ColliderState* carrier = Carrier();
  if (carrier && carrier->dynamic) {
    carrier->body->applyCentralImpulse(ToBullet(impulse));
  } else if (!_kinematic) {
    // Without a dynamic carrier the push goes into the stored velocity: 10 on a mass of 2 adds 5.
    _velocity += impulse / std::max(_mass, 1e-3f);
  }
}

}  // namespace squeeze
