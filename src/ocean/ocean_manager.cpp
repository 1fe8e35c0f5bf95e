#include "ocean/ocean_manager.h"

#include "ocean/ocean_pirate_ship_manager.h"

namespace squeeze {

// TODO: the voyage (sea helper fills this file).

void OceanManager::OnCreated() {
  _this = this;
  _bCallback = false;
  _bHelicopter = false;
}

void OceanManager::OnDestroyed() {}

void OceanManager::PauseAll() {
  _bPause = true;
  if (OceanPirateShipManager::_this) OceanPirateShipManager::_this->Pause();
}

void OceanManager::PlayAll() {
  _bPause = false;
  if (OceanPirateShipManager::_this) OceanPirateShipManager::_this->Play();
}

void OceanManager::ButtonFire() {}
void OceanManager::ButtonQuest() {}
void OceanManager::ButtonMap() {}
void OceanManager::ButtonIsland(int) {}
void OceanManager::EnablePort(int) {}
void OceanManager::PortentryPopupResult(int) {}
void OceanManager::StartPortEnter() {}
void OceanManager::PortEnter(int) {}
void OceanManager::ButtonPortEnter() {}
void OceanManager::ButtonPortClose() {}
void OceanManager::ShipWrecked() {}
void OceanManager::UseCp(int) {}
void OceanManager::UseGold(int) {}

void OceanManager::SetCallback(Action<> actionMainUIEnable, Action<> actionMainUIDisable,
                               Action<> actionGameUIEnable, Action<> actionGameUIDisable) {
  _actionMainUIEnable = std::move(actionMainUIEnable);
  _actionMainUIDisable = std::move(actionMainUIDisable);
  _actionGameUIEnable = std::move(actionGameUIEnable);
  _actionGameUIDisable = std::move(actionGameUIDisable);
  _bCallback = true;
}

int OceanManager::GetLevel(int) { return 0; }
void OceanManager::SetPostProcessing(bool) {}
void OceanManager::LimitQuestDay() {}
void OceanManager::LoadScriptIndex() {}

Vec3 OceanManager::IslandPosition(int iAreaIndex) const {
  if (iAreaIndex < 0 || iAreaIndex >= static_cast<int>(_listIsland.size()) || !_listIsland[iAreaIndex])
    return {};
  return _listIsland[iAreaIndex]->Position();
}

void OceanIsland::TriggerEnter() { _bEnter = true; }

void OceanGameMenuManager::EnableQuest() {}

}  // namespace squeeze
