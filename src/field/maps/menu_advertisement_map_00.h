#pragma once

#include "engine/scene/component.h"
#include "field/services/building_function_manager.h"

namespace squeeze {

// The advertisement map: the islands' stands, to advertise at one.
// TODO: the map with its markers and panels; until it exists it closes as soon as it opens, as its close
// button would.
class menu_advertisement_map_00 : public Component {
 public:
  void Enable() {
    if (BuildingFunctionManager::_this) BuildingFunctionManager::_this->Disable();
  }
};

}  // namespace squeeze
