#pragma once

#include "content/build.h"
#include "content/source.h"

// The story's scripts: content/scripts/*.txt, written as plays, compiled into the star-separated lines that
// the game's interpreter runs, "Script…/{number}s" in every language. See docs/scripts.md.
namespace squeeze::content {

void AddScripts(Build& build);

// Every script of the folder's scripts/, checked against its tables/, islands/ and locale/.
Products CompileScripts(const Path& contentFolder);

}  // namespace squeeze::content
