/*
 * Checks the Sphinx's levels and riddles and turns them into JSON tables. AddSphinxTables
 * registers the job with a fingerprint of its inputs; CompileSphinxTables reads the levels, then
 * has Riddles read each table they name, once for each language. The first mistake throws, so a
 * bad source yields no products at all.
 */
#include "content/sphinx_tables.h"

#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/source.h"
#include "content/translations.h"
#include "engine/base/json.h"

namespace squeeze::content {
namespace {

// Levels count from 0, so there are seven.
constexpr int kTopLevel = 6;
// Enough that a game at the top level seldom sees a riddle twice.
constexpr size_t kLeastRiddles = 20;

std::string Table(const char* key, Json rows) {
  Json table = Json::object();
  table[key] = std::move(rows);
  return WriteJson(table);
}

Path RiddleFile(const Path& content, const std::string& code, int table) {
  return content / "riddles" / code / fmt::format("table_{}.txt", table);
}

// `neededBy` is the level line that names the table, so that a missing file is reported where it
// was asked for. Riddles are compared by their exact text and within this file only.
Json Riddles(const Path& file, const Place& neededBy) {
  if (!std::filesystem::exists(file)) neededBy.Fail("its riddles need {}", file.string());
  Json rows = Json::array();
  std::set<std::string> asked;
  for (const Line& line : ReadSource(file)) {
    if (line.keyword != "riddle") line.Fail("a riddle is `riddle RIGHT \"Riddle\" \"1\" \"2\" \"3\"`");
    // Exactly five words and no options, so the Word calls below cannot miss: the right answer's
    // number, the riddle, then three answers.
    line.Expect(5, 5);
    const int right = line.Word(0).Int();
    if (right < 1 || right > 3) line.Word(0).Fail("the right answer is 1, 2 or 3");
    if (!asked.insert(line.Word(1).text).second) line.Word(1).Fail("this riddle is asked twice");
    std::set<std::string> answers;
    for (int i = 2; i <= 4; ++i) {
      const Value& answer = line.Word(i);
      if (answer.text.empty()) answer.Fail("an answer says something");
      if (!answers.insert(answer.text).second) answer.Fail("two answers are the same");
    }
    // Starts at 1 rather than 2, to check the riddle as well as its answers.
    for (int i = 1; i <= 4; ++i)
      for (const char forbidden : {'[', '*'})
        if (line.Word(i).text.find(forbidden) != std::string::npos)
          line.Word(i).Fail("a riddle may not hold a \"{}\"", forbidden);
    Json row = Json::object();
    row["Quiz"] = line.Word(1).text;
    row["Select_1"] = line.Word(2).text;
    row["Select_2"] = line.Word(3).text;
    row["Select_3"] = line.Word(4).text;
    // Counted from 1 like the Select_ names: `riddle 2 "Q" "a" "b" "c"` gives 2, which is
    // Select_2, "b".
    row["RightAnswer"] = right;
    rows.push_back(std::move(row));
  }
  if (rows.size() < kLeastRiddles)
    Place{file.string(), 1}.Fail("a table has {} riddles or more, not {}", kLeastRiddles, rows.size());
  return rows;
}

}  // namespace

Products CompileSphinxTables(const Path& content) {
  Products products;
  const std::vector<Line> lines = ReadSource(content / "tables" / "sphinx.txt");
  Json levels = Json::array();
  // Each table with the first level line that names it: emplace keeps the earlier entry, so levels
  // that share a table have it made once. The pointers look into `lines`, which must stay as it is
  // until the end.
  std::map<int, const Line*> tables;
  int expected = 0;
  for (const Line& line : lines) {
    if (line.keyword != "level") line.Fail("a Sphinx level is `level N table= goal= candle=`");
    line.Expect(1, 1, {"table", "goal", "candle"});
    // `expected` is the number due next, so a gap, a repeat or a wrong order fails at the line
    // where it shows.
    if (line.Word(0).Int() != expected) line.Word(0).Fail("this should be level {}", expected);
    ++expected;
    const int table = line.Option("table").Int();
    if (table < 1) line.Option("table").Fail("tables are numbered from 1");
    const int goal = line.Option("goal").Int();
    if (goal < 1 || goal > 8)
      line.Option("goal").Fail("a goal is 1 to 8 right answers, as many as the row shows");
    const float candle = line.Option("candle").Float();
    if (candle < 1) line.Option("candle").Fail("a candle burns for a second or more");
    tables.emplace(table, &line);
    Json row = Json::object();
    row["QuizLevel"] = line.Word(0).Int();
    row["QuizTable"] = table;
    row["GoalScore"] = goal;
    row["CandleTime"] = JsonFloat(candle);
    levels.push_back(std::move(row));
  }
  // By now `expected` is the count of levels: 0 to 6 leave it at 7.
  if (expected != kTopLevel + 1)
    Place{"content/tables/sphinx.txt", 1}.Fail("the Sphinx has levels 0 to {}", kTopLevel);
  products["Json/MiniGame/Sphinx/LevelData.json"] = Table("LevelData", std::move(levels));
  for (const TableLanguage& language : kTableLanguages) {
    for (const auto& [table, line] : tables) {
      products[fmt::format("Json/MiniGame/Sphinx/QuizTable_{}{}.json", table, language.jsonSuffix)] =
          Table("QuizTable", Riddles(RiddleFile(content, language.code, table), *line));
    }
  }
  return products;
}

void AddSphinxTables(Build& build) {
  Fingerprint inputs;
  // The fingerprint has to cover what CompileSphinxTables reads, so a new source file there needs
  // adding here too.
  inputs.AddFiles({build.ContentFolder() / "tables" / "sphinx.txt"});
  inputs.AddFiles(build.Sources("riddles", ".txt"));
  build.Add("SphinxTables", inputs, [folder = build.ContentFolder()] { return CompileSphinxTables(folder); });
}

}  // namespace squeeze::content
