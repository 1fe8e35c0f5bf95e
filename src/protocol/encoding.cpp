/*
 * Turns bytes into groups of four symbols from a 64-symbol alphabet, turns such text back, and
 * tests whether a text is a proper encoding. One alphabet string is the source for both
 * directions: the reverse table is computed from it at compile time, and decoding and testing both
 * read that table. Decoding tolerates bad symbols, so a caller that must refuse them has to run
 * the test first.
 */
#include "protocol/encoding.h"

#include <array>
#include <cstdint>

namespace squeeze::protocol {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr char kPad = '=';
// Cannot collide with a real value, since those run from 0 to 63.
constexpr uint8_t kNotADigit = 0xff;

constexpr std::array<uint8_t, 256> DigitValues() {
  std::array<uint8_t, 256> values{};
  values.fill(kNotADigit);
  for (size_t i = 0; i < kDigits.size(); ++i)
    values[static_cast<uint8_t>(kDigits[i])] = static_cast<uint8_t>(i);
  return values;
}

constexpr std::array<uint8_t, 256> kValues = DigitValues();

// The cast keeps symbols above 127 from becoming a negative index. The pad has no value either, so
// it adds zero bits to its group.
uint32_t ValueOf(char symbol) {
  const uint8_t value = kValues[static_cast<uint8_t>(symbol)];
  return value == kNotADigit ? 0 : value;
}

}  // namespace

std::string Encode(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t left = bytes.size() - i;
    // Going through uint8_t first stops a negative char from spreading its sign bit over the whole
    // group.
    uint32_t group = static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << 16;
    if (left > 1) group |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 1])) << 8;
    if (left > 2) group |= static_cast<uint8_t>(bytes[i + 2]);
    // "Hi" is 0x48 0x69, so the group is 0x486900: digits 18, 6 and 36, then a pad, "SGk=".
    text += kDigits[group >> 18 & 63];
    text += kDigits[group >> 12 & 63];
    text += left > 1 ? kDigits[group >> 6 & 63] : kPad;
    text += left > 2 ? kDigits[group & 63] : kPad;
  }
  return text;
}

std::string Decode(std::string_view text) {
  if (text.size() % 4 != 0) return {};
  size_t length = text.size() / 4 * 3;
  // "SGk=" starts at 3 bytes and loses one for its pad. A text that is not empty has at least four
  // symbols here, so looking two back is in range.
  if (!text.empty() && text.back() == kPad) {
    --length;
    if (text[text.size() - 2] == kPad) --length;
  }
  std::string bytes;
  bytes.reserve(length);
  for (size_t i = 0; i < text.size(); i += 4) {
    const uint32_t group = ValueOf(text[i]) << 18 | ValueOf(text[i + 1]) << 12 | ValueOf(text[i + 2]) << 6 |
                           ValueOf(text[i + 3]);
    // Stopping at the length drops the zero bytes that the pads stand for.
    for (int shift = 16; shift >= 0 && bytes.size() < length; shift -= 8)
      bytes += static_cast<char>(group >> shift & 0xff);
  }
  return bytes;
}

bool IsEncoding(std::string_view text) {
  if (text.size() % 4 != 0) return false;
  // At most two pads are taken off. In "A===" one pad stays among the digits and fails the table
  // lookup; an empty text passes.
  size_t digits = text.size();
  while (digits > 0 && text[digits - 1] == kPad && text.size() - digits < 2) --digits;
  // One digit alone cannot end a group: it carries only six of the eight bits of a byte.
  if (digits % 4 == 1) return false;
  for (size_t i = 0; i < digits; ++i)
    if (kValues[static_cast<uint8_t>(text[i])] == kNotADigit) return false;
  return true;
}

}  // namespace squeeze::protocol
