/*
 * Turns a playtest script's text into the flat list of commands that a runner plays in order.
 * ReadScript fetches the text and hands it to ParseScript, which splits each line into words,
 * checks them against the table of verbs, and sorts them into targets and remaining words. Scripts
 * named by other scripts are read on the spot through ReadScript again, and their commands are
 * spliced in where they were named. Mistakes in a script's form end the parse with a ScriptError,
 * so no partial list comes back.
 */
#include "playtest/script.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <map>

#include "engine/base/text.h"

namespace squeeze::playtest {
namespace {

// How many targets each verb takes, and how many words may follow them.
struct Shape {
  // Counts targets, not words: a point is one target but takes up two words.
  int targets;
  // Both bounds count only the words left over once the targets have been taken.
  int leastWords;
  int mostWords;
  bool mayNegate = false;
};

// ParseScript refuses a verb that has no row here. The order in a row is targets, least words,
// most words, so "drag" needs two targets and exactly one word after them.
const std::map<std::string, Shape, std::less<>> kShapes = {
    {"wait", {0, 1, 1}},
    {"tap", {1, 0, 0}},
    {"hold", {1, 1, 1}},
    {"drag", {2, 1, 1}},
    {"wheel", {0, 1, 1}},
    {"back", {0, 0, 0}},
    {"type", {0, 1, 1}},
    {"until", {1, 0, 1, true}},
    {"expect", {1, 0, 0, true}},
    {"screen", {0, 0, 0}},
    {"shot", {0, 1, 1}},
    {"monkey", {0, 1, 1}},
    {"include", {0, 1, 1}},
    {"tired", {0, 2, 2}},
    {"unmet", {0, 2, 2}},
    {"asked", {0, 2, 2}},
    {"unasked", {0, 2, 2}},
    {"waiting", {0, 2, 2}},
    {"export", {0, 1, 1}},
    {"remember", {0, 1, 1}},
    {"unchanged", {0, 1, 1}},
    {"login", {0, 0, 0}},
    {"restart", {0, 0, 0}},
    {"network", {0, 1, 1}},
    {"requests", {0, 0, 30}},
    {"walk", {1, 0, 1}},
    {"talk", {0, 0, 1}},
    {"read", {0, 0, 1}},
    {"lesson", {0, 0, 3}},
    {"serve", {0, 0, 1}},
    {"checkpoint", {0, 0, 0}},
    {"answer", {1, 0, 1}},
    {"comeback", {1, 0, 1}},
    {"sail", {0, 1, 2}},
    {"port", {0, 1, 2}},
    {"fight", {0, 0, 2}},
    {"fly", {1, 0, 1}},
    // The mini-games, one verb each.
    {"deliver", {0, 0, 2}},
    {"pour", {0, 0, 2}},
    {"bat", {0, 0, 2}},
    {"quiz", {0, 0, 2}},
    {"draw", {0, 1, 2}},
};

// Being noreturn, it lets callers go on after a check without a return of their own.
[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
  throw ScriptError(fmt::format("{}:{}: {}", file, line, what));
}

// Words are split at blanks; a quoted one keeps its blanks and knows \" and \\.
std::vector<std::string> Words(std::string_view text, const std::string& file, int line,
                               std::vector<bool>& quoted) {
  // The flags go into quoted in step with the words, so quoted[i] belongs to words[i] as long as
  // the caller passes it in empty.
  std::vector<std::string> words;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == ' ' || text[i] == '\t') {
      ++i;
      continue;
    }
    // Reached only where a word would begin, so a # inside a word or inside quotes is kept: a#b is
    // one word.
    if (text[i] == '#') break;
    std::string word;
    const bool isQuoted = text[i] == '"';
    if (isQuoted) {
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        // Skips the backslash and takes the next character as it is, so an escaped quote does not
        // end the word.
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        word += text[i];
      }
      if (i >= text.size()) Fail(file, line, "a quote is not closed");
      ++i;
    } else {
      while (i < text.size() && text[i] != ' ' && text[i] != '\t') word += text[i++];
    }
    // An empty pair of quotes still gives a word, an empty one.
    words.push_back(std::move(word));
    quoted.push_back(isQuoted);
  }
  return words;
}

}  // namespace

std::string Target::Describe() const {
  switch (kind) {
    case Kind::Point:
      return fmt::format("{} {}", pixels.x, pixels.y);
    case Kind::Text:
      return fmt::format("\"{}\"", text);
    default:
      return "@" + text;
  }
}

// The fallback stands in only for a word that is absent; one that is present but malformed throws.
// With "sail 3", Number(1, 120) gives 120, while "sail 3 x" fails at the script's line.
float Command::Number(size_t index, float fallback) const {
  if (index >= words.size()) return fallback;
  if (const std::optional<float> number = ParseFloat(words[index])) return *number;
  throw ScriptError(fmt::format("{}:{}: \"{}\" is not a number", file, line, words[index]));
}

std::vector<Command> ParseScript(std::string_view text, const std::string& file) {
  std::vector<Command> commands;
  int number = 0;
  for (const std::string& source : SplitLines(text)) {
    ++number;
    std::vector<bool> quoted;
    std::vector<std::string> words = Words(source, file, number, quoted);
    if (words.empty()) continue;

    Command command{.file = file, .line = number, .verb = words[0]};
    const auto shape = kShapes.find(command.verb);
    if (shape == kShapes.end()) Fail(file, number, fmt::format("there is no command \"{}\"", command.verb));
    size_t next = 1;
    // Only a bare no negates: a quoted "no" stays a target, the text to look for.
    if (shape->second.mayNegate && next < words.size() && words[next] == "no" && !quoted[next]) {
      command.negated = true;
      ++next;
    }
    // "expect save /json/pointer OP VALUE" checks the files rather than the screen; "expect no save
    // /json/pointer", that they hold nothing there.
    const bool checksSave =
        command.verb == "expect" && next < words.size() && words[next] == "save" && !quoted[next];
    // This form is checked here rather than by the table, since its words are not a target. The
    // counts include the word save itself: in "expect save /a = 5" five words less next, which is
    // 1, make 4.
    if (checksSave) {
      if (command.negated && words.size() - next != 2)
        Fail(file, number, "expect no save takes a /json/pointer");
      if (!command.negated && words.size() - next != 4)
        Fail(file, number, "expect save takes a /json/pointer, an operator and a value");
      // The word save is dropped, leaving the pointer first and the targets empty.
      command.words.assign(words.begin() + next + 1, words.end());
      // A quoted value is text, even one that reads as a number: it goes on as a JSON string.
      if (quoted.back()) {
        // Words has already taken off the quotes and escapes, so they are put back here: a quoted
        // 5 becomes a 5 between quote marks, while a bare 5 stays as it is.
        std::string text = "\"";
        for (const char c : command.words.back())
          text += c == '"' || c == '\\' ? std::string{'\\', c} : std::string{c};
        command.words.back() = text + "\"";
      }
      commands.push_back(std::move(command));
      continue;
    }
    // "expect quest N STATE" checks a quest's state in the save, "expect no quest N" that the game has none.
    if (command.verb == "expect" && next < words.size() && words[next] == "quest" && !quoted[next]) {
      if (words.size() - next != (command.negated ? 2u : 3u))
        Fail(file, number,
             command.negated ? "expect no quest takes a quest's number"
                             : "expect quest takes a number and a state");
      // Unlike the save form, this keeps its keyword, so words[0] is "quest" and the number
      // follows it.
      command.words.assign(words.begin() + next, words.end());
      commands.push_back(std::move(command));
      continue;
    }
    // next moves past each target as it is read. For "drag 10 20 @box 0.5" it goes from 1 to 3 to
    // 4, which leaves 0.5 as the one remaining word.
    for (int t = 0; t < shape->second.targets; ++t) {
      if (next >= words.size()) Fail(file, number, fmt::format("\"{}\" needs a target", command.verb));
      Target target;
      if (quoted[next]) {
        target = {.kind = Target::Kind::Text, .text = words[next++]};
      } else if (words[next].starts_with('@')) {
        target = {.kind = Target::Kind::Name, .text = words[next++].substr(1)};
      } else {
        const std::optional<float> x = ParseFloat(words[next]);
        const std::optional<float> y = next + 1 < words.size() ? ParseFloat(words[next + 1]) : std::nullopt;
        if (!x || !y) Fail(file, number, "a target is \"text\", @name or X Y");
        target = {.kind = Target::Kind::Point, .pixels = {*x, *y}};
        next += 2;
      }
      command.targets.push_back(std::move(target));
    }
    command.words.assign(std::make_move_iterator(words.begin() + next), std::make_move_iterator(words.end()));
    const int count = static_cast<int>(command.words.size());
    if (count < shape->second.leastWords || count > shape->second.mostWords) {
      Fail(file, number, fmt::format("\"{}\" does not take these words", command.verb));
    }
    // The least count checked above makes sure that quoted[next] exists. The words have been moved
    // out by now, but their flags have not.
    if (command.verb == "type" && !quoted[next]) Fail(file, number, "type takes a quoted text");
    if (command.verb == "include") {
      const Path included = Path(file).parent_path() / command.words[0];
      // The include itself leaves no command behind. The inner ones keep their own file and line,
      // so a failure points into the included script.
      for (Command& inner : ReadScript(included.string())) commands.push_back(std::move(inner));
      continue;
    }
    if (std::ranges::find(kConditionVerbs, command.verb) != kConditionVerbs.end()) {
      const Path included = Path(file).parent_path() / command.words[1];
      std::vector<Command> inner = ReadScript(included.string());
      // The number of commands that follow from the inner script, appended as a third word so that
      // the whole block can be passed over. It is taken after nested scripts were spliced in: a
      // condition with two commands of its own counts as three.
      command.words.push_back(std::to_string(inner.size()));
      commands.push_back(std::move(command));
      for (Command& each : inner) commands.push_back(std::move(each));
      continue;
    }
    commands.push_back(std::move(command));
  }
  return commands;
}

std::vector<Command> ReadScript(const std::string& file) {
  if (file == "-") {
    // Stream buffer iterators keep blanks and line ends, which the parser needs to tell lines and
    // words apart.
    const std::string text(std::istreambuf_iterator<char>(std::cin), {});
    return ParseScript(text, "stdin");
  }
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw ScriptError(fmt::format("{}: there is no such script", file));
  return ParseScript(*text, file);
}

}  // namespace squeeze::playtest
