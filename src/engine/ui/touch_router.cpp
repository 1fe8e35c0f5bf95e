/*
 * Turns input events into calls on widgets. Down finds the widget under a finger and remembers it
 * in _fingers, Move may turn the press into a drag, and Up ends both and decides whether it was a
 * click. Move and Up ignore a finger that has no entry from Down. Wheel turns need no such memory,
 * and text and keys go to the focused TextField.
 */
#include "engine/ui/touch_router.h"

#include "engine/base/fault.h"
#include "engine/ui/layering.h"
#include "engine/ui/text_field.h"

namespace squeeze::ui {
namespace {

// The widget, or the nearest above it on the same canvas, that wants what `wants` asks.
Ref<Widget> Taker(Ref<Widget> widget, bool (*wants)(const Widget&)) {
  // The climb ends at the first object with a Canvas, after that object's own widgets have been
  // asked. An empty widget gives an empty result.
  for (Ref<Object> object = widget ? Ref<Object>(widget->Self()) : nullptr; object;
       object = object->Parent()) {
    for (const Ref<Widget>& candidate : object->FindAll<Widget>()) {
      if (candidate->IsLive() && candidate->IsTouchable() && wants(*candidate)) return candidate;
    }
    if (object->Find<Canvas>()) break;
  }
  return {};
}

}  // namespace

Ref<Widget> TouchRouter::WidgetAt(Vec2 screenPoint) {
  const std::vector<Layered> items = LayeredItems();
  // The top-most items are at the back, so reading from there makes the first match the one that
  // covers the others.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    auto* widget = dynamic_cast<Widget*>(item->item);
    if (widget && widget->IsTouchable() && widget->IsShown() && widget->ContainsPoint(screenPoint))
      return widget;
  }
  return {};
}

bool TouchRouter::IsOverWidget(Vec2 screenPoint) {
  for (const Layered& item : LayeredItems()) {
    auto* widget = dynamic_cast<Widget*>(item.item);
    if (!widget || !widget->IsShown() || !widget->ContainsPoint(screenPoint)) continue;
    // A see-through widget counts only if it is touchable. Of the rest, the canvas test below
    // accepts those on a screen canvas or on none, but in the world only touchable ones.
    if (widget->IsSeeThrough() && !widget->IsTouchable()) continue;
    const Ref<Canvas> canvas = widget->GetCanvas();
    if (!canvas || !canvas->IsInWorld() || widget->IsTouchable()) return true;
  }
  return false;
}

void TouchRouter::Route() {
  for (const InputEvent& event : Input::Events()) {
    // Each event has its own Guarded call, and `return` leaves only that. The focused field is
    // looked up per event, so text that follows a tap on a field in the same list already reaches
    // it.
    Guarded([&] {
      if (const auto* touch = std::get_if<TouchEvent>(&event)) {
        switch (touch->kind) {
          case TouchEvent::Kind::Down:
            return Down(*touch);
          case TouchEvent::Kind::Move:
            return Move(*touch);
          case TouchEvent::Kind::Up:
            return Up(*touch);
        }
      } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
        Wheel(*wheel);
      } else if (const auto* text = std::get_if<TextEvent>(&event)) {
        if (const Ref<TextField> field = TextField::Focused()) field->Type(text->text, text->composing);
      } else if (const auto* key = std::get_if<Key>(&event)) {
        if (const Ref<TextField> field = TextField::Focused()) field->Press(*key);
      }
    });
  }
}

void TouchRouter::Down(const TouchEvent& touch) {
  const Ref<Widget> widget = WidgetAt(touch.point);
  // The entry is made even where no widget was hit; Move and Up then find it but have nothing to
  // call.
  _fingers[touch.finger] = {widget, {}, touch.point, touch.point};
  // A tap anywhere else puts the keyboard away.
  if (const Ref<TextField> field = TextField::Focused(); field && field.Get() != widget.Get()) field->Blur();
  if (!widget) return;
  widget->_pressed = true;
  widget->Pressed(touch.point);
  widget->_onPress();
}

void TouchRouter::Move(const TouchEvent& touch) {
  const auto found = _fingers.find(touch.finger);
  if (found == _fingers.end()) return;
  Finger& finger = found->second;
  const Vec2 delta = touch.point - finger.last;
  finger.last = touch.point;
  if (!finger.dragging) {
    // From a start at x = 100, a move to 105 is too short but has already updated `last`. A move
    // to 113 is 13 from the start, so the drag begins, with a first delta of 8.
    if (glm::distance(touch.point, finger.start) < kDragThreshold) return;
    finger.dragging = true;
    // The taker is chosen once and keeps the drag until Up, even when the finger leaves it. If
    // there is none, the press can still end as a click.
    finger.dragged = Taker(finger.pressed, [](const Widget& widget) { return widget.TakesDrags(); });
  }
  if (const Ref<Widget> dragged = finger.dragged) {
    dragged->Dragged(touch.point, delta);
    dragged->_onDrag(delta);
  }
}

void TouchRouter::Up(const TouchEvent& touch) {
  const auto found = _fingers.find(touch.finger);
  if (found == _fingers.end()) return;
  const Finger finger = found->second;
  // The finger was copied first, because erasing ends the entry; it is gone before the handlers
  // below run.
  _fingers.erase(found);

  if (const Ref<Widget> dragged = finger.dragged) {
    dragged->DragEnded();
    dragged->_onDragEnd();
  }
  const Ref<Widget> pressed = finger.pressed;
  if (!pressed) return;
  pressed->_pressed = false;
  pressed->Released();
  pressed->_onRelease();
  // A drag that another widget took, such as the list the button lies in, is no click.
  const bool draggedAway = finger.dragged && finger.dragged != pressed;
  // Asked after the release handlers, so a widget they hid gets no click, nor does one the finger
  // has left. A widget that took its own drag can still be clicked.
  if (pressed && !draggedAway && pressed->IsShown() && pressed->ContainsPoint(touch.point)) {
    pressed->Clicked();
    pressed->_onClick();
  }
}

void TouchRouter::Wheel(const WheelEvent& wheel) {
  // The search starts at the top-most touchable widget, which leaves the wheel to one above it if
  // it does not take it.
  const Ref<Widget> taker =
      Taker(WidgetAt(wheel.point), [](const Widget& widget) { return widget.TakesWheel(); });
  if (taker) taker->Wheeled(wheel.turn);
}

}  // namespace squeeze::ui
