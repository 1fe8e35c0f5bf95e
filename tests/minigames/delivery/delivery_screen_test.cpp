#include "delivery_test.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/sprite.h"

namespace squeeze {
namespace {

Vec2 OnScreen(const Vec3& world) { return Vec2(Camera::Main()->ToScreen(world)); }

Vec2 Button(const MiniGameDeliveryUIManager& screen, const char* name) {
  return screen.Self().FindChild(name)->Get<ui::Sprite>().ScreenRect().Centre();
}

// A tap on a house swings its gate open, and the next tap shuts it; the lawn opens nothing.
TEST_F(DeliveryTest, TapsOnAHouseSwingItsGate) {
  UseTown(1);
  MiniGameDeliveryEnter& gate = *House(0)._scrEnter;
  const float shut = gate.Self().Heading();
  Tap(OnScreen(House(0).GetPos() + Vec3(0, 0.8f, 0)));
  EXPECT_TRUE(gate.GetTurn());
  EXPECT_NEAR(std::fmod(gate.Self().Heading() - shut + 360, 180.f), 90, 0.01f);
  Tap(OnScreen(House(0).GetPos() + Vec3(0, 0.8f, 0)));
  EXPECT_FALSE(gate.GetTurn());
  EXPECT_NEAR(gate.Self().Heading(), shut, 0.01f);
  Tap({-330, 0});
  for (const Ref<MiniGameDeliveryBuilding>& house : orders->_listBuilding)
    EXPECT_FALSE(house->_scrEnter->GetTurn());
}

// The two truck buttons share one lock of a second and a half.
TEST_F(DeliveryTest, ATruckButtonLocksBothForASecondAndAHalf) {
  const auto trucks = [&] { return cars->_listScrCar.size(); };
  Tap(Button(*screen, "juice"));
  EXPECT_EQ(trucks(), 1u);
  Tap(Button(*screen, "juice"));
  Tap(Button(*screen, "waffle"));
  EXPECT_EQ(trucks(), 1u);
  Wait(MiniGameDeliveryUIManager::kClickLock);
  Tap(Button(*screen, "waffle"));
  ASSERT_EQ(trucks(), 2u);
  EXPECT_EQ(cars->_listScrCar[0]->GetDelType(), MiniGameDeliveryCarManager::JUICE);
  EXPECT_EQ(cars->_listScrCar[1]->GetDelType(), MiniGameDeliveryCarManager::WAFFLE);
}

// The pause stands the trucks, the clock and the orders still, and the buttons too, until play goes on.
TEST_F(DeliveryTest, ThePauseFreezesTrucksClockAndOrders) {
  UseTown(1);
  MiniGameDeliveryFinishManager& finish = *MiniGameDeliveryFinishManager::_this;
  finish._fLimitTime = 30;
  House(0).Order(0);
  Tap(Button(*screen, "juice"));
  Wait(0.5f);
  Tap(Button(*screen, "menu"));
  ASSERT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(screen->_goStop->IsActive());
  // The new time scale holds from the step after the press.
  Step();
  const Vec3 at = cars->_listScrCar.at(0)->Self().Position();
  const float left = finish._fLimitTime;
  Wait(30);
  EXPECT_THAT(cars->_listScrCar.at(0)->Self().Position(), IsNear(at));
  EXPECT_EQ(finish._fLimitTime, left);
  EXPECT_NE(House(0)._eOrderType, MiniGameDeliveryBuilding::EMPTY);
  EXPECT_FALSE(finish.IsFinish());
  Tap(Button(*screen, "resume"));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(screen->_goStop->IsActive());
  Wait(0.5f);
  EXPECT_GT(glm::distance(cars->_listScrCar.at(0)->Self().Position(), at), 1);
}

// Over the row's time the bar runs out and the finish panel shows what the run earned.
TEST_F(DeliveryTest, TheTimeBarEmptiesOverTheRowsTime) {
  const float limit = data->GetData()._fLimitTime;
  const ui::Sprite& bar = *screen->_uiSprGage;
  Wait(limit / 2);
  EXPECT_NEAR(bar.FillAmount(), 0.5f, 0.02f);
  EXPECT_FALSE(screen->_goFinish->IsActive());
  Wait(limit / 2 + 0.1f);
  EXPECT_NEAR(bar.FillAmount(), 0, 0.01f);
  EXPECT_TRUE(screen->_goFinish->IsActive());
}

}  // namespace
}  // namespace squeeze
