#pragma once

#include <cstdint>
#include <string>

#include "app/folders.h"

namespace squeeze {

// What the player or a developer can say on the command line.
struct Options {
  Folders folders;
  // Set by --data-dir, which keeps all the files in one folder.
  bool oneFolder = false;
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

}  // namespace squeeze
