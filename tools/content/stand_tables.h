#pragma once

#include "content/build.h"

// The stands' own tables, content/tables/stand.txt: the difficulty of each stand by popularity, the orders
// its customers bring (drawn once, here, from weights and a seed, so that every game cycles through the same
// list), and the items that customers hand over. The drops' names and texts are the items' own, in every
// language.
namespace squeeze::content {

void AddStandTables(Build& build);

// What one run makes, for a content folder: for tests, and for the job.
Products CompileStandTables(const Path& contentFolder);

}  // namespace squeeze::content
