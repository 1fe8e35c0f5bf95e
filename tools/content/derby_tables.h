#pragma once

#include "content/build.h"

// The fruit derby's four tables, content/tables/derby.txt: the swing windows of the six throws, the pitches
// of each level, the rewards of a home run, and those of the quests under way. The compiler refuses windows
// out of order or left open past the pitch, levels that cannot pitch what they count, and rewards of items or
// quests that do not exist.
namespace squeeze::content {

void AddDerbyTables(Build& build);

// What one run makes, for a content folder: for tests, and for the job.
Products CompileDerbyTables(const Path& contentFolder);

}  // namespace squeeze::content
