#pragma once

// Engine-private: what a collider is inside the physics world.

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/base/math.h"

namespace squeeze {

class Body;

struct ColliderState {
  uint64_t id = 0;  // orders contacts, so that they are told in the same order every run
  std::unique_ptr<btTriangleMesh> triangles;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCompoundShape> shifted;  // holds the shape when the centre is off the origin
  std::unique_ptr<btCollisionObject> object;
  btRigidBody* body = nullptr;  // the same object, when a Body rides on it
  Body* rider = nullptr;
  Vec3 scale;  // that the shape was built for
  // Where a dynamic body last put its object, to notice when the game moves the object itself.
  Vec3 placedPosition;
  Quat placedRotation;
  bool follows = true;  // takes its place from its scene object each step
  bool dynamic = false;
  bool scenery = false;
};

inline btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

}  // namespace squeeze
