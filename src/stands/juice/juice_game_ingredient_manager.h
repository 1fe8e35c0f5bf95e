#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// TODO: the juice stand's fruit, ice, sugar and cups, and the ice maker; until it exists there is no ice
// maker to stop.
class JuiceGameIngredientManager : public Component {
 public:
  static inline Ref<JuiceGameIngredientManager> _this;

  void StopIceMake() {}

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
