#pragma once

#include "engine/base/math.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

class Body;
class Collider;

// A cannon ball of either side: launched level, it falls, splashes on the water, vanishes on land and
// damages the other side's ship it touches.
class OceanCannonBall : public Component {
 public:
  // Below this a ball that met nothing is gone.
  static constexpr float kLowest = -10;

  Ref<Body> _rigidbody;
  Ref<Object> _goCannonBall;
  Ref<Object> _goCannonTrail;
  Action<Vec3> _actionWaterEffect;
  Action<Vec3> _actionExplosionEffect;
  bool _bCollision = false;
  bool _bPlayer = false;
  Vec3 _vecVelocity;
  int _iAttack = 0;

  // The velocity, damage and the firing ship's splash and explosion.
  void Fire(bool bPlayer, const Vec3& vecVelocity, int iAttack, Action<Vec3> actionWaterEffect,
            Action<Vec3> actionExplosionEffect);

 protected:
  void OnEnabled() override { _bCollision = true; }
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void OnWater();
  Routine IE_Destroy();

  Vec3 _vecLast;
  bool _bFlown = false;
};

}  // namespace squeeze
