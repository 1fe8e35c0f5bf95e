#pragma once

#include "content/build.h"

// The Sphinx's tables: its levels, content/tables/sphinx.txt, and its riddles, written anew in each language
// rather than translated, content/riddles/<language>/table_<n>.txt. Each riddle has three answers and the
// number of the right one.
namespace squeeze::content {

void AddSphinxTables(Build& build);

// What one run makes, for a content folder: for tests, and for the job.
Products CompileSphinxTables(const Path& contentFolder);

}  // namespace squeeze::content
