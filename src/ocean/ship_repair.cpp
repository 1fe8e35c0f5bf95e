#include "ocean/ship_repair.h"

#include <algorithm>

#include "engine/ui/sprite.h"

namespace squeeze {

std::string ShipRepair::ShipIcon(int iShipUpgrade) {
  return fmt::format("ui/icon_ship_0{}", std::clamp(iShipUpgrade, 0, kShipLevels - 1));
}

void ShipRepair::SetShipIconIndex(int iShipUpgrade) {
  if (_sprShip) _sprShip->SetPicture(ShipIcon(iShipUpgrade));
}

}  // namespace squeeze
