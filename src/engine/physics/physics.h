#pragma once

#include <memory>
#include <optional>

#include "engine/base/math.h"
#include "engine/base/service.h"
#include "engine/scene/object.h"

namespace squeeze {

class Camera;
class Collider;

struct RayHit {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  Ref<Collider> collider;
  Ref<Object> object;
};

// The physics world: colliders, bodies and rays. It steps with scaled time, so it stands still in a pause,
// and repeats exactly given the same steps.
class Physics : public Service<Physics> {
 public:
  Physics();
  ~Physics();

  // ---- Queries. Triggers are hit too; the layer is the collider's object's.
  // The nearest hit, however far away.
  static std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers = kAllLayers);
  // What a tap at that screen point touches, through that camera (the main one by default).
  static std::optional<RayHit> Pick(Vec2 screenPoint, LayerMask layers = kAllLayers,
                                    const Camera* camera = nullptr);

  static Vec3 Gravity();
  static void SetGravity(const Vec3& gravity);

  // Moves the bodies by one scaled step, then tells of contacts.
  void Step();

 private:
  friend class Collider;
  friend class Body;
  struct Simulation;

  void Insert(Collider& collider);
  // Without `forget`, the collider keeps its place in the contacts, for a rebuild.
  void Remove(Collider& collider, bool forget = true);
  void Rebuild(Collider& collider);
  // Puts every collider that follows its object where that object is.
  void Follow();
  void Deliver();

  std::unique_ptr<Simulation> _simulation;
};

}  // namespace squeeze
