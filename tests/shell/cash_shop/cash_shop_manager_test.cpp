/*
 * Checks the cash shop's record in the save: the list of timed offers with their start and end,
 * and the list of products owned for good. Opening, buying and expiry change these lists, and both
 * the HUD's event button and the question of what is on sale are answered from them. The game
 * clock is fixed at the start and moved by hand, so expiry can be tested to the second. An offer
 * is closed by marking it as bought, not by removing it.
 */
#include "shell/cash_shop/cash_shop_manager.h"

#include <chrono>

#include "core/save/save_test.h"
#include "core/tables/cash_shop_catalog.h"
#include "core/tables/excel_data_manager.h"
#include "core/util/function_manager.h"
#include "engine/platform/clock.h"
#include "shell/cash_shop/cash_shop.h"
#include "shell/hud/main_00.h"
#include "shell/menus/main_menu_00.h"

namespace squeeze {
namespace {

constexpr int kJuiceStar = 109011;  // a timed offer of an item, for CP
constexpr int kFiller = 107026001;  // what it gives
constexpr int kHelicopter = 109015;
constexpr int kLongRangeEngine = 109016;  // on sale once the helicopter is owned
constexpr int kRainbowKit = 109017;
constexpr int kCpPack = 109001;
constexpr int kFreeCp = 109014;

// A new game with its cash-shop record, the shipped catalogue, the game clock at ten and the HUD with its
// offers' button.
class CashShopTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    data->InitGameData();
    FunctionManager::TimerStart("2026-05-01 10:00:00");
    // Game time now stands at ten o'clock, and tests move it on in seconds with Clock::Advance.
    Clock::SetUnixTime(0);
    hud = &AddHud(Root());
    Step();
  }

  // This and Owned return references into the save's own record, so tests can set up a state by
  // writing through them.
  std::vector<LimitTime>& Offers() { return cash->GetCashData()->_listLimitTime; }
  std::vector<int>& Owned() { return cash->GetCashData()->_listPurchaseCashItem; }
  std::string Now() const { return FunctionManager::GetCurruntDateTime().Text(); }
  bool EventButton() const { return hud->GetMainMenu()->_goCashShopEventBtn->IsActive(); }
  // Only for numbers in the catalogue, as the result is dereferenced unchecked.
  const CashShopProduct& Product(int number) const { return *shop.GetCashShopProduct(number); }

  ExcelDataManager texts{Language::English};
  CashShopCatalog shop{Language::English};
  main_00* hud = nullptr;
};

TEST_F(CashShopTest, AnOfferOpensAgainFromNowAndKeepsOneRecordPerProduct) {
  cash->CashDataInsert(kJuiceStar);
  cash->CashDataInsert(109013);
  // Marked as bought so that reopening has a flag to clear; the minute that follows makes the new
  // start time differ from the old.
  Offers().front()._bPurchase = true;
  Clock::Advance(60);
  cash->CashDataInsert(kJuiceStar);

  // Three insertions leave two records: the old one for the product is replaced, and the new one
  // stands at the back.
  ASSERT_EQ(Offers().size(), 2u);
  const LimitTime& reopened = Offers().back();
  EXPECT_EQ(reopened._iProductNum, kJuiceStar);
  EXPECT_FALSE(reopened._bPurchase);
  EXPECT_EQ(reopened._strStartTime, Now());
  // The limit is in hours and counts from the reopening, not from the first opening.
  EXPECT_EQ(
      reopened._strEndTime,
      (FunctionManager::GetCurruntDateTime() + std::chrono::hours(Product(kJuiceStar)._iLimitTime)).Text());
  EXPECT_EQ(reopened._iCategory, Product(kJuiceStar)._iCategory);
  EXPECT_EQ(cash->GetEndTime(kJuiceStar), reopened._strEndTime);
  EXPECT_TRUE(cash->CashDataExistCheck(109013));
  EXPECT_FALSE(cash->CashDataExistCheck(109012));
  // A product with no record has an empty end time.
  EXPECT_EQ(cash->GetEndTime(109012), "");
}

TEST_F(CashShopTest, AnOfferClosesOnceItsEndHasPassedAndTheButtonStaysWhileAnyRecordExists) {
  cash->EnableEventButton();
  EXPECT_FALSE(EventButton());
  // The offer ends exactly now, the last moment at which it is still open.
  Offers().push_back({kJuiceStar, 3, 3, "2026-05-01 09:00:00", Now()});
  cash->EnableEventButton();
  EXPECT_TRUE(EventButton());
  EXPECT_FALSE(Offers().back()._bPurchase) << "the end itself is still within the offer";

  Clock::Advance(1);
  cash->EnableEventButton();
  EXPECT_TRUE(Offers().back()._bPurchase);
  EXPECT_TRUE(EventButton()) << "a closed offer keeps the button";
  // Only emptying the list takes the button away.
  cash->ClearCashData_ListLimitTime();
  cash->EnableEventButton();
  EXPECT_FALSE(EventButton());
}

TEST_F(CashShopTest, OnlyWhatIsOwnedForGoodIsRecordedAndOnlyTheNewestWindowHears) {
  std::vector<int> first, second;
  cash->SetAction_PurchaseCashItem({this, [&first](int product) { first.push_back(product); }});
  // Setting an action replaces the one before, so first must stay empty.
  cash->SetAction_PurchaseCashItem({this, [&second](int product) { second.push_back(product); }});

  for (const int product : {kJuiceStar, kCpPack, kHelicopter, kHelicopter, kRainbowKit})
    cash->PurchaseCashItem(product);
  // Of five purchases two are recorded. The timed offer and the CP pack can be bought again and
  // leave no trace, and the second helicopter neither adds an entry nor calls the action.
  EXPECT_EQ(Owned(), (std::vector<int>{kHelicopter, kRainbowKit}));
  EXPECT_EQ(second, (std::vector<int>{kHelicopter, kRainbowKit}));
  EXPECT_TRUE(first.empty());
}

TEST_F(CashShopTest, BuyingAnItemElsewhereClosesTheOfferOfTheFirstProductThatGivesIt) {
  cash->CashDataInsert(kJuiceStar);
  // An item that the open offer does not give leaves it open.
  cash->Delete_CashShopList(117002001);
  EXPECT_FALSE(Offers().back()._bPurchase);
  cash->Delete_CashShopList(kFiller);
  EXPECT_TRUE(Offers().back()._bPurchase);
}

TEST_F(CashShopTest, APurchaseThatTheServerDoesNotConfirmMarksNothing) {
  // success starts as true, so the false below can only have come from the callback, which runs
  // before Purchase returns.
  bool answered = false, success = true;
  cash->Purchase(kHelicopter, {this, [&](bool bSuccess) {
                                 answered = true;
                                 success = bSuccess;
                               }});
  EXPECT_TRUE(answered);
  EXPECT_FALSE(success);
  EXPECT_TRUE(Owned().empty());
  EXPECT_FALSE(cash->Buy());
  EXPECT_FALSE(cash->IsPurchasePending());
}

TEST_F(CashShopTest, WhatIsOnSaleFollowsTheOwnedListAndTheOpenOffers) {
  struct Case {
    const char* what;
    int product;
    // Runs just after the record is cleared, so it has to set up everything its case needs.
    std::function<void()> state;
    bool onSale;
  };
  const Case cases[] = {
      {"a pack sold again and again", kCpPack, [] {}, true},
      {"the free CP's cool-down, of no tab", kFreeCp, [] {}, false},
      {"something owned for good, not yet bought", kRainbowKit, [] {}, true},
      {"something owned for good, bought", kRainbowKit, [this] { Owned() = {kRainbowKit}; }, false},
      {"the helicopter, not yet bought", kHelicopter, [] {}, true},
      {"the helicopter, bought", kHelicopter, [this] { Owned() = {kHelicopter}; }, false},
      {"its engine, before the helicopter", kLongRangeEngine, [] {}, false},
      {"its engine, once the helicopter is owned", kLongRangeEngine, [this] { Owned() = {kHelicopter}; },
       true},
      {"a timed offer never opened", kJuiceStar, [] {}, false},
      {"a timed offer open", kJuiceStar, [this] { cash->CashDataInsert(kJuiceStar); }, true},
      {"a timed offer bought", kJuiceStar,
       [this] {
         cash->CashDataInsert(kJuiceStar);
         Offers().back()._bPurchase = true;
       },
       false},
      {"a timed offer run out", kJuiceStar,
       [this] {
         // Ended in April, before the clock's start in May, yet not marked as bought: the end time
         // alone must take it off sale.
         Offers().push_back({kJuiceStar, 3, 3, "2026-04-01 00:00:00", "2026-04-02 00:00:00"});
       },
       false},
  };
  for (const Case& c : cases) {
    cash->ClearCashData();
    c.state();
    EXPECT_EQ(CashShop::OnOffer(Product(c.product)), c.onSale) << c.what;
  }
  // Asking closes an offer that has run out.
  EXPECT_TRUE(Offers().back()._bPurchase);
}

TEST_F(CashShopTest, ANewGameAfterAnEndingKeepsWhatIsOwnedForGoodAndWhatItGave) {
  constexpr int kHelicopterItem = 107018001;
  // The rows are copied before the reset because the item table is rebuilt with one more row, the
  // helicopter's, which the inventory needs.
  List<ItemInfo> rows = items->ItemList();
  rows.push_back(Item(kHelicopterItem, 18, 1, 1, 1, 40));
  items.reset();
  items.emplace(std::move(rows));
  Owned() = {kHelicopter};
  data->InventoryInsert(kHelicopterItem, 1, 0);
  cash->CashDataInsert(kJuiceStar);
  data->ResetSaveFileInfo();
  EXPECT_EQ(Owned(), (std::vector<int>{kHelicopter}));
  ASSERT_NE(data->GetInventoryData(kHelicopterItem), nullptr);
  // Still exactly one: the reset neither loses the item nor gives it a second time. The open
  // offer, by contrast, is gone.
  EXPECT_EQ(data->GetInventoryData(kHelicopterItem)->_iCount, 1);
  EXPECT_TRUE(Offers().empty());
}

}  // namespace
}  // namespace squeeze
