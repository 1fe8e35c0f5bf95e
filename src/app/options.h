#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/files.h"

namespace squeeze {

// What the player or a developer can say on the command line.
struct Options {
  Path dataFolder;
  uint32_t seed = 0;  // 0: a new one each launch
  std::string scene;
  std::string server;  // empty: the one inside the game

  // Exits with the usage for --help and for anything it does not know.
  static Options Parse(int argc, char** argv);
};

// $XDG_DATA_HOME/squeeze-and-sail, or the same under ~/.local/share.
Path DefaultDataFolder();

}  // namespace squeeze
