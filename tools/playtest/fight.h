#pragma once

#include "playtest/hand.h"

namespace squeeze::playtest {

// How a fight at sea went.
struct FightResult {
  int sunk = 0;
  int shots = 0;
  int hits = 0;
  int goldGained = 0;  // gold now less gold before: the bounties less the shots
  bool wrecked = false;
  bool talk = false;  // an event's talk came up and ended the fight
};

// Fights the pirates at sea by touch for that many seconds, until the ship is wrecked, or once `enough`
// pirates have sunk when that is above 0, or until an event's talk comes up: it taps the water
// beside the nearest pirate so that the ship circles it with the pirate abeam, and fires both broadsides
// when the gauge is full and the pirate within reach. At a human pace: at most three touches a second, each
// 0.3 s after what it answers. Fails, by throwing, when the player is not at sea.
FightResult Fight(Hand& hand, float seconds, int enough = 0);

}  // namespace squeeze::playtest
