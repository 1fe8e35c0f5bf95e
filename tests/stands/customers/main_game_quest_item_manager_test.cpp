/*
 * Serves customers at a stand and checks which items fall into the bag, how many, and what the
 * result list shows. SetUp extends the item table, puts a bag, a quest manager and a drops object
 * in the scene and marks quests 5 and 6 as in progress. A case then supplies its own drop rows,
 * calls DropItem once per serve and counts the item in the bag.
 */
#include "stands/customers/main_game_quest_item_manager.h"

#include "core/rules/inventory_manager.h"
#include "core/save/save_test.h"
#include "story/quests/quest_manager.h"
#include "story/quests/quest_tables.h"

namespace squeeze {
namespace {

constexpr int kCoin = 107001020, kBerries = 107001009, kInvitation = 107001004;

// A new game with a bag, quests in progress and a stand's drops, whose tables each case writes itself.
class DropTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    // Taken out before emplace, which replaces the table the rows come from.
    List<ItemInfo> rows = items->ItemList();
    rows.push_back(Item(kCoin, 1, 20, 0, 0, 30));
    rows.push_back(Item(kBerries, 1, 9, 0, 0, 31));
    items.emplace(std::move(rows));
    bag = &Root().AddChild("bag").Add<InventoryManager>();
    questTable.emplace(List<QuestInfo>{});
    Root().AddChild("quests").Add<QuestManager>();
    drops = &Root().AddChild("drops").Add<MainGameQuestItemManager>();
    Step();
    for (int quest : {5, 6}) Quest(quest, E_QUEST_STATE::_4_PROCEEDING);
  }

  void Quest(int index, E_QUEST_STATE state) {
    QuestData quest;
    quest._iQuestIndex = index;
    quest._eQuestState = state;
    data->GetQuestData().push_back(quest);
  }

  // A stand of its own, with these quest drops.
  void Rows(std::vector<MainGameQuestItemManager::ItemDrop> rows) {
    drops->Self().Destroy();
    drops = &Root().AddChild("drops").Add<MainGameQuestItemManager>();
    Step();
    drops->_listItemDrop = std::move(rows);
    drops->LoadJsonItemDrop();
  }
  // The -1 defaults match any island and any customer; a case names one to narrow the drop.
  static MainGameQuestItemManager::ItemDrop Row(int quest, int item, int max, int island = -1,
                                                int customer = -1) {
    return {quest, island, customer, item, max, "name", "text"};
  }

  std::optional<QuestInfoManager> questTable;
  InventoryManager* bag = nullptr;
  MainGameQuestItemManager* drops = nullptr;
};

TEST_F(DropTest, AQuestItemDropsWithEveryGoodServeUntilThePlayerHasEnough) {
  // Each row stops at its own maximum: four serves with a maximum of 2 leave 2 coins, and two
  // quests after the same berries take 2 + 3 = 5 from eight serves.
  struct Case {
    std::string what;
    std::vector<MainGameQuestItemManager::ItemDrop> rows;
    int customer, serves;
    int item, owned;
  } cases[] = {
      // The bag keeps what earlier cases dropped: those that drop nothing come first.
      {"only that customer's", {Row(5, kCoin, 2, -1, 7)}, 12, 4, kCoin, 0},
      {"not on another island", {Row(5, kCoin, 2, 3)}, 12, 4, kCoin, 0},
      {"a quest not being played", {Row(9, kCoin, 2)}, 12, 4, kCoin, 0},
      {"anyone's", {Row(5, kCoin, 2)}, 12, 4, kCoin, 2},
      {"two quests that want the same item", {Row(5, kBerries, 2), Row(6, kBerries, 3)}, 12, 8, kBerries, 5},
  };
  for (const Case& c : cases) {
    Rows(c.rows);
    for (int i = 0; i < c.serves; ++i) drops->DropItem(c.customer, false);
    EXPECT_EQ(bag->CountItemID(c.item), c.owned) << c.what;
    // Both berry rows share one entry, so the first alone must show all five.
    const int listed = drops->_listItemSaved.empty() ? 0 : drops->_listItemSaved.front()._iItemCount;
    EXPECT_EQ(listed, c.owned) << c.what << ": the result paper lists what dropped";
  }
}

TEST_F(DropTest, ARareItemDropsOnceAGameAndIsRememberedForTheDay) {
  // The row allows three, but a stand game gives this rare item once: after three serves the bag
  // holds one.
  drops->_listNormalItem = {{{26, kInvitation, 3, "name", "text"}}};
  drops->_fItemDropPercent = 1;
  for (int serve = 0; serve < 3; ++serve) drops->DropItem(12, false);
  EXPECT_EQ(bag->CountItemID(kInvitation), 1);
  EXPECT_TRUE(drops->_bNormalItemDropCheck);
  EXPECT_EQ(games->GetMainGameData()._iGetItemDay[0], data->GetDay());
  // The next stand game of the day does not offer it again.
  Quest(26, E_QUEST_STATE::_3_COMPLETE);
  drops->LoadJsonNormalItemDrop();
  EXPECT_TRUE(drops->_listNormalItem->empty());
}

}  // namespace
}  // namespace squeeze
