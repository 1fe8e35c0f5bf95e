#pragma once

#include <functional>

#include "engine/base/math.h"
#include "playtest/pace.h"

namespace squeeze::playtest {

// A player's finger on the real game, at a human pace: at most three touches a second. Points are in screen
// space, origin in the centre and y up, as widgets report them.
class Hand {
 public:
  static constexpr float kTouchGap = 1.f / 3;
  static constexpr float kPress = .1f;

  // `skill`, when given, is the player's, and what they learn at the stands stays there after the hand;
  // without it the hand plays as a practised seller.
  Hand(std::function<void(int kind, Vec2 point, int finger)> touch, std::function<void(float seconds)> wait,
       StandSkill* skill = nullptr)
      : _touch(std::move(touch)), _wait(std::move(wait)), _skill(skill ? skill : &_practised) {}
  Hand(const Hand&) = delete;
  Hand& operator=(const Hand&) = delete;

  // How the player behind the finger plays a stand.
  StandSkill& Skill() { return *_skill; }
  // The time to see what changed and act on it.
  void React() { Wait(_skill->reaction); }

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
  StandSkill _practised;
  StandSkill* _skill;
  float _played = 0;
  float _lastTouch = -1;
};

}  // namespace squeeze::playtest
