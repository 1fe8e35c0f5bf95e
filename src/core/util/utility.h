#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace squeeze {

// The game's colour mark-up: "<" and a letter colours what follows up to the next mark, "<>" ends the
// colour and "<n" breaks the line. Texts begin with a mark: whatever comes before the first one is never
// shown. These give the label's "[rrggbb]" codes in four palettes.
class Utility {
 public:
  // The heading from one ground point to another, clockwise from +y: 0 up, 90 right, in 0..360.
  static float GetAngle(const Vec2& from, const Vec2& to);

  static std::string ConvertTextMark(std::string_view text, bool white);
  // "d" takes the colour of the index: 0 white, 1 brown, 2 red, 3 and 4 green, 5 orange, others black.
  static std::string ConvertTextMarkWantColor(std::string_view text, bool white, int colour);
  // No colours; "c" and "u" drop their text.
  static std::string ConvertTextMarkNone(std::string_view text);
  static std::string ConvertTextMarkToast(std::string_view text);
  // "A<r>B</r>C", as the server writes colours, into the mark-up: "<dA<rB<><dC<>".
  static std::string ConvertTextColor(std::string_view text);
};

}  // namespace squeeze
