/*
 * Checks the rules for owned items, ingredients, money, lent items and the HUD's skill slots. The
 * fixture installs a small item table and an inventory holding only ingredient records, so every
 * expected count follows from rows visible here. Tests act through the bag component and read back
 * either its answers or the shared saved data, which some also write directly to set up a case.
 * The item shop list is a separate component with its own stored inventory.
 */
#include "core/rules/inventory_manager.h"

#include "core/save/save_test.h"

namespace squeeze {
namespace {

using testing::ElementsAre;

constexpr int kTool = 107002001, kCup = 107029001, kSmallBag = 107021001, kLargeBag = 107021002,
              kBin = 107012001, kLent = 107004001, kKept = 107028001, kSupport = 107001029;

// An empty bag, the seven ingredient records at 0, and the rules running with a HUD that records gold.
class BagTest : public SaveTest {
 protected:
  // The item table has to be in place before anything is inserted, because Insert refuses an id
  // without a row. The stored inventory is cleared so that counts start from nothing but the
  // ingredients.
  void SetUp() override {
    SaveTest::SetUp();
    List<ItemInfo> rows{Item(kTool, 2, 1, 0, 0, 1),
                        Item(kCup, 29, 1, 0, 0, 2),
                        Item(kSmallBag, 21, 1, 12, 0, 3),
                        Item(kLargeBag, 21, 2, 30, 0, 4),
                        Item(kBin, 12, 1, 40, 0, 5),
                        Item(kLent, 4, 1, 0, 0, 6),
                        Item(kKept, 28, 1, 0, 0, 7),
                        Item(kSupport, 31, 0, 0, 0, 8),
                        Item(InventoryManager::kAdvertising, 24, 1, 0, 0, 9)};
    for (int i = 0; i < InventoryManager::kIngredientCount; ++i)
      rows.push_back(Item(InventoryManager::kFirstIngredient + i, 0, 0, 0, 0, 20 + i));
    items.emplace(std::move(rows));
    data->GetInventoryData().clear();
    for (int i = 0; i < InventoryManager::kIngredientCount; ++i)
      data->GetInventoryData().emplace_back(InventoryManager::kFirstIngredient + i, 0, 0, 20 + i);
    bag = &Root().AddChild("bag").Add<InventoryManager>();
    // Only the gold callback is set, so the other HUD parts stay empty and the rules must cope
    // with that.
    bag->SetCallback([this](int gold) { shownGold = gold; }, nullptr, nullptr, nullptr, nullptr);
    Step();
  }

  InventoryManager* bag = nullptr;
  int shownGold = 0;
};

TEST_F(BagTest, ItemsTakeOneSlotEachAndOnlyTheLargestBagCounts) {
  // Without a bag there are no slots and the maximum is 0, while the ingredient limit without a
  // bin is -1.
  EXPECT_EQ(bag->GetInventoryMaxCount(), 0);
  EXPECT_EQ(bag->GetIngredientMaxCount(), -1);
  // IsEmpty means that a slot is free, not that the bag holds nothing. With 0 of 0 slots it is
  // false; below, with 4 of 30, it is true.
  EXPECT_FALSE(bag->IsEmpty());
  ASSERT_TRUE(bag->Insert(kTool, 12));
  ASSERT_TRUE(bag->Insert(kCup, 1));
  // Twelve tools fill one slot and the cup another; the 50 ingredients fill none, so the count is
  // 2.
  bag->Insert(InventoryManager::kFirstIngredient + 2, 50);
  EXPECT_EQ(bag->GetInventoryCount(), 2);
  bag->Insert(kSmallBag, 1);
  bag->Insert(kLargeBag, 1);
  EXPECT_EQ(bag->GetInventoryCount(), 4);  // bags are items too
  // The two bags give 12 and 30 slots, and the result is 30, not 42.
  EXPECT_EQ(bag->GetInventoryMaxCount(), 30);
  EXPECT_TRUE(bag->IsEmpty());
  EXPECT_EQ(bag->Inventory(2).size(), 4u);
  EXPECT_EQ(&bag->Inventory(), &data->GetInventoryData());
  EXPECT_FALSE(bag->Insert(107099001, 1));  // not in the table
  // Asking for 13 of 12 is refused whole and leaves all 12. Taking exactly 12 removes the record
  // itself, not just its count.
  EXPECT_FALSE(bag->Delete(kTool, 13));
  EXPECT_EQ(bag->CountItemID(kTool), 12);
  EXPECT_TRUE(bag->Delete(kTool, 12));
  EXPECT_FALSE(bag->IsItemID(kTool));
}

TEST_F(BagTest, AStandGameTakesIngredientsOnlyWhenTheStockSuffices) {
  constexpr int kLime = InventoryManager::kFirstIngredient + 2;
  // With 3 in stock, taking 5 changes nothing: the stock is neither emptied nor driven below zero.
  // An exact match, 5 of 5, does go through.
  struct Case {
    int stock, taken, left;
  } cases[] = {{3, 5, 3}, {5, 5, 0}, {8, 5, 3}};
  for (const Case& c : cases) {
    bag->ItemID(kLime)->_iCount = c.stock;
    bag->DeleteIngredient(kLime, c.taken);
    EXPECT_EQ(bag->GetIngredientCount(kLime), c.left) << c.stock;
  }
  EXPECT_TRUE(bag->IsItemID(kLime));  // used up, the record stays
  // The tool is not owned, so the call has nothing to take from, and the count of a missing record
  // reads -1, not 0.
  bag->DeleteIngredient(kTool, 1);
  EXPECT_EQ(bag->GetIngredientCount(kTool), -1);
  bag->Insert(kBin, 1);
  // Fills the stock to the bin's value of 40, whatever was left; here 3 remained from the last
  // case.
  bag->SetIngredientMax(kLime);
  EXPECT_EQ(bag->GetIngredientCount(kLime), 40);
}

TEST_F(BagTest, MoneySumsInSixtyFourBitsThenCapsWithNoFloor) {
  constexpr int kCap = GameDataManager::kCurrencyCap;
  // 1,500,000,000 twice makes 3,000,000,000, more than an int can hold, so the sum must be formed
  // in a wider type before it is capped. Nothing stops it at zero: 10 - 50 is stored as -40.
  struct Case {
    int start, change, stored;
  } cases[] = {{kCap - 10, 5000, kCap},
               {1'500'000'000, 1'500'000'000, kCap},
               {kCap, std::numeric_limits<int>::max(), kCap},
               {10, -50, -40},
               {350, -350, 0}};
  for (const Case& c : cases) {
    bag->SetGold(c.start);
    bag->UseGold(c.change);
    EXPECT_EQ(bag->GetGold(), c.stored) << c.start << " + " << c.change;
    EXPECT_EQ(shownGold, c.stored);
    bag->SetCp(c.start);
    bag->UseCp(c.change);
    EXPECT_EQ(bag->GetCp(), c.stored);
  }
  bag->SetGold(100);
  // Holding exactly the price is enough.
  EXPECT_TRUE(bag->IsGold(100));
  EXPECT_FALSE(bag->IsGold(101));
}

TEST_F(BagTest, LentItemsAgeOneDayAndExpireTogether) {
  // A limit of 2 days runs out on the second CheckLimitDay. The tool with 5 days is then at day 2,
  // and the bag, inserted without a limit, stays at day 0 however often the check runs.
  bag->InsertDay(kLent, 2);
  bag->InsertDay(kCup, 2);
  bag->InsertDay(kTool, 5);
  bag->Insert(kSmallBag, 1);
  bag->CheckLimitDay();
  bag->CheckLimitDay();
  // Both items run out in the same call, so removing one must not make the pass skip the other.
  EXPECT_FALSE(bag->IsItemID(kLent));
  EXPECT_FALSE(bag->IsItemID(kCup));
  EXPECT_EQ(bag->ItemID(kTool)->_iUseDay, 2);
  EXPECT_EQ(bag->ItemID(kSmallBag)->_iUseDay, 0);
  // A second advertising grant replaces the first, so its days start again.
  bag->InsertDay(InventoryManager::kAdvertising, 3);
  bag->CheckLimitDay();
  bag->InsertDay(InventoryManager::kAdvertising, 3);
  // Without the replacement the count would be 2, or the used day would still be 1.
  EXPECT_EQ(bag->CountItemID(InventoryManager::kAdvertising), 1);
  EXPECT_EQ(bag->ItemID(InventoryManager::kAdvertising)->_iUseDay, 0);
}

TEST_F(BagTest, TheItemShopListUnlocksOnceAndKeepsItsLastingTypes) {
  ItemShopInventoryManager& shop = Root().AddChild("shop").Add<ItemShopInventoryManager>();
  data->GetItemShopInventoryData().clear();
  // The tool goes in twice but is deleted once. Had the second insert made another entry, one
  // would remain in the list.
  for (const int id : {kTool, kTool, kKept, kSupport}) shop.Insert(id, 3);
  // Delete drops the tool but leaves the entries of types 28 and 31.
  for (const int id : {kTool, kKept, kSupport}) shop.Delete(id, 1);
  std::vector<int> ids;
  for (const InventoryData& entry : shop.Inventory()) ids.push_back(entry._iItemID);
  EXPECT_THAT(ids, ElementsAre(kKept, kSupport));
}

TEST_F(BagTest, SkillItemsTakeTheirSlotsByWhatElseIsOwned) {
  constexpr int kLanding = InventoryManager::kHelicopterLanding, kMap = InventoryManager::kHelicopterMap,
                kAd = InventoryManager::kAdvertising;
  items.emplace(
      List<ItemInfo>{Item(kLanding, 18, 1, 0, 1, 1), Item(kMap, 19, 1, 0, 1, 2), Item(kAd, 24, 1, 0, 1, 3)});
  // The advertising slot is the number of skill items shown before it. The landing item counts
  // whenever it is owned, the map only together with the landing item and the helicopter. So
  // landing and map give slot 1 without the helicopter and slot 2 with it.
  struct Case {
    bool landing, map, helicopter;
    int adSlot;
  } cases[] = {{false, false, false, 0},
               {false, true, true, 0},
               {true, false, true, 1},
               {true, true, false, 1},
               {true, true, true, 2}};
  for (const Case& c : cases) {
    // Each case is written straight into the saved data, so that the insert of the advertising
    // item below is what reports the slots.
    data->GetInventoryData().clear();
    data->GetUserInfoData()._bHelicopter = c.helicopter;
    if (c.landing) data->InventoryInsert(kLanding, 1, 0);
    if (c.map) data->InventoryInsert(kMap, 1, 0);
    std::map<int, std::pair<bool, int>> slots;  // slot: shown, item
    bag->SetCallback(nullptr, nullptr, nullptr, nullptr,
                     [&](int slot, bool shown, const InventoryData* item) {
                       slots[slot] = {shown, item ? item->_iItemID : 0};
                     });
    bag->Insert(kAd, 1);
    SCOPED_TRACE(testing::Message() << c.landing << c.map << c.helicopter);
    EXPECT_EQ(bag->AdvertisingSlot(), c.adSlot);
    EXPECT_EQ(slots[c.adSlot], std::make_pair(true, kAd));
    // With both helicopter items, the map shows only with the helicopter; else its slot is hidden.
    if (c.landing && c.map) {
      // With the helicopter the map is shown in slot 1. Without it the map is reported hidden in
      // slot 2, as advertising has taken slot 1.
      EXPECT_EQ(slots[c.helicopter ? 1 : 2], std::make_pair(c.helicopter, kMap));
    }
  }
}

}  // namespace
}  // namespace squeeze
