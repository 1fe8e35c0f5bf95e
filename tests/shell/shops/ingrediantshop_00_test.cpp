/*
 * Drives the ingredient shop as a player would, by its slot and panel buttons, and compares gold,
 * stock, popups and toasts with the price functions in the shop namespace. The fixture's short
 * accessors reach the shop that the field's services hold, so a test sets gold, stock or the
 * discount first, opens the shop, presses buttons, and then lets frames pass before it reads
 * popups. Ids and slots run in step: slot i sells the ingredient kFruit + i. Expected sums come
 * from the item table and the live discount rate, so the tests hold when the table's prices
 * change.
 */
#include "shell/shops/ingrediantshop_00.h"

#include "core/rules/user_info_manager.h"
#include "shell/popups/toast_manager.h"
#include "shell/shops/shop_test.h"

namespace squeeze {
namespace {

constexpr int kFruit = InventoryManager::kFirstIngredient;

class IngredientShopTest : public ShopTest {
 protected:
  // The slot exists once the shop has been built; i must stay below kSlots, as the list is indexed
  // unchecked.
  ingrediantshop_item_00& Slot(int i) { return *IngredientShop()._listIngrediantItem[i]; }
  int Stock(int i) { return bag->GetIngredientCount(kFruit + i); }
  int Cap() const { return bag->GetIngredientMaxCount(); }
};

TEST_F(IngredientShopTest, PricesRoundOrTruncateAsEachShopReckons) {
  // The ingredient shop rounds the whole sum once, half away from zero; the item shop truncates once, so that
  // a charge may exceed the count times the unit price that its panel shows.
  struct Case {
    int price, count, rate, ingredientUnit, ingredientPrice, itemUnit, itemCharge;
  };
  // Take 55 x 3 at 10%: the sum is 148.5, which the ingredient shop rounds to 149 and the item
  // shop cuts to 148. The unit is 49.5, shown as 50 and 49, so three units seem to cost 150 in one
  // shop and 147 in the other. The last row is a bare half, 2.5, which becomes 3 and 2.
  const Case cases[] = {
      {15, 7, 0, 15, 105, 15, 105},
      {15, 2, 5, 14, 29, 14, 28},
      {55, 3, 10, 50, 149, 49, 148},
      {5, 1, 50, 3, 3, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.price << " x " << c.count << " at " << c.rate << "%");
    EXPECT_EQ(shop::IngredientUnitPrice(c.price, c.rate), c.ingredientUnit);
    EXPECT_EQ(shop::IngredientPrice(c.price, c.count, c.rate), c.ingredientPrice);
    EXPECT_EQ(shop::ItemUnitPrice(c.price, c.rate), c.itemUnit);
    EXPECT_EQ(shop::ItemCharge(c.price, c.count, c.rate), c.itemCharge);
  }
}

TEST_F(IngredientShopTest, TheMostAffordableCountIsBoughtForItsPriceOnce) {
  // The discount has to be in place before the shop opens and must be above zero, or the rounding
  // of a reduced price would go untested.
  data->GetUserInfoData()._iPlayerStatIngredientDiscountRate = 1;
  const int rate = profile->GetPlayerStatIngredientDiscountRate();
  ASSERT_GT(rate, 0);
  bag->SetGold(100);
  ingrediantshop_00& shop = OpenIngredientShop();
  // Before the waffles the waffle stand's three are covered and cannot be chosen.
  for (int i = ingrediantshop_00::kJuiceSlots; i < ingrediantshop_00::kSlots; ++i) {
    EXPECT_TRUE(Slot(i)._goHide->IsActive());
    Slot(i).ButtonCheck();
    EXPECT_FALSE(shop.IsSelected());
  }
  Slot(0).ButtonCheck();
  ASSERT_TRUE(shop.IsSelected());
  const int unit = shop::IngredientUnitPrice(Row(kFruit)._iPrice, rate);
  shop.ButtonRight2();
  // Whole division drops the remainder: at a unit price of 14, 100 gold gives 7. The room left in
  // the pantry caps the count as well.
  const int count = std::min(100 / unit, Cap() - Stock(0));
  EXPECT_EQ(shop._iSelectCount, count);
  // Plus never passes what the gold pays for.
  shop.ButtonRight();
  EXPECT_EQ(shop._iSelectCount, count);
  shop.ButtonBuy();
  Step();
  // The charge is the rounded price of the whole sum, not the count times the rounded unit price.
  EXPECT_EQ(bag->GetGold(), 100 - shop::IngredientPrice(Row(kFruit)._iPrice, count, rate));
  EXPECT_EQ(Stock(0), count);
  EXPECT_FALSE(shop.IsSelected());
  EXPECT_THAT(ToastText(), testing::HasSubstr(shop::Name(Row(kFruit))));
  // A second press of buy finds nothing chosen, and takes nothing.
  const int gold = bag->GetGold();
  shop.ButtonBuy();
  EXPECT_EQ(bag->GetGold(), gold);
  EXPECT_EQ(Stock(0), count);
}

TEST_F(IngredientShopTest, ARefusalChangesNeitherGoldNorStock) {
  struct Case {
    const char* what;
    int gold;
    bool full;  // the fruit is stocked to the top already
    bool plus;
    std::string title, text;
  };
  // The order matters, as gold is set anew for each case but stock is not: the full pantry stays
  // full, so it has to come last.
  const Case cases[] = {
      {"one unit is more than the gold", 0, false, false, Text("gold_shortage_title"), ""},
      {"plus with no gold leaves nothing to buy", 0, false, true, "", Text("popup_one_more_buy_text")},
      {"a full pantry cannot be chosen", 1000, true, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bag->SetGold(c.gold);
    if (c.full) bag->Insert(kFruit, Cap() - Stock(0));
    const int stock = Stock(0);
    ingrediantshop_00& shop = OpenIngredientShop();
    Slot(0).ButtonCheck();
    if (c.full) {
      EXPECT_FALSE(shop.IsSelected());
      EXPECT_THAT(ToastText(), testing::HasSubstr(shop::Name(Row(kFruit))));
    } else {
      // Choosing a slot starts at one unit; with no gold, plus brings the count to nothing, and
      // buying then asks for at least one instead of reporting a shortage.
      if (c.plus) shop.ButtonRight();
      shop.ButtonBuy();
      Step();
      EXPECT_EQ(PopupTitle(), c.title);
      // An empty text in the table stands for the usual shortage text.
      EXPECT_EQ(PopupText(), c.text.empty() ? Text("gold_shortage_text") : c.text);
      Ok();
    }
    EXPECT_EQ(bag->GetGold(), c.gold);
    EXPECT_EQ(Stock(0), stock);
    // The shop is closed within the loop, since each case opens it again and expects a single back
    // action and popup state of its own.
    shop.ButtonClose();
    Step();
    ExpectClosed();
  }
}

TEST_F(IngredientShopTest, FillingUpAsksOnceAndFillsWhatIsOnSale) {
  bag->SetGold(100000);
  ingrediantshop_00& shop = OpenIngredientShop();
  // The total is taken before the purchase, because it depends on what is still lacking in each
  // slot.
  const int total = shop.SetButtonAllPrice();
  EXPECT_EQ(shop._labelAllPrice->Text(), std::to_string(total));
  shop.ButtonAll();
  Step();
  ASSERT_EQ(PopupTitle(), Text("ingredient_all_popup_title"));
  Answer(true);
  // The waffle slots were never unlocked here, so filling up must leave them at zero and leave
  // them out of the total too.
  for (int i = 0; i < ingrediantshop_00::kSlots; ++i)
    EXPECT_EQ(Stock(i), i < ingrediantshop_00::kJuiceSlots ? Cap() : 0) << i;
  EXPECT_EQ(bag->GetGold(), 100000 - total);
  // Everything on sale is full: no question, the news alone (once the purchase's toast has been read).
  Wait(toast_pop_00::kSeconds);
  shop.ButtonAll();
  Step();
  EXPECT_FALSE(PopupShown());
  EXPECT_THAT(ToastText(), testing::HasSubstr(Text("ingredient_cage_full")));
  EXPECT_EQ(bag->GetGold(), 100000 - total);
}

TEST_F(IngredientShopTest, WithTheWafflesAllSevenAreOnSale) {
  // Set before the shop opens, which is when the covers are decided.
  data->GetGameData()._iIngredient = 1;
  OpenIngredientShop();
  for (int i = 0; i < ingrediantshop_00::kSlots; ++i) EXPECT_FALSE(Slot(i)._goHide->IsActive()) << i;
}

TEST_F(IngredientShopTest, TheBackKeyClosesTheRecipesAndThenTheShop) {
  ingrediantshop_00& shop = OpenIngredientShop();
  ASSERT_EQ(BackManager::_this->Count(), 1);
  shop.ButtonRecipe();
  // The recipes need a moment to push their own back action on top of the shop's.
  Wait(0.1f);
  ASSERT_EQ(BackManager::_this->Count(), 2);
  BackKey();
  EXPECT_TRUE(shop.Self().IsActiveInScene());
  EXPECT_FALSE(shop._scrRecipe->Self().IsActiveInScene());
  BackKey();
  EXPECT_FALSE(shop.Self().IsActiveInScene());
  EXPECT_EQ(BackManager::_this->Count(), 0);
  ExpectClosed();
}

}  // namespace
}  // namespace squeeze
