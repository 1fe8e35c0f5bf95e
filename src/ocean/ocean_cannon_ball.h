#pragma once

#include "engine/base/math.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"

namespace squeeze {

// A cannon ball of either side: launched level, it falls, splashes on the water, vanishes on land and
// damages the other side's ship it touches.
class OceanCannonBall : public Component {
 public:
  // The velocity, damage and the firing ship's splash and explosion.
  void Fire(bool bPlayer, const Vec3& vecVelocity, int iAttack, Action<Vec3> actionWaterEffect,
            Action<Vec3> actionExplosionEffect);
};

}  // namespace squeeze
