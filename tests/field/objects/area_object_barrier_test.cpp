#include "core/tables/excel_data_manager.h"
#include "core/tables/island_service_tables.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/scenes.h"
#include "field/area/island_scene.h"
#include "field/area/island_test.h"

namespace squeeze {
namespace {

// The home island as the game builds it, and someone on it who wants to go where its area objects bar the
// way: into the mansion's grounds through the gate, and over the bridge to the ball field.
class BarrierTest : public IslandTest {
 protected:
  void SetUp() override {
    IslandTest::SetUp();
    data->InitGameData();
    RegisterIslandScenes();
    walker = &Root().AddChild("walker").Add<NavAgent>();
    walker->speed = 4.5f;
  }

  void Load(int area) {
    LoadAndWait(area);
    registry = nullptr;
    Scenes::VisitActive([&](Object& object) {
      if (!registry) registry = object.Find<AreaObjectManager>().Get();
    });
    ASSERT_TRUE(registry);
  }

  // Whether the walker gets from one side to the other, given the time it takes and a little more.
  bool GetsThrough(Vec2 from, Vec2 to) {
    EXPECT_TRUE(walker->Warp(AtHeight(from, 1)));
    walker->SetDestination(AtHeight(to, 1));
    Wait(glm::distance(from, to) * 2 / walker->speed + 2);
    return glm::distance(XZ(walker->Self().Position()), to) < 1;
  }

  AreaObejctBase& AreaObject(int index) { return *registry->_listAreaObjectBase.at(index); }

  // Before the gate and within the grounds; on the village's end of the bridge and on the ball field.
  static constexpr Vec2 kBeforeGate{14, 12}, kGrounds{16, 22.5f};
  static constexpr Vec2 kVillageEnd{25, -8.5f}, kBallField{47, -14};

  ExcelDataManager texts{Language::English};
  InformationBoardInfoManager boards{Language::English};
  MapBoxInfoManager boxes;
  AreaObjectManager* registry = nullptr;
  NavAgent* walker = nullptr;
};

TEST_F(BarrierTest, TheShutGateAndTheBrokenBridgeBarTheWayAndOpenedTheyLetItBy) {
  Load(0);
  EXPECT_FALSE(GetsThrough(kBeforeGate, kGrounds)) << "the walls and the gate close the grounds";
  EXPECT_FALSE(GetsThrough(kGrounds, kBeforeGate));
  EXPECT_FALSE(GetsThrough(kVillageEnd, kBallField));
  AreaObject(2).SetMapOption(1);
  EXPECT_FALSE(GetsThrough(kVillageEnd, kBallField)) << "mended, but barred still";

  AreaObject(0).SetMapOption(1);
  EXPECT_TRUE(GetsThrough(kBeforeGate, kGrounds));
  EXPECT_TRUE(GetsThrough(kGrounds, kBeforeGate));
  AreaObject(2).SetMapOption(2);
  EXPECT_TRUE(GetsThrough(kVillageEnd, kBallField));
  EXPECT_TRUE(GetsThrough(kBallField, kVillageEnd));
}

// Behind the city's towers: the beach, the two islets and the secret garden, each a bridge further on.
TEST_F(BarrierTest, EachBridgeToTheSecretGardenBarsTheWayUntilItOpens) {
  Load(8);
  constexpr Vec2 kBeach{-22, 27}, kFirstIslet{-26, 48}, kSecondIslet{12, 46}, kGarden{0, 66};
  const struct {
    Vec2 from, to;
    int bridge;
  } legs[] = {{kBeach, kFirstIslet, 1}, {kFirstIslet, kSecondIslet, 2}, {kSecondIslet, kGarden, 3}};
  for (const auto& [from, to, bridge] : legs) {
    EXPECT_FALSE(GetsThrough(from, to)) << "bridge " << bridge << " shut";
    AreaObject(bridge).SetMapOption(1);
    EXPECT_FALSE(AreaObject(bridge).Self().IsActive());
    EXPECT_TRUE(GetsThrough(from, to)) << "bridge " << bridge << " open";
    EXPECT_TRUE(GetsThrough(to, from)) << "bridge " << bridge << " open";
  }
}

}  // namespace
}  // namespace squeeze
