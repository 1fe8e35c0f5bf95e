#include "ocean/ship_repair.h"

#include <algorithm>

#include "engine/ui/sprite.h"

namespace squeeze {

std::string ShipRepair::ShipIcon(int iShipUpgrade) {
  return fmt::format("ui/icon_ship_0{}", std::clamp(iShipUpgrade, 0, kShipLevels - 1));
}

std::string ShipRepair::ShipPicture(int iPicture) {
  return fmt::format("ui/icon_ship_0{}", std::clamp(iPicture, 0, kShipPictures - 1));
}

void ShipRepair::SetShipIconIndex(int iShipUpgrade) {
  if (_sprShip) _sprShip->SetPicture(ShipIcon(iShipUpgrade));
  if (_sprShip2) _sprShip2->SetPicture(ShipIcon(iShipUpgrade));
}

}  // namespace squeeze
