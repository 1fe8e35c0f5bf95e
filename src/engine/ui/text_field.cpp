/*
 * Edits one line of text and keeps a label in step with it. Committed text and the editing keys
 * become a code-point string and a new caret in Type and Press; Change stores both, redraws
 * through Show and calls _onChange if the text differs. One reference shared by all fields says
 * which of them has the keyboard, and Focus and Blur move it. Unfinished input waits in
 * _composition, outside the value, until Type commits text or Blur drops it.
 */
#include "engine/ui/text_field.h"

#include <algorithm>

#include "engine/base/text.h"

namespace squeeze::ui {
namespace {

Ref<TextField> focused;

}  // namespace

void TextField::SetValue(std::string value) {
  if (limit > 0 && CountCharacters(value) > limit) value = FirstCharacters(value, limit);
  _caret = static_cast<int>(DecodeUtf8(value).size());
  // The caret has moved to the end even when the text is the same, so the label is redrawn, but
  // _onChange stays silent.
  if (value == _value) return Show();
  _value = std::move(value);
  Show();
  _onChange(_value);
}

bool TextField::HasFocus() const { return focused.Get() == this; }

void TextField::Focus() {
  if (HasFocus()) return;
  // The old field must blur before `focused` moves on: Blur does nothing for a field without
  // focus, and would leave the old caret on its label.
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
    // Each composing text replaces the one before, leaves _value alone and does not call
    // _onChange.
    _composition = text;
    return Show();
  }
  _composition.clear();
  std::u32string characters = DecodeUtf8(_value);
  std::u32string typed = DecodeUtf8(text);
  // Pasted text may hold line ends, which a one-line field has no use for.
  std::erase_if(typed, [](char32_t c) { return c == '\n' || c == '\r'; });
  if (limit > 0) {
    const int room = std::max(limit - static_cast<int>(CharacterStarts(characters).size()) + 1, 0);
    typed = DecodeUtf8(FirstCharacters(EncodeUtf8(typed), room));
  }
  characters.insert(_caret, typed);
  Change(characters, _caret + static_cast<int>(typed.size()));
}

void TextField::Press(Key key) {
  std::u32string characters = DecodeUtf8(_value);
  const int length = static_cast<int>(characters.size());
  // While the input method composes, the keys are its own.
  if (!_composition.empty() && key != Key::Back) return;
  // The caret steps over a whole emoji, flag or syllable, and the erasing keys take one whole.
  const std::vector<size_t> starts = CharacterStarts(characters);
  // Take "a", a flag of two code points and "b": the starts are 0, 1 and 3, the length 4. With the
  // caret at 3, `before` is 1 and `after` is 4, so Backspace erases both halves of the flag. With
  // the caret at 4 no start is found, and `before` is the last one, 3.
  const auto at = std::lower_bound(starts.begin(), starts.end(), size_t(_caret));
  const int before = at == starts.begin() ? 0 : static_cast<int>(*(at - 1));
  const int after = at == starts.end() || at + 1 == starts.end() ? length : static_cast<int>(*(at + 1));
  switch (key) {
    case Key::Backspace:
      if (_caret == 0) return;
      characters.erase(before, _caret - before);
      return Change(characters, before);
    case Key::Delete:
      if (_caret == length) return;
      characters.erase(_caret, after - _caret);
      return Change(characters, _caret);
    case Key::Left:
      return Change(characters, before);
    case Key::Right:
      return Change(characters, after);
    case Key::Home:
      return Change(characters, 0);
    case Key::End:
      return Change(characters, length);
    case Key::Enter:
      // The submit action runs while the field still has the keyboard.
      _onSubmit(_value);
      return Blur();
    case Key::Back:
      return Blur();
  }
}

void TextField::Change(const std::u32string& characters, int caret) {
  _caret = caret;
  std::string value = EncodeUtf8(characters);
  // Left, Right, Home and End pass the text unchanged and end here, redrawn but without _onChange.
  if (value == _value) return Show();
  _value = std::move(value);
  Show();
  _onChange(_value);
}

void TextField::Clicked() { Focus(); }

void TextField::OnDisabled() { Blur(); }

void TextField::OnLateUpdate() {
  Widget::OnLateUpdate();
  // The field may move while it has the keyboard, so the typing area follows it.
  if (HasFocus()) Input::SetTypingArea(ScreenRect());
}

void TextField::Show() {
  if (!label) return;
  const bool hinting = _value.empty() && _composition.empty() && !HasFocus();
  label->SetTint(hinting ? hintColor : textColor);
  if (hinting) return label->SetText(hint);
  const std::u32string characters = DecodeUtf8(_value);
  // The composition goes in at the caret. The `caret` string joins after the brackets are doubled,
  // so its own colour codes still work.
  const std::u32string_view before = std::u32string_view(characters).substr(0, _caret);
  const std::u32string_view after = std::u32string_view(characters).substr(_caret);
  // Text typed or pasted is shown as it is, brackets and all.
  label->SetText(ReplaceAll(EncodeUtf8(before) + _composition, "[", "[[") + (HasFocus() ? caret : "") +
                 ReplaceAll(EncodeUtf8(after), "[", "[["));
}

}  // namespace squeeze::ui
