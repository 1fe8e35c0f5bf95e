#include "ocean/ocean_player.h"

namespace squeeze {

// TODO: sailing (sea helper fills this file).

void OceanPlayer::OnCreated() { _this = this; }
void OceanPlayer::OnDestroyed() {}
void OceanPlayer::OnStart() {}
void OceanPlayer::OnUpdate() {}
void OceanPlayer::Move(const Vec3&) {}
void OceanPlayer::Run(const Vec3&) {}
void OceanPlayer::MoveEnd() {}
void OceanPlayer::SetPlayerShip(int) {}
void OceanPlayer::EnableNav(bool) {}
void OceanPlayer::Animation(int) {}

void OceanPlayerShip::SetAnimWake(bool) {}
void OceanPlayerShip::EnableWake(bool) {}
void OceanPlayerShip::EnableFireEffec(bool) {}
void OceanPlayerShip::EnableLowHpEffect() {}

}  // namespace squeeze
