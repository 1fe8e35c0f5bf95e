#pragma once

#include "content/build.h"

// The Poun temple's patterns, content/tables/poun.txt: figures through the temple paper's grid of lights,
// each with the quest that makes it count and the scene of the success script that it opens.
namespace squeeze::content {

void AddPounTables(Build& build);

// What one run makes, for a content folder: for tests, and for the job.
Products CompilePounTables(const Path& contentFolder);

}  // namespace squeeze::content
