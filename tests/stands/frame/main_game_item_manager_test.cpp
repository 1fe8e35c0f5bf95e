/*
 * Looks up stand upgrades by type across the item definitions, the save's inventory and a JSON
 * table of tiers and effects. Each test spawns a manager with a table text, replaces the inventory
 * and asks GetItem, which joins the last owned item of the type with its table row. No answer
 * comes back when the type is not owned, is held just as an ingredient or has no row.
 */
#include "stands/frame/main_game_item_manager.h"

#include "core/rules/inventory_manager.h"
#include "core/save/save_test.h"

namespace squeeze {
namespace {

class ItemLookupTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    data->InitGameData();
    bag = &Root().AddChild("bag").Add<InventoryManager>();
    // The bag's first ingredient shares the sorter's type, so that it would be found if it were asked.
    items.reset();
    items.emplace(List<ItemInfo>{Item(107002001, 2, 1, 0, 1, 1), Item(107002002, 2, 2, 0, 1, 2),
                                 Item(107004001, 4, 1, 0, 1, 3), Item(117002001, 2, 0, 0, 0, 4)});
    Step();
  }

  MainGameItemManager& Manager(const std::string& table) {
    // The text is set inside the spawn callback because the table has been read by the time Spawn
    // returns; the test of the bad row takes its fault straight afterwards.
    return Root()
        .Spawn("stand", [&table](Object& stand) { stand.Add<MainGameItemManager>()._textItemJason = table; })
        .Get<MainGameItemManager>();
  }

  void Own(std::vector<std::pair<int, int>> owned) {
    data->GetInventoryData().clear();
    for (const auto& [id, count] : owned) data->GetInventoryData().emplace_back(id, count, 0, 0);
  }

  InventoryManager* bag = nullptr;
};

// The second row writes its numbers as text. The last row repeats 107002002, and the tier 2 and
// effect 3.5 expected below show that the first row of an id wins.
constexpr const char* kTable = R"({"ItemData": [
  {"ItemID": 107002001, "ItemTier": 1, "ItemFunc": 1},
  {"ItemID": "107002002", "ItemTier": "2", "ItemFunc": "3.5"},
  {"ItemID": 107004001, "ItemTier": 1, "ItemFunc": 3.5},
  {"ItemID": 107002002, "ItemTier": 9, "ItemFunc": 9}]})";

TEST_F(ItemLookupTest, TheItemRecordedLastOfATypeAnswersWithItsRow) {
  const MainGameItemManager& manager = Manager(kTable);
  struct Case {
    std::vector<std::pair<int, int>> owned;
    int type, id, count, tier;
    float func;
  } cases[] = {
      {{{107002001, 1}, {107002002, 2}}, 2, 107002002, 2, 2, 3.5f},  // the later tier-2, its first row
      {{{107002002, 2}, {107002001, 1}}, 2, 107002001, 1, 1, 1},     // order in the bag, not tier
      {{{107004001, 4}}, 4, 107004001, 4, 1, 3.5f},                  // a number reads as a text does
  };
  for (const Case& c : cases) {
    Own(c.owned);
    const std::optional<MainGameItemManager::Item> item = manager.GetItem(c.type);
    ASSERT_TRUE(item) << c.id;
    EXPECT_EQ(item->_iItemID, c.id);
    EXPECT_EQ(item->_iCount, c.count);
    EXPECT_EQ(item->_iTier, c.tier);
    EXPECT_FLOAT_EQ(item->_fFunc, c.func);
  }
  EXPECT_FLOAT_EQ(manager.GetItem(StandItem::JuicePump)->_fFunc, 3.5f);
}

TEST_F(ItemLookupTest, IngredientsAndMissingTypesAreNoAnswer) {
  const MainGameItemManager& manager = Manager(kTable);
  // This ingredient has type 2, as the two sorters do, so a lookup by type alone would return it.
  Own({{117002001, 50}});
  EXPECT_FALSE(manager.GetItem(StandItem::FruitSorter));
  EXPECT_FALSE(manager.GetItem(StandItem::Blender));
}

TEST_F(ItemLookupTest, AnOwnedUpgradeWithoutARowIsNotOwnedAndIsReported) {
  const MainGameItemManager& manager = Manager(R"({"ItemData": [{"ItemID": 107004001, "ItemTier": 1,
      "ItemFunc": "fast"}]})");
  // The row is dropped on loading because its effect is no number, which gives the first fault.
  // Taking it empties the list, so the one counted below comes from the lookup.
  EXPECT_THAT(TakeFaults(), testing::SizeIs(1));
  Own({{107004001, 1}});
  EXPECT_FALSE(manager.GetItem(StandItem::JuicePump));
  EXPECT_THAT(TakeFaults(), testing::SizeIs(1));
}

TEST_F(ItemLookupTest, AStandReadsTheShippedTableByItself) {
  const MainGameItemManager& manager = Manager("");
  Own({{107004001, 1}});
  const std::optional<MainGameItemManager::Item> pump = manager.GetItem(StandItem::JuicePump);
  ASSERT_TRUE(pump);
  EXPECT_GT(pump->_fFunc, 0);
}

}  // namespace
}  // namespace squeeze
