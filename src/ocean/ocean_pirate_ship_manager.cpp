#include "ocean/ocean_pirate_ship_manager.h"

#include "ocean/ocean_player.h"
#include "ocean/ocean_scene.h"

namespace squeeze {

// TODO: the pirates (pirates helper fills this file).

void BuildPirateFleet(Object& root) { root.AddChild("OceanPirateShipManager").Add<OceanPirateShipManager>(); }

void OceanPirateShipManager::CreatePirateship(int) {}
void OceanPirateShipManager::CreatePirateshipBoss() {}

void OceanPirateShipManager::Pause() {
  _bPause = true;
  if (OceanPlayer::_this) OceanPlayer::_this->MoveEnd();
}

void OceanPirateShipManager::Play() { _bPause = false; }
void OceanPirateShipManager::DestroyPirateship() { _listInstantiate.clear(); }
void OceanPirateShipManager::DestroyPirateship(OceanPirateShip&) {}
void OceanPirateShipManager::BrokenPirateship(const Vec3&, int, int) {}
void OceanPirateShipManager::RegistPirateship(const PirateInfo&) {}
void OceanPirateShipManager::RewardPirateship(const PirateInfo&, const Vec3&, Object&) {}

}  // namespace squeeze
