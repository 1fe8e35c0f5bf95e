#pragma once

#include <functional>

#include "engine/base/math.h"

namespace squeeze::playtest {

// A player's finger on the real game, at a human pace: at most three touches a second. Points are in screen
// space, origin in the centre and y up, as widgets report them.
class Hand {
 public:
  static constexpr float kTouchGap = 1.f / 3;
  static constexpr float kPress = .1f;
  // How long a player takes to see what changed and act on it.
  static constexpr float kReaction = .3f;

  Hand(std::function<void(int kind, Vec2 point, int finger)> touch, std::function<void(float seconds)> wait)
      : _touch(std::move(touch)), _wait(std::move(wait)) {}

  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, float seconds = .4f);
  // Two fingers come down together, one on each point, and the second lifts first.
  void TwoFingers(Vec2 first, Vec2 second);
  void Wait(float seconds);
  // Seconds played since the hand was made.
  float Played() const { return _played; }

 private:
  void Pace();

  std::function<void(int, Vec2, int)> _touch;
  std::function<void(float)> _wait;
  float _played = 0;
  float _lastTouch = -1;
};

}  // namespace squeeze::playtest
