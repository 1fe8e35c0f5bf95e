/*
 * Compiles the pattern lines of a text table into one JSON product, refusing any line that breaks
 * the table's rules. AddPounTables registers the job, and CompilePounTables does the work,
 * checking each figure against those already read before it writes a row.
 */
#include "content/poun_tables.h"

#include <algorithm>
#include <ranges>
#include <set>

#include <nlohmann/json.hpp>

#include "content/source.h"
#include "engine/base/json.h"
#include "engine/base/text.h"

namespace squeeze::content {
namespace {

// The paper's grid: four by four lights, numbered along each row from the top left.
constexpr int kLights = 16;
// Each row has this many Point_ fields, whatever the length of its figure.
constexpr int kMostPoints = 9;
constexpr int kAlways = 1000;

}  // namespace

Products CompilePounTables(const Path& content) {
  Json rows = Json::array();
  std::vector<std::pair<std::vector<int>, const Line*>> figures;
  const std::vector<Line> lines = ReadSource(content / "tables" / "poun.txt");
  int expected = 1;
  for (const Line& line : lines) {
    if (line.keyword != "pattern") line.Fail("a pattern is `pattern N points=A,B,... quest= scene=`");
    line.Expect(1, 1, {"points", "quest", "scene"});
    // Patterns are numbered from 1 without gaps, in the order of the lines.
    if (line.Word(0).Int() != expected) line.Word(0).Fail("this should be pattern {}", expected);
    ++expected;
    const Value& written = line.Option("points");
    std::vector<int> points;
    std::set<int> seen;
    for (const std::string& piece : Split(written.text, ',')) {
      // The piece keeps the place of the whole option, so that a failure in it points at the
      // source line.
      const Value point{static_cast<const Place&>(written), piece};
      const int light = point.Int();
      if (light < 1 || light > kLights) written.Fail("the paper's lights are 1 to {}", kLights);
      if (!seen.insert(light).second) written.Fail("a stroke passes each light once, not {} twice", light);
      points.push_back(light);
    }
    if (points.size() < 2 || points.size() > kMostPoints)
      written.Fail("a pattern has 2 to {} lights", kMostPoints);
    for (const auto& [other, place] : figures) {
      // A stroke drawn backwards is the same figure: 3,2,1 is refused after 1,2,3.
      if (std::ranges::equal(other, points) || std::ranges::equal(other, points | std::views::reverse))
        written.Fail("line {} draws the same figure", place->line);
    }
    // The pointer stays valid because `lines` is neither changed nor freed before the function
    // returns.
    figures.emplace_back(points, &line);
    const int quest = line.Option("quest").Int();
    if (quest < 0 || (quest > 200 && quest != kAlways))
      line.Option("quest").Fail("a quest is a quest's number, or {} for one that always counts", kAlways);
    Json row = Json::object();
    row["PatternNum"] = line.Word(0).Int();
    // Unused points are -1: points=1,6,11 fills Point_1 to Point_3 and leaves Point_4 to Point_9
    // at -1.
    for (int i = 0; i < kMostPoints; ++i)
      row["Point_" + std::to_string(i + 1)] = i < static_cast<int>(points.size()) ? points[i] : -1;
    row["Quest"] = quest;
    row["SuccessScript"] = line.Option("scene").Int();
    rows.push_back(std::move(row));
  }
  Json table = Json::object();
  table["PounData"] = std::move(rows);
  return {{"Json/MiniGame/Poun/PounData.json", WriteJson(table)}};
}

void AddPounTables(Build& build) {
  Fingerprint inputs;
  // The one file that CompilePounTables reads.
  inputs.AddFiles({build.ContentFolder() / "tables" / "poun.txt"});
  build.Add("PounTables", inputs, [folder = build.ContentFolder()] { return CompilePounTables(folder); });
}

}  // namespace squeeze::content
