#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace squeeze {

struct ColliderState;

// A shape in the physics world. It follows its object's world transform each physics step, unless a Body on
// the object moves the object instead, or it is scenery. Off, or on an inactive object, it is not there.
// Two solid colliders that begin to touch tell both objects of a collision; a collider never touches the
// colliders of its own object, its parents or its children.
class Collider : public Component {
 public:
  ~Collider() override;

  // A trigger pushes nothing: it only reports what overlaps it.
  bool IsTrigger() const { return _trigger; }
  void SetTrigger(bool trigger);
  // Scenery stands where it was when it was switched on, and fires no triggers. Of all that moves, only
  // bodies that are not kinematic collide with it, so that walkers do not hit the ground all day.
  bool IsScenery() const { return _scenery; }
  void SetScenery(bool scenery);

  // In the object's space, before its scale.
  const Vec3& Centre() const { return _centre; }
  void SetCentre(const Vec3& centre);

  // The box around it in the world, as the physics world last saw it. Empty while it is not there.
  Bounds WorldBounds() const;

 protected:
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Collider(Kind kind, Vec3 centre);

  void OnEnabled() override;
  void OnDisabled() override;
  // Takes the new shape into the physics world, if it is there.
  void Rebuild();

 private:
  friend class Physics;
  friend class Body;

  Kind _kind;
  Vec3 _centre;
  bool _trigger = false;
  bool _scenery = false;
  std::unique_ptr<ColliderState> _state;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 centre = {}) : Collider(Kind::Box, centre), _size(size) {}

  const Vec3& Size() const { return _size; }
  void SetSize(const Vec3& size);

 private:
  Vec3 _size;
};

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 centre = {})
      : Collider(Kind::Sphere, centre), _radius(radius) {}

  float Radius() const { return _radius; }
  void SetRadius(float radius);

 private:
  float _radius;
};

// Upright, as a walker stands. The height includes both round ends.
class CapsuleCollider final : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 centre = {})
      : Collider(Kind::Capsule, centre), _radius(radius), _height(height) {}

  float Radius() const { return _radius; }
  float Height() const { return _height; }
  void SetSize(float radius, float height);

 private:
  float _radius;
  float _height;
};

// Ground: triangles in the object's space, always scenery and never a trigger. Both sides are solid.
class MeshCollider final : public Collider {
 public:
  explicit MeshCollider(std::shared_ptr<const Mesh> mesh);

  const Mesh& Triangles() const { return *_mesh; }

 private:
  std::shared_ptr<const Mesh> _mesh;
};

}  // namespace squeeze
