/*
 * Reads colours by name or by hex digits; a palette line may itself use a name from an earlier
 * line.
 */
#include "content/palette.h"

#include <charconv>

namespace squeeze::content {

Palette::Palette(const std::vector<Line>& lines) {
  for (const Line& line : lines) {
    line.Expect(1, 1);
    if (!_colors.emplace(line.keyword, Parse(line.Word(0))).second)
      line.Fail("{} is defined twice", line.keyword);
  }
}

Color Palette::Parse(const Value& value) const {
  if (const auto named = _colors.find(value.text); named != _colors.end()) return named->second;
  uint32_t hex = 0;
  const char* end = value.text.data() + value.text.size();
  // from_chars stops at the first character that is no hex digit, so "12g456" is refused, as is
  // the short "fff".
  if (value.text.size() != 6 || std::from_chars(value.text.data(), end, hex, 16).ptr != end) {
    value.Fail("\"{}\" is neither in the palette nor six hex digits", value.text);
  }
  return Color::Hex(hex);
}

}  // namespace squeeze::content
