#pragma once

#include <cstdint>
#include <memory>

#include "engine/platform/files.h"

namespace squeeze {

struct EngineOptions {
  // Saves. The player's settings go to the config folder, and what the game notes for itself (logs, events,
  // reminders) to the state folder; either left empty is the data folder.
  Path dataFolder;
  Path configFolder;
  Path stateFolder;
  // The profiles' saved games, which outlive the data folder; empty is "profiles" inside it.
  Path cloudFolder;
  Path resourceFolder = ResourceFolder();
  uint32_t seed = 1;
  // A live run has the real clocks and the sound device. Any other is silent, and its clocks follow its
  // steps.
  bool live = false;
};

// Everything but drawing: it needs no window and no GL. One exists at a time.
class Engine {
 public:
  explicit Engine(const EngineOptions& options);
  ~Engine();

  // One sixtieth of a second.
  void Step();

 private:
  struct Services;
  std::unique_ptr<Services> _services;
};

}  // namespace squeeze
