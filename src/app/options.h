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
  // The game server's base address, ending in "/"; "" runs one inside the game.
  std::string server;

  // Exits with the usage for --help and for anything it does not know.
  static Options Parse(int argc, char** argv);
};

// The game server's base address, ending in "/": the one given with --server, or the one the game runs
// inside itself, on loopback. Set once at start-up, before the first scene.
const std::string& GameServerAddress();
void SetGameServerAddress(std::string address);

// $XDG_DATA_HOME/squeeze-and-sail, or the same under ~/.local/share.
Path DefaultDataFolder();

}  // namespace squeeze
