#include "delivery_test.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/sprite.h"

namespace squeeze {
namespace {

Vec2 OnScreen(const Vec3& world) { return Vec2(Camera::Main()->ToScreen(world)); }

[[maybe_unused]] Vec2 Button(const MiniGameDeliveryUIManager& screen, const char* name) {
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

}  // namespace
}  // namespace squeeze
