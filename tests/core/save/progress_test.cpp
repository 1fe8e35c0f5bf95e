/*
 * Feeds the minigame and stand managers more progress than they can hold and checks where each
 * value stops. The managers come from the fixture, which starts them on an empty data folder.
 */
#include "core/save/save_test.h"

namespace squeeze {
namespace {

using testing::ElementsAre;

TEST_F(SaveTest, MiniGamesLevelUpToTheirTops) {
  // Twelve rounds outrun the highest level checked below, 9, so the later calls arrive at a full
  // level.
  for (int i = 0; i < 12; ++i) {
    minigames->DeliveryLvUp();
    minigames->SphinxLvUp();
    minigames->BaseballLvUp(i == 3 ? 40 : 10);
    minigames->JuicePourLvUp(100 + i);
  }
  EXPECT_EQ(minigames->GetDeliveryData()._iLevel, 9);
  EXPECT_EQ(minigames->GetSphinxData()._iLevel, 6);
  EXPECT_EQ(minigames->GetBaseballData()._iLevel, 6);
  EXPECT_EQ(minigames->GetBaseballData()._iMaxRecord, 40);
  const auto& juice = minigames->GetJuicePourData();
  EXPECT_EQ(juice._iLevel, 8);
  // The top round keeps clearing its first-win flag and keeps the best score.
  EXPECT_THAT(juice._bFirst, ElementsAre(false, false, false, false, false, false, false, false));
  // The level stops at 8, so the last score, 100 + 11, lands in the eighth slot.
  EXPECT_EQ(juice._iRecord[7], 111);

  minigames->SetJuicePourPerfect(2, true);
  // Passing false must not take back a perfect mark already won.
  minigames->SetJuicePourPerfect(2, false);
  EXPECT_TRUE(minigames->JuicePourPerfectCheck(2));
  EXPECT_FALSE(minigames->JuicePourPerfectCheck(8));
}

TEST_F(SaveTest, TheStandsKeepTheirDaysAndPopularity) {
  data->SetDay(4);
  games->SetItemDay(107001006);
  games->SetItemDay(107002001);
  EXPECT_THAT(games->GetMainGameData()._iGetItemDay, ElementsAre(-1, -1, 4, -1, -1));
  games->GetMainGameData()._iJuicePopularity = 4;
  games->ClickJuicePopularityDown();
  // From 4 a step down is refused, not cut to 0.
  EXPECT_EQ(games->GetMainGameData()._iJuicePopularity, 4);
  games->ClickJuicePopularityUp();
  games->ClickJuicePopularityDown();
  EXPECT_EQ(games->GetMainGameData()._iJuicePopularity, 4);
  games->SetJuice(1, 9);
  // Slot 3 lies past the three slots and is ignored.
  games->SetJuice(3, 9);
  EXPECT_THAT(games->GetMainGameData()._iJuiceRefrigerator, ElementsAre(0, 9, 0));
}

}  // namespace
}  // namespace squeeze
