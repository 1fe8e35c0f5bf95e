#pragma once

#include "engine/scene/component.h"
#include "field/services/building_function_manager.h"

namespace squeeze {

// The item shop's screen, in buy mode (1) or sell mode (2).
// TODO: the shop's screen with its stock and the bag; until it exists it closes as soon as it opens, as its
// close button would.
class itemshop_00 : public Component {
 public:
  void SetOption(int iOption) {
    _iOption = iOption;
    if (BuildingFunctionManager::_this) BuildingFunctionManager::_this->Disable();
  }
  int GetOption() const { return _iOption; }

 private:
  int _iOption = 0;
};

}  // namespace squeeze
