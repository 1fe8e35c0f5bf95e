#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// TODO: the end of a stand game, the result paper and the HP-shortage popup; until it exists the stand
// just stops.
class MainGameExitManager : public Component {
 public:
  static inline Ref<MainGameExitManager> _this;

  void ResultView() {}
  void ShortageHP() {}

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
