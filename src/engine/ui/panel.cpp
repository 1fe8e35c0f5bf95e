#include "engine/ui/panel.h"

namespace squeeze::ui {

Rect Panel::ClipRect() const {
  if (!_clipping) return Rect::Around({}, Vec2(1e9f));
  const Rect shown = ScreenRect();
  return {shown.min + _clipOffset, shown.max + _clipOffset};
}

}  // namespace squeeze::ui
