#pragma once

#include <string>
#include <string_view>

// What travels between the game and its server: the payload encoding, the reply's framing, the page names,
// the error numbers and the level table. Both sides build on this, and it knows nothing else of either.
namespace squeeze::protocol {

// Base64 of the bytes, with "-" and "_" as the digits 62 and 63 and "=" as the pad, so that neither a form
// field nor the reply's framing ever needs escaping.
std::string Encode(std::string_view bytes);

// The inverse, which never fails: a text whose length is not a multiple of four gives "", and a symbol
// outside the alphabet counts as 0. Each byte comes back as one char; nothing is checked as UTF-8.
std::string Decode(std::string_view text);

// Whether the text is exactly an encoding: length a multiple of four, digits only, at most two pads and
// those at the end. The server refuses anything else; the game never needs to ask.
bool IsEncoding(std::string_view text);

}  // namespace squeeze::protocol
