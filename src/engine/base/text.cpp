/*
 * Cuts, parses and recodes UTF-8 text, and finds where it may be divided into characters or lines.
 * Counting and cutting by character first decode to code points, then go through Breaks, which
 * converts them to UTF-16 for ICU and maps its offsets back. The ICU breakers are kept per thread
 * and given new text on each call. Malformed UTF-8 decodes to U+FFFD, while a number that cannot
 * be parsed comes back as an empty optional.
 */
#include "engine/base/text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

#include <cxxabi.h>
#include <unicode/ubrk.h>

#include "engine/base/fault.h"

namespace squeeze {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and so
  // fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The end check refuses "12px"; the finite check refuses "inf" and "nan", which from_chars reads
  // as floats.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return {};
  return number;
}

// Takes one character off the front of the text.
char32_t TakeCharacter(std::string_view& text) {
  // The least value that needs each length: C0 80 would give 0 in two bytes, below 0x80, and is
  // refused.
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text[0]);
  // Only the lead byte goes until the whole sequence proves valid, so after a bad one decoding
  // resumes at the very next byte.
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  // The leading ones give the length: E2 has three, so the mask below is 0x0F and keeps 2.
  const size_t length = std::countl_one(lead);
  if (length < 2 || length > 4 || text.size() < length - 1) return kReplacement;
  char32_t character = lead & (0x7F >> length);
  for (const unsigned char next : text.substr(0, length - 1)) {
    if ((next & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (next & 0x3F);
  }
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  if (character < kSmallestOfLength[length] || character > 0x10FFFF || surrogate) return kReplacement;
  text.remove_prefix(length - 1);
  return character;
}

}  // namespace

List<std::string> Split(std::string_view text, char separator) {
  List<std::string> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

List<std::string> SplitLines(std::string_view text) {
  // Pairs are replaced first, or each "\r\n" would end two lines.
  List<std::string> lines = Split(ReplaceAll(ReplaceAll(WithoutBom(text), "\r\n", "\n"), "\r", "\n"), '\n');
  // Split returns at least one piece, so back() exists. Empty text gives no lines.
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

std::string_view WithoutBom(std::string_view text) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  return text.starts_with(kBom) ? text.substr(kBom.size()) : text;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 for ever, so it leaves the text unchanged.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;
       text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    const int tails = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // The cast keeps the low byte of the shifted marker. U+20AC has two tails: E0 | 2 gives E2,
    // then 82 and AC follow.
    text += static_cast<char>((tails ? 0xFF80 >> tails : 0) | character >> 6 * tails);
    for (int tail = tails - 1; tail >= 0; --tail) {
      text += static_cast<char>(0x80 | (character >> 6 * tail & 0x3F));
    }
  }
  return text;
}

namespace {

using Breaker = std::unique_ptr<UBreakIterator, void (*)(UBreakIterator*)>;

// Opening a breaker reads its rules, so each thread keeps one of each kind and locale: one is not shared
// safely.
UBreakIterator& OpenBreaker(UBreakIteratorType type, const std::string& locale) {
  thread_local std::map<std::pair<int, std::string>, Breaker> open;
  // A failed open leaves a null entry behind, so the next call tries again.
  Breaker& breaker = open.try_emplace({type, locale}, nullptr, ubrk_close).first->second;
  if (!breaker) {
    UErrorCode status = U_ZERO_ERROR;
    breaker.reset(ubrk_open(type, locale.c_str(), nullptr, 0, &status));
    if (U_FAILURE(status)) throw Fault("ICU has no breaker for {}: {}", locale, u_errorName(status));
  }
  return *breaker;
}

// Where `breaker` allows a break in `characters`, in code points, from the start to the end.
std::vector<size_t> Breaks(UBreakIterator& breaker, std::u32string_view characters) {
  // ICU reads UTF-16: remember where each of its units came from.
  std::u16string units;
  std::vector<size_t> from;
  for (size_t i = 0; i < characters.size(); ++i) {
    const char32_t c = characters[i];
    if (c >= 0x10000) {
      units += char16_t(0xD800 + ((c - 0x10000) >> 10));
      units += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
      // Both halves of a surrogate pair point to the same code point. "a🇰🇷" gives 0, 1, 1, 2, 2
      // and the end 3, so ICU's breaks 0, 1, 5 become 0, 1, 3.
      from.insert(from.end(), 2, i);
    } else {
      units += char16_t(c);
      from.push_back(i);
    }
  }
  from.push_back(characters.size());
  UErrorCode status = U_ZERO_ERROR;
  // ICU reads the units in place, so they must outlive the loop below.
  ubrk_setText(&breaker, units.data(), static_cast<int32_t>(units.size()), &status);
  std::vector<size_t> breaks;
  for (int32_t at = ubrk_first(&breaker); at != UBRK_DONE; at = ubrk_next(&breaker))
    breaks.push_back(from[at]);
  // Callers subtract one from the size, so there must be at least one entry.
  if (breaks.empty()) breaks.push_back(0);
  return breaks;
}

}  // namespace

std::vector<size_t> CharacterStarts(std::u32string_view characters) {
  return Breaks(OpenBreaker(UBRK_CHARACTER, ""), characters);
}

std::vector<size_t> LineBreaks(std::u32string_view characters, std::string_view language) {
  // The strict rule keeps small kana and the long-vowel mark off the start of a line, as Japanese is set.
  return Breaks(OpenBreaker(UBRK_LINE, std::string(language) + "@lb=strict"), characters);
}

int CountCharacters(std::string_view text) {
  return static_cast<int>(CharacterStarts(DecodeUtf8(text)).size()) - 1;
}

std::string FirstCharacters(std::string_view text, int count) {
  const std::u32string characters = DecodeUtf8(text);
  const std::vector<size_t> starts = CharacterStarts(characters);
  // The entry at `count` is the length of that many characters in code points. A negative count
  // takes nothing, and one too large lands on the end.
  return EncodeUtf8(std::u32string_view(characters)
                        .substr(0, starts[std::min<size_t>(std::max(count, 0), starts.size() - 1)]));
}

// The demangled name is allocated with malloc, hence std::free. If demangling fails, the raw name
// is used.
std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return ReplaceAll(name ? name.get() : type.name(), "squeeze::", "");
}

}  // namespace squeeze
