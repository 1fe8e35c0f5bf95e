#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// TODO: the juice stand's lessons; until it exists a lesson's served customer and the end of the trade
// lesson go unheard.
class JuiceGameTutorialManager : public Component {
 public:
  static inline Ref<JuiceGameTutorialManager> _this;

  void Quest() {}
  void TradeQuest() {}

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
