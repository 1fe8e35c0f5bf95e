#pragma once

#include <string>

namespace squeeze::bench {

// Each mini-game entered from its host's island as a player who has played it before, played for a while and
// left: the worst of the games for each figure, and which game that was.
struct MinigameFigures {
  struct Worst {
    double value = 0;
    std::string game;
  };
  // Mid-play at the lowest graphics level, as a multiple of the floor of the same run.
  Worst frame;
  // From the entry to the game's first frame, and from its finish to the field, less what the frames of the
  // loading screen and the scene loads take whatever the machine.
  Worst in;
  Worst out;
};

// Measured once a run, for all three figures.
const MinigameFigures& MinigamesOnce();

}  // namespace squeeze::bench
