#pragma once

#include <cstdint>

#include "playtest/hand.h"

namespace squeeze::playtest {

// How a fruit derby went.
struct BatResult {
  int pitches = 0;
  int homeRuns = 0;
  int fouls = 0;
  int strikes = 0;
  int wrongTouches = 0;
};

// Plays the fruit derby that is up by touch, to its finish panel: for each pitch it reads the throw and its
// windows and presses the swing button so that the bat meets the ball in the middle of the home-run window,
// give or take 60 ms as a player's thumb would. `mistakes` of the pitches, the first ones, it swings too late
// to touch. `clumsy` adds what a newcomer also touches: the swing button while the monkey still holds the
// ball and again after the swing, the reward panel of a home run, and once the pause and its resume. At a
// human pace: at most three touches a second, each 0.3 s after what it answers. Fails, by throwing, when no
// derby is up or it does not finish.
BatResult Bat(Hand& hand, int mistakes, bool clumsy, uint32_t seed);

}  // namespace squeeze::playtest
