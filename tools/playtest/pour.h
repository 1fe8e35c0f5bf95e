#pragma once

#include <cstdint>
#include <functional>

#include "playtest/hand.h"

namespace squeeze::playtest {

// How a round of the juice contest went.
struct PourResult {
  int score = 0;
  int rival = 0;
  int bad = 0;
  int clumsyTouches = 0;
};

// Plays the open contest round by touch to its end: for each cup on the belt, the levers of its sticker's
// colour, each pulled while the cup is under that spout, aimed a little off as a person's thumb is. At a
// human pace: at most three touches a second, none sooner than 0.3 s after the cup came into view. Makes
// `mistakes` cups wrong on purpose, one extra colour each. `clumsy` first touches what a newcomer does: the
// pause and its resume, turbo off and on, the back key twice, and a lever with no cup under it. Reads the
// game and never changes it; fails, by throwing, when no round is being played.
PourResult Pour(Hand& hand, const std::function<void()>& back, int mistakes, bool clumsy, uint32_t seed);

}  // namespace squeeze::playtest
