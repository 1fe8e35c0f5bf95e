#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The end of a stand game.
// TODO: the result, the takings and the hand-back to the field; until then it only keeps the save action.
class MainGameExitManager : public Component {
 public:
  static inline Ref<MainGameExitManager> _this;

  Action<> _actionSave;

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
