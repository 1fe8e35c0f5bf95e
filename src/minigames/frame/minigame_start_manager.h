#pragma once

#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

// The start that every mini-game shares: set up, wait while a save is still on its way to the server, the
// first play's script once, the ready banner, then play with the game's music and its back-key action.
//
// Each game's start manager derives from it, registers itself in its own `_this`, and says how to set up
// (`InitGame`), how to begin play (`PlayGame`) and what the back key does during play (`BackAction`).
class MinigameStartManager : public Component {
 public:
  // The start manager of the game that is up, whichever it is.
  static inline Ref<MinigameStartManager> _running;

  // The ready banner (a `MinigameStart`).
  Ref<Object> _goStart;
  // Waiting for a save to reach the server.
  bool _bProgressRing = false;

  int GameIndex() const { return _iMiniGameIndex; }
  // Shows the banner; play begins when it has gone.
  void Ready();
  void StartGame();
  // Play has begun.
  bool IsStarted() const { return _bStarted; }
  // The game's first play has ended on its own scene: the banner, and the first play is never shown again.
  virtual void FirstPlayEnded();

 protected:
  explicit MinigameStartManager(int iMiniGameIndex) : _iMiniGameIndex(iMiniGameIndex) {}

  virtual void InitGame() = 0;
  virtual void PlayGame() = 0;
  virtual Action<> BackAction() = 0;

  // Starts the first play's script unless it was played or there are no records; true if it started.
  bool StartFirstPlay();

  void OnCreated() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroyed() override;

 private:
  Routine IEStartCheck();
  // After set-up and any wait for the server: the first play, or the banner.
  void Begin();

  int _iMiniGameIndex;
  bool _bStarted = false;
};

}  // namespace squeeze
