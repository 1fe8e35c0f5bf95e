/*
 * Loads made-up islands and checks that the area manager, the live stands and objects in the
 * scene, and the saved MapData records stay in step. MakeIsland sets up an island, LoadAndWait
 * brings it in and binds its stands to their records, and changes then pass between the live
 * objects and the data. The tests dwell on the moments when the two can part: while one island
 * replaces another, when saved lists do not match the scene, and when a save is made. The table of
 * islands and the moves of the viewport are checked as well.
 */
#include "field/area/area_manager.h"

#include <set>

#include "core/tables/game_data_define.h"
#include "engine/render/camera.h"
#include "field/area/island_test.h"
#include "field/control/camera_follow_manager.h"
#include "islands/island_table.h"

namespace squeeze {
namespace {

TEST(IslandTable, EveryIslandHasItsOwnSceneAndEveryStandItsOwnNumber) {
  std::set<std::string_view> scenes;
  std::set<int> numbers;
  int stands = 0;
  for (int area = 0; area < IslandTable::kAreaCount; ++area) {
    scenes.insert(IslandTable::Scene(area));
    // Areas past the islands have scenes of their own but no stands.
    if (area >= IslandTable::kIslandCount) {
      EXPECT_TRUE(IslandTable::Of(area).stands.empty()) << area;
    }
    for (int i = 0; i < static_cast<int>(IslandTable::Of(area).stands.size()); ++i, ++stands)
      numbers.insert(IslandTable::SellPointNumber(area, i));
  }
  // A set drops duplicates, so the sizes match just when no scene, and below no stand number, is
  // used twice.
  EXPECT_EQ(scenes.size(), IslandTable::kAreaCount);
  EXPECT_EQ(numbers.size(), stands);
  EXPECT_FALSE(numbers.contains(0));
  EXPECT_TRUE(IslandTable::Scene(11).empty());
  EXPECT_EQ(IslandTable::Island(IslandTable::kOldShip), 0);
}

TEST_F(IslandTest, LoadsAnIslandOnceAndSwapsItForTheNext) {
  MakeIsland(2, 4, 0);
  MakeIsland(3, 2, 0);
  LoadAndWait(2);
  EXPECT_EQ(data->GetAreaIndex(), 2);
  EXPECT_TRUE(Scenes::IsLoaded(areas->GetSceneName(2)));
  ASSERT_NE(areas->GetSellPoint(3), nullptr);
  // Loading also writes the stand's number into the record of its island.
  EXPECT_EQ(data->GetMapData(2)._listSellPoint[3]._iSellPointNumber, 903);
  EXPECT_EQ(areas->GetSellPoint(4), nullptr);

  // The island already there only runs the action, at once.
  EXPECT_EQ(LoadAndWait(2), 0);

  LoadAndWait(3);
  EXPECT_FALSE(Scenes::IsLoaded(areas->GetSceneName(2)));
  EXPECT_TRUE(Scenes::IsLoaded(areas->GetSceneName(3)));
  EXPECT_EQ(areas->GetSellPoint().size(), 2);
  EXPECT_FALSE(areas->IsLoading());
}

TEST_F(IslandTest, AnIslandThatLeavesTakesItsStandsWithIt) {
  MakeIsland(0, 3, 3);
  MakeIsland(1, 4, 0);
  LoadAndWait(0);
  areas->SetSellPointEnable(1, true);
  ASSERT_TRUE(areas->IsSellPointEnable(1));
  // Held here because the manager's own list changes with the island, and the object is checked
  // after that.
  const Ref<AreaObejctBase> fence = areas->GetAreaObejctBase()[0];

  // While island 1 comes, island 0's stands are gone at once: nothing written reaches island 0's record.
  areas->Load(false, 1, {}, false);
  EXPECT_EQ(areas->GetSellPoint(0), nullptr);
  areas->SetSellPointCustomerCount(1, 0);
  areas->TutorialSetting(8);
  areas->ZavizodoBridgeOpen(0, -1);
  EXPECT_FALSE(areas->IsSellPointEnable(1));
  EXPECT_EQ(data->GetMapData(0)._listSellPoint[1]._iCustomerCount, AreaSellPoint::kFirstCustomers);
  // The old scene's object is still there at this point, so an option written to it by mistake
  // would show.
  ASSERT_TRUE(fence);
  EXPECT_EQ(fence->GetMapOption(), 0);
}

TEST_F(IslandTest, SavedOptionsApplyOnlyWhenTheyMatchTheObjects) {
  struct Case {
    std::vector<int> saved, live;
  } cases[] = {
      {{1, 0, 3}, {1, 0, 3}},  // applied as saved
      {{1, 1}, {0, 0, 0}},     // too short: rebuilt from the objects
      {{}, {0, 0, 0}},
  };
  MakeIsland(0, 0, 3);
  MakeIsland(1, 0, 0);
  for (const auto& [saved, live] : cases) {
    data->GetMapData(0)._listMapOption = saved;
    LoadAndWait(0);
    std::vector<int> options;
    for (const Ref<AreaObejctBase>& object : areas->GetAreaObejctBase())
      options.push_back(object->GetMapOption());
    EXPECT_EQ(options, live);
    EXPECT_EQ(data->GetMapData(0)._listMapOption, live);
    // Leaves island 0 so that the next turn loads it afresh. Loading the island that is already
    // there would not read the saved options again.
    LoadAndWait(1);
  }
}

TEST_F(IslandTest, APendingLevelUpAtArrivalSetsTheCapsOfTheBoundStands) {
  MakeIsland(2, 4, 0);
  MapData& map = data->GetMapData(2);
  // Just enough points for the first level, set before the island loads, so the level goes up
  // during arrival. The stands must take their caps from level 1, not from the level before it.
  map._iPopularityXp = GameDataDefine::_listPopularityLevel[0];
  LoadAndWait(2);
  EXPECT_EQ(map._iPopularityLevel, 1);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(areas->GetSellPoint(i)->GetCustomerCountMax(), GameDataDefine::_listCustomerMaxCount[1]) << i;
}

TEST_F(IslandTest, ASaveKeepsTheIslandAndNeverTheOldShip) {
  MakeIsland(0, 3, 2);
  LoadAndWait(0);
  MapData& map = data->GetMapData(0);
  // Takes away the record of stand 2 while the stand itself stays in the scene, so that the save
  // has to make a new one.
  map._listSellPoint.erase(map._listSellPoint.begin() + 2);
  areas->_viewport = &Root().AddChild("viewport", {4, 0, -6});
  areas->GetAreaObejctBase()[1]->SetMapOption(7);

  // Inside the old ship the island's records still serve, and the file names island 0.
  data->SetAreaIndex(IslandTable::kOldShip);
  ASSERT_TRUE(data->SaveData(true));
  EXPECT_EQ(map._listMapOption, std::vector<int>({0, 7}));
  EXPECT_EQ(data->GetGameData()._vecAreaViewport, Vec3(4, 0, -6));
  ASSERT_EQ(map._listSellPoint.size(), 6);
  // The new record goes to the end of the list, so a record's place is not its stand's index;
  // _iSellPointIndex tells which stand it belongs to.
  EXPECT_EQ(map._listSellPoint.back()._iSellPointIndex, 2);
  EXPECT_EQ(map._listSellPoint.back()._iSellPointNumber, 902);
  EXPECT_TRUE(areas->GetSellPoint(2)->IsBound());
  EXPECT_THAT(Files()["save0.sav"], testing::HasSubstr("\"_iAreaIndex\":0"));
}

TEST_F(IslandTest, HidingTheStandsShowsThemAgainOnlyWhenAsked) {
  MakeIsland(0, 3, 0);
  LoadAndWait(0);
  auto shown = [&] {
    int count = 0;
    // IsActive adds 1 for each stand that shows and 0 for a hidden one.
    for (const Ref<AreaSellPoint>& stand : areas->GetSellPoint()) count += stand->Self().IsActive();
    return count;
  };
  areas->HideSellPoint(true);
  EXPECT_EQ(shown(), 0);
  areas->HideSellPoint(false);
  EXPECT_EQ(shown(), 3);
}

TEST_F(IslandTest, TheViewportGoesToACellAndTheScriptGoesOnHalfASecondLater) {
  areas->_viewport = &Root().AddChild("viewport");
  Object& eye = Root().AddChild("camera");
  eye.Add<Camera>();
  // The camera starts with no target; ViewportZero gives it one below.
  CameraFollowManager& camera = eye.Add<CameraFollowManager>(PlaceCameraCompass(Root(), {}, 0));
  data->SetAreaIndex(2);
  int done = 0;
  areas->ViewportMove(10, 1, {this, [&] { ++done; }});
  const Vec2 ground = AreaManager::Position(2, 10, 1);
  EXPECT_THAT(areas->_viewport->LocalPosition(), IsNear(Vec3(ground.x, 0, ground.y)));
  // Short of the half second, and the next wait goes just past it, to 0.55 in all.
  Wait(0.45f);
  EXPECT_EQ(done, 0);
  Wait(0.1f);
  EXPECT_EQ(done, 1);

  // Must be there before ViewportZero(1), which takes the viewport to this place.
  Object& avatar = Root().AddChild("55.PlayerCharacter", {3, 0, 4});
  areas->ViewportZero(0, {this, [&] { ++done; }});
  // With 0 the viewport stays at the cell and the camera is set to follow it.
  EXPECT_THAT(areas->_viewport->LocalPosition(), IsNear(Vec3(ground.x, 0, ground.y)));
  EXPECT_EQ(camera.GetTartget(), areas->_viewport);
  // Back onto the player, the camera follows the avatar again.
  areas->ViewportZero(1, {this, [&] { ++done; }});
  EXPECT_THAT(areas->_viewport->LocalPosition(), IsNear(Vec3(3, 0, 4)));
  EXPECT_EQ(camera.GetTartget(), Ref<Object>(&avatar));
  Wait(0.6f);
  // Both calls of ViewportZero run their action, so the second does not cancel the first one still
  // waiting.
  EXPECT_EQ(done, 3);
}

}  // namespace
}  // namespace squeeze
