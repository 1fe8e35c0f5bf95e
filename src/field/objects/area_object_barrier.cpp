/*
 * Builds a child object for each wall solid of an object's model and hangs a nav obstacle and a
 * box collider on it. Both lists grow in the same step, so one index means the same wall in each.
 * The fence and bridge versions then store the first entries in the fields that their SetMapOption
 * switches off.
 */
#include "field/objects/area_object_barrier.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/render/model_view.h"
#include "field/control/player_control.h"
#include "field/objects/area_objects.h"

namespace squeeze {

AreaObjectBarrier AddBarrier(Object& object) {
  AreaObjectBarrier barrier;
  const Ref<ModelView> view = object.Find<ModelView>();
  if (!view) return barrier;
  for (const Model::Solid& solid : view->GetModel()->solids) {
    if (solid.kind != Model::Solid::Kind::Wall) continue;
    // The number counts walls added so far, not solids: a wall that follows two other solids is
    // still "barrier0".
    Object& wall = object.AddChild(fmt::format("barrier{}", barrier.obstacles.size()), solid.centre);
    wall.SetLocalAngles({0, solid.heading, 0});
    wall.SetLayer(PlayerControl::kLayerBuilding);
    barrier.obstacles.push_back(&wall.Add<NavObstacle>(solid.size, Vec3()));
    barrier.colliders.push_back(&wall.Add<BoxCollider>(solid.size));
  }
  return barrier;
}

void AddBarrier(AreaObjectFence& fence) {
  const AreaObjectBarrier barrier = AddBarrier(fence.Self());
  // An animator that is already set is kept.
  if (!fence._animator) fence._animator = fence.Self().Find<Animator>();
  if (!barrier.obstacles.empty()) {
    fence._navMeshObstacle = barrier.obstacles.front();
    fence._boxCollider = barrier.colliders.front();
  }
}

void AddBarrier(AreaObjectBridge& bridge) {
  const AreaObjectBarrier barrier = AddBarrier(bridge.Self());
  bridge._goBridgeBroken = bridge.Self().FindChild("broken");
  bridge._goBridgeRecovered = bridge.Self().FindChild("mended");
  if (!barrier.obstacles.empty()) {
    bridge._navMeshObstacle = barrier.obstacles.front();
    bridge._coll = barrier.colliders.front();
  }
  if (barrier.colliders.size() > 1) bridge._coll2 = barrier.colliders[1];
}

}  // namespace squeeze
