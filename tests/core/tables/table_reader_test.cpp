/*
 * Writes small game tables by hand into a temporary folder, loads it and checks what the text,
 * item, quest and ship managers make of them. The order is fixed: write the files, call Load,
 * build a manager for one language, then look rows up. The language decides which suffixed folder
 * or file is read, so the names written have to match it. Some rows are malformed on purpose, to
 * pin down what a reader skips, what ends a table and what a failed lookup returns.
 */
#include "core/tables/table_reader.h"

#include "core/tables/excel_data_manager.h"
#include "core/tables/item_info_manager.h"
#include "core/tables/quest_info_manager.h"
#include "core/tables/ship_data_manager.h"
#include "engine/engine.h"
#include "engine/platform/resources.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

// Tables written into a folder of their own, read back by the game's readers.
class TableFixture : public testing::Test {
 protected:
  // The names carry a subfolder, such as Script_en/item.txt, so that is made first. A failed
  // ASSERT leaves only this method, not the test that called it.
  void Write(const std::string& name, const std::string& text) {
    const Path file = folder.Get() / name;
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(WriteFileSafely(file, text));
  }
  // The managers are given no folder of their own, so a test calls this before it builds one.
  Resources& Load() { return resources.emplace(folder.Get()); }

  // Declared ahead of resources and so destroyed after it: the folder outlives the Resources that
  // were opened on it.
  TemporaryFolder folder;
  std::optional<Resources> resources;
};

// 26 columns: id, key, name, type, tier, function, text, ..., sell flag at 18, own limit at 24.
std::string ItemLine(int id, const std::string& key, int type, int tier, const std::string& function = "1",
                     const std::string& sell = "1") {
  // The key fills columns 1 and 2, the second time with a mark in front, and the tier fills column
  // 4 and the last one, 25.
  return fmt::format("{}*{}*<d{}*{}*{}*{}*<dtext*0*0*0*1*1*1*0*100*-1*0*0*{}*1*0*40*1*1*1*{}", id, key, key,
                     type, tier, function, sell, tier);
}

TEST_F(TableFixture, GameTextsKeepTheirKeysAsWrittenAndTheLastLineWins) {
  // The byte order mark in front must not become part of the first key, or "three" would not be
  // found.
  Write("Script_en/gametext.txt",
        "\xEF\xBB\xBF"
        "three*fields*dropped\r\n"
        "empty*\n"
        "spaced *text\n"
        "lines*one\\ntwo\\tthree\n"
        "twice*first\n"
        "twice*second\n");
  Write("Script/playerstat.txt", "0*t*30*40*0*0*5*0\n1*t*35*45*5*5*6*5\n");
  Load();
  const ExcelDataManager texts(Language::English);
  // A key keeps its trailing space, so "spaced" without it counts as missing and reads as three
  // dots. A backslash followed by n turns into a line break, but one followed by t stays as two
  // characters.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"three", "fields"},           {"empty", ""},       {"spaced ", "text"}, {"spaced", "..."},
      {"lines", "one\ntwo\\tthree"}, {"twice", "second"}, {"missing", "..."}};
  for (const auto& [key, text] : cases) EXPECT_EQ(texts.GetGameText(key), text) << key;
  // The first line is tier 0, and a tier past the table reads the last row.
  EXPECT_EQ(texts.GetPlayerStatDayCustomer(0), 5);
  // Counted from 0, column 2 holds the juice price and column 6 the day's customers.
  EXPECT_EQ(texts.GetPlayerStatJuicePrice(1), 35);
  EXPECT_EQ(texts.GetPlayerStatJuicePrice(9), 35);
}

TEST_F(TableFixture, ABadLineEndsItsTableThereAndABrokenTextTableLeavesTheTiersUnread) {
  // The second line has no separator, so reading stops there: "a" is kept and "b" is not reached.
  // The tier table is well formed, yet its row stays unread because the text table broke.
  Write("Script_jp/gametext.txt", "a*1\nno star here\nb*2\n");
  Write("Script/playerstat.txt", "0*t*30*40*0*0*5*0\n");
  Load();
  const ExcelDataManager texts(Language::Japanese);
  EXPECT_EQ(texts.GetGameText("a"), "1");
  EXPECT_EQ(texts.GetGameText("b"), "...");
  EXPECT_THAT(texts.PlayerStats(), testing::IsEmpty());
}

TEST_F(TableFixture, ItemsAreFoundByIdNameTypeAndNextTier) {
  // The function column may carry words after its number: "2.75 seconds" reads as 2.75 and "30%"
  // as 30.
  Write("Script_en/item.txt", ItemLine(107005001, "저속와플팬", 5, 1, "2.75 seconds") + "\n" +
                                  ItemLine(107005002, "중속와플팬", 5, 2, "30%", " 1") + "\n" +
                                  ItemLine(107021001, "가방", 21, 1, "15", "01") + "\n" +
                                  ItemLine(107021002, "bad", 21, 2, "letters only") + "\n" +
                                  ItemLine(107021003, "never", 21, 3) + "\n");
  Load();
  const ItemInfoManager items(Language::English);
  ASSERT_EQ(items.ItemList().Count(), 3);  // the line whose function value has no digit ends the table
  const ItemInfo& pan = *items.ItemID(107005001);
  EXPECT_FLOAT_EQ(pan._fFunctionValue, 2.75f);
  // The whole-number form cuts the fraction off, 2.75 to 2, and does not round to 3.
  EXPECT_EQ(pan._iFunctionValue, 2);
  EXPECT_TRUE(pan._bIsSell);
  EXPECT_EQ(items.ItemID(107005002)->_iFunctionValue, 30);
  // Only the exact text "1" can be sold.
  EXPECT_FALSE(items.ItemID(107005002)->_bIsSell);
  EXPECT_FALSE(items.ItemID(107021001)->_bIsSell);
  // Spaces around and inside a name are ignored when it is looked up.
  EXPECT_EQ(items.GetItemID(" 저속 와플팬 "), 107005001);
  EXPECT_EQ(items.GetItemID("nothing"), -1);
  // Tier 1 leads to the tier 2 item of the same type; the top tier and an unknown id both give -1.
  EXPECT_EQ(items.UpperItemID(107005001), 107005002);
  EXPECT_EQ(items.UpperItemID(107005002), -1);
  EXPECT_EQ(items.UpperItemID(1), -1);
  EXPECT_EQ(items.ItemType(5).Count(), 2);
  EXPECT_THAT(items.ItemType(99), testing::IsEmpty());
  EXPECT_EQ(items.ItemID(42), nullptr);
}

TEST_F(TableFixture, QuestPiecesOfTheWrongSizeArePassedOverAndItemRewardsAreNamed) {
  Write("Script_en/item.txt", ItemLine(107005001, "저속와플팬", 5, 1) + "\n");
  // Equals signs part a line into head, targets and rewards, and # parts the pieces. The targets
  // have 6, 5 and 7 fields and only the first is kept; the rewards have 5, 5 and 3 and the first
  // two are.
  Write("Script_en/quest.txt",
        "1*1*1*2레벨*Level 2*Text*npc*0+1*0+1*3="
        "1*1*4*0*2*shown#1*2*4*0*2#1*3*18*저속와플팬*1*x*extra="
        "1*1*5*저속 와플팬*1#1*2*3*0*500#1*3*3\n"
        "2*2*2*nothing*T*T*n*0+1*0+1*0==\n"
        "3*3*2*broken*T*T*n*0+1*0+1\n"
        "4*4*2*after*T*T*n*0+1*0+1*0==\n");
  Load();
  const ItemInfoManager items(Language::English);
  // Needs the item table already read, since a reward that names an item is turned into its id,
  // here 107005001.
  const QuestInfoManager quests(Language::English, items);
  // A number finds a quest by its place, so 0 is the row whose first column is 1; a string finds
  // it by name.
  const QuestInfo& level = *quests.FindQuestInfo(0);
  EXPECT_EQ(level._strQuest, "2레벨");
  ASSERT_EQ(level._listTarget.Count(), 1);
  EXPECT_EQ(level._listTarget[0]._strTargetValue3, "shown");
  ASSERT_EQ(level._listReward.Count(), 2);
  EXPECT_EQ(level._listReward[0]._iRewardValue, 107005001);
  EXPECT_EQ(level._listReward[1]._iRewardValue2, 500);
  EXPECT_THAT(quests.FindQuestInfo("nothing")->_listTarget, testing::IsEmpty());
  // A line without its two "=" ends the table.
  EXPECT_EQ(quests.FindQuestInfo("after"), nullptr);
  EXPECT_EQ(quests.FindQuestInfo(200), nullptr);
  // Three rows are written with type 2, but the broken one and the one after it are not in the
  // table.
  EXPECT_EQ(quests.FindListQuestInfo_QuestType(2).Count(), 1);
}

TEST_F(TableFixture, ShipRowsAreTheirPlaceInTheTableAndTakeNumbersAsText) {
  // The fields that the pirate rows share; Level and Enable are added row by row. HP is quoted
  // here, as Attack Range is for the player's ship, and both must still read as numbers.
  const std::string pirate =
      R"("Name":"p","HP":"9","Attack":1,"Move Speed":1,"Rotation Speed":1,"Cool Time":1,"Cannon Speed":1,)"
      R"("Attack Range":1,"Regen Time":1,"Regen Limit Count":1,"Patrol Range":1,"Gold Reward":1,"CP Reward":1)";
  Write(
      "Json/PlayerShipData_ch-trad.json",
      R"({"PlayerShip":[{"Level":3,"Name":"s","HP":30,"Attack":1,"Move Speed":1.5,"Rotation Speed":1,)"
      R"("Cool Time":1,"Cannon Speed":1,"Attack Range":"2.5","Upgrade Cost":0,"Repair Cost":1,"Cannon Cost":1,)"
      R"("Sink CP Cost":1}]})");
  Write("Json/PirateShipData_ch-trad.json",
        R"({"PirateShip":[{"Level":1,)" + pirate + R"(,"Enable":false},)" + R"({"Level":2,)" + pirate +
            R"(,"Enable":"FALSE"},)" + R"({"Level":3,)" + pirate + R"(,"Enable":"True"}]})");
  Load();
  const ShipDataManager ships(Language::TraditionalChinese);
  EXPECT_EQ(ships.FindPlayerShipData(0)->_iLevel, 3);
  EXPECT_FLOAT_EQ(ships.FindPlayerShipData(0)->_fCannonRange, 2.5f);
  ASSERT_EQ(ships.GetPirateShipDataList().Count(), 3);
  EXPECT_EQ(ships.FindPirateShipData(0)->_iHp, 9);
  // Enable may be a JSON boolean or text, and the text's letter case does not matter: "FALSE" is
  // off and "True" is on.
  EXPECT_FALSE(ships.FindPirateShipData(0)->_bEnable);
  EXPECT_FALSE(ships.FindPirateShipData(1)->_bEnable);
  EXPECT_TRUE(ships.FindPirateShipData(2)->_bEnable);
}

}  // namespace
}  // namespace squeeze
