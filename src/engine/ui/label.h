#pragma once

#include <string>

#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace squeeze::ui {

// Text in the widget's rectangle. "[ff6f9c]Strawberry[-] juice" colours a part: each colour code pushes onto
// a stack and "[-]" pops it, so an unbalanced text still shows; "[[" shows one bracket. Text that will not
// fit is a fault, unless the label may shrink it.
class Label : public Widget {
 public:
  Label() = default;
  explicit Label(std::string text) : _text(std::move(text)) {}

  // As written, with colour codes.
  const std::string& Text() const { return _text; }
  void SetText(std::string text);
  // As shown: without colour codes.
  std::string ShownText() const;
  // In characters, not bytes, of the shown text.
  int Length() const;

  // ---- Style. The theme sets these; screens should not need to.
  TextStyle& Style() { return Changed(), _style; }
  const TextStyle& Style() const { return _style; }

  // The text laid out in the rectangle as it stands, in the widget's space with the origin at the rectangle's
  // centre. Measured again after each change; a text that overflows or holds a character that no font has is
  // reported then.
  const TextLayout& Layout() const;
  // Shrinks the width and height to what the text needs, keeping the width for wrapped text.
  void FitToText();

  void SetSize(Vec2 size) override;

 private:
  void OnLateUpdate() override;
  void Changed() { _measured = false; }

  std::string _text;
  TextStyle _style;
  mutable TextLayout _layout;
  mutable bool _measured = false;
  mutable int _language = -1;
  mutable std::string _reported;  // the last text reported as overflowing, so that it is reported once
};

}  // namespace squeeze::ui
