/*
 * Turns taps, drags and two-finger presses into down, move and up events, each gesture first
 * waiting out the gap since the last on a running count of seconds.
 */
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
  // Negative until the first touch, which goes at once. A tap from 2.0 to 2.1 leaves about 0.23 to
  // wait; Wait ignores a negative rest.
  if (_lastTouch >= 0) Wait(_lastTouch + kTouchGap - _played);
  _lastTouch = _played;
}

void Hand::Tap(Vec2 point) {
  Pace();
  _touch(static_cast<int>(TouchEvent::Kind::Down), point, 0);
  Wait(kPress);
  _touch(static_cast<int>(TouchEvent::Kind::Up), point, 0);
}

void Hand::Drag(Vec2 from, Vec2 to, float seconds) {
  Pace();
  _touch(static_cast<int>(TouchEvent::Kind::Down), from, 0);
  const int steps = std::max(2, static_cast<int>(seconds * Time::kStepsPerSecond));
  for (int i = 1; i <= steps; ++i) {
    _touch(static_cast<int>(TouchEvent::Kind::Move), Mix(from, to, static_cast<float>(i) / steps), 0);
  }
  // The moves bypass Wait, so their time is counted here, or the next Pace would wait too long.
  _played += static_cast<float>(steps) / Time::kStepsPerSecond;
  _touch(static_cast<int>(TouchEvent::Kind::Up), to, 0);
}

void Hand::TwoFingers(Vec2 first, Vec2 second) {
  Pace();
  _touch(static_cast<int>(TouchEvent::Kind::Down), first, 0);
  _touch(static_cast<int>(TouchEvent::Kind::Down), second, 1);
  Wait(kPress);
  _touch(static_cast<int>(TouchEvent::Kind::Up), second, 1);
  _touch(static_cast<int>(TouchEvent::Kind::Up), first, 0);
}

}  // namespace squeeze::playtest
