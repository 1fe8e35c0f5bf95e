/*
 * Parses content text into a tree of lines and hands out typed values from it. ParseSource cuts
 * the text into lines, ParseLine turns each into a keyword, words and options, and TakeBlock nests
 * them by indent. Lines and values carry a copy of their Place, so that a number read long after
 * parsing can still fail with its file and line. Nothing is recovered: the first mistake throws a
 * SourceError and ends the work.
 */
#include "content/source.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "engine/base/text.h"

namespace squeeze::content {
namespace {

template <class V>
V ToVector(const Value& value) {
  const std::vector<float> numbers = value.Floats();
  if (numbers.size() == 1) return V(numbers[0]);
  if (std::ssize(numbers) != V::length()) value.Fail("\"{}\" should be {} numbers", value.text, V::length());
  V vector;
  // Writes through the address of the first component, so it relies on the floats lying side by
  // side, and on the count check above to stay inside the vector.
  std::ranges::copy(numbers, &vector.x);
  return vector;
}

// Takes a word, quoted or not, off the front of the text. An unquoted one ends at any of `enders`.
Value TakeValue(std::string_view& rest, const Place& place, std::string_view enders) {
  Value value{place};
  value.quoted = rest.starts_with('"');
  if (!value.quoted) {
    // With no ender left, find_first_of gives npos and the whole rest is the word. The word is
    // empty when the text starts with an ender, as in `=3`.
    value.text = rest.substr(0, rest.find_first_of(enders));
    rest.remove_prefix(value.text.size());
    return value;
  }
  for (size_t i = 1; i < rest.size(); ++i) {
    if (rest[i] == '"') {
      rest.remove_prefix(i + 1);
      return value;
    }
    // Steps over the backslash, so that the character after it is taken as it is, even a quote;
    // only n changes its meaning. A backslash at the very end adds nothing and runs into the
    // failure below.
    const bool escaped = rest[i] == '\\' && ++i < rest.size();
    if (i < rest.size()) value.text += escaped && rest[i] == 'n' ? '\n' : rest[i];
  }
  place.Fail("a quote is not closed");
}

// Empty for a blank line or a comment.
std::optional<Line> ParseLine(std::string_view rest, const Place& place) {
  std::optional<Line> line;
  // A # opens a comment only where a word would start, so `a#b` and `color=#fff` keep theirs.
  for (rest = Trim(rest); !rest.empty() && rest[0] != '#'; rest = Trim(rest)) {
    Value word = TakeValue(rest, place, " \t=");
    if (rest.starts_with('=')) {
      rest.remove_prefix(1);
      // The blank is not skipped around an equals sign: in `at =3`, `at` becomes a plain word and
      // the nameless `=3` fails here.
      if (!line || word.text.empty()) place.Fail("a line is a keyword, then words and name=value options");
      if (!line->options.emplace(word.text, TakeValue(rest, place, " \t")).second) {
        place.Fail("{} is given twice", word.text);
      }
    } else if (line) {
      line->words.push_back(std::move(word));
    } else {
      line = Line{place, word.text};
    }
  }
  return line;
}

struct IndentedLine {
  size_t indent;
  Line line;
};

// Takes the lines of one depth, each with all that is deeper below it.
std::vector<Line> TakeBlock(std::span<IndentedLine>& rest, size_t indent) {
  std::vector<Line> block;
  // The nested calls share `rest`: each takes its lines off the front and leaves the first
  // shallower one to its caller.
  while (!rest.empty() && rest[0].indent >= indent) {
    // The first child sets the depth of its block. With indents 0, 4, 2 the inner call stops at 2,
    // and the outer one finds it deeper than 0 and fails here.
    if (rest[0].indent > indent) rest[0].line.Fail("this line is not indented like those before it");
    Line& line = block.emplace_back(std::move(rest[0].line));
    rest = rest.subspan(1);
    if (!rest.empty() && rest[0].indent > indent) line.children = TakeBlock(rest, rest[0].indent);
  }
  return block;
}

}  // namespace

int Value::Int() const {
  const std::optional<int> number = ParseInt(text);
  if (!number) Fail("\"{}\" is not a whole number", text);
  return *number;
}

float Value::Float() const {
  const std::optional<float> number = ParseFloat(text);
  if (!number) Fail("\"{}\" is not a number", text);
  return *number;
}

std::vector<float> Value::Floats() const {
  std::vector<float> numbers;
  // Each piece becomes a Value at this one's place, so `1,x` complains of "x" alone.
  for (const std::string& piece : Split(text, ',')) numbers.push_back(Value{*this, piece}.Float());
  return numbers;
}

Vec2 Value::AsVec2() const { return ToVector<Vec2>(*this); }
Vec3 Value::AsVec3() const { return ToVector<Vec3>(*this); }

// With kAny as `mostWords`, the largest size_t, the upper check never fires. An absent option
// passes; Option reports it when it is read.
void Line::Expect(size_t leastWords, size_t mostWords,
                  const std::vector<std::string_view>& optionNames) const {
  if (words.size() < leastWords) Fail("{} needs {} value(s) after it", keyword, leastWords);
  if (words.size() > mostWords) Fail("{} has no use for \"{}\"", keyword, words[mostWords].text);
  for (const auto& [name, value] : options) {
    if (std::ranges::count(optionNames, name) > 0) continue;
    if (optionNames.empty()) Fail("{} takes no options", keyword);
    Fail("{} has no option {}, only: {}", keyword, name, fmt::join(optionNames, ", "));
  }
}

const Value& Line::Word(size_t index) const {
  if (index >= words.size()) Fail("{} needs {} value(s) after it", keyword, index + 1);
  return words[index];
}

const Value& Line::Option(const std::string& name) const {
  if (!Find(name)) Fail("{} needs {}=", keyword, name);
  return *Find(name);
}

const Value* Line::Find(const std::string& option) const {
  const auto found = options.find(option);
  return found == options.end() ? nullptr : &found->second;
}

bool Line::HasWord(std::string_view word) const { return std::ranges::count(words, word, &Value::text) > 0; }

// The type of the fallback picks the overload and so how the text is read. The fallback stands in
// only for an absent option: a malformed one still fails.
int Line::Get(const std::string& option, int fallback) const {
  return Find(option) ? Find(option)->Int() : fallback;
}

float Line::Get(const std::string& option, float fallback) const {
  return Find(option) ? Find(option)->Float() : fallback;
}

Vec2 Line::Get(const std::string& option, const Vec2& fallback) const {
  return Find(option) ? Find(option)->AsVec2() : fallback;
}

Vec3 Line::Get(const std::string& option, const Vec3& fallback) const {
  return Find(option) ? Find(option)->AsVec3() : fallback;
}

std::string Line::Get(const std::string& option, const std::string& fallback) const {
  return Find(option) ? Find(option)->text : fallback;
}

std::vector<Line> ParseSource(std::string_view text, const std::string& file) {
  std::vector<IndentedLine> lines;
  Place place{file, 0};
  for (const std::string& raw : SplitLines(text)) {
    // Counted before parsing, so that the first line is 1 and blank lines and comments count too.
    ++place.line;
    std::optional<Line> line = ParseLine(raw, place);
    if (!line) continue;
    const size_t indent = raw.find_first_not_of(' ');
    if (raw[indent] == '\t') place.Fail("indent with spaces, not tabs");
    lines.push_back({indent, std::move(*line)});
  }
  std::span<IndentedLine> rest(lines);
  // Starting from 0 takes in every line, and makes an indented first line a mistake.
  return TakeBlock(rest, 0);
}

std::vector<Line> ReadSource(const Path& file) { return ParseSource(ReadText(file), file); }

std::string ReadText(const Path& file) {
  std::optional<std::string> text = ReadFile(file);
  if (!text) Place{file}.Fail("this file cannot be read");
  return std::move(*text);
}

}  // namespace squeeze::content
