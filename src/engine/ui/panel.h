#pragma once

#include "engine/ui/widget.h"

namespace squeeze::ui {

// The clipping of what no panel clips.
inline const Rect kUnclipped = Rect::Around({}, Vec2(1e9f));

// A group of widgets that draws as one layer. Panels are ordered by their local z: the nearer (smaller z)
// draws over the farther, and takes touches first. A clipping panel shows, and lets touch, only what lies
// inside its rectangle, moved by the offset.
class Panel : public Widget {
 public:
  bool IsClipping() const { return _clipping; }
  void SetClipping(bool clipping) { _clipping = clipping; }
  // Moves the clipping window over the content, in the panel's space: a scroll view slides it.
  Vec2 ClipOffset() const { return _clipOffset; }
  void SetClipOffset(Vec2 offset) { _clipOffset = offset; }
  // The window in screen space, or everything when the panel does not clip.
  Rect ClipRect() const;

 private:
  bool _clipping = false;
  Vec2 _clipOffset;
};

}  // namespace squeeze::ui
