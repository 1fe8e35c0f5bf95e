#pragma once

#include <vector>

#include "minigames/frame/minigame_start_manager.h"

namespace squeeze {

namespace ui {
class Widget;
}  // namespace ui

// The start of a contest round: the round's record from the menu, the stage set up, then the common start,
// and play begins in turbo.
class JuicePourGameStartManager final : public MinigameStartManager {
 public:
  static inline Ref<JuicePourGameStartManager> _this;

  JuicePourGameStartManager();

  // The touch areas of the levers, the turbo switch and the pause.
  std::vector<Ref<ui::Widget>> _boxColButton;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void InitGame() override;
  void PlayGame() override;
  Action<> BackAction() override;
};

}  // namespace squeeze
