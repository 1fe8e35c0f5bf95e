#pragma once

#include <vector>

#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace squeeze {

// What an area object bars while it is shut. The island's walkable surface runs on under an area object, so
// the object itself bars the way: each wall of its model becomes a child that is cut out of the surface and
// stops taps as a building does. The object's kind switches them off when it opens.
struct AreaObjectBarrier {
  std::vector<Ref<NavObstacle>> obstacles;
  std::vector<Ref<BoxCollider>> colliders;
};

class AreaObjectBridge;
class AreaObjectFence;

// Adds the barrier of the model the object shows; nothing for an object without a model or walls.
AreaObjectBarrier AddBarrier(Object& object);
// Gives the kind the barrier of its model, and what else of the model it drives: the gate's clips, and the
// bridge's two looks ("broken" and "mended").
void AddBarrier(AreaObjectFence& fence);
void AddBarrier(AreaObjectBridge& bridge);

}  // namespace squeeze
