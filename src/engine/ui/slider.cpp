#include "engine/ui/slider.h"

#include "engine/ui/canvas.h"

namespace squeeze::ui {

void Slider::SetValue(float value) {
  value = Clamp01(value);
  if (steps > 0) value = std::round(value * steps) / steps;
  if (value == _value) return Show();
  _value = value;
  Show();
  _onChange(_value);
}

void Slider::Pressed(Vec2 point) {
  Follow(point);
  if (thumb) _onThumbPress();
}

void Slider::Dragged(Vec2 point, Vec2) { Follow(point); }

void Slider::Released() {
  if (thumb) _onThumbRelease();
}

// The ends lie a thumb's half-width inside the rectangle, so that the thumb never leaves it; a finger beyond
// an end gives exactly that end.
void Slider::Follow(Vec2 point) {
  const Rect rect = ScreenRect();
  const float inset = thumb ? std::min(thumb->Size().x / 2, rect.Size().x / 2 - 1) : 0;
  const float left = rect.min.x + inset;
  const float right = rect.max.x - inset;
  const bool mirrored = Self().Matrix()[0].x < 0;
  float value = point.x <= left ? 0 : point.x >= right ? 1 : (point.x - left) / (right - left);
  if (mirrored) value = 1 - value;
  SetValue(value);
}

void Slider::Show() {
  const Rect rect = LocalRect();
  if (thumb) {
    const float inset = std::min(thumb->Size().x / 2, rect.Size().x / 2);
    const float x = Mix(rect.min.x + inset, rect.max.x - inset, _value);
    Object& object = thumb->Self();
    object.SetLocalPosition({x, rect.Centre().y, object.LocalPosition().z});
  }
  if (fill) fill->SetFillAmount(_value);
}

}  // namespace squeeze::ui
