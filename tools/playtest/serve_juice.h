#pragma once

#include "playtest/hand.h"

namespace squeeze::playtest {

// Plays the loaded juice stand by touch for that many seconds, as a careful newcomer does: it starts the
// stand, sorts fruit toward the juice the front customer wants, pours, stops each cup once it is full, serves
// it and throws away what went wrong. Returns the number of cups served.
int ServeJuice(Hand& hand, float seconds);

}  // namespace squeeze::playtest
