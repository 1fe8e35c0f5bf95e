#pragma once

#include <string>

namespace squeeze {

// The desktop's clipboard. Without a window the text is kept for this run alone, where tests read it.
class Clipboard {
 public:
  static bool SetText(const std::string& text);
  static std::string Text();
};

}  // namespace squeeze
