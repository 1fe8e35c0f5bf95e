#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

// What a test or the playtest runner can ask of the interface, as the player would see it.
namespace squeeze::ui {

struct ShownWidget {
  std::string path;  // Object::Path() of its object
  Rect rect;         // in screen space: origin in the centre, y up
  bool touchable;    // and so pressable, were it not covered
  std::string text;  // a label's shown text, without colour codes; empty for other widgets
};

// Every shown widget, on screen and world canvases, in drawing order.
std::vector<ShownWidget> ShownWidgets();
// The path of the widget that a tap at this screen point would press, or "" when it would press none.
std::string PathAt(Vec2 screenPoint);

}  // namespace squeeze::ui
