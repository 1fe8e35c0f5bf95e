#include "engine/ui/text_field.h"

#include "engine/base/text.h"
#include "engine/scene/time.h"

namespace squeeze::ui {
namespace {

Ref<TextField> focused;
constexpr int kCaretBlinkSteps = 32;

}  // namespace

void TextField::SetValue(std::string value) {
  if (limit > 0 && CountCharacters(value) > limit) value = FirstCharacters(value, limit);
  if (value == _value) return;
  _value = std::move(value);
  Show();
  _onChange(_value);
}

bool TextField::HasFocus() const { return focused.Get() == this; }

void TextField::Focus() {
  if (HasFocus()) return;
  if (const Ref<TextField> other = focused) other->Blur();
  focused = this;
  SetTouchable(true);
  Input::SetTypingArea(ScreenRect());
  Show();
}

void TextField::Blur() {
  if (!HasFocus()) return;
  focused = nullptr;
  _composition.clear();
  Input::SetTypingArea({});
  Show();
}

Ref<TextField> TextField::Focused() { return focused; }

void TextField::Type(const std::string& text, bool composing) {
  if (composing) {
    _composition = text;
    return Show();
  }
  _composition.clear();
  // Pasted text may hold line ends, which a one-line field has no use for.
  std::string line = text;
  std::erase_if(line, [](char c) { return c == '\n' || c == '\r'; });
  const std::string before = _value;
  SetValue(_value + line);
  if (_value == before) Show();
}

void TextField::Press(Key key) {
  switch (key) {
    case Key::Backspace: {
      if (!_composition.empty()) return;
      const std::u32string characters = DecodeUtf8(_value);
      if (!characters.empty())
        SetValue(EncodeUtf8(std::u32string_view(characters).substr(0, characters.size() - 1)));
      return;
    }
    case Key::Enter:
      _onSubmit(_value);
      return Blur();
    case Key::Back:
      return Blur();
    default:
      return;
  }
}

void TextField::Clicked() { Focus(); }

void TextField::OnDisabled() { Blur(); }

void TextField::OnLateUpdate() {
  Widget::OnLateUpdate();
  if (!HasFocus()) return;
  Input::SetTypingArea(ScreenRect());
  // The caret blinks on the real clock's steps, so that a paused game still shows where typing goes.
  if ((Time::StepCount() / kCaretBlinkSteps % 2 == 0) != _caretShown) Show();
}

void TextField::Show() {
  if (!label) return;
  const bool hinting = _value.empty() && _composition.empty() && !HasFocus();
  label->SetTint(hinting ? hintColor : textColor);
  _caretShown = HasFocus() && Time::StepCount() / kCaretBlinkSteps % 2 == 0;
  // Text typed or pasted is shown as it is, brackets and all.
  const std::string shown = ReplaceAll(_value + _composition, "[", "[[");
  label->SetText(hinting ? hint : shown + (_caretShown ? "|" : ""));
}

}  // namespace squeeze::ui
