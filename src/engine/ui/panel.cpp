/*
 * Works out the clipping window by shifting both corners alike, which keeps its size.
 */
#include "engine/ui/panel.h"

namespace squeeze::ui {

Rect Panel::ClipRect() const {
  if (!_clipping) return kUnclipped;
  const Rect shown = ScreenRect();
  return {shown.min + _clipOffset, shown.max + _clipOffset};
}

}  // namespace squeeze::ui
