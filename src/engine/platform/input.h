#pragma once

#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/base/service.h"

namespace squeeze {

// The picture is always this large, whatever the window is.
inline constexpr int kScreenWidth = 720;
inline constexpr int kScreenHeight = 1280;
inline const Vec2 kScreenSize{kScreenWidth, kScreenHeight};

// A finger, or the mouse while its button is down. Points are in screen space: origin in the centre, y up.
struct TouchEvent {
  enum class Kind { Down, Move, Up };
  Kind kind;
  int finger;
  Vec2 point;
};

// In notches, positive away from the player.
struct WheelEvent {
  float turn;
  Vec2 point;
};

// The keys that mean something. Back comes on release, the others on press.
enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End };

// Typed or pasted text; while `composing`, the input method's unfinished text, which replaces the last such.
struct TextEvent {
  std::string text;
  bool composing = false;
};

using InputEvent = std::variant<TouchEvent, WheelEvent, Key, TextEvent>;

// What the player does. The window or a test pushes events; each step takes them in, and the game polls.
class Input : public Service<Input> {
 public:
  struct Touch {
    int finger;
    Vec2 point;
  };

  static void Push(InputEvent event) { Get()._queue.push_back(std::move(event)); }

  // In the order in which they began. A press and release within one step shows as held for one step.
  static const List<Touch>& Touches() { return Get()._touches; }
  static int TouchCount() { return Touches().Count(); }
  // How far apart the first two fingers are, in pixels; 0 with fewer than two.
  static float FingerSpread();
  // The primary button: the mouse's, or any finger.
  static bool IsHeld() { return !Touches().empty(); }
  static bool WasPressed() { return IsHeld() && !Get()._wasHeld; }
  static bool WasReleased() { return !IsHeld() && Get()._wasHeld; }
  // Where the first touch is, or last was.
  static Vec2 Pointer() { return Get()._pointer; }
  static float Wheel() { return Get()._wheel; }
  static bool WasBackReleased() { return Get()._back; }
  // This step's events in order, for the widgets.
  static const std::vector<InputEvent>& Events() { return Get()._events; }

  // A text field says where it is while it has the keyboard, so that the window can open the input method.
  static void SetTypingArea(std::optional<Rect> area) { Get()._typingArea = area; }
  static std::optional<Rect> TypingArea() { return Get()._typingArea; }

  void BeginStep();

 private:
  bool MustWaitForNextStep(const TouchEvent& event) const;
  // False for an event that makes no sense, such as the release of a finger that is not down.
  bool Apply(const TouchEvent& event);

  std::deque<InputEvent> _queue;
  std::vector<InputEvent> _events;
  List<Touch> _touches;
  Vec2 _pointer;
  float _wheel = 0;
  bool _wasHeld = false;
  bool _back = false;
  std::optional<Rect> _typingArea;
};

}  // namespace squeeze
