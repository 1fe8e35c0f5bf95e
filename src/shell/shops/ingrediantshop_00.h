#pragma once

#include "engine/scene/component.h"
#include "field/services/building_function_manager.h"

namespace squeeze {

// The ingredient shop's screen: all seven ingredients with option 1, else the four of the juice stands.
// TODO: the shop's screen; until it exists it closes as soon as it opens, as its close button would.
class ingrediantshop_00 : public Component {
 public:
  void SetOption(int /*iOption*/) {
    if (BuildingFunctionManager::_this) BuildingFunctionManager::_this->Disable();
  }
};

}  // namespace squeeze
