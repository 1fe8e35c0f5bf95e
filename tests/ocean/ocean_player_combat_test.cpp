#include <algorithm>

#include "engine/base/fault.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/ui/sprite.h"
#include "field/area/island_scene.h"
#include "ocean/ocean_manager.h"
#include "ocean/ocean_pirate_ship.h"
#include "ocean/ocean_pirate_ship_manager.h"
#include "ocean/ocean_player.h"
#include "ocean/ocean_scene.h"
#include "ocean/sea_test.h"
#include "story/script/game_event_manager.h"
#include "story/stage/event_talk_manager.h"

namespace squeeze {
namespace {

// The fight at sea, with the ship table at hand.
class ShipCombatTest : public SeaTest {
 protected:
  float HpBar() const { return ship->_imageHp->Find<ui::Sprite>()->Size().x; }
  std::vector<Ref<Object>> Balls() const {
    std::vector<Ref<Object>> balls;
    for (const Ref<Object>& child : ship->_goInstantiateObject->Children())
      if (child->Name() == "ball") balls.push_back(child);
    return balls;
  }

  ShipDataManager ships{Language::English};
};

TEST_F(ShipCombatTest, AVolleyFiresBothSidesSquareFromTheShipForItsPrice) {
  ASSERT_TRUE(ocean && ship);
  const ShipInfo& row = *ships.FindPlayerShipData(0);
  data->SetGold(100);
  ship->Fire();
  EXPECT_EQ(data->GetGold(), 100 - row._iCannonPrice);
  const std::vector<Ref<Object>> balls = Balls();
  ASSERT_EQ(balls.size(), 2u);
  // 1.5 times the range on the sea's scale above the base, times the muzzle's offset from the middle.
  const float k = 1.5f * (8 + row._fCannonRange / ships.FindPlayerShipData(4)->_fCannonRange * 12);
  const Vec3 forward = ship->Self().Forward();
  for (const Ref<Object>& ball : balls) {
    const Vec3 velocity = ball->Get<Body>().Velocity();
    const Vec3 offset = ball->Position() - ship->Self().Position();
    EXPECT_NEAR(glm::length(XZ(velocity)), k * glm::length(XZ(offset)), 0.5f);
    EXPECT_NEAR(glm::dot(glm::normalize(XZ(velocity)), XZ(forward)), 0, 0.01f) << "square abeam";
    EXPECT_GT(glm::dot(XZ(velocity), XZ(offset)), 0) << "outward from its own side";
  }
}

TEST_F(ShipCombatTest, HitsGoStraightIntoTheProfileAndTheWreckIsSavedOnce) {
  ASSERT_TRUE(ocean && ship);
  const int full = ships.FindPlayerShipData(0)->_iHp;
  ASSERT_EQ(ship->_iHp, full);
  ship->CannonBall(ship->Self().Position(), 10);
  EXPECT_EQ(data->GetUserInfoData()._iShipHp, full - 10);
  EXPECT_NEAR(HpBar(), OceanPlayer::kHpBarWidth * static_cast<float>(full - 10) / static_cast<float>(full),
              0.01f);
  EXPECT_FALSE(ship->_scrOceanPlayerShip->_goLowHp->IsActive());
  ship->CannonBall(ship->Self().Position(), full - 10 - 9);
  EXPECT_TRUE(ship->_scrOceanPlayerShip->_goLowHp->IsActive()) << "9 of 30 smokes";

  ship->CannonBall(ship->Self().Position(), 50);
  EXPECT_EQ(ship->_iHp, 0);
  EXPECT_EQ(data->GetUserInfoData()._iShipHp, 0) << "never below 0";
  EXPECT_TRUE(data->GetGameData()._bDestroyShip);
  EXPECT_FALSE(ship->_capCol->IsEnabled());
  EXPECT_FALSE(ship->_goHp->IsActive());
  EXPECT_TRUE(ocean->IsWrecked());
  const auto saved = Files();
  EXPECT_TRUE(std::ranges::any_of(saved, [](const auto& file) {
    return file.second.find("\"_bDestroyShip\":true") != std::string::npos;
  })) << "the wreck is written at once";
  // A wrecked ship takes no more hits, and the wreck is not written again.
  ship->CannonBall(ship->Self().Position(), 5);
  EXPECT_EQ(Files(), saved);
  Wait(4.5f);
  EXPECT_FALSE(ocean->IsLeaving()) << "it goes down for five seconds first";
  Wait(0.6f);
  // Leaving, or already gone for the island.
  EXPECT_TRUE(Leaving());
}

TEST_F(ShipCombatTest, RedbeardIsMetOnceFromBeyondTheBroadsidesReach) {
  data->GetGameData()._bPirateIsland = true;
  OceanPirateShipManager& fleet = *OceanPirateShipManager::_this;
  fleet.CreatePirateshipBoss();
  ASSERT_FALSE(fleet._listInstantiate.empty());
  OceanPirateShip& boss = *fleet._listInstantiate.back();
  ASSERT_TRUE(boss.IsBoss());
  Step();
  // Just beyond the reach of the ship's balls, level from the muzzle and falling to the sea.
  const Object& muzzle = *ship->_scrOceanPlayerShip->GetCannonLeft();
  const Vec3 offset = muzzle.Position() - ship->Self().Position();
  const float k = 1.5f * (ship->_fCannonRangeBase + ship->_fCannonRange);
  const float reach = OceanPirateShip::Reach(k * glm::length(XZ(offset)), muzzle.Position().y);
  const Vec3 meeting = boss.Self().Position() - Vec3(reach + 4, 0, 0);
  ship->Self().SetPosition(meeting);
  Step(2);
  EXPECT_FALSE(boss._colBoss->IsEnabled());
  EXPECT_TRUE(data->GetGameData()._bPirateFirst);
  EXPECT_FALSE(ship->_bPirateFirst);
  // The meeting's scene is started, and the flagship waits for it; once it is over the flagship gives chase.
  ASSERT_TRUE(GameEventManager::_this->IsEvent());
  EXPECT_EQ(boss.GetState(), OceanPirateShip::EState::PATROL);
  for (int line = 0; line < 10 && GameEventManager::_this->IsEvent(); ++line) {
    if (EventTalkManager::_this) EventTalkManager::_this->ButtonClose();
    Step(2);
  }
  ASSERT_FALSE(GameEventManager::_this->IsEvent());
  Step(2);
  EXPECT_THAT(boss.GetState(),
              testing::AnyOf(OceanPirateShip::EState::MOVE, OceanPirateShip::EState::ATTACK));
  // Met once a game: the next time they come together starts nothing.
  boss.EnableSphereCol(true);
  ship->Self().SetPosition(meeting - Vec3(150, 0, 0));
  Step(2);
  ship->Self().SetPosition(boss.Self().Position() - Vec3(reach + 4, 0, 0));
  Step(2);
  EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

}  // namespace
}  // namespace squeeze
