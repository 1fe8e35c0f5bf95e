/*
 * Loads real island scenes by area number and compares what they build with the stand table, the
 * save data and the colliders underfoot. The path is the same in each test: change the save first
 * if the scene must start from it, load through Loaded, then read the stands and area objects from
 * the registry it returns. Save records and loaded stands are two views of one state, so several
 * tests change one side and check the other. Tests that need people add the full cast and step
 * once before they load.
 */
#include "field/area/island_scene.h"

#include "core/tables/excel_data_manager.h"
#include "core/tables/island_service_tables.h"
#include "core/tables/my_localization_manager.h"
#include "engine/physics/physics.h"
#include "engine/platform/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "field/area/area_object_manager.h"
#include "field/area/island_test.h"
#include "field/characters/cast_templates.h"
#include "field/characters/character.h"
#include "field/control/player_control.h"
#include "field/objects/area_object_map_box.h"
#include "field/objects/area_objects.h"
#include "field/old_ship/area_object_old_ship.h"
#include "field/stand/store_point_info_00.h"
#include "islands/island_table.h"

namespace squeeze {
namespace {

class IslandSceneTest : public IslandTest {
 protected:
  // The order matters: the base fixture makes the managers, InitGameData fills the save they work
  // on, and the real scenes are registered last, where other island tests would call MakeIsland.
  void SetUp() override {
    IslandTest::SetUp();
    data->InitGameData();
    RegisterIslandScenes();
  }

  // Loads the area, waits for its completion action and returns the registry of the scene. The
  // reference points into that scene, so take a new one after each load.
  AreaObjectManager& Loaded(int area) {
    LoadAndWait(area);
    AreaObjectManager* registry = nullptr;
    Scenes::VisitActive([&](Object& object) {
      // The first registry met wins; later objects are still visited but change nothing.
      if (!registry) registry = object.Find<AreaObjectManager>().Get();
    });
    // Throws because the ASSERT macros work only in functions that return void, and this one
    // returns a reference.
    if (!registry) throw std::runtime_error("no island registry");
    return *registry;
  }

  // The cards and buttons read the game's texts.
  ExcelDataManager texts{Language::English};
  InformationBoardInfoManager boards{Language::English};
  MapBoxInfoManager boxes;
};

TEST_F(IslandSceneTest, EachIslandBuildsTheStandsOfTheTableAndBindsThemToTheSave) {
  for (const int area : {0, 1, 2, 4}) {
    AreaObjectManager& registry = Loaded(area);
    const std::span<const IslandStand> table = IslandTable::Of(area).stands;
    // Fatal on a mismatch, because the loop below uses one index for both the registry and the
    // table.
    ASSERT_EQ(registry.SellPointCount(), static_cast<int>(table.size())) << area;
    for (int i = 0; i < registry.SellPointCount(); ++i) {
      const AreaSellPoint& stand = *registry.GetSellPoint(i);
      EXPECT_EQ(stand._iSellPointIndex, i);
      EXPECT_EQ(stand._iType, table[i].iType);
      EXPECT_EQ(stand._iBranchCost, table[i].iBranchCost);
      EXPECT_NEAR(stand.Self().Position().x, table[i].ground.x, 0.01f);
      // The table keeps the ground position as a flat pair, so its y is compared with the world's
      // z.
      EXPECT_NEAR(stand.Self().Position().z, table[i].ground.y, 0.01f);
      EXPECT_TRUE(stand.IsBound());
      EXPECT_EQ(data->GetMapData(area)._listSellPoint[i]._iSellPointNumber,
                IslandTable::SellPointNumber(area, i));
    }
  }
}

TEST_F(IslandSceneTest, HomeIslandObjectsComeInTheOrderThatTheSaveAddresses) {
  AreaObjectManager& registry = Loaded(0);
  // The save keeps an island's options as a plain list, so an object's place in this list decides
  // which option it gets. Swapping two objects would hand each the other's state. The size is
  // asserted first because the next lines index up to 2.
  ASSERT_EQ(registry._listAreaObjectBase.size(), 3u);
  EXPECT_TRUE(registry._listAreaObjectBase[0]->Self().Find<AreaObjectFence>());
  EXPECT_TRUE(registry._listAreaObjectBase[1]->Self().Find<AreaObjectOldShip>());
  EXPECT_TRUE(registry._listAreaObjectBase[2]->Self().Find<AreaObjectBridge>());
  EXPECT_EQ(data->GetMapData(0)._listMapOption.size(), 3u);
  EXPECT_TRUE(registry._scrAreaObjectShip);
  int boxes = 0;
  Scenes::VisitActive([&](Object& object) {
    if (const Ref<AreaObjectMapBox> box = object.Find<AreaObjectMapBox>()) {
      EXPECT_EQ(object.Name(), "box" + std::to_string(box->_iMapBoxIndex));
      ++boxes;
    }
  });
  // Without this, a scene with no box at all would pass, since the name check above would never
  // run.
  EXPECT_GT(boxes, 0);
}

TEST_F(IslandSceneTest, PriceIslandsShipyardShowsTheWarshipUntilSheIsWonAndItsFourthStandWaitsForItsQuest) {
  AreaObjectManager& registry = Loaded(1);
  ASSERT_EQ(registry._listAreaObjectBase.size(), 2u);
  const Ref<AreaObjectPriceShipyard> shipyard =
      registry._listAreaObjectBase[0]->Self().Find<AreaObjectPriceShipyard>();
  ASSERT_TRUE(shipyard);
  EXPECT_TRUE(registry._listAreaObjectBase[1]->Self().Find<AreaSellPoint4Price>());
  EXPECT_EQ(data->GetMapData(1)._listMapOption.size(), 2u);
  const Ref<Object> warship = shipyard->_goPriceShipyard[0], launched = shipyard->_goPriceShipyard[1];
  EXPECT_TRUE(warship->IsActive());
  EXPECT_FALSE(launched->IsActive());
  // Slot 0 is the ship before she is won and slot 1 after. Option 1 swaps them, 0 swaps them back,
  // which shows that the change is reversible, and 3 counts as won just as 1 does.
  for (const auto& [option, won] : {std::pair{1, true}, {0, false}, {3, true}}) {
    shipyard->SetMapOption(option);
    EXPECT_EQ(warship->IsActive(), !won) << option;
    EXPECT_EQ(launched->IsActive(), won) << option;
  }
  EXPECT_FALSE(registry.GetSellPoint(AreaSellPoint4Price::kStand)->_goUi->IsActive());
}

TEST_F(IslandSceneTest, PounIslandsHolyLightShinesOnlyAtOptionOneAndLeavesTheSavedValueAlone) {
  // Looks the light up again at each call, so it also serves a registry from a later load. The
  // size check does not stop the test, therefore at(0) is used: it throws on an empty list where
  // [0] would be undefined.
  auto light = [](AreaObjectManager& registry) -> Object& {
    EXPECT_EQ(registry._listAreaObjectBase.size(), 1u);
    const Ref<AreaObjectHolylight> holylight =
        registry._listAreaObjectBase.at(0)->Self().Find<AreaObjectHolylight>();
    if (!holylight) throw std::runtime_error("object 0 is no holy light");
    return *holylight->_goHolylight;
  };
  // A new game keeps no option for it yet: dark, until the story lights it.
  AreaObjectManager& registry = Loaded(4);
  EXPECT_FALSE(light(registry).IsActive());
  registry.SetMapOption(0, 1);
  EXPECT_TRUE(light(registry).IsActive());
  // Option 2 puts the light out again, so the rule is "equal to 1" and not "anything but 0".
  registry.SetMapOption(0, 2);
  EXPECT_FALSE(light(registry).IsActive());
  // The light is lit when the island is saved, yet the saved list still reads 0: SaveGameData does
  // not copy the option set on the registry into the save.
  registry.SetMapOption(0, 1);
  registry.SaveGameData(4);
  EXPECT_EQ(data->GetMapData(4)._listMapOption, std::vector<int>{0});
  // A saved 1 has the last word over the light's own dark start.
  data->GetMapData(4)._listMapOption = {1};
  // Going by way of island 2 makes the next load enter island 4 afresh, from the option just
  // written to the save.
  Loaded(2);
  EXPECT_TRUE(light(Loaded(4)).IsActive());
}

TEST_F(IslandSceneTest, SkyscraperIslandObjectsComeInTheOrderThatTheSaveAddresses) {
  AreaObjectManager& registry = Loaded(8);
  ASSERT_EQ(registry._listAreaObjectBase.size(), 4u);
  const Object& garden = registry._listAreaObjectBase[0]->Self();
  EXPECT_TRUE(garden.Find<AreaObjectSecretGarden>());
  EXPECT_FALSE(garden.IsActive()) << "hidden until the story finds it";
  // The garden takes place 0, so the bridges start at 1 and each bridge's number equals its place
  // in the list.
  for (int i = 1; i <= 3; ++i) {
    const Ref<AreaObjectZavizodoBridge> bridge =
        registry._listAreaObjectBase[i]->Self().Find<AreaObjectZavizodoBridge>();
    ASSERT_TRUE(bridge) << i;
    EXPECT_EQ(bridge->_iBridgeNum, i);
  }
  EXPECT_EQ(data->GetMapData(8)._listMapOption, (std::vector<int>{0, 0, 0, 0}));
  // The garden is inactive but still in the list, so it can be reached by index and woken by its
  // option.
  registry._listAreaObjectBase[0]->SetMapOption(2);
  EXPECT_TRUE(garden.IsActive());
}

TEST_F(IslandSceneTest, TheSphinxsButtonHidesTillSomeoneStandsBeforeItsPaws) {
  Loaded(5);
  // Found by name, because the registry does not list the Sphinx, as the last check shows.
  const Ref<Object> riddle = Scenes::Find("riddle");
  ASSERT_TRUE(riddle);
  const Ref<AreaObjectSphinx> sphinx = riddle->Find<AreaObjectSphinx>();
  ASSERT_TRUE(sphinx);
  // The button is read after a full step, with no avatar made by this test to stand near it.
  Step();
  EXPECT_FALSE(sphinx->_goButton->IsActive());
  EXPECT_EQ(Scenes::Find("AreaObjectManager")->Find<AreaObjectManager>()->_listAreaObjectBase.size(), 0u)
      << "the Sphinx is no area object";
}

TEST_F(IslandSceneTest, TheCardOverAStandShowsItsState) {
  // Stand 0 open with 3 of 5 waiting, stand 1 an own branch whose royalty the card sets right, stand 2
  // closed.
  std::vector<MapSellPoint>& records = data->GetMapData(0)._listSellPoint;
  records.resize(3);
  for (int i = 0; i < 3; ++i) records[i]._iSellPointIndex = i;
  records[0]._bEnableSell = true;
  records[0]._iCustomerCount = 3;
  records[0]._iCustomerCountMax = 5;
  records[1]._bEnableSell = records[1]._bChainStore = true;
  records[1]._iRoyalti = 0;
  AreaObjectManager& registry = Loaded(0);
  auto card = [&](int i) -> store_point_info_00& {
    return *registry.GetSellPoint(i)->_scr_store_point_info_00;
  };

  EXPECT_TRUE(card(0)._goUI->IsActive());
  EXPECT_EQ(card(0)._textGuestCount->Text(), "3/5");
  // This mark is on for the open stand that is not an own branch and off for the own branch, the
  // reverse of what the record's flag might suggest.
  EXPECT_TRUE(card(0)._goChainStore->IsActive());
  // The record held 0 before the load. The card raises it to 1 in the save itself, not only in its
  // text.
  EXPECT_EQ(records[1]._iRoyalti, 1);
  EXPECT_FALSE(card(1)._goChainStore->IsActive());
  EXPECT_EQ(card(1)._textRoyalti->Text(), "1%");
  EXPECT_FALSE(card(2)._goUI->IsActive());

  registry.GetSellPoint(0)->SetSellPointCustomerCount(1);
  EXPECT_EQ(card(0)._textGuestCount->Text(), "1/5");
  // A friend as manager lifts the royalty shown from 1% to 5%.
  registry.GetSellPoint(1)->FriendManager("Mika");
  EXPECT_EQ(card(1)._textKakao->Text(), "Mika");
  EXPECT_EQ(card(1)._textRoyalti->Text(), "5%");
}

}  // namespace
}  // namespace squeeze

namespace squeeze {
namespace {

TEST_F(IslandSceneTest, ASaveOnTheIslandKeepsItsPeopleAndSendsTheAvatarHomeToTheHarbour) {
  // The game scene's own cast, with every template, in place of the fixture's empty one.
  AddEventCharacterManager(Root().AddChild("cast"), Root());
  Step();
  Loaded(0);
  EventCharacterManager& cast = *EventCharacterManager::_this;
  ASSERT_FALSE(cast.GetCharacterList().empty());
  Character& someone = *cast.GetCharacterList().begin()->second;
  // Puts the first character to sleep unless it is the avatar, so the save has a sleeping
  // character to record as well.
  someone.Self().SetActive(someone.GetCharacterIndex() == GameDataManager::kAvatar);

  data->SaveData(false);
  const std::vector<MapDataCharacter>& saved = data->GetMapData(0)._listCharacter;
  ASSERT_EQ(saved.size(), cast.GetCharacterList().size());
  for (const MapDataCharacter& record : saved) {
    const Object& self = cast.GetCharacterList().at(record._iIndex)->Self();
    // The avatar is recorded as active whatever its state; the others are recorded as they are.
    EXPECT_EQ(record._bActiiveSelf, record._iIndex == GameDataManager::kAvatar || self.IsActive())
        << record._iIndex;
    EXPECT_EQ(record._vecPosition, self.Position()) << record._iIndex;
  }
  const MapInfoCharacter& avatar = *cast.GetMapInfoCharacter(GameDataManager::kAvatar);
  // The saved record keeps the place where the avatar stood, while its placement entry is set to
  // cell 15, 32. The two are separate, so a change to one must not be expected in the other.
  EXPECT_EQ(std::pair(avatar._iPositionX, avatar._iPositionY), std::pair(15, 32));
}

TEST_F(IslandSceneTest, AFriendManagerAndAPopularityLevelReachTheLoadedStandsCard) {
  std::vector<MapSellPoint>& records = data->GetMapData(0)._listSellPoint;
  records.resize(1);
  // Clears whatever the new game put there, so the card depends only on the values set below.
  records[0] = {};
  records[0]._bEnableSell = records[0]._bChainStore = true;
  records[0]._iRoyalti = 1;
  records[0]._iCustomerCount = records[0]._iCustomerCountMax = 5;
  AreaObjectManager& registry = Loaded(0);
  const store_point_info_00& card = *registry.GetSellPoint(0)->_scr_store_point_info_00;

  // Addressed by the stand's number, not its index, and read from the record only after the load.
  data->SetFriendsSellPoint(records[0]._iSellPointNumber, "Mika");
  EXPECT_EQ(card._textKakao->Text(), "Mika");
  // Takes back both effects of the friend: the name is emptied and the royalty returns to 1%.
  data->FriendsSellPointReset();
  EXPECT_EQ(card._textRoyalti->Text(), "1%");
  EXPECT_TRUE(records[0]._strManagerName.empty());

  profile->UsePopularity(0, 100000);
  // Both sides of the slash are the new maximum: raising the popularity also fills the queue up to
  // it.
  EXPECT_EQ(card._textGuestCount->Text(), fmt::format("{0}/{0}", records[0]._iCustomerCountMax));
  // Guards the line above, which an unchanged 5/5 would satisfy too.
  EXPECT_GT(records[0]._iCustomerCountMax, 5);
}

}  // namespace
}  // namespace squeeze

namespace squeeze {
namespace {

TEST_F(IslandSceneTest, TapsMeetRoofsAndTheSeaAsWellAsTheGround) {
  Loaded(0);
  Step();
  // Gives the layer of the first thing hit by a ray that falls from 50 above the point. With
  // kAllLayers a roof hides the ground beneath it, just as it does for a tap. The result is -1
  // when nothing is hit.
  auto layerBelow = [](const Vec3& point) {
    const std::optional<RayHit> hit = Physics::Raycast({point + Vec3(0, 50, 0), {0, -1, 0}}, kAllLayers);
    return hit && hit->object ? hit->object->Layer() : -1;
  };
  Ref<Object> roof;
  Scenes::VisitActive([&](Object& object) {
    if (!roof && object.Name() == "building") roof = object;
  });
  ASSERT_TRUE(roof);
  EXPECT_EQ(layerBelow(roof->Position()), PlayerControl::kLayerBuilding);
  EXPECT_EQ(layerBelow({0, 0, -90}), PlayerControl::kLayerWater);
  const Ref<Object> stand = Scenes::Find("stand0");
  // Eight units off the stand, so that the ray meets open ground and not the stand itself.
  EXPECT_EQ(layerBelow(stand->Position() + Vec3(0, 0, -8)), kGroundLayer);
}

}  // namespace
}  // namespace squeeze

namespace squeeze {
namespace {

// Every island the build has, with its own cast dropped onto it as the game drops them: each active islander
// ends on the ground under its feet, not over it, nor inside a terrace or a dune.
TEST_F(IslandSceneTest, EveryPlacedIslanderStandsOnTheGroundOfItsIsland) {
  AddEventCharacterManager(Root().AddChild("cast"), Root());
  Step();
  int islands = 0;
  for (int area = 0; area < IslandTable::kIslandCount; ++area) {
    // The layout is looked up by the part after the slash: "a/b" gives "b". A name without a slash
    // is kept whole, because npos + 1 wraps to 0.
    const std::string_view scene = IslandTable::Scene(area);
    // Islands still to be built have no scene yet.
    if (!Resources::Exists(fmt::format("Islands/{}/layout", scene.substr(scene.find('/') + 1)))) continue;
    ++islands;
    Loaded(area);
    // Leaves time for the islanders to be dropped and grounded before their heights are read.
    Wait(0.5f);
    const EventCharacterManager& cast = *EventCharacterManager::_this;
    int standing = 0;
    for (const MapInfoCharacter& placed : cast.GetMapInfoCharacter()) {
      const auto found = cast.GetCharacterList().find(placed._iCharacterIndex);
      if (found == cast.GetCharacterList().end() || !found->second->Self().IsActive()) continue;
      const Vec3 at = found->second->Self().Position();
      // Starts 30 above the islander and sees the ground layer only, so neither its own collider
      // nor a roof can answer. Coming from above also finds someone buried: with a terrace top at
      // 4 and feet at 1, the difference is 3 and the check fails.
      const std::optional<RayHit> ground =
          Physics::Raycast({at + Vec3(0, 30, 0), {0, -1, 0}}, MaskOf(kGroundLayer));
      ASSERT_TRUE(ground) << scene << " has no ground under character " << placed._iCharacterIndex;
      EXPECT_NEAR(at.y, ground->point.y, 0.05f) << scene << ", character " << placed._iCharacterIndex;
      ++standing;
    }
    // Sleeping or absent characters are skipped above, so an island where nobody was checked has
    // to fail here.
    EXPECT_GT(standing, 0) << scene;
  }
  EXPECT_GE(islands, 2);
}

}  // namespace
}  // namespace squeeze
