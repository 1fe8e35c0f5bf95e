#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/widget.h"

namespace squeeze {

// The ready banner of a mini-game: it sweeps in, says "Ready... Go!", and hides itself at its clip's end,
// which lets play begin.
class MinigameStart : public Component {
 public:
  // Called by the clip's last frame.
  void Hide();

 private:
  void OnEnabled() override;
};

// The banner, hidden, in a screen of a mini-game. Its object is the start manager's `_goStart`.
Object& BuildStartBanner(ui::Node parent);

}  // namespace squeeze
