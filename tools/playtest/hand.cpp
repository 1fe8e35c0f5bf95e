#include "playtest/hand.h"

#include <algorithm>

#include "engine/platform/input.h"
#include "engine/scene/time.h"

namespace squeeze::playtest {

void Hand::Wait(float seconds) {
  if (seconds <= 0) return;
  _wait(seconds);
  _played += seconds;
}

void Hand::Pace() {
  if (_lastTouch >= 0) Wait(_lastTouch + kTouchGap - _played);
  _lastTouch = _played;
}

void Hand::Tap(Vec2 point) {
  Pace();
  _touch(static_cast<int>(TouchEvent::Kind::Down), point);
  Wait(kPress);
  _touch(static_cast<int>(TouchEvent::Kind::Up), point);
}

void Hand::Drag(Vec2 from, Vec2 to, float seconds) {
  Pace();
  _touch(static_cast<int>(TouchEvent::Kind::Down), from);
  const int steps = std::max(2, static_cast<int>(seconds * Time::kStepsPerSecond));
  for (int i = 1; i <= steps; ++i) {
    _touch(static_cast<int>(TouchEvent::Kind::Move), Mix(from, to, static_cast<float>(i) / steps));
  }
  _played += static_cast<float>(steps) / Time::kStepsPerSecond;
  _touch(static_cast<int>(TouchEvent::Kind::Up), to);
}

}  // namespace squeeze::playtest
