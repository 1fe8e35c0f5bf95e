#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

// How the canvases stack up, shared by drawing, touch routing and inspection.
namespace squeeze::ui {

// A widget, a model or particles on a canvas, with the screen rectangle that clipping panels leave to it.
struct Layered {
  Component* item;
  Canvas* canvas;
  Rect clip;  // in screen space; everything when nothing clips
};

// Everything on live canvases that is active, bottom first: world canvases farthest first, then screen
// canvases by order. Within a canvas, panels go by z, then widgets by depth, then in tree order.
std::vector<Layered> LayeredItems();

// Four corners of a rectangle in screen space, counter-clockwise or clockwise.
struct Quad {
  Vec2 corners[4];
  bool Contains(Vec2 point) const;
  Rect Bounds() const;
};

}  // namespace squeeze::ui
