#pragma once

#include "engine/scene/component.h"

namespace squeeze {

class JuiceGameStartManager;
class WaffleGameStartManager;

// The ready panel's start button: it starts play at the stand it belongs to.
class MainGameGameStart : public Component {
 public:
  void ButtonStart();

  // A stand sets the one of its kind.
  Ref<JuiceGameStartManager> _scrJuiceGameStartManager;
  Ref<WaffleGameStartManager> _scrWaffleGameStartManager;
};

}  // namespace squeeze
