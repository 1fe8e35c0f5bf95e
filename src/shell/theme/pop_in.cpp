/*
 * Restarts the growth whenever the object is enabled and moves it on by one fixed step per
 * animation call until it reaches full size.
 */
#include "shell/theme/pop_in.h"

#include "engine/animation/ease.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace squeeze::theme {

void PopIn::OnEnabled() {
  // The rest scale is taken once, because a later enabling may find the object still partly grown.
  if (!_started) {
    _rest = Self().LocalScale();
    _started = true;
  }
  _t = 0;
  Self().SetLocalScale(_rest * from);
}

void PopIn::OnAnimate() {
  if (_t >= 1) return;
  _t = std::min(_t + Time::kStep / std::max(seconds, Time::kStep), 1.f);
  Self().SetLocalScale(_rest * Mix(from, 1.f, Eased(Ease::OutBack, _t)));
}

}  // namespace squeeze::theme
