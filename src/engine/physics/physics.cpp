/*
 * Runs the Bullet world and keeps scene objects, colliders and contacts in step with it. Insert
 * builds a collider's shape, settles its role and enters it; Remove undoes that, and Rebuild does
 * both while keeping the collider's id and contacts. Step copies scene transforms in, simulates,
 * copies the dynamic bodies' transforms out, and then compares the pairs that touch with those of
 * the step before to tell components of contacts. Bullet holds plain pointers to shapes and
 * objects, so the order in which they are made and freed matters throughout.
 */
#include "engine/physics/physics.h"

#include <map>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace squeeze {
namespace {

// Scenery lies in a group of its own, which the broad phase never pairs with itself.
constexpr int kMovingGroup = 1;
constexpr int kSceneryGroup = 2;
// Two shapes this close count as touching: a body at rest sits a hair above the ground.
constexpr float kTouching = 1e-3f;
// Ground triangles are thickened by this, which keeps resting bodies steady.
constexpr float kGroundMargin = 0.01f;

// Enter stores the collider in each object that it adds, which is what this relies on.
Collider& Owner(const btCollisionObject* object) { return *static_cast<Collider*>(object->getUserPointer()); }

// Scale is left out, because the shapes are built with it already.
btTransform PlaceOf(const Object& object) {
  return btTransform(ToBullet(object.Rotation()), ToBullet(object.Position()));
}

// Bullet calls this for each contact point it finds, and the distance is negative where shapes
// overlap. One point that is close enough settles it.
struct TouchTest : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    if (point.getDistance() <= kTouching) touching = true;
    return 0;
  }
  bool touching = false;
};

struct LayerRay : btCollisionWorld::ClosestRayResultCallback {
  LayerRay(const btVector3& from, const btVector3& to, LayerMask layers)
      : ClosestRayResultCallback(from, to), layers(layers) {}

  // This replaces Bullet's own test of groups and masks, so only the layer decides: scenery and
  // triggers are hit as well.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return (layers & MaskOf(Owner(object).Self().Layer())) != 0;
  }
  LayerMask layers;
};

// The shape at the object's present scale, before it is shifted to its centre.
std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider, const Vec3& scale,
                                            ColliderState& state);

}  // namespace

struct Physics::Simulation {
  // Refs, because a handler can do away with a collider while its contact still waits to be told.
  // Deliver tests them first.
  struct Contact {
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger = false;
  };
  using Key = std::pair<uint64_t, uint64_t>;
  struct Event {
    void (Component::*callback)(Collider&);
    Contact contact;
  };

  // The world points to the four members above it, so they must be declared first, to be made
  // before it and destroyed after it.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

  std::vector<Collider*> colliders;  // in the order in which they came in
  // Keyed by the two ids, the lower first, so that a pair has one entry whichever way round Bullet
  // finds it, and events come in the order of ids.
  std::map<Key, Contact> touching;
  // The first id handed out is 1, which leaves 0 free to mean a collider that is not in the world.
  uint64_t lastId = 0;

  // The three steps of putting a collider in the world: its shape at the object's scale, whether it
  // carries a body, moves by itself or stands still, and the object that Bullet knows it by.
  btCollisionShape& Shape(const Collider& collider, ColliderState& state);
  static void Cast(const Collider& collider, ColliderState& state);
  void Enter(Collider& collider, ColliderState& state, btCollisionShape& shape);

  // The pairs that touch now, what has changed since the last step, and the telling of it.
  std::map<Key, Contact> Touching();
  std::vector<Event> Changes(const std::map<Key, Contact>& now) const;
  static void Tell(Collider& to, Collider& other, void (Component::*callback)(Collider&));
};

Physics::Physics() : _simulation(std::make_unique<Simulation>()) {
  _simulation->world.setGravity({0, -9.81f, 0});
}

Physics::~Physics() = default;

Vec3 Physics::Gravity() { return FromBullet(Get()._simulation->world.getGravity()); }

void Physics::SetGravity(const Vec3& gravity) {
  Simulation& sim = *Get()._simulation;
  sim.world.setGravity(ToBullet(gravity));
  // Bullet gives each body the gravity of the moment it came in.
  for (Collider* collider : sim.colliders) {
    // Without velocities: those stored in the body may be older than Bullet's.
    if (collider->_state->rider) collider->_state->rider->Apply(*collider->_state, false);
  }
}

// ---- Colliders in and out

void Physics::Insert(Collider& collider) {
  Simulation& sim = *_simulation;
  // Only a newcomer gets a state, an id and a place in the list. After Remove without forgetting,
  // all three are still there and are used again.
  if (!collider._state) {
    collider._state = std::make_unique<ColliderState>();
    collider._state->id = ++sim.lastId;
    sim.colliders.push_back(&collider);
  }
  ColliderState& state = *collider._state;
  btCollisionShape& shape = sim.Shape(collider, state);
  // Cast must come before Enter, which reads the rider and the role that it sets.
  sim.Cast(collider, state);
  sim.Enter(collider, state, shape);
}

btCollisionShape& Physics::Simulation::Shape(const Collider& collider, ColliderState& state) {
  // A mirrored object has a negative scale, which shapes cannot take.
  const Vec3 scale = glm::abs(collider.Self().Scale());
  state.scale = scale;
  state.shape = MakeShape(collider, scale, state);
  state.shifted.reset();
  // The centre scales with the object: (0, 1, 0) at scale 2 lies at (0, 2, 0). A mesh has its
  // place in its vertices.
  const Vec3 centre = collider._kind == Collider::Kind::Mesh ? Vec3() : collider._centre * scale;
  if (centre == Vec3()) return *state.shape;
  // The compound only points to the shape inside it, so the state keeps both.
  state.shifted = std::make_unique<btCompoundShape>(false, 1);
  state.shifted->addChildShape(btTransform(btQuaternion::getIdentity(), ToBullet(centre)), state.shape.get());
  return *state.shifted;
}

// Settles one of three roles. A dynamic collider moves its object, a follower is moved by it, and
// scenery does neither.
void Physics::Simulation::Cast(const Collider& collider, ColliderState& state) {
  const bool scenery = collider._scenery || collider._kind == Collider::Kind::Mesh;
  const Ref<Body> rider = scenery ? nullptr : collider.Self().Find<Body>();
  // A body that another collider already carries is not taken, so it never has two carriers.
  // Remove clears the rider, which lets a rebuilt collider claim its body again.
  const bool carries = rider && rider->IsLive() && !rider->Carrier() && rider->Chooses(collider);
  state.rider = carries ? rider.Get() : nullptr;
  state.dynamic = carries && !rider->_kinematic;
  state.follows = !scenery && !state.dynamic;
  state.scenery = scenery;
}

void Physics::Simulation::Enter(Collider& collider, ColliderState& state, btCollisionShape& shape) {
  const Object& object = collider.Self();
  const btTransform place =
      collider._kind == Collider::Kind::Mesh ? btTransform::getIdentity() : PlaceOf(object);
  // Recorded now, so that Follow does not take the object's present place for a jump.
  state.placedPosition = object.Position();
  state.placedRotation = object.Rotation();
  if (state.rider) {
    // Bullet takes a mass of 0 for a body that forces do not move. That is right for a kinematic
    // one, while a dynamic one is held just above it.
    const float mass = state.dynamic ? std::max(state.rider->_mass, 1e-3f) : 0;
    btVector3 inertia(0, 0, 0);
    if (state.dynamic) shape.calculateLocalInertia(mass, inertia);
    auto body = std::make_unique<btRigidBody>(mass, nullptr, &shape, inertia);
    state.body = body.get();
    state.object = std::move(body);
  } else {
    state.object = std::make_unique<btCollisionObject>();
    state.object->setCollisionShape(&shape);
    state.body = nullptr;
  }
  btCollisionObject& bullet = *state.object;
  bullet.setWorldTransform(place);
  bullet.setUserPointer(&collider);
  int flags = bullet.getCollisionFlags();
  // Contacts are still found for a trigger, but they push nothing.
  if (collider._trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (state.scenery) {
    flags |= btCollisionObject::CF_STATIC_OBJECT;
  } else if (!state.dynamic) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  }
  bullet.setCollisionFlags(flags);
  // Bodies never fall asleep, so a new velocity, or a floor taken away, acts without a wake-up
  // call.
  bullet.setActivationState(DISABLE_DEACTIVATION);

  // Scenery meets only what a body moves: a kinematic mover never pairs with it, so a walker's colliders cost
  // nothing against the ground it walks on.
  const int group = state.scenery ? kSceneryGroup : kMovingGroup;
  // Bullet pairs two objects only if each one's mask takes the other's group. Scenery takes the
  // moving group, but a follower refuses scenery, so that pair is dropped; a dynamic body takes
  // both.
  const int mask = state.scenery || !state.dynamic ? ~kSceneryGroup : ~0;
  if (state.body) {
    world.addRigidBody(state.body, group, mask);
    // After the body is added, since adding it sets the world's gravity on it, and Apply then puts
    // in the body's own choice.
    state.rider->Apply(state, true);
  } else {
    world.addCollisionObject(&bullet, group, mask);
  }
}

void Physics::Remove(Collider& collider, bool forget) {
  Simulation& sim = *_simulation;
  ColliderState* state = collider._state.get();
  if (!state) return;
  // Bullet's velocities go with the rigid body, so they are saved while it is still there.
  if (state->rider) state->rider->Keep(*state);
  if (state->body) {
    sim.world.removeRigidBody(state->body);
  } else if (state->object) {
    sim.world.removeCollisionObject(state->object.get());
  }
  // Freed from the outside in: the object points to its shape, the compound to the shape inside
  // it, and a mesh shape to its triangles.
  state->object.reset();
  state->body = nullptr;
  state->rider = nullptr;
  state->shifted.reset();
  state->shape.reset();
  state->triangles.reset();
  // A rebuild stops here. Its id and contacts live on, so a collider that changes size while
  // touching something does not start a new contact.
  if (!forget) return;
  const uint64_t id = state->id;
  // These contacts go without an exit event, since Changes only finds exits among the pairs still
  // listed.
  std::erase_if(sim.touching,
                [id](const auto& entry) { return entry.first.first == id || entry.first.second == id; });
  std::erase(sim.colliders, &collider);
  collider._state.reset();
}

void Physics::Rebuild(Collider& collider) {
  if (!collider._state) return;
  Remove(collider, false);
  Insert(collider);
}

namespace {

std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider, const Vec3& scale,
                                            ColliderState& state) {
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    // Bullet wants half sizes. The floor keeps a side of zero from giving a flat box.
    return std::make_unique<btBoxShape>(ToBullet(glm::max(box->Size() * scale / 2.f, Vec3(1e-3f))));
  }
  if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    // A sphere cannot stretch, so the largest scale counts: 0.5 at (1, 3, 2) becomes 1.5.
    const float radius = sphere->Radius() * std::max({scale.x, scale.y, scale.z});
    return std::make_unique<btSphereShape>(std::max(radius, 1e-3f));
  }
  if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    const float radius = std::max(capsule->Radius() * std::max(scale.x, scale.z), 1e-3f);
    const float height = capsule->Height() * scale.y;
    // Bullet measures between the centres of the round ends: radius 0.5 and height 2 give 1. A
    // height below twice the radius leaves a plain sphere.
    return std::make_unique<btCapsuleShape>(radius, std::max(height - 2 * radius, 0.f));
  }
  // Ground lies still, so its triangles are put in the world once.
  const Mesh& mesh = static_cast<const MeshCollider&>(collider).Triangles();
  const Mat4& matrix = collider.Self().Matrix();
  state.triangles = std::make_unique<btTriangleMesh>(true, false);
  // The corners go in as world positions, scale and all, which is why Enter places a mesh at the
  // identity.
  const auto corner = [&](size_t i) {
    return ToBullet(Vec3(matrix * Vec4(mesh.vertices[mesh.indices[i]].position, 1)));
  };
  // One or two indices left over at the end make no triangle and are passed over.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    state.triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2), false);
  }
  if (state.triangles->getNumTriangles() == 0) {
    // Bullet wants at least one triangle; this one lies far out of reach.
    const btVector3 far(0, -1e5f, 0);
    state.triangles->addTriangle(far, far + btVector3(1, 0, 0), far + btVector3(0, 0, 1), false);
  }
  // The shape reads the triangles where they are, so the state holds them for as long as it.
  auto shape = std::make_unique<btBvhTriangleMeshShape>(state.triangles.get(), true);
  shape->setMargin(kGroundMargin);
  return shape;
}

}  // namespace

// ---- Stepping

void Physics::Follow() {
  // Rebuild inside this loop neither adds to the list nor takes from it, so the loop stays valid.
  for (Collider* collider : _simulation->colliders) {
    ColliderState& state = *collider->_state;
    const Object& object = collider->Self();
    if (state.dynamic &&
        (object.Position() != state.placedPosition || object.Rotation() != state.placedRotation)) {
      // The game has put the object somewhere: the body jumps there.
      state.body->setWorldTransform(PlaceOf(object));
      state.body->setInterpolationWorldTransform(state.body->getWorldTransform());
      state.placedPosition = object.Position();
      state.placedRotation = object.Rotation();
    }
    if (!state.follows) continue;
    // Only followers are watched for a new scale. Rebuilding puts the collider at its present
    // place too, so nothing is left to do for it.
    if (glm::abs(object.Scale()) != state.scale) {
      Rebuild(*collider);
      continue;
    }
    state.object->setWorldTransform(PlaceOf(object));
    if (state.body) state.body->setInterpolationWorldTransform(state.object->getWorldTransform());
  }
}

void Physics::Step() {
  Simulation& sim = *_simulation;
  // Brings in whatever the game has moved since the last step, before anything is simulated.
  Follow();
  // With no substeps allowed, Bullet makes one step of exactly this length, and none at all when
  // it is zero.
  sim.world.stepSimulation(Time::Delta(), 0);
  for (Collider* collider : sim.colliders) {
    ColliderState& state = *collider->_state;
    if (!state.dynamic) continue;
    const btTransform& place = state.body->getWorldTransform();
    Object& object = collider->Self();
    object.SetRotation(FromBullet(place.getRotation()));
    object.SetPosition(FromBullet(place.getOrigin()));
    // Read back from the object rather than from Bullet, so that any rounding on the way does not
    // look like a move by the game.
    state.placedPosition = object.Position();
    state.placedRotation = object.Rotation();
  }
  // What rides on a body has moved with it.
  Follow();
  // The last Follow moved objects after the simulation, so their boxes and pairs are worked out
  // again before contacts are looked for.
  sim.world.updateAabbs();
  sim.world.computeOverlappingPairs();
  // Last, so that handlers find the objects where this step has left them.
  Deliver();
}

void Physics::Deliver() {
  Simulation& sim = *_simulation;
  std::map<Simulation::Key, Simulation::Contact> now = sim.Touching();
  const std::vector<Simulation::Event> events = sim.Changes(now);
  // Stored before any handler runs: Remove erases ended contacts from this map, and the check
  // below looks for them there.
  sim.touching = std::move(now);
  for (const Simulation::Event& event : events) {
    // A collider that is gone leaves its Ref empty.
    if (!event.contact.a || !event.contact.b) continue;
    Collider& a = *event.contact.a;
    Collider& b = *event.contact.b;
    // A contact that a handler ended in this very delivery is not told of any further.
    const bool exit =
        event.callback == &Component::OnTriggerExit || event.callback == &Component::OnCollisionExit;
    // Touching put the lower id in a, so this pair matches the key. A collider taken out looks up
    // id 0, which is never found, and one put back has a new id.
    if (!exit && !sim.touching.contains({a._state ? a._state->id : 0, b._state ? b._state->id : 0})) continue;
    Simulation::Tell(a, b, event.callback);
    Simulation::Tell(b, a, event.callback);
  }
}

std::map<Physics::Simulation::Key, Physics::Simulation::Contact> Physics::Simulation::Touching() {
  std::map<Key, Contact> now;
  btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    auto* objectA = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
    auto* objectB = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
    Collider* a = &Owner(objectA);
    Collider* b = &Owner(objectB);
    // Puts the older collider first, as the keys need.
    if (a->_state->id > b->_state->id) std::swap(a, b);
    // An object never touches its own parts.
    if (a->Self().IsInside(b->Self()) || b->Self().IsInside(a->Self())) continue;
    const bool trigger = a->_trigger || b->_trigger;
    const ColliderState& one = *a->_state;
    const ColliderState& other = *b->_state;
    // Scenery fires no triggers, and a solid meets it only if a dynamic body moves that solid. Two
    // kinematic colliders may still touch each other.
    if (trigger && (one.scenery || other.scenery)) continue;
    if (!trigger && ((one.scenery && !other.dynamic) || (other.scenery && !one.dynamic))) continue;
    // The broad phase pairs boxes that overlap; the shapes inside them may not.
    TouchTest test;
    world.contactPairTest(objectA, objectB, test);
    // Adding to a map keeps the pairs sorted by id, whatever order Bullet listed them in.
    if (test.touching) now[{one.id, other.id}] = {a, b, trigger};
  }
  return now;
}

// Exits come before everything else. For a pair that touched before and still does, a trigger
// gives a stay event each step, while a solid contact gives nothing after its first.
std::vector<Physics::Simulation::Event> Physics::Simulation::Changes(
    const std::map<Key, Contact>& now) const {
  std::vector<Event> events;
  for (const auto& [key, contact] : touching) {
    if (!now.contains(key))
      events.push_back({contact.trigger ? &Component::OnTriggerExit : &Component::OnCollisionExit, contact});
  }
  for (const auto& [key, contact] : now) {
    const bool old = touching.contains(key);
    if (contact.trigger) {
      events.push_back({old ? &Component::OnTriggerStay : &Component::OnTriggerEnter, contact});
    } else if (!old) {
      events.push_back({&Component::OnCollision, contact});
    }
  }
  return events;
}

void Physics::Simulation::Tell(Collider& to, Collider& other, void (Component::*callback)(Collider&)) {
  List<Ref<Component>> listeners;
  // Copied, because a handler may add or remove components while the telling goes on. The Ref of
  // one that has gone tests false below.
  for (const auto& component : to.Self().Components()) listeners.push_back(component.get());
  for (const Ref<Component>& listener : listeners) {
    // A handler may switch off either collider, which ends the contact.
    if (!to._state || !other._state) return;
    // Components that are not yet created, or are already on their way out, hear nothing.
    if (listener && listener->_created && !listener->_doomed) listener->Notify(callback, other);
  }
}

// ---- Queries

std::optional<RayHit> Physics::Raycast(const Ray& ray, LayerMask layers) {
  Simulation& sim = *Get()._simulation;
  // Long enough to leave the box around everything there is, so that a ray has no limit of its own.
  float length = 1;
  const btCollisionObjectArray& objects = sim.world.getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    const btBroadphaseProxy* proxy = objects[i]->getBroadphaseHandle();
    // An object without a proxy has no box to measure.
    if (!proxy) continue;
    const Vec3 low = FromBullet(proxy->m_aabbMin) - ray.origin;
    const Vec3 high = FromBullet(proxy->m_aabbMax) - ray.origin;
    // The larger distance on each axis gives the farthest corner: a box from (2, -1, -1) to (4, 1,
    // 1) gives about 4.24, and the 1 on top takes the ray past it.
    length = std::max(length, glm::length(glm::max(glm::abs(low), glm::abs(high))) + 1);
  }
  const btVector3 from = ToBullet(ray.origin);
  const btVector3 to = ToBullet(ray.At(length));
  LayerRay test(from, to, layers);
  sim.world.rayTest(from, to, test);
  if (!test.hasHit()) return {};
  Collider& collider = Owner(test.m_collisionObject);
  // The hit comes as a fraction of the whole ray: 0.25 of a length of 20 is 5.
  const float distance = test.m_closestHitFraction * length;
  return RayHit{ray.At(distance), Normalized(FromBullet(test.m_hitNormalWorld)), distance, collider,
                collider.Self()};
}

std::optional<RayHit> Physics::Pick(Vec2 screenPoint, LayerMask layers, const Camera* camera) {
  // Without a camera given, the main one is used; with neither, nothing is picked.
  if (!camera) camera = Camera::Main().Get();
  if (!camera) return {};
  return Raycast(camera->RayThrough(screenPoint), layers);
}

}  // namespace squeeze
