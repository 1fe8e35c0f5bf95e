#pragma once

#include <string>

namespace squeeze {

// Sharing, as the desktop allows it: the text goes to the clipboard, and a toast tells the player so, who
// pastes it wherever a friend will read it. Nothing leaves the game by itself.
class GeneralShareManager {
 public:
  // The title is the subject line of the share: it heads the copied text.
  static void ShareText(const std::string& strTitle, const std::string& strUrl);
};

}  // namespace squeeze
