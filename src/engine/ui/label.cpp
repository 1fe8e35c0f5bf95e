/*
 * Stores a label's text and lays it out lazily. Changes only mark the cached layout stale;
 * Layout() rebuilds it on the next call, or when the language version has moved on, and reports
 * missing characters and overflow.
 */
#include "engine/ui/label.h"

#include "engine/base/fault.h"
#include "engine/base/text.h"

namespace squeeze::ui {

void Label::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  Changed();
}

std::string Label::ShownText() const { return Text::StripCodes(_text); }

int Label::Length() const { return CountCharacters(ShownText()); }

void Label::SetSize(Vec2 size) {
  // Compared before the base class takes the new size, or the change could go unseen.
  if (size != Size()) Changed();
  Widget::SetSize(size);
}

const TextLayout& Label::Layout() const {
  if (_measured && _language == ui::Text::LanguageVersion()) return _layout;
  _measured = true;
  _language = ui::Text::LanguageVersion();
  _layout = ui::Text::LayOut(_text, _style, Size());

  // Each mistake is told once for each text, not once a step.
  const std::string report = _text + '\n' + std::to_string(_language);
  // The language version is part of the key, so a change of language can report the same text
  // again.
  if (report == _reported) return _layout;
  _reported = report;
  for (const char32_t missing : _layout.missing) {
    ReportFault(fmt::format("{}: no font has the character U+{:04X} of \"{}\"", Self().Path(),
                            uint32_t(missing), ShownText()));
  }
  if (_layout.overflows) {
    ReportFault(fmt::format("{}: \"{}\" needs {:.0f} x {:.0f} but the label is {:.0f} x {:.0f}",
                            Self().Path(), ShownText(), _layout.size.x, _layout.size.y, Size().x, Size().y));
  }
  return _layout;
}

void Label::FitToText() {
  // A height of 0 sets no limit, and neither does a width of 0.
  const TextLayout layout = ui::Text::LayOut(_text, _style, {_style.wraps ? Size().x : 0, 0});
  // Rounded up, so that the label is not a fraction smaller than its text.
  SetSize({_style.wraps ? Size().x : std::ceil(layout.size.x), std::ceil(layout.size.y)});
}

void Label::OnLateUpdate() {
  Widget::OnLateUpdate();
  // Measured here too, so that a mistake shows in a run with no drawing.
  if (IsShown()) Layout();
}

}  // namespace squeeze::ui
