#pragma once

#include "engine/scene/component.h"

namespace squeeze {

class JuiceGameStartManager;

// The start button of the ready panel.
// TODO: hands the press to the start manager of its stand.
class MainGameGameStart : public Component {
 public:
  Ref<JuiceGameStartManager> _scrJuiceGameStartManager;
  void ButtonStart() {}
};

}  // namespace squeeze
