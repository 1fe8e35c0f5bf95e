#pragma once

#include "engine/scene/component.h"
#include "field/services/building_function_manager.h"

namespace squeeze {

// The library's list of the books found so far; it shows whenever its panel does.
// TODO: the list of books with their texts; until it exists it closes as soon as it shows, as its close
// button would.
class library_list_00 : public Component {
 private:
  void OnEnabled() override {
    if (BuildingFunctionManager::_this) BuildingFunctionManager::_this->ButtonDisable();
  }
};

}  // namespace squeeze
