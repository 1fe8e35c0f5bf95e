#pragma once

#include "minigames/frame/minigame_start_manager.h"

namespace squeeze {

// The derby's start: the tables, the pitches, the screen and the cast set up, then the common start.
class BaseballGameStartManager final : public MinigameStartManager {
 public:
  static inline Ref<BaseballGameStartManager> _this;

  BaseballGameStartManager();

 protected:
  void InitGame() override;
  void PlayGame() override;
  Action<> BackAction() override;
  void OnCreated() override;
  void OnDestroyed() override;
};

}  // namespace squeeze
