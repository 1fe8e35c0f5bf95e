#pragma once

#include <vector>

#include "engine/platform/files.h"

namespace squeeze {

// Where the game keeps its files on the desktop, after the XDG base directories: saves in the data folder,
// the player's settings in the config folder, and logs, events waiting to be sent and reminders in the state
// folder. Each is squeeze-and-sail under the folder that its variable names, or under its usual place in the
// home folder.
struct Folders {
  Path data;
  Path config;
  Path state;
  // The profiles' saved games: beside the data folder, not in it, so that they outlive a reinstall.
  Path cloud;

  static Folders Default();
  // All three the one folder, as --data-dir asks.
  static Folders All(const Path& folder) { return {folder, folder, folder, folder / "profiles"}; }
};

// Before the config and state folders, an install kept every file in the data folder. Moves those files
// where they now belong, once: one that cannot move, or whose new place is taken, stays where it was. Returns
// the files that moved, at their new places.
std::vector<Path> MoveOldInstall(const Folders& folders);

}  // namespace squeeze
