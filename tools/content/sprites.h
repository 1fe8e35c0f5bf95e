#pragma once

#include "content/build.h"
#include "content/commands.h"
#include "engine/render/image.h"

namespace squeeze::content {

// Bakes content/sprites/: every folder becomes a page of the atlas, at the pictures' natural size and at
// SpriteCatalog::kSharpScale times it, with one catalog for all. Each folder may have a sprites.txt:
//
//   slice panel 40 40 40 48       # nine-slice borders of panel.svg: left top right bottom, in its pixels
//   emoji strawberry 🍓 size=64    # a picture drawn from the emoji font, this many pixels high
void AddSpriteJobs(Build& build);

// content/desktop/squeeze-and-sail.svg, the desktop's picture of the game, into "Icons/hicolor/...", a PNG at
// each of the sizes that a desktop asks for.
void AddIconJob(Build& build);

// A contact sheet of the folders' sprites, each on a cell with its name.
Image DrawSprites(const DrawRequest& request);

}  // namespace squeeze::content
