/*
 * Follows a video offer from its question through the clip to the grant, and checks which of the
 * caller's two actions runs. AdPopup takes both actions; a yes starts the clip in AdXManager, and
 * a clip watched to its end leads to the grant after a short delay. The tests read the outcome
 * from the yes and no counters, the CP and gold, and the ad totals. Time matters throughout, so
 * they wait out the popup, the clip and the grant delay in turn.
 */
#include "server/ads/ad_manager.h"

#include "core/rules/inventory_manager.h"
#include "core/tables/excel_data_manager.h"
#include "engine/platform/http.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "ocean/ocean_manager.h"
#include "server/ads/ad_x_manager.h"
#include "server/services/torvane_manager.h"
#include "shell/popups/new_game_screen_test.h"
#include "shell/popups/popup_tween.h"
#include "shell/popups/toast_manager.h"

namespace squeeze {
namespace {

// A new game with the offers of the island's scene: the popup, the reward panels, the bag and the server
// client that a clip needs.
class AdTest : public NewGameScreenTest {
 protected:
  void SetUp() override {
    NewGameScreenTest::SetUp();
    toasts = &AddToastManager(*screen);
    Object& managers = Root().AddChild("managers");
    managers.AddChild("InventoryManager").Add<InventoryManager>();
    managers.AddChild("TorvaneManager").Add<TorvaneManager>();
    ads = &AddAdManager(managers, *screen);
    Step(2);
  }

 public:
  // Public because the tests are derived classes that write &AdTest::Yes, and C++ does not let
  // them form that pointer to a protected member of the base.
  void Yes() { ++yes; }
  void No() { ++no; }

 protected:
  MainGameDataManager::MainGameData& Totals() { return games->GetMainGameData(); }
  // Past the question's opening.
  void Settle() { Wait(PopupTween::OpenSeconds() + 0.1f); }
  void Watch() { Wait(AdXManager::kClipSeconds + 0.2f); }

  ExcelDataManager texts{Language::English};
  ToastManager* toasts = nullptr;
  AdManager* ads = nullptr;
  int yes = 0, no = 0;
};

TEST_F(AdTest, TheStandsBonusIsAShareOfTheTakingsUpToItsCap) {
  // The share is 13 percent with the fraction dropped, capped at 500: 3846 gives 499.98 and pays
  // 499, 3847 gives 500.11 and pays 500, and 7 gives 0.91 and pays nothing.
  const std::pair<int, int> cases[] = {{1000, 130}, {3846, 499}, {3847, 500}, {100000, 500}, {7, 0}, {0, 0}};
  for (const auto& [sales, gold] : cases) EXPECT_EQ(AdManager::StandBonusGold(sales), gold) << sales;
}

TEST_F(AdTest, AClipWatchedToItsEndPaysOnceAndTheMenuHearsFirst) {
  const int cp = data->GetCp();
  ASSERT_TRUE(ads->AdPopup(VideoAdType::EventShop, {this, &AdTest::Yes}, {this, &AdTest::No}));
  Settle();
  ads->_scrFreeCP_info_pop_00->ButtonYes();
  EXPECT_TRUE(AdXManager::_this().IsShowing());
  EXPECT_TRUE(ads->IsAd()) << "the back key rests while the clip plays";
  Watch();
  EXPECT_FALSE(AdXManager::_this().IsShowing());
  Wait(AdManager::kGrantDelay + 0.1f);
  // The caller's action has run while the reward panel is still up. The touch further down closes
  // that panel.
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(data->GetCp(), cp + AdManager::kEventShopCp);
  Wait(1);
  toasts->TouchBlack();
  Step();
  EXPECT_EQ(yes, 1) << "the panel's close does not run the menu's action again";
  EXPECT_EQ(no, 0);
  EXPECT_EQ(Totals()._iAdCount, 1);
  EXPECT_EQ(Totals()._iAdCp, AdManager::kEventShopCp);
}

TEST_F(AdTest, AClipClosedEarlyPaysNothingAndEndsAsANo) {
  const int cp = data->GetCp();
  ads->AdPopup(VideoAdType::GameFieldObject, {this, &AdTest::Yes}, {this, &AdTest::No});
  Settle();
  // This offer asks through the common popup, where the event shop's has a panel of its own.
  ads->_scrPopup->ButtonYes();
  Wait(1);
  AdXManager::_this().ButtonClose();
  Step(2);
  EXPECT_EQ(no, 1);
  EXPECT_EQ(yes, 0);
  EXPECT_EQ(data->GetCp(), cp);
  EXPECT_FALSE(ads->IsAd());
  // Only granted offers enter the totals; a clip broken off is not counted.
  EXPECT_EQ(Totals()._iAdCount, 0);

  // The question's no, and the back key on it, end it the same way.
  ads->AdPopup(VideoAdType::GameFieldObject, {this, &AdTest::Yes}, {this, &AdTest::No});
  Settle();
  Input::Push(Key::Back);
  Step();
  EXPECT_EQ(no, 2);
  EXPECT_FALSE(ads->IsAd());
}

TEST_F(AdTest, WithoutVideosAnOfferPaysAtOnceAndTheTimeOverCountsItsGrant) {
  // Owning the product that removes ads skips both question and clip.
  cash->GetCashData()->_listPurchaseCashItem = {CashShopManager::kAdsRemoveProduct};
  const int cp = data->GetCp(), gold = data->GetGold();
  ads->AdPopup(VideoAdType::GameOver, {this, &AdTest::Yes}, {this, &AdTest::No});
  EXPECT_FALSE(AdXManager::_this().IsShowing());
  Wait(AdManager::kGrantDelay + 0.1f);
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(Totals()._iAdCount, 1);
  // The time-over offer hands out no CP or gold. Its grant is the caller's yes, and it still
  // counts as one ad.
  EXPECT_EQ(data->GetCp(), cp);
  EXPECT_EQ(data->GetGold(), gold);
}

TEST_F(AdTest, OfflineOrAtSeaTheOfferIsRefusedAtOnce) {
  Http::SetReachable(false);
  EXPECT_FALSE(ads->AdPopup(VideoAdType::EventShop, {this, &AdTest::Yes}, {this, &AdTest::No}));
  EXPECT_EQ(no, 1) << "offline, the caller goes on";
  // The connection is restored first, so the refusal at sea has only the sea as its cause.
  Http::SetReachable(true);
  Root().AddChild("ocean").Add<OceanManager>();
  EXPECT_FALSE(ads->AdPopup(VideoAdType::EventShop, {this, &AdTest::Yes}, {this, &AdTest::No}));
  // Both refusals return false, but only the offline one calls the no action, so the count stays
  // at 1.
  EXPECT_EQ(no, 1) << "at sea, only the port's offer is made";
  EXPECT_FALSE(ads->IsAd());
}

}  // namespace
}  // namespace squeeze
