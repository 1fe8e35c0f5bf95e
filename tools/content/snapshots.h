#pragma once

#include "content/build.h"

namespace squeeze::content {

// content/snapshots/save0_<index>.json, games saved in real play, into "Save/save0_<index>" unchanged, for
// the developer's start menu. Each must be a saved game: a JSON object with its nine islands.
void AddSnapshots(Build& build);

}  // namespace squeeze::content
