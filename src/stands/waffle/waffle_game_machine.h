#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// TODO: the waffle pans and their baking; until it exists the pans have no shape changer.
class WaffleGameMachine : public Component {
 public:
  static inline Ref<WaffleGameMachine> _this;

  bool _bShapeChange = false;

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
