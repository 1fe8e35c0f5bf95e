/*
 * Passes each change of a collider on to the physics service, which builds the Bullet shape and
 * owns its place in the world. The state pointer tells whether the collider is in the world:
 * setters store their value either way, and rebuild only when it is set.
 */
#include "engine/physics/collider.h"

#include "engine/physics/bullet.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace squeeze {

Collider::Collider(Kind kind, Vec3 centre) : _kind(kind), _centre(centre) {}

Collider::~Collider() = default;

void Collider::OnEnabled() { Physics::Get().Insert(*this); }

void Collider::OnDisabled() { Physics::Get().Remove(*this); }

void Collider::Rebuild() {
  if (_state) Physics::Get().Rebuild(*this);
}

void Collider::SetTrigger(bool trigger) {
  // A mesh stays solid scenery whatever is asked of it.
  if (_kind == Kind::Mesh || trigger == _trigger) return;
  _trigger = trigger;
  // Solid and trigger contacts are told of differently, so they start again.
  if (_state) {
    Physics::Get().Remove(*this);
    Physics::Get().Insert(*this);
  }
}

void Collider::SetScenery(bool scenery) {
  if (_kind == Kind::Mesh || scenery == _scenery) return;
  _scenery = scenery;
  Rebuild();
}

void Collider::SetCentre(const Vec3& centre) {
  _centre = centre;
  Rebuild();
}

Bounds Collider::WorldBounds() const {
  // The broad phase holds the box, so without a handle there there is none to give.
  if (!_state || !_state->object->getBroadphaseHandle()) return {};
  const btBroadphaseProxy& proxy = *_state->object->getBroadphaseHandle();
  return {FromBullet(proxy.m_aabbMin), FromBullet(proxy.m_aabbMax)};
}

void BoxCollider::SetSize(const Vec3& size) {
  _size = size;
  Rebuild();
}

void SphereCollider::SetRadius(float radius) {
  _radius = radius;
  Rebuild();
}

void CapsuleCollider::SetSize(float radius, float height) {
  _radius = radius;
  _height = height;
  Rebuild();
}

MeshCollider::MeshCollider(std::shared_ptr<const Mesh> mesh)
    : Collider(Kind::Mesh, {}), _mesh(std::move(mesh)) {
  // An empty mesh stands in for a null one, since Triangles hands out a reference.
  if (!_mesh) _mesh = std::make_shared<const Mesh>();
}

}  // namespace squeeze
