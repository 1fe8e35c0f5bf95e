/*
 * Turns a queue of pushed events into a picture of the input that holds for one step. BeginStep
 * takes events from the queue until one would hide an earlier one from the polling game; that one
 * and all behind it wait for the next step. Apply keeps the list of touches and the pointer.
 */
#include "engine/platform/input.h"

namespace squeeze {

void Input::BeginStep() {
  _events.clear();
  _wasHeld = IsHeld();
  _wheel = 0;
  _back = false;

  for (; !_queue.empty(); _queue.pop_front()) {
    const InputEvent& event = _queue.front();
    if (const auto* touch = std::get_if<TouchEvent>(&event)) {
      if (MustWaitForNextStep(*touch)) break;
      if (!Apply(*touch)) continue;
    } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
      _wheel += wheel->turn;
    } else if (const auto* key = std::get_if<Key>(&event)) {
      _back |= *key == Key::Back;
    }
    _events.push_back(event);
  }
}

// Whoever polls must see every press, every release, and the last place of a drag however quick it was.
bool Input::MustWaitForNextStep(const TouchEvent& event) const {
  using Kind = TouchEvent::Kind;
  return std::ranges::any_of(_events, [&](const InputEvent& taken) {
    const auto* earlier = std::get_if<TouchEvent>(&taken);
    if (!earlier) return false;
    // A press waits after any finger's release. A tap queued whole, Down then Up, is spread over
    // two steps: pressed in one, released in the next.
    if (event.kind == Kind::Down) return earlier->kind == Kind::Up;
    if (earlier->finger != event.finger) return false;
    return event.kind == Kind::Up || earlier->kind == Kind::Down;
  });
}

bool Input::Apply(const TouchEvent& event) {
  const auto touch = std::ranges::find(_touches, event.finger, &Touch::finger);
  const bool isDown = touch != _touches.end();
  if (isDown == (event.kind == TouchEvent::Kind::Down)) return false;

  // Also true for the first press, when begin and end are equal; after the last release the
  // pointer stays here.
  if (touch == _touches.begin()) _pointer = event.point;
  switch (event.kind) {
    case TouchEvent::Kind::Down:
      _touches.push_back({event.finger, event.point});
      break;
    case TouchEvent::Kind::Move:
      touch->point = event.point;
      break;
    case TouchEvent::Kind::Up:
      _touches.erase(touch);
      break;
  }
  if (IsHeld()) _pointer = _touches[0].point;
  return true;
}

float Input::FingerSpread() {
  const List<Touch>& touches = Touches();
  return touches.Count() < 2 ? 0 : glm::distance(touches[0].point, touches[1].point);
}

}  // namespace squeeze
