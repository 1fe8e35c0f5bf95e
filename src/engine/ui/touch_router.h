#pragma once

#include <map>

#include "engine/base/service.h"
#include "engine/platform/input.h"
#include "engine/ui/widget.h"

namespace squeeze::ui {

// Hands each step's touches, wheel turns and typing to the widgets, before the update. A touch goes to the
// top-most touchable widget under it, on screen canvases first and world canvases after; a covered widget
// is not pressed.
class TouchRouter : public Service<TouchRouter> {
 public:
  // The widget that a touch at this screen point would press, or empty.
  static Ref<Widget> WidgetAt(Vec2 screenPoint);
  // A shown widget of the screen lies under the point, touchable or not, or a touchable one in the world:
  // the game's taps on the ground ignore such points. Cards and bubbles floating over the world let a tap
  // through to the ground behind them.
  static bool IsOverWidget(Vec2 screenPoint);
  static bool IsPointerOverWidget() { return IsOverWidget(Input::Pointer()); }

  // Moves of less than this many pixels are still a tap.
  static constexpr float kDragThreshold = 12;

  void Route();

 private:
  struct Finger {
    Ref<Widget> pressed;
    Ref<Widget> dragged;  // the widget that took the drag, perhaps one above the pressed one
    Vec2 start;
    Vec2 last;
    bool dragging = false;
  };

  void Down(const TouchEvent& touch);
  void Move(const TouchEvent& touch);
  void Up(const TouchEvent& touch);
  void Wheel(const WheelEvent& wheel);

  std::map<int, Finger> _fingers;
};

}  // namespace squeeze::ui
