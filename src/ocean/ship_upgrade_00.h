#pragma once

#include "engine/scene/component.h"
#include "field/services/building_function_manager.h"

namespace squeeze {

// The port's ship-upgrade screen.
// TODO: the screen with the next ship and its price; until it exists it closes as soon as it opens, as its
// close button would.
class ship_upgrade_00 : public Component {
 public:
  void Enable() {
    if (BuildingFunctionManager::_this) BuildingFunctionManager::_this->ButtonDisable();
  }
};

}  // namespace squeeze
