#include "delivery_test.h"

namespace squeeze {
namespace {

// Every house of every town takes the truck that finds its gate open, and no other house does.
TEST_F(DeliveryTest, EachOpenGateTakesTheTruckIntoItsHouseInEveryTown) {
  const int towns = MiniGameDeliveryMapManager::_this->MapCount();
  ASSERT_GE(towns, 3);
  for (int town = 1; town <= towns; ++town) {
    UseTown(town);
    for (int i = 0; i < static_cast<int>(orders->_listBuilding.size()); ++i) {
      SCOPED_TRACE(testing::Message() << "town " << town << ", house " << i);
      const int before = data->GetResultData()._iCoolCount;
      House(i)._eOrderType = MiniGameDeliveryBuilding::JUICE;
      House(i)._scrEnter->TurnTest();
      ASSERT_TRUE(Drive(MiniGameDeliveryCarManager::JUICE));
      EXPECT_EQ(data->GetResultData()._iCoolCount, before + 1);
      EXPECT_EQ(House(i)._eOrderType, MiniGameDeliveryBuilding::EMPTY);
      House(i)._scrEnter->TurnTest();
    }
  }
}

// With every gate shut a truck drives the whole road and leaves the town without a judgement.
TEST_F(DeliveryTest, ATruckPastShutGatesLeavesAtTheRoadsEnd) {
  for (int town = 1; town <= MiniGameDeliveryMapManager::_this->MapCount(); ++town) {
    SCOPED_TRACE(testing::Message() << "town " << town);
    UseTown(town);
    for (const Ref<MiniGameDeliveryBuilding>& house : orders->_listBuilding)
      house->_eOrderType = MiniGameDeliveryBuilding::WAFFLE;
    ASSERT_TRUE(Drive(MiniGameDeliveryCarManager::WAFFLE));
    EXPECT_EQ(data->GetResultData()._iCoolCount, 0);
    for (const Ref<MiniGameDeliveryBuilding>& house : orders->_listBuilding) {
      EXPECT_EQ(house->_eOrderType, MiniGameDeliveryBuilding::WAFFLE);
      house->DisableOrder();
    }
  }
}

}  // namespace
}  // namespace squeeze
