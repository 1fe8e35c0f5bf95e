#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace squeeze::ui {

// Squashes the object a little while the widget on it is pressed, and lets it spring back: everything that
// can be pressed answers with motion. It squashes from the scale that the object has when it starts.
class PressScale : public Component {
 public:
  Vec3 pressed{0.92f, 0.88f, 1};
  float seconds = 0.08f;  // to squash, and about twice that to spring back

 private:
  void OnStart() override;
  void OnAnimate() override;

  Vec3 _rest{1};
  float _t = 0;
};

}  // namespace squeeze::ui
