/*
 * Checks the popup that hands over a gift and the one that offers an item to switch on. Both are
 * built on the screen before each test, and the tests open, settle and close them in turn.
 */
#include "shell/popups/special_popups.h"

#include "core/tables/item_info_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/shell_test.h"

namespace squeeze {
namespace {

class SpecialPopupTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    AddPopupManager(*screen);
    gift = &AddPopupGiftAccept(*screen);
    items = &AddPopupItemManager(*screen);
    Step();
  }

  PopupGiftAccept* gift = nullptr;
  PopupItemManager* items = nullptr;
  int accepted = 0;
};

TEST_F(SpecialPopupTest, EachGiftKindShowsItsPicture) {
  // An ingredient gift takes a short number, 3 giving item 117002003, while an item gift takes the
  // whole item id. An unknown kind such as 999 gives an empty picture name.
  const struct {
    int kind, number;
    std::string picture;
  } cases[] = {{102, 0, "ui/coin"},
               {105, 0, "ui/gem"},
               {PopupGiftAccept::kIngredientGift, 3, ItemIconName(117002003)},
               {PopupGiftAccept::kItemGift, 107005001, ItemIconName(107005001)},
               {999, 1, ""}};
  for (const auto& c : cases) EXPECT_EQ(PopupGiftAccept::GiftPicture(c.kind, c.number), c.picture) << c.kind;
}

TEST_F(SpecialPopupTest, AGiftRunsItsActionOnceAndTheDarkBodyHasNoPlate) {
  gift->SetItemNum(3, PopupGiftAccept::kIngredientGift);
  // The last argument chooses the body: 1 is the dark one, 0 the one with the plate.
  gift->Enable("", "Three apples", {this, [&] { ++accepted; }}, 1);
  Settle();
  EXPECT_FALSE(gift->_goPlate->IsActive());
  EXPECT_EQ(gift->_sprIconGift->Picture(), ItemIconName(117002003));
  PressBack();
  gift->ButtonOk();  // already closed: nothing runs twice
  EXPECT_EQ(accepted, 1);
  gift->SetItemNum(0, 102);
  gift->Enable("", "Gold", {}, 0);
  Settle();
  EXPECT_TRUE(gift->_goPlate->IsActive());
}

TEST_F(SpecialPopupTest, AnItemToSwitchOnShowsTheRowOfItsPrices) {
  ItemInfo item;
  item._iItemID = 107005001;
  // A price type of -1 is no price. Either price alone shows the single row, whichever field holds
  // it, and only two prices show the double row.
  const struct {
    int first, second;
    bool one, two;
  } cases[] = {{1, -1, true, false}, {-1, 2, true, false}, {1, 2, false, true}};
  for (const auto& c : cases) {
    item._iPriceType = c.first;
    item._iPriceType2 = c.second;
    items->ItemActivation(item, {});
    EXPECT_EQ(items->_goOnePrice->IsActive(), c.one);
    EXPECT_EQ(items->_goTwoPrices->IsActive(), c.two);
    Settle();
    items->ButtonClose();
    Settle();
  }
}

}  // namespace
}  // namespace squeeze
