#pragma once

#include <functional>

#include "engine/base/math.h"
#include "engine/platform/input.h"
#include "playtest/fumble.h"

namespace squeeze::playtest {

// How a stand's player acts: a finger on the screen, and game time passing.
struct StandHands {
  std::function<void(TouchEvent::Kind, Vec2)> touch;  // screen space, as the widgets measure it
  std::function<void(float)> wait;                    // seconds
};

// Plays the open waffle stand, or its lesson, to its end by touch, as a careful player at a human pace: at
// most three touches a second, each 0.3 s after what it answers. The first `mistakes` waffles go out with a
// topping missing. In its lesson it reads the talk, or skips it, after a wrong touch at each step when a
// fumbler is given. False when no waffle stand is open; throws when the stand does not end within `patience`.
bool ServeWaffle(const StandHands& hands, int mistakes, float patience, const LessonStyle& style = {},
                 Fumbler* fumbler = nullptr);
// A waffle stand is open and its result paper not up yet.
bool WaffleStandPlays();

}  // namespace squeeze::playtest
