/*
 * Checks a request's JSON and splits its outer object into raw members, and rewrites JSON text as
 * pure ASCII. ReadObject drives a Scanner, whose methods share one position and move it past what
 * they accept. After a failure the position means nothing, so a false result has to end the whole
 * read. Values are measured, not decoded: decoding is left to whoever uses a member.
 */
#include "backend/json_text.h"

#include <cctype>
#include <cstdint>

namespace squeeze::backend {
namespace {

// A strict reader that only checks and measures: it builds nothing, so a hostile text costs no memory.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : _text(text) {}

  bool AtEnd() {
    SkipSpace();
    return _at == _text.size();
  }

  // Members come back in the order of the text, and repeated keys are all kept.
  std::optional<std::vector<Member>> Object() {
    SkipSpace();
    if (!Take('{')) return std::nullopt;
    std::vector<Member> members;
    SkipSpace();
    if (Take('}')) return members;
    for (;;) {
      SkipSpace();
      const size_t keyStart = _at;
      if (!String()) return std::nullopt;
      // Drops the quotes: for "id" starting at 0, _at is 4 and the key is the 2 characters from 1.
      // Escapes in it stay unresolved.
      const std::string_view key = _text.substr(keyStart + 1, _at - keyStart - 2);
      SkipSpace();
      if (!Take(':')) return std::nullopt;
      SkipSpace();
      const size_t valueStart = _at;
      // The outer object is the first level, so kDeepestNesting counts it too.
      if (!Value(1)) return std::nullopt;
      members.push_back({key, _text.substr(valueStart, _at - valueStart)});
      SkipSpace();
      if (Take('}')) return members;
      if (!Take(',')) return std::nullopt;
    }
  }

 private:
  bool Value(int depth) {
    if (_at == _text.size()) return false;
    switch (_text[_at]) {
      case '{':
        return Nested(depth, '}', true);
      case '[':
        return Nested(depth, ']', false);
      case '"':
        return String();
      case 't':
        return Word("true");
      case 'f':
        return Word("false");
      case 'n':
        return Word("null");
      default:
        // Anything else must be a number: a stray character fails there for want of a digit.
        return Number();
    }
  }

  bool Nested(int depth, char close, bool object) {
    // Value and Nested call each other, so this limit also bounds the stack that a deeply nested
    // text can use.
    if (depth >= kDeepestNesting) return false;
    ++_at;
    SkipSpace();
    if (Take(close)) return true;
    for (;;) {
      SkipSpace();
      if (object) {
        if (!String()) return false;
        SkipSpace();
        if (!Take(':')) return false;
        SkipSpace();
      }
      if (!Value(depth + 1)) return false;
      SkipSpace();
      if (Take(close)) return true;
      // After a comma the loop demands another entry, so "[1,]" is refused.
      if (!Take(',')) return false;
    }
  }

  bool String() {
    if (!Take('"')) return false;
    while (_at < _text.size()) {
      const auto c = static_cast<uint8_t>(_text[_at]);
      if (c == '"') {
        ++_at;
        return true;
      }
      // JSON allows control characters in a string only as escapes.
      if (c < 0x20) return false;
      if (c == '\\') {
        if (!Escape()) return false;
      } else if (c < 0x80) {
        ++_at;
      } else if (!Utf8()) {
        return false;
      }
    }
    return false;
  }

  bool Escape() {
    ++_at;
    if (_at == _text.size()) return false;
    const char c = _text[_at++];
    if (std::string_view("\"\\/bfnrt").find(c) != std::string_view::npos) return true;
    if (c != 'u' || _text.size() - _at < 4) return false;
    for (int i = 0; i < 4; ++i)
      if (!std::isxdigit(static_cast<uint8_t>(_text[_at++]))) return false;
    return true;
  }

  // One multi-byte character of well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
  bool Utf8() {
    const auto lead = static_cast<uint8_t>(_text[_at]);
    int length = 0;
    uint32_t code = 0;
    // 0xc0 and 0xc1 are left out because they could only begin overlong forms. For the bytes c3 a9
    // the lead gives 3, and 3 << 6 | 0x29 is 0xe9.
    if (lead >= 0xc2 && lead <= 0xdf) {
      length = 2, code = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
      length = 3, code = lead & 0x0f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
      length = 4, code = lead & 0x07;
    } else {
      return false;
    }
    if (_text.size() - _at < static_cast<size_t>(length)) return false;
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<uint8_t>(_text[_at + i]);
      if ((next & 0xc0) != 0x80) return false;
      code = code << 6 | (next & 0x3f);
    }
    // The lead byte alone does not rule these out: e0 80 80 would decode to 0, and ed a0 80 to the
    // surrogate 0xd800.
    if ((length == 3 && (code < 0x800 || (code >= 0xd800 && code <= 0xdfff))) ||
        (length == 4 && (code < 0x10000 || code > 0x10ffff)))
      return false;
    _at += length;
    return true;
  }

  bool Number() {
    Take('-');
    // Nothing may follow a leading zero but a fraction or exponent: "01" ends after the 0, and the
    // caller then refuses the 1.
    if (Take('0')) {
    } else if (!Digits()) {
      return false;
    }
    if (Take('.') && !Digits()) return false;
    if (Take('e') || Take('E')) {
      // Takes one sign at most, so "1e+-5" fails for want of digits.
      if (!Take('+')) Take('-');
      if (!Digits()) return false;
    }
    return true;
  }

  bool Digits() {
    const size_t start = _at;
    while (_at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9') ++_at;
    return _at > start;
  }

  bool Word(std::string_view word) {
    // Only the prefix is checked: in "nullx" the x is left for the caller, which expects a comma
    // or a close.
    if (!_text.substr(_at).starts_with(word)) return false;
    _at += word.size();
    return true;
  }

  bool Take(char c) {
    if (_at == _text.size() || _text[_at] != c) return false;
    ++_at;
    return true;
  }

  void SkipSpace() {
    while (_at < _text.size() && std::string_view(" \t\r\n").find(_text[_at]) != std::string_view::npos)
      ++_at;
  }

  std::string_view _text;
  size_t _at = 0;
};

void AppendEscape(std::string& out, uint32_t unit) {
  constexpr std::string_view kHex = "0123456789abcdef";
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[unit >> shift & 15];
}

}  // namespace

std::optional<std::vector<Member>> ReadObject(std::string_view text) {
  Scanner scanner(text);
  auto members = scanner.Object();
  // Only white space may follow the object, so "{} {}" is refused.
  if (!members || !scanner.AtEnd()) return std::nullopt;
  return members;
}

// Expects valid UTF-8, as the lead byte alone decides the length of a character.
std::string AsciiJson(std::string_view json) {
  std::string out;
  out.reserve(json.size());
  for (size_t at = 0; at < json.size();) {
    const auto lead = static_cast<uint8_t>(json[at]);
    if (lead < 0x80) {
      out += json[at++];
      continue;
    }
    // Only strings hold such bytes, and they were checked as UTF-8.
    const int length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
    // Keeps the lead's payload bits: the mask is 0x1f for two bytes, 0x0f for three and 0x07 for
    // four.
    uint32_t code = lead & (0x3f >> (length - 1));
    for (int i = 1; i < length && at + i < json.size(); ++i) code = code << 6 | (json[at + i] & 0x3f);
    at += length;
    if (code >= 0x10000) {
      code -= 0x10000;
      AppendEscape(out, 0xd800 + (code >> 10));
      AppendEscape(out, 0xdc00 + (code & 0x3ff));
    } else {
      AppendEscape(out, code);
    }
  }
  return out;
}

}  // namespace squeeze::backend
