#pragma once

#include "playtest/fumble.h"
#include "playtest/hand.h"

namespace squeeze::playtest {

// Plays the loaded juice stand by touch for that many seconds, as a careful newcomer does: it starts the
// stand, sorts fruit toward the juice the front customer wants, pours, stops each cup once it is full, serves
// it and throws away what went wrong. In a lesson it reads the talk, or skips it, and touches where the
// teacher points, after a wrong touch at each step when a fumbler is given. Returns the number of cups
// served.
int ServeJuice(Hand& hand, float seconds, const LessonStyle& style = {}, Fumbler* fumbler = nullptr);

// A juice stand is open and its result paper not up yet.
bool JuiceStandPlays();

}  // namespace squeeze::playtest
