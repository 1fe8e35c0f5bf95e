/*
 * Compiles a small derby table with CompileDerbyTables and checks the JSON that comes out, then
 * breaks the table in one place after another and checks the message for each mistake. The fixture
 * writes an item table and a derby table into a content folder before a test, and hands the same
 * step on as the way back from a broken case. Many expected messages carry line numbers, so the
 * order and number of the lines written are part of what the cases rest on.
 */
#include "content/derby_tables.h"

#include <nlohmann/json.hpp>

#include "content/content_folder.h"
#include "engine/base/json.h"

namespace squeeze::content {
namespace {

using testing::HasSubstr;

// A derby table that compiles, which each case breaks in one place.
class DerbyTableChecks : public testing::Test, protected ContentFolder {
 protected:
  void SetUp() override { Reset(); }
  void Reset() {
    Write("tables/item.txt",
          "item 107001005 몽키바나나 type=1 tier=5 tab=3 limit=0\n"
          "  name \"Monkey Banana\"\n"
          "item 107001041 환상의과일 type=1 tier=41 tab=3 limit=0\n"
          "  name \"Fantasy Fruit\"\n");
    std::string derby;
    // The kinds stand in the order the compiler demands, which refuses a swing line out of its
    // turn.
    for (const char* kind :
         {"straight_slow", "straight_fast", "right_slow", "left_slow", "right_fast", "left_fast"})
      derby += fmt::format("swing {} left=0.4 homerun=0.5,0.7 right=0.8 strike=0.8\n", kind);
    // A level counts 3 + 2 + 1 = 6 throws and pitches 5 of them, so 7 pitches are more than the
    // counts and 6 hits more than the pitches.
    for (int level = 1; level <= 6; ++level)
      derby += fmt::format("level {} straight_slow=3 left_slow=2 right_fast=1 idle=1 levelup=2 pitches=5\n",
                           level);
    derby +=
        "normal cp 10\n"
        "normal item 몽키바나나 1\n"
        "quest 무인도 homerun=3 item 환상의과일 1\n";
    Write("tables/derby.txt", derby);
  }
  // The JSON holds the table under its own name as a key, so the name serves for both the path and
  // the lookup.
  Json Table(const Products& products, const std::string& name) {
    return ReadJson(products.at("Json/MiniGame/BaseBall/" + name + ".json")).value().at(name);
  }
};

TEST_F(DerbyTableChecks, TheTablesKeepTheGamesOrderAndNames) {
  const Products products = CompileDerbyTables(folder.Get());
  const Json swing = Table(products, "SwingTime");
  ASSERT_EQ(swing.size(), 6u);
  EXPECT_EQ(swing[4]["ThrowType"], 4);
  EXPECT_FLOAT_EQ(swing[4]["HomeRunTimeEnd"].get<float>(), 0.7f);
  // The fourth and fifth count columns hold the slow left and the fast right throws.
  const Json level = Table(products, "BaseballLv")[0];
  // left_slow=2 comes out under RightCount_F and right_fast=1 under LeftCount_S, so these two
  // columns cannot be matched to a throw by their names.
  EXPECT_EQ(level["RightCount_F"], 2);
  EXPECT_EQ(level["LeftCount_S"], 1);
  EXPECT_EQ(level["StraightCount_S"], 3);
  EXPECT_EQ(level["AllCount"], 5);
  const Json normal = Table(products, "NormalReward");
  EXPECT_EQ(normal[0]["RewardType"], "CP");
  EXPECT_EQ(normal[1]["RewardType"], "Item");
  EXPECT_EQ(normal[1]["ItemNum"], 107001005);
  const Json quest = Table(products, "QuestReward")[0];
  // The source gives the quest by name, and the compiler turns it into its number, as it does with
  // the items.
  EXPECT_EQ(quest["QuestNum"], 42);
  EXPECT_EQ(quest["HomeRunCount"], 3);
  EXPECT_EQ(quest["ItemNum"], 107001041);
}

TEST_F(DerbyTableChecks, EachMistakeNamesItsLine) {
  // A case is a label, the file, the text to find, its replacement and a part of the message. Text
  // that stands on several lines, such as right=0.8, is pinned to one by running on into the next
  // line.
  const std::vector<Break> cases = {
      {"throws out of order", "tables/derby.txt", "swing straight_fast", "swing right_slow",
       "tables/derby.txt:2: swing line 2 is the straight_fast"},
      {"a missing throw", "tables/derby.txt",
       "swing left_fast left=0.4 homerun=0.5,0.7 right=0.8 strike=0.8\n", "",
       "one swing line for each of the 6 throws"},
      {"windows out of order", "tables/derby.txt", "swing straight_slow left=0.4 homerun=0.5,0.7",
       "swing straight_slow left=0.6 homerun=0.5,0.7", "tables/derby.txt:1: the windows go left foul"},
      {"a window open past the pitch", "tables/derby.txt", "right=0.8 strike=0.8\nswing straight_fast",
       "right=1.3 strike=0.8\nswing straight_fast", "tables/derby.txt:1: the right foul ends at 1.3"},
      {"more pitches than the counts", "tables/derby.txt",
       "level 2 straight_slow=3 left_slow=2 right_fast=1 idle=1 levelup=2 pitches=5",
       "level 2 straight_slow=3 left_slow=2 right_fast=1 idle=1 levelup=2 pitches=7",
       "tables/derby.txt:8: a level pitches 1 to the 6 its throws count"},
      {"a level up out of reach", "tables/derby.txt",
       "level 3 straight_slow=3 left_slow=2 right_fast=1 idle=1 levelup=2",
       "level 3 straight_slow=3 left_slow=2 right_fast=1 idle=1 levelup=6",
       "tables/derby.txt:9: the next level takes"},
      {"a missing level", "tables/derby.txt", "level 6", "level 5", "level 5 is given twice"},
      {"a level beyond the top", "tables/derby.txt", "level 6", "level 7",
       "tables/derby.txt:12: the derby's levels are 1 to 6"},
      {"an unknown item", "tables/derby.txt", "normal item 몽키바나나", "normal item 황금바나나",
       "tables/derby.txt:14: there is no item 황금바나나"},
      {"an unknown reward", "tables/derby.txt", "normal cp 10", "normal gems 10",
       "a reward is cp, gold or item"},
      {"no normal reward", "tables/derby.txt", "normal cp 10\nnormal item 몽키바나나 1\n", "",
       "at least one normal reward"},
      {"an unknown quest", "tables/derby.txt", "quest 무인도", "quest 무인섬", "there is no quest 무인섬"},
      {"no reward for the derby's quest", "tables/derby.txt", "quest 무인도", "quest 과일더비2",
       "the derby's own quest has no reward"},
  };
  ExpectMistakes(
      cases, [this] { Reset(); }, [](const Path& content) { CompileDerbyTables(content); });
}

}  // namespace
}  // namespace squeeze::content
