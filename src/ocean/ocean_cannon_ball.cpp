/*
 * Carries a cannon ball from Fire to its end, finding contacts through triggers as well as through
 * a ray and a height test in OnUpdate. All of them are gated by _bCollision, which the first
 * contact clears, so a ball has a single outcome. Land and water lead to a delayed splash; a hit
 * on the opposing ship explodes, deals its damage and removes the ball at once.
 */
#include "ocean/ocean_cannon_ball.h"

#include "engine/animation/particles.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "ocean/ocean_control.h"
#include "ocean/ocean_pirate_ship.h"
#include "ocean/ocean_player.h"

namespace squeeze {

void OceanCannonBall::Fire(bool bPlayer, const Vec3& vecVelocity, int iAttack, Action<Vec3> actionWaterEffect,
                           Action<Vec3> actionExplosionEffect) {
  _bPlayer = bPlayer;
  _vecVelocity = vecVelocity;
  _iAttack = iAttack;
  _actionWaterEffect = std::move(actionWaterEffect);
  _actionExplosionEffect = std::move(actionExplosionEffect);
  if (_rigidbody) _rigidbody->SetVelocity(vecVelocity);
}

void OceanCannonBall::OnUpdate() {
  const Vec3 at = Self().Position();
  // This precedes the contact test, so a ball that has struck land and keeps falling is removed
  // here too.
  if (at.y <= kLowest) return Self().Destroy();
  if (!_bCollision) return;
  // The islands' ground and the sea are scenery, which sets off no trigger: the ball looks along its way
  // since the last frame for land, and the sea's surface stands at 0.
  const Vec3 way = at - _vecLast;
  const float length = glm::length(way);
  // On the first frame there is no earlier position to look from, and a ball at rest would divide
  // by zero. The ray has no length of its own, so hits beyond this frame's way are ignored.
  if (_bFlown && length > 0) {
    const std::optional<RayHit> hit =
        Physics::Raycast({_vecLast, way / length}, MaskOf(OceanControl::kLayerLand));
    if (hit && hit->distance <= length && hit->object && hit->object->Name() == "OceanLand") {
      _bCollision = false;
      Run(IE_Destroy());
      return;
    }
  }
  _vecLast = at;
  _bFlown = true;
  if (at.y <= 0) OnWater();
}

void OceanCannonBall::OnWater() {
  _bCollision = false;
  if (_rigidbody) {
    _rigidbody->SetVelocity({});
    _rigidbody->SetKinematic(true);
  }
  // IE_Destroy derives the splash's offset from this, so it is cleared first: at rest the offset
  // is -0.5 along z, while a velocity of 8 in x and 12 in z gives 1 and 1.
  _vecVelocity = {};
  Run(IE_Destroy());
}

void OceanCannonBall::OnTriggerEnter(Collider& other) {
  if (!_bCollision) return;
  const std::string& name = other.Self().Name();
  if (name == "OceanWater") return OnWater();
  if (name == "OceanLand") {
    _bCollision = false;
    Run(IE_Destroy());
    return;
  }
  if (other.IsTrigger()) return;
  if (_bPlayer && name == "pirateship") {
    Ref<OceanPirateShip> ship = other.Self().Find<OceanPirateShip>();
    _bCollision = false;
    if (_actionExplosionEffect) _actionExplosionEffect(Self().Position());
    if (ship) ship->CannonBall(_iAttack);
    Self().Destroy();
  } else if (!_bPlayer && name == "Player") {
    Ref<OceanPlayer> player = other.Self().Find<OceanPlayer>();
    _bCollision = false;
    if (_actionExplosionEffect) _actionExplosionEffect(Self().Position());
    if (player) player->CannonBall(Self().Position(), _iAttack);
    Self().Destroy();
  }
}

Routine OceanCannonBall::IE_Destroy() {
  // Where the splash shows: a little behind a ball stopped on the water, ahead of one that flies on over
  // land.
  const Vec3 offset(0.125f * _vecVelocity.x, 0, 0.25f * (0.5f * _vecVelocity.z - 2));
  if (_goCannonBall) _goCannonBall->SetActive(false);
  if (_goCannonTrail)
    if (Ref<Particles> smoke = _goCannonTrail->Find<Particles>()) smoke->Stop();
  co_await Seconds(0.01f);
  if (_actionWaterEffect) _actionWaterEffect(Self().Position() + offset);
  co_await Seconds(0.2f);
  co_await Seconds(0.7f);
  Self().Destroy();
}

}  // namespace squeeze
