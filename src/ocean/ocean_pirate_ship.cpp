#include "ocean/ocean_pirate_ship.h"

namespace squeeze {

// TODO: a pirate ship's behaviour (pirates helper fills this file).

void OceanPirateShip::Pause(bool) {}
void OceanPirateShip::EnableEvent(bool bEnableEvent) { _bEnableEvent = bEnableEvent; }
void OceanPirateShip::EnableSphereCol(bool) {}
void OceanPirateShip::CannonBall(int) {}

}  // namespace squeeze
