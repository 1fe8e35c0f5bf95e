#pragma once

#include <string>

#include "engine/scene/component.h"

namespace squeeze {

namespace ui {
class Sprite;
}  // namespace ui

// The repair's picture of the player's ship: the ship as it is at its level.
class ShipRepair : public Component {
 public:
  static constexpr int kShipLevels = 5;

  // The picture of the ship at that level; a level outside the yard's shows the nearest one.
  static std::string ShipIcon(int iShipUpgrade);

  void SetShipIconIndex(int iShipUpgrade);

  Ref<ui::Sprite> _sprShip;
};

}  // namespace squeeze
