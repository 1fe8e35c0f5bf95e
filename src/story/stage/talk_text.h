#pragma once

#include <string>
#include <string_view>

namespace squeeze {

// The talk window and its log write a speaker's name and text the same way: an at sign followed by "user" or
// "store" becomes the player's or the franchise's name, and a name written as a two-character colour mark,
// a character number and the end mark becomes that character's name in the current language (the player's
// own, once chosen, for the player).
struct TalkText {
  // Where the names come from. The window also falls back on the saved profile; the log asks the profile
  // manager alone.
  enum class Source { ProfileOrSave, ProfileOnly };

  static std::string ConvertAt(std::string_view text, Source source);
  static std::string ConvertAt2(std::string_view piece, Source source);
  static std::string ConvertCharacterIndex(std::string_view name);
  // The story's colour codes are bright, for a dark window; on the cream of ours each takes a deeper shade
  // of its hue, and the plain white of a line becomes the ink of every other text.
  static std::string OnCream(std::string_view converted);
};

}  // namespace squeeze
