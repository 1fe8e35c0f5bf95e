#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "playtest/script.h"

// What the player can see of the running game: where a target is on the screen, and what shows.
namespace squeeze::playtest {

// Pixels from the top left of the 720 x 1280 picture, and back to the engine's screen space.
Vec2 FromPixels(Vec2 pixels);
Vec2 ToPixels(Vec2 screen);

// An object's or widget's path names the target: "a/b/c" ends with "c" and "b/c", not with "/c" or "b/".
bool PathEndsWith(std::string_view path, std::string_view name);

// Where a touch on the target lands, in screen space; empty when it does not show.
std::optional<Vec2> Locate(const Target& target);

// Each visible text and touchable widget, one a line: its path, its rectangle in pixels and its text.
std::vector<std::string> DescribeScreen();

}  // namespace squeeze::playtest
