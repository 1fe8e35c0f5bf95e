#include <string>

#include "delivery_test.h"
#include "engine/animation/animator.h"
#include "engine/scene/time.h"

namespace squeeze {
namespace {

using Building = MiniGameDeliveryBuilding;

// The chain and the takings, by what trucks bring: C a truck of the ordered kind, W a truck of the other
// kind, M a truck to a house that ordered nothing, L an order left to lapse. Both goods sell at 30 gold.
TEST_F(DeliveryTest, TheChainAddsItsBonusUntilSomethingBreaksIt) {
  struct Case {
    std::string brought;
    int gold, cool, bestChain;
  };
  const std::vector<Case> cases = {
      {"", 0, 0, 0},     {"C", 30, 1, 0},     {"CC", 75, 2, 1},     {"CCC", 125, 3, 2},
      {"CWC", 60, 2, 0}, {"CCMC", 105, 3, 1}, {"CCLCC", 150, 4, 1}, {"WWW", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.brought);
    Restart(1);
    UseTown(1);
    for (const char what : c.brought) {
      MiniGameDeliveryBuilding& house = House(0);
      if (what != 'M') house._eOrderType = Building::JUICE;
      if (what == 'L')
        house.TimeOver();
      else
        house.Arrive(what == 'W' ? MiniGameDeliveryCarManager::WAFFLE : MiniGameDeliveryCarManager::JUICE);
      EXPECT_EQ(house._eOrderType, Building::EMPTY);
    }
    MiniGameDeliveryFinishManager::_this->FinishGame();
    EXPECT_EQ(data->GetResultData()._iGold, c.gold);
    EXPECT_EQ(data->GetResultData()._iCoolCount, c.cool);
    EXPECT_EQ(data->GetResultData()._iMaxComboCount, c.bestChain);
  }
}

// An order blinks five seconds before it lapses, and its lapse breaks the chain with a "bad".
TEST_F(DeliveryTest, AnOrderBlinksThenLapses) {
  UseTown(1);
  House(0)._eOrderType = Building::JUICE;
  House(0).Arrive(MiniGameDeliveryCarManager::JUICE);
  ASSERT_EQ(data->GetComboCount(), 0);
  const float maintain = data->GetData()._fMaintainTime;
  House(1).Order(1);
  const auto marker = [&]() -> MiniGameDeliveryOrder* {
    for (const Ref<MiniGameDeliveryOrder>& shown : screen->_listOrder.Members())
      if (shown->Self().IsActive() && shown->GetIndex() == 1) return shown.Get();
    return nullptr;
  };
  ASSERT_NE(marker(), nullptr);
  Wait(maintain - 5 - 0.1f);
  EXPECT_EQ(marker()->_anim->GetInt("iState"), 0);
  Wait(0.2f);
  EXPECT_EQ(marker()->_anim->GetInt("iState"), 1);
  EXPECT_NE(House(1)._eOrderType, Building::EMPTY);
  Wait(5);
  EXPECT_EQ(House(1)._eOrderType, Building::EMPTY);
  EXPECT_EQ(marker(), nullptr);
  EXPECT_EQ(data->GetComboCount(), -1);
  const auto& popups = screen->_listResult.Members();
  EXPECT_TRUE(std::ranges::any_of(
      popups, [](const auto& p) { return p->Self().IsActive() && p->_goFail->IsActive(); }));
}

// No more orders wait at once than the row allows; a closed order frees its place once the count-down,
// which stood still while every place was taken, has run.
TEST_F(DeliveryTest, OrdersComeOneIntervalApartUpToTheRowsCount) {
  const float every = data->GetData()._fCreateTime;
  const int most = data->GetData()._iLimitCount;
  ASSERT_EQ(most, 2);
  const auto open = [&] {
    return std::ranges::count_if(orders->_listBuilding,
                                 [](const auto& h) { return h->_eOrderType != Building::EMPTY; });
  };
  // Play began a step or two ago.
  Wait(every - 0.2f);
  EXPECT_EQ(open(), 0);
  Wait(0.3f);
  EXPECT_EQ(open(), 1);
  Wait(every);
  EXPECT_EQ(open(), 2);
  Wait(every * 1.5f);
  EXPECT_EQ(open(), 2);
  for (const auto& house : orders->_listBuilding)
    if (house->_eOrderType != Building::EMPTY) {
      house->DisableOrder();
      break;
    }
  Wait(every - 0.2f);
  EXPECT_EQ(open(), 1);
  Wait(0.3f);
  EXPECT_EQ(open(), 2);
}

// The finish raises the level once for enough cool deliveries, whatever is pressed twice, and never past 9;
// a saved level without a row is played, and kept, within the table.
TEST_F(DeliveryTest, TheFinishRaisesTheLevelOnceForEnoughDeliveries) {
  struct Case {
    int saved, played, coolLess, after;
  };
  // coolLess: how many short of the level's score the run falls.
  const std::vector<Case> cases = {{1, 1, 1, 1},  {1, 1, 0, 2}, {4, 4, 0, 5},
                                   {9, 9, -5, 9}, {0, 1, 0, 2}, {14, 9, 0, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "saved " << c.saved << ", short " << c.coolLess);
    Restart(c.saved);
    EXPECT_EQ(data->GetData()._iLevel, c.played);
    UseTown(data->GetData()._iMap);
    for (int i = 0; i < data->GetData()._iLevelUpScore - c.coolLess; ++i) {
      House(0)._eOrderType = Building::WAFFLE;
      House(0).Arrive(MiniGameDeliveryCarManager::WAFFLE);
    }
    MiniGameDeliveryFinishManager::_this->_fLimitTime = 0.05f;
    Step(5);
    ASSERT_TRUE(screen->_goFinish->IsActive());
    screen->ClickFinishGame();
    screen->ClickFinishGame();
    EXPECT_EQ(records->GetDeliveryData()._iLevel, c.after);
  }
}

}  // namespace
}  // namespace squeeze
