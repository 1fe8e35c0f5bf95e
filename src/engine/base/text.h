#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/list.h"

// Texts are UTF-8 everywhere. Nothing here depends on the locale.
namespace squeeze {

// Keeps empty pieces: there is always one more piece than separators.
List<std::string> Split(std::string_view text, char separator);
// Skips a byte-order mark and takes any line end. A final line end adds no line.
List<std::string> SplitLines(std::string_view text);
std::string_view WithoutBom(std::string_view text);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The whole text must be the number, but for blanks around it and a leading plus.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// A byte that is not valid UTF-8 becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
// Characters as a reader counts them: an emoji with its joiners and modifiers, a flag, or a Hangul syllable
// of conjoining letters is one, however many code points it takes.
int CountCharacters(std::string_view text);
// Never cuts a character in half.
std::string FirstCharacters(std::string_view text, int count);
// Where each of those characters begins, in code points, and then the end: "a🇰🇷" gives 0, 1, 3.
std::vector<size_t> CharacterStarts(std::u32string_view characters);
// Where a line may break in a language ("en", "ko", "ja", "zh"), in code points, from 0 to the end: a line
// may end before any of them. A line end must break there too.
std::vector<size_t> LineBreaks(std::u32string_view characters, std::string_view language);

// For messages: "PopupManager".
std::string TypeName(const std::type_info& type);

}  // namespace squeeze
