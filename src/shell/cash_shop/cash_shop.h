#pragma once

#include "engine/scene/component.h"
#include "field/services/building_function_manager.h"

namespace squeeze {

// The cash shop's screen at a tab: 0 CP, 1 gold, 2 the event offers.
// TODO: the shop's screen with its catalogue; until it exists it closes as soon as it opens, as its close
// button would.
class CashShop : public Component {
 public:
  void Enable(int /*iIndex*/) {
    if (BuildingFunctionManager::_this) BuildingFunctionManager::_this->Disable();
  }
};

}  // namespace squeeze
