#include "engine/ui/text_field.h"

#include "engine/base/text.h"

namespace squeeze::ui {
namespace {

Ref<TextField> focused;

}  // namespace

void TextField::SetValue(std::string value) {
  if (limit > 0 && CountCharacters(value) > limit) value = FirstCharacters(value, limit);
  _caret = CountCharacters(value);
  if (value == _value) return Show();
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
  std::u32string characters = DecodeUtf8(_value);
  std::u32string typed = DecodeUtf8(text);
  // Pasted text may hold line ends, which a one-line field has no use for.
  std::erase_if(typed, [](char32_t c) { return c == '\n' || c == '\r'; });
  if (limit > 0)
    typed.resize(std::min<size_t>(typed.size(), std::max<int>(limit - int(characters.size()), 0)));
  characters.insert(_caret, typed);
  Change(characters, _caret + static_cast<int>(typed.size()));
}

void TextField::Press(Key key) {
  std::u32string characters = DecodeUtf8(_value);
  const int length = static_cast<int>(characters.size());
  // While the input method composes, the keys are its own.
  if (!_composition.empty() && key != Key::Back) return;
  switch (key) {
    case Key::Backspace:
      if (_caret == 0) return;
      characters.erase(_caret - 1, 1);
      return Change(characters, _caret - 1);
    case Key::Delete:
      if (_caret == length) return;
      characters.erase(_caret, 1);
      return Change(characters, _caret);
    case Key::Left:
      return Change(characters, std::max(_caret - 1, 0));
    case Key::Right:
      return Change(characters, std::min(_caret + 1, length));
    case Key::Home:
      return Change(characters, 0);
    case Key::End:
      return Change(characters, length);
    case Key::Enter:
      _onSubmit(_value);
      return Blur();
    case Key::Back:
      return Blur();
  }
}

void TextField::Change(const std::u32string& characters, int caret) {
  _caret = caret;
  std::string value = EncodeUtf8(characters);
  if (value == _value) return Show();
  _value = std::move(value);
  Show();
  _onChange(_value);
}

void TextField::Clicked() { Focus(); }

void TextField::OnDisabled() { Blur(); }

void TextField::OnLateUpdate() {
  Widget::OnLateUpdate();
  if (HasFocus()) Input::SetTypingArea(ScreenRect());
}

void TextField::Show() {
  if (!label) return;
  const bool hinting = _value.empty() && _composition.empty() && !HasFocus();
  label->SetTint(hinting ? hintColor : textColor);
  if (hinting) return label->SetText(hint);
  const std::u32string characters = DecodeUtf8(_value);
  const std::u32string_view before = std::u32string_view(characters).substr(0, _caret);
  const std::u32string_view after = std::u32string_view(characters).substr(_caret);
  // Text typed or pasted is shown as it is, brackets and all.
  label->SetText(ReplaceAll(EncodeUtf8(before) + _composition, "[", "[[") + (HasFocus() ? caret : "") +
                 ReplaceAll(EncodeUtf8(after), "[", "[["));
}

}  // namespace squeeze::ui
