#pragma once

#include "minigames/frame/minigame_start_manager.h"

namespace squeeze {

// The Sphinx's start: the riddles and the hall are set up, the first play's talk once, the banner, and then
// the scroll unrolls to the music of the hall.
class SphinxGameStartManager final : public MinigameStartManager {
 public:
  static inline Ref<SphinxGameStartManager> _this;

  SphinxGameStartManager();

 protected:
  void InitGame() override;
  void PlayGame() override;
  Action<> BackAction() override;
  void OnCreated() override;
  void OnDestroyed() override;
};

}  // namespace squeeze
