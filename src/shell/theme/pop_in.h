#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace squeeze::theme {

// Grows its object from a little smaller to its own size, with a small overshoot, every time it is shown:
// cards and popups. It keeps to the steps and not to the time scale, so a paused game's popups open too.
class PopIn : public Component {
 public:
  float seconds = 0.28f;
  float from = 0.85f;

 private:
  void OnEnabled() override;
  void OnAnimate() override;

  Vec3 _rest{1};
  float _t = 1;
  bool _started = false;
};

}  // namespace squeeze::theme
