#pragma once

#include <string>

namespace squeeze {

// The player's web browser.
class Browser {
 public:
  // Only an http or https address without blanks or control characters; anything else is refused. The
  // address goes to the desktop's opener as one argument, never through a shell.
  static bool IsOpenable(const std::string& url);
  static bool Open(const std::string& url);
};

}  // namespace squeeze
