#pragma once

#include <string>

#include "engine/platform/input.h"
#include "engine/ui/label.h"

namespace squeeze::ui {

// One line of typed text: a name, a code. A tap gives it the keyboard; typing goes in at the caret, which the
// arrows, Home and End move; Enter submits. The label below it shows the text, or the hint while it is empty.
class TextField : public Widget {
 public:
  TextField() { SetTouchable(true); }

  // The label that shows the text. The theme makes it.
  Ref<Label> label;
  std::string hint;
  // The label takes these as the text or the hint shows.
  Color textColor = kBlack;
  Color hintColor = kBlack.WithAlpha(0.5f);
  // What stands at the caret while the field has the keyboard; a theme may colour it with the label's codes,
  // so that it never reads as a letter of the text.
  std::string caret = "|";
  // In characters; 0 is no limit. Longer text, typed, pasted or set, is cut.
  int limit = 0;

  const std::string& Value() const { return _value; }
  // Tells the change action too, as typing does. The caret goes to the end.
  void SetValue(std::string value);
  int Caret() const { return _caret; }
  // The input method's unfinished text, shown after the value but not part of it.
  const std::string& Composition() const { return _composition; }

  bool HasFocus() const;
  void Focus();
  void Blur();
  // The field that has the keyboard, if any.
  static Ref<TextField> Focused();

  template <class... Binding>
  TextField& OnChange(Binding&&... binding) {
    _onChange = Action<const std::string&>(std::forward<Binding>(binding)...);
    return *this;
  }
  template <class... Binding>
  TextField& OnSubmit(Binding&&... binding) {
    _onSubmit = Action<const std::string&>(std::forward<Binding>(binding)...);
    return *this;
  }

  // The keyboard's input, which the router hands to the focused field.
  void Type(const std::string& text, bool composing);
  void Press(Key key);

 private:
  void Clicked() override;
  void OnStart() override { Show(); }
  void OnDisabled() override;
  void OnLateUpdate() override;

  void Change(const std::u32string& characters, int caret);
  void Show();

  std::string _value;
  std::string _composition;
  int _caret = 0;  // in code points from the start, always where a whole character begins
  Action<const std::string&> _onChange;
  Action<const std::string&> _onSubmit;
};

}  // namespace squeeze::ui
