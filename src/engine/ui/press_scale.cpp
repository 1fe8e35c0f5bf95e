#include "engine/ui/press_scale.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/widget.h"

namespace squeeze::ui {

void PressScale::OnStart() { _rest = Self().LocalScale(); }

void PressScale::OnAnimate() {
  const Ref<Widget> widget = Self().Find<Widget>();
  const bool isPressed = widget && widget->IsPressed();
  // Springing back takes longer than squashing, like a soft toy.
  // In steps, not scaled time: a paused game's buttons answer too.
  const float rate = Time::kStep / std::max(seconds, 1e-3f);
  // At rest it leaves the scale alone, for tweens and clips to use.
  if (!isPressed && _t == 0) return;
  // The size it springs back to is the one it had as the press began: a button that grew in since it
  // started keeps its full size.
  if (_t == 0) _rest = Self().LocalScale();
  _t = isPressed ? std::min(_t + rate, 1.f) : std::max(_t - rate * .5f, 0.f);
  const float eased = isPressed ? _t * (2 - _t) : _t * _t;
  Self().SetLocalScale(Mix(_rest, _rest * pressed, eased));
}

}  // namespace squeeze::ui
