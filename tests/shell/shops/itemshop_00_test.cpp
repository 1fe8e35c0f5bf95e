/*
 * Follows a purchase or a sale through the item shop: a row is tapped, the quantity panel takes a
 * count, popups ask or refuse, and then gold, bag and catalogue change together. Three lists are
 * kept apart: the bag holds what is owned, the catalogue what is on sale, and the shop's own list
 * the rows shown in its present mode. The tests fill catalogue and bag before opening the shop
 * when they mean to tap a row, because a row can be chosen only if it is listed. Back actions are
 * counted too, so that no closed panel or popup leaves one behind.
 */
#include "shell/shops/itemshop_00.h"

#include <functional>

#include "core/save/save_files.h"
#include "engine/ui/slider.h"
#include "shell/shops/shop_test.h"

namespace squeeze {
namespace {

constexpr int kSorter = 107002001;  // tier 1, owned and in use at a new game
constexpr int kBetterSorter = 107002002;
constexpr int kBestSorter = 107002003;
constexpr int kAutoSorter = 107025001;  // sold for CP alone
constexpr int kFlyers = 107028001;      // many may be owned, and the shop never runs out
constexpr int kHelicopter = 107018001;
// Not on sale at first; buying the helicopter puts it in the catalogue.
constexpr int kHelicopterEngine = 107019001;
constexpr int kMixer = 107022001;  // bought once

class ItemShopTest : public ShopTest {
 protected:
  // Works from the live discount rate and truncates the whole sum once, as the shop does.
  int Charge(int id, int count = 1) {
    return shop::ItemCharge(Row(id)._iPrice, count, profile->GetPlayerStatItemDiscountRate());
  }
  // Looks in the catalogue, not in the rows on screen.
  bool Listed(int id) { return catalogue->ItemID(id) != nullptr; }
  // Taps the item's row, as listed, and confirms the quantity panel's count.
  void Choose(int id) {
    // An assertion that fails here ends only this helper, not the test that called it.
    itemshop_00& shop = ItemShop();
    const auto row = std::ranges::find(shop._listInventory, id, &InventoryData::_iItemID);
    ASSERT_NE(row, shop._listInventory.end()) << id << " is not listed";
    shop.ButtonSelectItem(*row);
    Wait(0.1f);
    ASSERT_TRUE(Panel().IsShown());
  }
  void FillTheBag() {
    // Ids are tried one after another until the bag's count reaches its maximum. The better sorter
    // lies 1001 steps beyond the first id, so a bag far smaller than that fills up without it, and
    // the test can still expect none owned.
    for (int id = 107001001; bag->GetInventoryCount() < bag->GetInventoryMaxCount(); ++id) bag->Insert(id, 1);
  }
};

TEST_F(ItemShopTest, BuyingATierMovesTheCatalogueOnAndIsPaidOnce) {
  catalogue->Insert(kSorter, 1);
  catalogue->Insert(kBetterSorter, 1);
  // Exactly kLowGold is left after paying, which is just enough to avoid the warning of low gold;
  // one less would bring it up.
  const int gold = Charge(kBetterSorter) + itemshop_00::kLowGold;
  bag->SetGold(gold);
  itemshop_00& shop = OpenItemShop(itemshop_00::kBuy);
  Choose(kBetterSorter);
  // One may own only one: no count to choose.
  EXPECT_EQ(Panel()._iSelectCount, 1);
  EXPECT_FALSE(Panel()._goScrollBar->IsActive());
  Panel().ButtonBuy();
  // A double press must still lead to a single question and a single payment.
  Panel().ButtonBuy();
  Step();
  ASSERT_EQ(PopupTitle(), Text("item_buy_title"));
  EXPECT_THAT(PopupText(), testing::HasSubstr(shop::N0(Charge(kBetterSorter))));
  Answer(true);
  // The popup's answer is delivered a second time by hand. The purchase is already settled, so
  // gold and count must not move again.
  shop.PopupBuyItem(1);
  Step();
  EXPECT_EQ(bag->GetGold(), gold - Charge(kBetterSorter));
  EXPECT_EQ(Owned(kBetterSorter), 1);
  // Buying tier 2 removes tiers 1 and 2 from sale and puts tier 3 in their place; _iUpperItemId
  // keeps the id that was newly unlocked.
  EXPECT_FALSE(Listed(kSorter));
  EXPECT_FALSE(Listed(kBetterSorter));
  EXPECT_TRUE(Listed(kBestSorter));
  EXPECT_EQ(shop._iUpperItemId, kBestSorter);
  // Closing after a purchase saves it.
  SaveFiles::Delete("save0");
  shop.ButtonClose();
  Step();
  ExpectClosed();
  EXPECT_TRUE(SaveFiles::Exists("save0"));
}

TEST_F(ItemShopTest, EachKindOfPurchaseMovesTheCatalogueItsOwnWay) {
  struct Case {
    int id;
    std::vector<int> before, gone, listed;
    int unlocked;
  };
  // The best sorter has no tier above it, so the whole family goes and nothing is unlocked, shown
  // by -1. The helicopter makes way for its engine, the mixer simply goes, and the flyers stay on
  // sale because more of them may be owned.
  const Case cases[] = {
      {kBestSorter, {kSorter, kBetterSorter, kBestSorter}, {kSorter, kBetterSorter, kBestSorter}, {}, -1},
      {kHelicopter, {kHelicopter}, {kHelicopter}, {kHelicopterEngine}, kHelicopterEngine},
      {kMixer, {kMixer}, {kMixer}, {}, -1},
      {kFlyers, {kFlyers}, {}, {kFlyers}, -1},
  };
  itemshop_00& shop = OpenItemShop(itemshop_00::kBuy);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    for (const int id : c.before) catalogue->Insert(id, 1);
    bag->SetGold(Charge(c.id) + itemshop_00::kLowGold);
    // BuyItem is called directly, past the row and the panel: the shop was opened before these
    // entries went into the catalogue.
    shop.BuyItem(InventoryData(c.id, 0, 0, 0), 1);
    Step();
    Answer(true);
    EXPECT_EQ(Owned(c.id), 1);
    EXPECT_EQ(bag->GetGold(), itemshop_00::kLowGold);
    for (const int id : c.gone) EXPECT_FALSE(Listed(id)) << id;
    for (const int id : c.listed) EXPECT_TRUE(Listed(id)) << id;
    EXPECT_EQ(shop._iUpperItemId, c.unlocked);
    shop.PopupItemActivation();
  }
}

TEST_F(ItemShopTest, ARefusedPurchaseMarksNothingOwnedAndLeavesOnlyTheShopOnTheBackKey) {
  struct Case {
    const char* what;
    int id;
    std::function<void()> setup;
    std::vector<std::string> popups;  // the titles shown, each answered no or OK
  };
  // The setups are stored here and run later, inside the loop. The full bag has to be last, since
  // nothing empties it again, while gold and CP are restored for every case.
  const std::vector<Case> cases = {
      {"too little gold",
       kBetterSorter,
       [this] { bag->SetGold(Charge(kBetterSorter) - 1); },
       {Text("gold_shortage_title")}},
      {"too little CP",
       kAutoSorter,
       [this] { bag->SetCp(Row(kAutoSorter)._iPrice2 - 1); },
       {Text("cp_shortage_title")}},
      {"no to the question", kBetterSorter, [] {}, {Text("item_buy_title")}},
      {"no to the warning of low gold",
       kBetterSorter,
       [this] { bag->SetGold(Charge(kBetterSorter) + itemshop_00::kLowGold - 1); },
       {Text("item_buy_title"), Text("gold_shortage_for_buy_ingredient_title")}},
      {"a full bag", kBetterSorter, [this] { FillTheBag(); }, {Text("inventory_shortage_title")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bag->SetGold(100000);
    bag->SetCp(1000);
    catalogue->Insert(c.id, 1);
    // The setup follows the generous gold and CP, so that it can lower them; the amounts to
    // compare with are read only after it.
    c.setup();
    const int gold = bag->GetGold(), cp = bag->GetCp();
    OpenItemShop(itemshop_00::kBuy);
    Choose(c.id);
    Panel().ButtonBuy();
    for (std::size_t i = 0; i < c.popups.size(); ++i) {
      Wait(0.1f);
      ASSERT_EQ(PopupTitle(), c.popups[i]);
      // The last popup is refused, the ones before it accepted.
      if (i + 1 < c.popups.size()) {
        Answer(true);
      } else if (c.popups.size() > 1 || c.popups[0] == Text("item_buy_title")) {
        Answer(false);
      } else {
        Ok();
      }
    }
    Wait(0.3f);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(Panel().IsShown());
    EXPECT_EQ(Owned(c.id), 0);
    EXPECT_EQ(bag->GetGold(), gold);
    EXPECT_EQ(bag->GetCp(), cp);
    EXPECT_TRUE(Listed(c.id));
    // The panel's action left with it: the key closes the shop next.
    EXPECT_EQ(BackManager::_this->Count(), 1);
    BackKey();
    ExpectClosed();
  }
}

TEST_F(ItemShopTest, SellingPaysTheSellPriceAndRelists) {
  // A better sorter took this one's place in the stand.
  bag->Insert(kBetterSorter, 1);
  // An item in use is kept out of the sell list, so the better sorter must be taken out of use
  // before the shop opens.
  bag->ItemID(kBetterSorter)->_bUse = false;
  // Starting from nothing, the gold at the end is the sell price itself.
  bag->SetGold(0);
  itemshop_00& shop = OpenItemShop(itemshop_00::kSell);
  // What is in use is never offered; what the shop would pay nothing for is left out too.
  ASSERT_EQ(shop._listInventory.size(), 1u);
  Choose(kBetterSorter);
  // The same button confirms a sale. No question follows it, so the gold is there without an
  // answer to a popup.
  Panel().ButtonBuy();
  Wait(0.1f);
  EXPECT_EQ(bag->GetGold(), Row(kBetterSorter)._iSellPrice);
  EXPECT_EQ(Owned(kBetterSorter), 0);
  EXPECT_THAT(ToastText(), testing::HasSubstr(shop::Name(Row(kBetterSorter))));
  EXPECT_TRUE(shop._listInventory.empty());
  // The hint for an empty list depends on the mode: index 1 is the one shown when selling.
  EXPECT_TRUE(shop._goTextEmpty[1]->IsActive());
  EXPECT_FALSE(shop._goTextEmpty[0]->IsActive());
}

TEST_F(ItemShopTest, TheQuantityPanelCountsBySliderWithinItsLimit) {
  const int limit = Row(kFlyers)._iOwnLimit;
  ASSERT_GT(limit, 3);
  // Buying rounds down: 0.7 of three is 2.1 and gives 2, and even 0.99 gives 2, so only the very
  // end of the bar reaches 3. Selling moves up instead: 0.01 already gives 1, 0.79 of five is 3.95
  // and gives 4, and 0.8 gives 5. In both modes the start of the bar means nothing.
  struct Case {
    int option, owned;
    float value;
    int count;
  };
  // Buying: three more may be owned. Selling: five are owned.
  const Case cases[] = {
      {itemshop_pop_00::kBuy, limit - 3, 0, 0},
      {itemshop_pop_00::kBuy, limit - 3, 0.2f, 0},
      {itemshop_pop_00::kBuy, limit - 3, 0.34f, 1},
      {itemshop_pop_00::kBuy, limit - 3, 0.7f, 2},
      {itemshop_pop_00::kBuy, limit - 3, 0.99f, 2},
      {itemshop_pop_00::kBuy, limit - 3, 1, 3},
      {itemshop_pop_00::kSell, 5, 0, 0},
      {itemshop_pop_00::kSell, 5, 0.01f, 1},
      {itemshop_pop_00::kSell, 5, 0.79f, 4},
      {itemshop_pop_00::kSell, 5, 0.8f, 5},
      {itemshop_pop_00::kSell, 5, 1, 5},
  };
  OpenItemShop(itemshop_00::kBuy);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "option " << c.option << " at " << c.value);
    // The second value of the entry is the number owned: it leaves limit minus owned to buy, or is
    // itself the most that can be sold.
    Panel().SetItem(c.option, InventoryData(kFlyers, c.owned, 0, 0));
    Panel()._scrollBar->SetValue(c.value);
    // The drag is played in full, with one frame between its start and its end for the panel to
    // follow the bar.
    Panel().ButtonScrollBarMoveStart();
    Step();
    Panel().ButtonScrollBarMoveEnd();
    EXPECT_EQ(Panel()._iSelectCount, c.count);
    EXPECT_EQ(Panel()._labelSelectCount->Text(), std::to_string(c.count));
  }
  // Plus stops at the limit, minus at nothing.
  Panel().SetItem(itemshop_pop_00::kBuy, InventoryData(kFlyers, limit - 1, 0, 0));
  // With one short of the limit there is room for a single flyer, so the second press changes
  // nothing.
  Panel().ButtonRight();
  Panel().ButtonRight();
  EXPECT_EQ(Panel()._iSelectCount, 1);
  Panel().ButtonLeft();
  Panel().ButtonLeft();
  EXPECT_EQ(Panel()._iSelectCount, 0);
  Panel().Hide();
  // At its limit an item cannot be bought at all.
  Panel().SetItem(itemshop_pop_00::kBuy, InventoryData(kFlyers, limit, 0, 0));
  Step();
  EXPECT_FALSE(Panel().IsShown());
  EXPECT_EQ(PopupText(), Text("item_max_already_title"));
}

TEST_F(ItemShopTest, AConfirmedCountOfNothingIsAskedForAgainAndTheKeyClosesThePopupThenTheShop) {
  catalogue->Insert(kFlyers, 1);
  OpenItemShop(itemshop_00::kBuy);
  Choose(kFlyers);
  ASSERT_EQ(BackManager::_this->Count(), 2);
  // An item that may be owned many times opens with a count of zero, so confirming at once asks
  // for nothing.
  Panel().ButtonBuy();
  Wait(0.1f);
  EXPECT_EQ(PopupText(), Text("popup_one_more_buy_text"));
  // Still two, but not the same two: the panel's action has gone and the popup's has taken its
  // place above the shop's.
  EXPECT_EQ(BackManager::_this->Count(), 2);
  BackKey();
  EXPECT_FALSE(PopupShown());
  EXPECT_TRUE(ItemShop().Self().IsActiveInScene());
  BackKey();
  ExpectClosed();
  EXPECT_EQ(BackManager::_this->Count(), 0);
}

}  // namespace
}  // namespace squeeze
