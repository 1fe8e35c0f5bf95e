#pragma once

#include "minigames/frame/minigame_start_manager.h"

namespace squeeze {

// The Poun game's start: no banner and no wait for the server. The paper opens to the temple's music, and
// its opening decides between the first play's talk, once, and drawing.
class PounGameStartManager final : public MinigameStartManager {
 public:
  static inline Ref<PounGameStartManager> _this;

  PounGameStartManager();

  void InitGame(int iIndex);
  // The paper is open.
  void PaperOpened();
  void FirstPlayEnded() override;

 protected:
  void InitGame() override { InitGame(0); }
  void PlayGame() override;
  // The back key only answers the question of a finished stroke, which the popup itself takes.
  Action<> BackAction() override { return {}; }
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;
};

}  // namespace squeeze
