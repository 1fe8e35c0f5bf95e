#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "engine/base/math.h"
#include "engine/platform/files.h"

// The one syntax of all content files. A line is a keyword, words and options; indenting a line makes it a
// child of the one above.
//
//   model palm                        # a comment
//     cone 0.4 3 at=0,1.5,0 color=wood
//     sign "Fresh juice"
namespace squeeze::content {

// A mistake in a content file. Its text is "file:line: what is wrong".
struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Place {
  template <class... Args>
  [[noreturn]] void Fail(fmt::format_string<Args...> text, Args&&... args) const {
    throw SourceError(fmt::format("{}:{}: {}", file, line, fmt::format(text, std::forward<Args>(args)...)));
  }

  std::string file;
  int line = 1;
};

// A word of a line, or the value of an option. Reading it as what it is not fails with its place.
struct Value : Place {
  int Int() const;
  float Float() const;
  // Numbers with commas between them. One number serves for all of a vector's.
  std::vector<float> Floats() const;
  Vec2 AsVec2() const;
  Vec3 AsVec3() const;

  // Looks the text up in pairs of (name, meaning).
  template <class Table>
  auto OneOf(const Table& table) const {
    std::string names;
    for (const auto& [name, meaning] : table) {
      if (name == text) return meaning;
      names += (names.empty() ? "" : ", ") + std::string(name);
    }
    Fail("\"{}\" is not one of: {}", text, names);
  }

  std::string text;
  bool quoted = false;
};

struct Line : Place {
  static constexpr size_t kAny = -1;

  // Fails unless the line has that many words after its keyword, and no options but these.
  void Expect(size_t leastWords, size_t mostWords,
              const std::vector<std::string_view>& optionNames = {}) const;

  // These fail when it is missing.
  const Value& Word(size_t index) const;
  const Value& Option(const std::string& name) const;

  // Null when it is missing.
  const Value* Find(const std::string& option) const;
  bool HasWord(std::string_view word) const;
  // An option, or the fallback.
  int Get(const std::string& option, int fallback) const;
  float Get(const std::string& option, float fallback) const;
  Vec2 Get(const std::string& option, const Vec2& fallback) const;
  Vec3 Get(const std::string& option, const Vec3& fallback) const;
  std::string Get(const std::string& option, const std::string& fallback) const;

  std::string keyword;
  std::vector<Value> words;
  std::map<std::string, Value> options;
  std::vector<Line> children;
};

// The lines that are not indented. Quotes keep blanks and know \", \\ and \n.
std::vector<Line> ParseSource(std::string_view text, const std::string& file);
std::vector<Line> ReadSource(const Path& file);
// The whole of any content file.
std::string ReadText(const Path& file);

}  // namespace squeeze::content
