#pragma once

#include "content/commands.h"
#include "engine/engine.h"
#include "engine/render/image.h"

// Pictures of compiled content, drawn offscreen at the game's size.
namespace squeeze::content {

// Models or characters in a row, seen from the field camera's angle.
Image DrawModels(const DrawRequest& request, Engine& engine);
// An island as the field camera frames it at the start, on the player's spot, with a character at each spot
// that is named after one.
Image DrawIsland(const DrawRequest& request, Engine& engine);

}  // namespace squeeze::content
