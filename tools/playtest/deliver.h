#pragma once

#include "playtest/hand.h"

namespace squeeze::playtest {

// How a delivery run went.
struct DeliverResult {
  int cool = 0;
  int bestChain = 0;
  int gold = 0;
  int level = 0;     // the level it was played at
  int sent = 0;      // trucks sent
  int mistakes = 0;  // wrong trucks sent on purpose
  int fumbles = 0;   // clumsy touches made
};

// Plays the delivery run by touch from its start (waiting for the banner to go) until the finish panel shows:
// it reads the orders, swings each gate open just before the truck meant for that house reaches it and shut
// once it has turned in, and sends the truck each order asks for. `mistakes` of the trucks go to the wrong
// kind of order; `clumsy` also touches wrong things first (an empty lawn, a house that ordered nothing, a
// button still reloading, the pause and back). At a human pace: at most three touches a second, each 0.3 s
// after what it answers. Fails, by throwing, when no delivery run is up.
DeliverResult Deliver(Hand& hand, int mistakes, bool clumsy);

}  // namespace squeeze::playtest
