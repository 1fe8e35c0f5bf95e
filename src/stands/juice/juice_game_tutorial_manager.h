#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The juice stand's lesson.
// TODO: the lesson's steps, its handlers registered with the stand loader, and the restart of a normal game
// after it; until then there is no lesson to restart.
class JuiceGameTutorialManager : public Component {
 public:
  static inline Ref<JuiceGameTutorialManager> _this;

  // After an event script over the stand: starts the stand again when its lesson asked for it.
  void Restart() {}
  void Quest() {}
  void TradeQuest() {}

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
