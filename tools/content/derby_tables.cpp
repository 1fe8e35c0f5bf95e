/*
 * Turns the derby's text table into four JSON tables, checking lines as they are read and the
 * table as a whole at the end. The item table is loaded first as well, since item rewards are
 * looked up in it by key. One pass over the lines hands each to the row builder for its keyword
 * and gathers the rows in file order. The checks count on Fail not returning, as the code after
 * one goes on to use the value just tested. No table is handed out until the last check has
 * passed.
 */
#include "content/derby_tables.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "content/source.h"
#include "engine/base/json.h"
#include "islands/script_commands.h"

namespace squeeze::content {
namespace {

// The throws in the order the game numbers them, and each level's counts by the same order.
constexpr std::array<const char*, 6> kThrows = {"straight_slow", "straight_fast", "right_slow",
                                                "left_slow",     "right_fast",    "left_fast"};
// The columns of a level row hold the counts of the six throws in their order; the table's own names for the
// fourth and fifth columns are older than the throws they feed.
constexpr std::array<const char*, 6> kCountKeys = {"StraightCount_S", "StraightCount_F", "RightCount_S",
                                                   "RightCount_F",    "LeftCount_S",     "LeftCount_F"};
constexpr int kLevels = 6;
// A pitch counts as a strike once it has flown this share of its time past the hand.
constexpr float kStrikeEnd = 1.5f;
// A position in kScriptQuests, the number that Quest() gives, so it has to move with the derby's
// quest if that list is reordered.
constexpr int kDerbyQuest = 42;

std::string Table(const char* key, Json rows) {
  Json table = Json::object();
  table[key] = std::move(rows);
  return WriteJson(table);
}

// Good for one run, since Compile moves the products out; CompileDerbyTables makes a fresh one
// each time.
class DerbyTables {
 public:
  explicit DerbyTables(const Path& content)
      : _path(content / "tables" / "derby.txt"),
        _lines(ReadSource(_path)),
        _itemLines(ReadSource(content / "tables" / "item.txt")) {
    // An item line has its number first and its key second. If a key comes twice, emplace keeps
    // the first number; lines with fewer than two words are passed over.
    for (const Line& line : _itemLines)
      if (line.keyword == "item" && line.words.size() > 1)
        _items.emplace(line.Word(1).text, line.Word(0).Int());
  }

  Products Compile() {
    Json swings = Json::array(), levels = Json::array(), normal = Json::array(), quest = Json::array();
    std::set<int> levelsGiven;
    for (const Line& line : _lines) {
      if (line.keyword == "swing") {
        // The count of swings so far is the position this line must fill, so swing lines have to
        // stand in the order of kThrows.
        swings.push_back(Swing(line, static_cast<int>(swings.size())));
      } else if (line.keyword == "level") {
        Json row = Level(line);
        if (!levelsGiven.insert(row["Level"].get<int>()).second)
          line.Fail("level {} is given twice", row["Level"].get<int>());
        levels.push_back(std::move(row));
      } else if (line.keyword == "normal") {
        line.Expect(2, 3);
        normal.push_back(Reward(line, 0));
      } else if (line.keyword == "quest") {
        line.Expect(3, 4, {"homerun"});
        Json row = Json::object();
        row["QuestNum"] = Quest(line.Word(0));
        const int homeRun = line.Option("homerun").Int();
        if (homeRun < 1) line.Option("homerun").Fail("a quest's reward comes at home run 1 or later");
        row["HomeRunCount"] = homeRun;
        row.update(Reward(line, 1));
        quest.push_back(std::move(row));
      } else {
        line.Fail("a derby table line is `swing`, `level`, `normal` or `quest`");
      }
    }
    if (swings.size() != kThrows.size())
      File().Fail("the derby needs one swing line for each of the {} throws", kThrows.size());
    for (int level = 1; level <= kLevels; ++level)
      if (!levelsGiven.contains(level)) File().Fail("the derby has no level {}", level);
    if (normal.empty()) File().Fail("a home run needs at least one normal reward");
    if (std::ranges::none_of(quest,
                             [](const Json& row) { return row["QuestNum"].get<int>() == kDerbyQuest; }))
      File().Fail("the derby's own quest has no reward");
    _products["Json/MiniGame/BaseBall/SwingTime.json"] = Table("SwingTime", swings);
    _products["Json/MiniGame/BaseBall/BaseballLv.json"] = Table("BaseballLv", levels);
    _products["Json/MiniGame/BaseBall/NormalReward.json"] = Table("NormalReward", normal);
    _products["Json/MiniGame/BaseBall/QuestReward.json"] = Table("QuestReward", quest);
    return std::move(_products);
  }

 private:
  Place File() const { return {_path.string(), 1}; }

  Json Swing(const Line& line, int position) {
    line.Expect(1, 1, {"left", "homerun", "right", "strike"});
    // Has to come before the next check, which reads kThrows at this position.
    if (position >= static_cast<int>(kThrows.size())) line.Fail("there are only {} throws", kThrows.size());
    if (line.Word(0).text != kThrows[position])
      line.Word(0).Fail("swing line {} is the {}", position + 1, kThrows[position]);
    const float left = line.Option("left").Float();
    const Vec2 homeRun = line.Option("homerun").AsVec2();
    const float right = line.Option("right").Float();
    const float strike = line.Option("strike").Float();
    // Neighbouring windows may touch, but the home run's must have some width. With left=0.5,
    // homerun=0.6,0.8, right=0.9 and strike=0.7 the order holds, and 0.9 is under 0.7 * 1.5 =
    // 1.05, so the line passes; right=1.1 would be refused.
    if (!(0 <= left && left <= homeRun.x && homeRun.x < homeRun.y && homeRun.y <= right))
      line.Fail("the windows go left foul, then the home run, then right foul, in time order");
    // The windows of one pitch close before the ball is back in the monkey's hand.
    if (strike <= 0 || right >= strike * kStrikeEnd)
      line.Fail("the right foul ends at {}, after the pitch is over at {}", right, strike * kStrikeEnd);
    Json row = Json::object();
    row["ThrowType"] = position;
    row["LeftPoulTime"] = JsonFloat(left);
    row["HomeRunTimeStart"] = JsonFloat(homeRun.x);
    row["HomeRunTimeEnd"] = JsonFloat(homeRun.y);
    row["RightPoulTime"] = JsonFloat(right);
    row["StrikeTime"] = JsonFloat(strike);
    return row;
  }

  Json Level(const Line& line) {
    std::vector<std::string> options(kThrows.begin(), kThrows.end());
    for (const char* option : {"idle", "levelup", "pitches"}) options.emplace_back(option);
    line.Expect(1, 1, {options.begin(), options.end()});
    const int level = line.Word(0).Int();
    if (level < 1 || level > kLevels) line.Word(0).Fail("the derby's levels are 1 to {}", kLevels);
    Json row = Json::object();
    row["Level"] = level;
    int sum = 0;
    for (size_t kind = 0; kind < kThrows.size(); ++kind) {
      // A throw that the line leaves out counts as 0. Throws and columns pair by index alone:
      // left_slow, at 3, is written under RightCount_F.
      const int count = line.Get(kThrows[kind], 0);
      if (count < 0) line.Fail("a level pitches no fewer than none of a throw");
      row[kCountKeys[kind]] = count;
      sum += count;
    }
    const int pitches = line.Option("pitches").Int();
    // With straight_slow=3 and left_fast=2 the sum is 5, so pitches may be 1 to 5; with pitches=4,
    // levelup may then be 1 to 4. A level with no throws sums to 0 and fails here whatever it asks
    // for.
    if (pitches < 1 || pitches > sum)
      line.Option("pitches").Fail("a level pitches 1 to the {} its throws count", sum);
    const int levelUp = line.Option("levelup").Int();
    if (levelUp < 1 || levelUp > pitches)
      line.Option("levelup").Fail("the next level takes 1 to {} home runs", pitches);
    const float idle = line.Option("idle").Float();
    if (idle <= 0) line.Option("idle").Fail("the monkey holds the ball a while");
    row["IdleTime"] = JsonFloat(idle);
    row["LvUpCount"] = levelUp;
    row["AllCount"] = pitches;
    return row;
  }

  // `cp N`, `gold N` or `item KEY N`, from the word at `first`.
  Json Reward(const Line& line, size_t first) {
    Json row = Json::object();
    const Value& kind = line.Word(first);
    if (kind.text == "item") {
      // Expect has only bounded the words for all kinds of reward together, so `normal item KEY`,
      // with its count left out, gets this far and is caught here.
      if (line.words.size() < first + 3) line.Fail("an item reward is `item KEY COUNT`");
      const Value& key = line.Word(first + 1);
      const auto item = _items.find(key.text);
      if (item == _items.end()) key.Fail("there is no item {}", key.text);
      row["RewardType"] = "Item";
      row["ItemName"] = key.text;
      row["ItemNum"] = item->second;
      row["Count"] = Count(line.Word(first + 2));
      return row;
    }
    if (kind.text != "cp" && kind.text != "gold") kind.Fail("a reward is cp, gold or item");
    if (line.words.size() != first + 2) line.Fail("a {} reward is `{} AMOUNT`", kind.text, kind.text);
    row["RewardType"] = kind.text == "cp" ? "CP" : "Gold";
    // CP and gold have no entry in the item table: the name repeats the type and the number is 0,
    // which gives every reward row the same fields.
    row["ItemName"] = row["RewardType"];
    row["ItemNum"] = 0;
    row["Count"] = Count(line.Word(first + 1));
    return row;
  }

  static int Count(const Value& value) {
    const int count = value.Int();
    if (count < 1) value.Fail("a reward pays 1 or more");
    return count;
  }

  // The quest's number is its place in kScriptQuests, counted from 0, found by its full name with
  // the prefix put back.
  static int Quest(const Value& key) {
    const std::string name = "퀘스트_" + key.text;
    const auto found = std::ranges::find(kScriptQuests, name);
    if (found == kScriptQuests.end()) key.Fail("there is no quest {}", key.text);
    return static_cast<int>(found - kScriptQuests.begin());
  }

  // Has to stay declared above _lines, whose initializer reads it.
  Path _path;
  std::vector<Line> _lines;
  std::vector<Line> _itemLines;
  std::map<std::string, int> _items;
  Products _products;
};

}  // namespace

Products CompileDerbyTables(const Path& contentFolder) { return DerbyTables(contentFolder).Compile(); }

void AddDerbyTables(Build& build) {
  Fingerprint inputs;
  inputs.AddFiles(
      {build.ContentFolder() / "tables" / "derby.txt", build.ContentFolder() / "tables" / "item.txt"});
  build.Add("DerbyTables", inputs, [folder = build.ContentFolder()] { return CompileDerbyTables(folder); });
}

}  // namespace squeeze::content
