#pragma once

#include "engine/base/math.h"

namespace squeeze {

class Object;

// The buttons and tags over things of the island: shown, they grow from nothing to their size with an
// overshoot over the interface's tween time, after an optional delay; hidden, they stop growing at once.
struct PopInButton {
  static void Show(Object& button, const Vec3& size, float delay = 0);
  static void Hide(Object& button);
  // A press that the field does not take now: while the avatar plays one of its actions.
  static bool IsPressRefused();
};

}  // namespace squeeze
