#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/platform/files.h"

namespace squeeze::playtest {

// Where a touch goes or what to look for: a point ("120 640", pixels from the top left), a visible text
// ("\"Buy\"", a part is enough) or a widget or object by the end of its path ("@popup/card/yes").
struct Target {
  enum class Kind { Point, Text, Name };
  Kind kind = Kind::Point;
  Vec2 pixels;
  std::string text;

  std::string Describe() const;
};

// One line of a script.
struct Command {
  std::string file;
  int line = 0;
  std::string verb;
  std::vector<Target> targets;
  std::vector<std::string> words;  // what is not a target: numbers, file names, "on", "no"
  bool negated = false;            // "until no", "expect no"

  // The number after the targets, or the fallback.
  float Number(size_t index, float fallback) const;
};

// A mistake in a script, as "file:line: what is wrong".
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The verbs that play the file after them only when the game is so: "tired HP FILE" when the player has less
// HP than that, "unmet QUEST FILE" while the quest is under way, "asked QUEST FILE" once the game has given
// the quest and "unasked QUEST FILE" before, "waiting STAND FILE" while customers wait at that stand of the
// island. Each stands before the file's commands with their count, which the runner skips over otherwise.
inline constexpr std::array<std::string_view, 5> kConditionVerbs = {"tired", "unmet", "asked", "unasked",
                                                                    "waiting"};

// Reads every line; `include` is expanded where it stands. "-" is standard input.
std::vector<Command> ReadScript(const std::string& file);
std::vector<Command> ParseScript(std::string_view text, const std::string& file);

}  // namespace squeeze::playtest
