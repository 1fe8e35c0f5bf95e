#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

class Particles;

// A splash: the ring, the mist and the column start again each time it is shown.
class OceanWaterEffect : public Component {
 public:
  Ref<Particles> _particleCircle;
  Ref<Particles> _particleMist;
  Ref<Particles> _particleColumn;

 protected:
  void OnEnabled() override;
};

// An effect that is gone 5 s after it is shown.
class OceanInstantiateObject : public Component {
 public:
  static constexpr float kLifeSeconds = 5;
  void End();

 protected:
  void OnEnabled() override { CallAfter(kLifeSeconds, &OceanInstantiateObject::End); }
};

// Shows its object afresh, so that its particles start again, and hides it after a while; showing it again
// before then starts the while anew.
class OceanHideAfter : public Component {
 public:
  void Show(float fSeconds);
  void Hide() { Self().SetActive(false); }
};

// What the sea's fights leave on the water, each made where it happens and gone by itself.
namespace ocean_effects {

// A cannon ball, ready for OceanCannonBall::Fire.
Object& CannonBall(Object& parent, const Vec3& at);
// A ball meets the water: a ring, mist and a column.
Object& Splash(Object& parent, const Vec3& at, float scale);
// A ball meets a ship.
Object& Explosion(Object& parent, const Vec3& at);
// A ship goes down: fire, smoke and debris.
Object& Sinking(Object& parent, const Vec3& at);
// The player's ship is wrecked.
Object& Wreck(Object& parent, const Vec3& at);
// A ship's muzzle fire and smoke, which play each time the ship shows them; the ship hides them.
Object& MuzzleFire(Object& parent);
// The smoke of a badly hit ship, for the ship to show and hide.
Object& LowHpSmoke(Object& parent);
// Where a pirate ship comes in.
Object& Approach(Object& parent, const Vec3& at);

}  // namespace ocean_effects
}  // namespace squeeze
