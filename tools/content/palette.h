#pragma once

#include <map>
#include <string>

#include "content/source.h"
#include "engine/base/color.h"

namespace squeeze::content {

// The named colours of content/palette.txt, which models and islands share.
class Palette {
 public:
  Palette() = default;
  // Each line is a name and a colour.
  explicit Palette(const std::vector<Line>& lines);

  // A name, or six hex digits.
  Color Parse(const Value& value) const;

 private:
  std::map<std::string, Color> _colors;
};

}  // namespace squeeze::content
