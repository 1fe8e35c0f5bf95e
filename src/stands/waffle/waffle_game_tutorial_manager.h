#pragma once

#include "engine/scene/action.h"
#include "engine/scene/component.h"

namespace squeeze {

// The waffle stand's lesson.
// TODO: the lesson's steps, its handlers registered with the stand loader, and the restart of a normal game
// after it; until then there is no lesson to restart.
class WaffleGameTutorialManager : public Component {
 public:
  static inline Ref<WaffleGameTutorialManager> _this;

  // After an event script over the stand: starts the stand again when its lesson asked for it.
  void Restart() {}

  Action<> _action;

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
