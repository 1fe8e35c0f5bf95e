#pragma once

#include <string>

#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/ui/widget.h"

namespace squeeze {

// A mini-game's pause: time stands still (the time scale at 0), the pause panel shows, and the back key
// resumes. Whenever the game goes away, time runs again.
class MinigamePause : public Component {
 public:
  Ref<Object> _goPanel;
  // Hidden while paused, such as a skip button.
  Ref<Object> _goSkip;

  static bool IsPaused();
  // Pauses, with `resume` as the back key's action; the game's own resume calls Resume.
  void Pause(Action<> resume);
  void Resume();

 private:
  void OnDestroyed() override;
};

// The pause panel over the whole screen, hidden: a veil, a card with "Paused" and a button to play on.
// The pause's `_goPanel` is its object.
Object& BuildPausePanel(ui::Node parent, MinigamePause& pause, Action<> resume);

}  // namespace squeeze
