#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// TODO: the end of a stand game; until it exists nothing saves the stand's leftovers.
class MainGameExitManager : public Component {
 public:
  static inline Ref<MainGameExitManager> _this;
  Action<> _actionSave;

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
