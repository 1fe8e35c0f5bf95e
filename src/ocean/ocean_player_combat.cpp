#include "ocean/ocean_player.h"

namespace squeeze {

// TODO: the player's broadsides, hits, wreck and the boss's first contact (pirates helper fills this file).

void OceanPlayer::Fire() {}
void OceanPlayer::Cannon() {}
void OceanPlayer::CannonBall(const Vec3&, int) {}
void OceanPlayer::WaterEffect(const Vec3&) {}
void OceanPlayer::ExplosionEffect(const Vec3&) {}
void OceanPlayer::BrokenPlayerShip() {}
void OceanPlayer::ShowHp() {}
void OceanPlayer::OnTriggerEnter(Collider&) {}

}  // namespace squeeze
