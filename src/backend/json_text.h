#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Requests are read as text first: a save is stored exactly as it came, so its key order and the spelling
// of its numbers survive, and only the few small fields are ever parsed into values.
namespace squeeze::backend {

// Deeper nesting than any save holds is refused before anything is built from it.
inline constexpr int kDeepestNesting = 64;

struct Member {
  std::string_view key;  // as it stands between the quotes, escapes and all
  std::string_view raw;  // the value's JSON text
};

// The members of a JSON object, when the whole text is one object of strict JSON: valid UTF-8, nesting no
// deeper than kDeepestNesting, nothing but white space around it. Nothing otherwise.
std::optional<std::vector<Member>> ReadObject(std::string_view text);

// The same JSON text with every character beyond ASCII written as a \u escape, and all else unchanged. The
// text must be valid JSON, as ReadObject checks.
std::string AsciiJson(std::string_view json);

}  // namespace squeeze::backend
