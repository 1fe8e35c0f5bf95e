#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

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
int CountCharacters(std::string_view text);
std::string FirstCharacters(std::string_view text, int count);

// For messages: "PopupManager".
std::string TypeName(const std::type_info& type);

}  // namespace squeeze
