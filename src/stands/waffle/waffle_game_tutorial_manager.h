#pragma once

#include "engine/scene/action.h"
#include "engine/scene/component.h"

namespace squeeze {

// TODO: the waffle stand's lesson; until it exists a lesson customer's leaving goes unheard.
class WaffleGameTutorialManager : public Component {
 public:
  static inline Ref<WaffleGameTutorialManager> _this;

  Action<> _action;

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
