#include "ocean/ocean_pirate_ship.h"

#include "core/save/save_test.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/platform/random.h"
#include "engine/ui/sprite.h"
#include "ocean/ocean_cannon_ball.h"
#include "ocean/ocean_effects.h"
#include "ocean/ocean_manager.h"
#include "ocean/ocean_pirate_ship_manager.h"
#include "ocean/ocean_scene.h"

namespace squeeze {
namespace {

TEST(PirateTargets, APatrolPointLiesInAQuadrantBesideTheShipsOwn) {
  const Vec3 c(100, 0, -50);
  struct Case {
    const char* ship;
    Vec3 at;
    float r;
    Vec3 target;
  };
  // a = 1.5 and b = 1.25: 30 units off on x and 25 on z.
  const std::vector<Case> cases = {{"north-east", {130, 0, -20}, 1.5f, {130, 0, -75}},
                                   {"north-east", {130, 0, -20}, 0.5f, {70, 0, -25}},
                                   {"south-east", {130, 0, -80}, 1.0f, {70, 0, -75}},
                                   {"south-east", {130, 0, -80}, 0.9f, {130, 0, -25}},
                                   {"south-west", {70, 0, -80}, 2.0f, {130, 0, -75}},
                                   {"south-west", {70, 0, -80}, 0.0f, {70, 0, -25}},
                                   {"north-west", {70, 0, -20}, 1.2f, {70, 0, -75}},
                                   {"north-west", {70, 0, -20}, 0.2f, {130, 0, -25}},
                                   {"on the centre (north-east)", c, 1.5f, {130, 0, -75}}};
  for (const Case& k : cases)
    EXPECT_THAT(OceanPirateShip::PatrolTarget(c, k.at, 1.5f, 1.25f, k.r), IsNear(k.target))
        << k.ship << " " << k.r;
  // Whatever the dice, a ship 30 north-east of its island patrols 20 to 40 off it on each axis.
  for (float a : {1.f, 2.f})
    for (float b : {1.f, 2.f}) {
      const Vec3 t = OceanPirateShip::PatrolTarget(c, c + Vec3(30, 0, 30), a, b, 1.5f);
      EXPECT_EQ(std::abs(t.x - c.x), 20 * a);
      EXPECT_EQ(t.z - c.z, -20 * b);
    }
}

TEST(PirateTargets, AFlankCutsAcrossTheShipsWay) {
  const Vec3 p(10, 0, 10);
  struct Case {
    float dX, dZ;
    Vec3 target;  // with u = 0.5: k = 10
  };
  const std::vector<Case> cases = {{1, 1, {40, 0, 20}},      {1, 0.4f, {40, 0, 0}},    {1, -1, {0, 0, -20}},
                                   {1, -0.2f, {20, 0, -20}}, {-1, 1, {20, 0, 40}},     {-1, 0.5f, {0, 0, 40}},
                                   {-1, -1, {-20, 0, 0}},    {-1, -0.3f, {-20, 0, 20}}};
  for (const Case& c : cases) {
    const std::optional<Vec3> flank = OceanPirateShip::FlankTarget(p, p - Vec3(c.dX, 0, c.dZ), 0.5f);
    ASSERT_TRUE(flank) << c.dX << " " << c.dZ;
    EXPECT_THAT(*flank, IsNear(c.target)) << c.dX << " " << c.dZ;
  }
  EXPECT_FALSE(OceanPirateShip::FlankTarget(p, p - Vec3(0, 0, 1), 0.5f));
  EXPECT_FALSE(OceanPirateShip::FlankTarget(p, p - Vec3(1, 0, 0), 0.5f));
  EXPECT_THAT(*OceanPirateShip::FlankTarget(p, p - Vec3(1, 0, 1), 0), IsNear(Vec3(25, 0, 15)));
  EXPECT_THAT(*OceanPirateShip::FlankTarget(p, p - Vec3(1, 0, 1), 1), IsNear(Vec3(55, 0, 25)));
}

// The sea's islands in a row, a new game and the fleet, which starts when the test says.
class FleetTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    data->InitGameData();
    Object& sea = Root().AddChild("OceanManager");
    ocean = &sea.Add<OceanManager>();
    for (int island = 0; island < 9; ++island)
      ocean->_listIsland.push_back(Root().AddChild(fmt::format("island{}", island), {island * 300.f, 0, 0}));
    Step();
    Random::Seed(5);
  }

  GameData& Game() { return data->GetGameData(); }
  OceanPirateShipManager& Start() {
    BuildPirateFleet(Root());
    Step();
    return *OceanPirateShipManager::_this;
  }
  std::vector<int> Levels() const {
    std::vector<int> levels;
    for (const Ref<OceanPirateShip>& ship : OceanPirateShipManager::_this->_listInstantiate)
      levels.push_back(ship->_iLevel);
    return levels;
  }
  static void Sink(OceanPirateShip& ship) { ship.CannonBall(ship.GetInfo()._iHp); }

  ShipDataManager ships{Language::English};
  OceanManager* ocean = nullptr;
};

TEST_F(FleetTest, ALevelPlacesItsSavedCountAndSendsBackSunkShipsWhileItsBudgetLasts) {
  // The iron galleons: three a voyage, two at the start.
  Game()._listOcean = {0, 1, 2};
  Game()._listPirateShip = {3};
  Game()._listPirateShipCount[3] = 2;
  OceanPirateShipManager& fleet = Start();
  EXPECT_EQ(Levels(), (std::vector<int>{3, 3}));
  const int wait = ships.FindPirateShipData(3)->_iRegenTime;

  Sink(*fleet._listInstantiate[0]);
  EXPECT_EQ(Levels().size(), 1u);
  Wait(static_cast<float>(wait) + 0.1f);
  EXPECT_EQ(Levels().size(), 2u);
  Sink(*fleet._listInstantiate[0]);
  Wait(static_cast<float>(wait) + 0.1f);
  EXPECT_EQ(Levels().size(), 1u);
  EXPECT_EQ(fleet._dicPirateship[3], 0);
  // A sunk ship is gone from the sea once it has gone down.
  Wait(OceanPirateShip::kSinkSeconds);
  int hulls = 0;
  for (const Ref<Object>& child : Root().FindChild("pirates")->Children())
    hulls += child->Name() == "pirateship";
  EXPECT_EQ(hulls, 1);
}

TEST_F(FleetTest, ShipsGoToTheIslandsFoundSoFarButNeverTheDepartureOne) {
  struct Case {
    const char* what;
    std::vector<int> ocean;
    int departure, count;
    std::vector<int> islands;
  };
  const std::vector<Case> cases = {{"two ships and one island: both there", {0, 4}, 0, 2, {4, 4}},
                                   {"the departure island is left out", {0, 4}, 4, 1, {0}},
                                   {"nothing found but the departure island: nobody", {0}, 0, 1, {}},
                                   {"islands beyond the sea are left out", {0, 42, -3, 2}, 0, 1, {2}}};
  for (const Case& c : cases) {
    Game()._listOcean = c.ocean;
    data->SetAreaIndex(c.departure);
    Game()._listPirateShipCount[0] = c.count;
    OceanPirateShipManager& fleet = Start();
    EXPECT_EQ(fleet._listCreatePirateship, c.islands) << c.what;
    for (size_t i = 0; i < fleet._listInstantiate.size(); ++i)
      EXPECT_EQ(fleet._listInstantiate[i]->_iAreaIndex, c.islands[i]) << c.what;
    fleet.Self().Destroy();
    Root().FindChild("pirates")->Destroy();
    Step();
  }
}

TEST_F(FleetTest, ASaveBeyondTheTablesPlacesNothingItCannotName) {
  Game()._listOcean = {0, 1, 2, 3};
  Game()._listPirateShip = {9, -1, 2, 1};
  // Too short to name level 2: it places none, and level 1 its one.
  Game()._listPirateShipCount = {1, 1};
  OceanPirateShipManager& fleet = Start();
  EXPECT_EQ(Levels(), (std::vector<int>{1}));
  fleet.CreatePirateship(7);
  fleet.CreatePirateship(-2);
  EXPECT_EQ(Levels(), (std::vector<int>{1}));
}

TEST_F(FleetTest, TheBossSailsOnlyOnceThePirateIslandIsOpenAndWhereNoShipIs) {
  Game()._listOcean = {0, 1};
  Game()._listPirateShip = {0, 4};
  Game()._listPirateShipCount[0] = 1;
  OceanPirateShipManager& fleet = Start();
  EXPECT_EQ(Levels(), (std::vector<int>{0}));

  Game()._bPirateIsland = true;
  fleet.CreatePirateshipBoss();
  EXPECT_EQ(Levels(), (std::vector<int>{0, 4}));
  EXPECT_TRUE(fleet._listInstantiate[1]->IsBoss());
  // Each ending event may add a boss, but a second one only at an island without a live ship: none is free.
  fleet.CreatePirateshipBoss();
  EXPECT_EQ(Levels(), (std::vector<int>{0, 4}));
  // The calm row keeps the sea empty.
  fleet._dicPirateship[5] = ships.FindPirateShipData(5)->_iRegenLimit;
  fleet.CreatePirateship(5);
  EXPECT_EQ(Levels().size(), 2u);
}

TEST_F(FleetTest, ASinkingCountsOnTheSavedCountAndPaysGoldAndTheTally) {
  Game()._listOcean = {0, 1, 2};
  Game()._listPirateShipCount[0] = 2;
  Game()._iBrokenPirateshipCount = 4;
  const int gold = data->GetGold();
  OceanPirateShipManager& fleet = Start();
  ASSERT_EQ(Levels().size(), 2u);
  OceanPirateShip& first = *fleet._listInstantiate[0];
  const PirateInfo& row = *ships.FindPirateShipData(0);

  // A rowboat of 10 HP takes balls of 3: the bar shows what is left, and the fourth sinks it.
  first._fHp = 10;
  first._pirateinfo._iHp = 10;
  std::vector<float> widths;
  for (int hit = 0; hit < 3; ++hit) {
    first.CannonBall(3);
    widths.push_back(first._imageHp->Size().x);
  }
  EXPECT_THAT(widths, testing::Pointwise(testing::FloatNear(0.01f), std::vector<float>{101.5f, 58, 14.5f}));
  EXPECT_FALSE(first._bDestroy);
  first.CannonBall(3);
  EXPECT_TRUE(first._bDestroy);
  EXPECT_EQ(Game()._iBrokenPirateshipCount, 5);
  EXPECT_EQ(data->GetGold(), gold + row._iRewardGold);
  EXPECT_EQ(ocean->GetAcquireCp(), row._iRewardCp);
  EXPECT_EQ(data->GetEndingData()._iRemovedPirateShipCount, 1);
  // Hits on a sunk ship change nothing more.
  first.CannonBall(3);
  EXPECT_EQ(Game()._iBrokenPirateshipCount, 5);

  // A pirate hunt done at sea starts its count again: the next sinking counts from there.
  Game()._iBrokenPirateshipCount = 0;
  Sink(*fleet._listInstantiate[0]);
  EXPECT_EQ(Game()._iBrokenPirateshipCount, 1);
  EXPECT_EQ(fleet._iBrokenPirateshipCount, 1);
}

TEST_F(FleetTest, ANewShipIsHarmlessAtFirstThenReloadsBetweenShotsAndTurnsHomeOnItsLeash) {
  Game()._listOcean = {0, 1};
  OceanPirateShipManager& fleet = Start();
  ASSERT_EQ(Levels().size(), 1u);
  OceanPirateShip& pirate = *fleet._listInstantiate[0];
  const PirateInfo& row = *ships.FindPirateShipData(0);
  Step();
  pirate.Fire();
  EXPECT_EQ(pirate._fTimeFire, 0) << "fired before it was armed";
  Wait(OceanPirateShip::kArmSeconds + 0.1f);
  pirate.Fire();
  EXPECT_FLOAT_EQ(pirate._fTimeFire, row._fCannonCooltime);
  Wait(row._fCannonCooltime / 2);
  pirate.Fire();
  EXPECT_NEAR(pirate._fTimeFire, row._fCannonCooltime / 2, 0.05f) << "fired while reloading";
  EXPECT_NEAR(pirate._imgDelay->LocalScale().x, 0.5f, 0.05f);
  Wait(row._fCannonCooltime / 2 + 0.1f);
  EXPECT_EQ(pirate._imgDelay->LocalScale().x, 1);

  // A hundred units from where it came in, it sails home at the speed of its table and then some.
  pirate.Self().SetPosition(pirate._vecReturnPosition + Vec3(100, 0, 0));
  Step();
  EXPECT_EQ(pirate.GetState(), OceanPirateShip::EState::RETURN);
  EXPECT_FLOAT_EQ(pirate._navigation->speed, row._fMoveSpeed + 2);
  // Returning, it fires no more.
  pirate._fTimeFire = -1;
  pirate.Fire();
  EXPECT_EQ(pirate._fTimeFire, -1);
}

TEST_F(FleetTest, BallsHitTheOtherSideAndSplashWhereTheyComeDown) {
  Game()._listOcean = {0, 1};
  OceanPirateShipManager& fleet = Start();
  ASSERT_EQ(Levels().size(), 1u);
  OceanPirateShip& pirate = *fleet._listInstantiate[0];
  pirate.Pause(true);
  const Vec3 at = pirate.Self().Position();
  int splashes = 0, blasts = 0;
  Object& holder = Root().AddChild("balls");
  const auto fire = [&](bool player, const Vec3& from, const Vec3& velocity) {
    Object& ball = ocean_effects::CannonBall(holder, from);
    ball.Get<OceanCannonBall>().Fire(player, velocity, 5, {this, [&](Vec3) { ++splashes; }},
                                     {this, [&](Vec3) { ++blasts; }});
    return Ref<Object>(ball);
  };
  const float hp = pirate._fHp;

  // A pirate's own ball passes through pirate ships and comes down in the water beyond.
  Ref<Object> own = fire(false, at + Vec3(-6, 1.5f, 0), {20, 0, 0});
  StepUntil([&] { return !own; }, 240);
  EXPECT_EQ(pirate._fHp, hp);
  EXPECT_EQ(splashes, 1);

  // A player's ball hits it.
  Ref<Object> hit = fire(true, at + Vec3(-6, 1.5f, 0), {20, 0, 0});
  StepUntil([&] { return !hit; }, 240);
  EXPECT_EQ(pirate._fHp, hp - 5);
  EXPECT_EQ(blasts, 1);
  EXPECT_EQ(splashes, 1);

  // Land stops a ball, which splashes ahead of where it flew.
  Object& land = Root().AddChild("OceanLand", at + Vec3(0, 0, 40));
  land.Add<BoxCollider>(Vec3(10, 10, 2));
  Step();
  Ref<Object> shore = fire(true, at + Vec3(0, 1.5f, 30), {0, 0, 25});
  StepUntil([&] { return !shore; }, 240);
  EXPECT_EQ(splashes, 2);
  EXPECT_EQ(pirate._fHp, hp - 5);
}

}  // namespace
}  // namespace squeeze
