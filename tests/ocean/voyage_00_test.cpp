/*
 * Runs the voyage HUD, its map screen and the sea overview on a new game without loading the whole
 * sea. The screens share the save data, the back key's list and the popup: opening the menu or the
 * map adds one back entry, and closing takes it away. The tests press buttons by calling the
 * methods directly, then wait for the animations, because a locked screen ignores presses. Where a
 * rule reads the save, the test changes the save first and opens the screen afterwards.
 */
#include "ocean/voyage_00.h"

#include <fmt/format.h>

#include "core/rules/user_info_manager.h"
#include "core/save/save_test.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/game_data_define.h"
#include "core/tables/my_localization_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ocean/menu_voyage_map_00.h"
#include "ocean/ocean_manager.h"
#include "ocean/ocean_minimap_manager.h"
#include "ocean/ocean_scene.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_manager.h"

namespace squeeze {
namespace {

// A new game at sea: the sea's manager, the back key, the popup and the HUD with its screens.
class VoyageHudTest : public SaveTest {
 protected:
  // The save, the back key, the sea's manager and the popup are there before the HUD is built. The
  // HUD and map pointers are read from their singletons after a step.
  void SetUp() override {
    SaveTest::SetUp();
    data->InitGameData();
    back = &Root().AddChild("back").Add<BackManager>();
    ocean = &Root().AddChild("OceanManager").Add<OceanManager>();
    Object& canvas = Root().AddChild("ui");
    AddPopupManager(canvas);
    BuildVoyageHud(canvas);
    BuildOceanMinimap(Root(), canvas);
    Step();
    hud = voyage_00::_this.Get();
    map = menu_voyage_map_00::_this.Get();
  }

  ExcelDataManager texts{Language::English};
  MyLocalizationManager names;
  BackManager* back = nullptr;
  OceanManager* ocean = nullptr;
  voyage_00* hud = nullptr;
  menu_voyage_map_00* map = nullptr;
};

TEST_F(VoyageHudTest, MoneyStopsShortOfTwoBillionAndTheQuestMarkShowsOnlyNoughtToNinetyNineDays) {
  // Two billion itself is already too much: the label stays one below it.
  hud->SetGold(2000000000);
  EXPECT_EQ(hud->_labelGold->Text(), "1,999,999,999");
  hud->SetCp(12345);
  EXPECT_EQ(hud->_labelCp->Text(), "12,345");
  // The hidden cases come first, so 0 has to bring the mark back after -1 has put it away. The
  // text is compared only while it can be seen, as D-0 and D-99.
  for (const auto& [days, shown] : {std::pair{100, false}, {-1, false}, {0, true}, {99, true}}) {
    hud->SetLimitQuestDay(days);
    EXPECT_EQ(hud->_goLimitQuestDay->IsActive(), shown) << days;
    if (shown) {
      EXPECT_EQ(hud->_labelLimitQuestDay->Text(), fmt::format("D-{}", days));
    }
  }
}

TEST_F(VoyageHudTest, TheBarFillsFromOneThresholdToTheNextAndIsEmptyAtTheTop) {
  const auto& totals = GameDataDefine::_listLevel;
  EXPECT_FLOAT_EQ(voyage_00::GetXp(0), 0);
  // The list holds running totals, and the bar shows the share between two of them: with totals of
  // 100 and 300, 200 XP gives 100 / 200 = 0.5. The expected value is built from the same halved
  // sum, so an odd sum rounds alike on both sides. At the last total there is no next one to fill
  // towards, and the result is 0.
  EXPECT_FLOAT_EQ(voyage_00::GetXp((totals[1] + totals[2]) / 2),
                  static_cast<float>((totals[1] + totals[2]) / 2 - totals[1]) /
                      static_cast<float>(totals[2] - totals[1]));
  EXPECT_FLOAT_EQ(voyage_00::GetXp(totals.back()), 0);
}

TEST_F(VoyageHudTest, TheMenuOpensOncePauseTheSeaAndTheBackKeyClosesItAndResumes) {
  EXPECT_EQ(hud->_iState, voyage_00::kClosed);
  EXPECT_TRUE(hud->IsOceanUI());
  hud->ButtonMenu();
  hud->ButtonMenu();  // a second press while the card comes in changes nothing
  EXPECT_TRUE(hud->_bAnimationLock);
  EXPECT_TRUE(ocean->IsPause());
  hud->ButtonOcean();  // nor does a close before it is in
  // The state is kOpen from the first press on, while _bAnimationLock tells whether the card is
  // still moving. Both are needed to know if a press counts.
  EXPECT_EQ(hud->_iState, voyage_00::kOpen);
  StepUntil([&] { return !hud->_bAnimationLock; });
  EXPECT_TRUE(hud->IsEnableMenu());
  EXPECT_TRUE(hud->_goBlack->IsActive());
  // Two presses have left a single back entry. A second one would need another press of the back
  // key after the menu is gone.
  ASSERT_EQ(back->Count(), 1);
  // The newest entry is called directly instead of pushing the key.
  back->_listBack.back()();
  EXPECT_EQ(hud->_iState, voyage_00::kClosing);
  // The sea runs on as soon as the closing starts, not when the card is out.
  EXPECT_FALSE(ocean->IsPause());
  StepUntil([&] { return !hud->_bAnimationLock; });
  EXPECT_FALSE(hud->_goBlack->IsActive());
  EXPECT_EQ(back->Count(), 0);
}

TEST_F(VoyageHudTest, TheStorySendsTheColumnsAwayAndBringsThemBackWithoutTheRightOne) {
  hud->Enable();
  EXPECT_TRUE(hud->_goGameUIRight->IsActive());
  hud->DisnableOceanUI();
  // The wait outlasts the slide, so the columns must stand exactly at their ends.
  Wait(0.3f);
  EXPECT_FALSE(hud->IsOceanUI());
  EXPECT_FLOAT_EQ(hud->_goGameUILeft->LocalPosition().x, -voyage_00::kSlide);
  EXPECT_FLOAT_EQ(hud->_goGameUIBottom->LocalPosition().y, -voyage_00::kSlide);
  EXPECT_FALSE(hud->_goGameUIRight->IsActive());
  hud->EnableOceanUI();
  Wait(0.3f);
  EXPECT_TRUE(hud->IsOceanUI());
  EXPECT_FLOAT_EQ(hud->_goGameUILeft->LocalPosition().x, 0);
  EXPECT_FLOAT_EQ(hud->_goGameUIBottom->LocalPosition().y, 0);
  // Enable showed the right column at the start of this test, but EnableOceanUI brings back only
  // the left and bottom ones.
  EXPECT_FALSE(hud->_goGameUIRight->IsActive());
}

TEST_F(VoyageHudTest, TheMapShowsTheStarsAndStandsOfTheSelectedIslandOrItsLock) {
  struct Case {
    float popularity;
    int full;       // white and full
    float partial;  // the green one's fill; none past the tenth
  };
  // 3.5 gives stars 0 to 2 white and full, star 3 half filled in another tint, and the rest
  // hidden. 10 and 12 both fill ten stars and leave none partial.
  for (const Case& c : {Case{3.5f, 3, 0.5f}, Case{10, 10, 0}, Case{12, 10, 0}}) {
    map->SetPopularity(c.popularity);
    for (int i = 0; i < menu_voyage_map_00::kStars; ++i) {
      const Ref<ui::Sprite>& star = map->_listPopularity[i];
      if (i < c.full) {
        EXPECT_TRUE(star->Self().IsActive() && star->Tint() == kWhite && star->FillAmount() == 1)
            << c.popularity;
      } else if (i == c.full) {
        EXPECT_TRUE(star->Self().IsActive());
        EXPECT_NE(star->Tint(), kWhite);
        EXPECT_FLOAT_EQ(star->FillAmount(), c.partial);
      } else {
        EXPECT_FALSE(star->Self().IsActive()) << c.popularity << " " << i;
      }
    }
  }

  // This refers to the save's own list for island 2. Replacing its content with five blank stands
  // makes the totals below depend on these alone.
  std::vector<MapSellPoint>& points = data->GetMapData(2)._listSellPoint;
  points.assign(5, {});
  for (int i = 0; i < 4; ++i) {
    points[i]._bEnableSell = true;
    points[i]._iCustomerCount = 5 + 5 * i;
  }
  points[1]._bChainStore = true;
  points[4]._bChainStore = true;  // shut, yet a chain store all the same
  hud->ButtonVoyage();
  map->ButtonVoyageMap(2);
  // Four stands are open and two are chain stores, the shut one included, and 4 - 2 leaves 2. The
  // customers are 5 + 10 + 15 + 20 = 50.
  EXPECT_EQ(map->_labelSellpointCount->Text(), "2");
  EXPECT_EQ(map->_labelSellpointChainStoreCount->Text(), "2");
  EXPECT_EQ(map->_labelSellCustomerCount->Text(), "50");
  EXPECT_TRUE(map->_goSlot->IsActive());
  EXPECT_FALSE(map->_goUnlock->IsActive());
  map->ButtonVoyageMap(menu_voyage_map_00::kLockedIsland);
  EXPECT_TRUE(map->_goUnlock->IsActive());
  EXPECT_FALSE(map->_goSlot->IsActive());
  EXPECT_FALSE(map->_goPopularity->IsActive());
}

TEST_F(VoyageHudTest, PriceIslandStaysCloudedUntilTheFirstVoyageAndTheBackKeyClosesTheMap) {
  GameData& game = data->GetGameData();
  // Island 1 is in the list in both rounds, so _bOceanFirst alone decides whether its cloud lifts.
  game._listOcean = {0, 1, 3};
  for (const bool first : {false, true}) {
    game._bOceanFirst = first;
    hud->ButtonVoyage();
    Wait(0.6f);
    for (int i = 0; i < menu_voyage_map_00::kIslands; ++i) {
      const bool found = i == 0 || i == 3 || (i == 1 && first);
      EXPECT_EQ(map->_listCloud[i]->IsActive(), !found) << i << " " << first;
    }
    EXPECT_TRUE(map->IsOpen());
    ASSERT_EQ(back->Count(), 1);
    back->_listBack.back()();
    // The map must be fully shut before the next round opens it again with the other flag.
    Wait(0.6f);
    EXPECT_FALSE(map->IsOpen());
    EXPECT_EQ(back->Count(), 0);
  }
}

TEST_F(VoyageHudTest, TheHelicopterRefusesTheIslandItIsOverAndTheClosedPirateIslandAndFliesOnStillAloft) {
  PopupManager& popups = *PopupManager::_this;
  GameData& game = data->GetGameData();
  // Island 7 counts as found, so its refusal has to come from the quest put in below and not from
  // an undiscovered island.
  game._listOcean = {0, 1, 2, 7};
  game._iAreaIndex = 2;
  game._UserInfoData._bHelicopter = true;
  data->GetQuestData().emplace_back(menu_voyage_map_00::kLockedIslandQuest, E_QUEST_STATE::_4_PROCEEDING, 1);
  // Opens the map in helicopter mode over the current island, picks a target and says yes to the
  // question. A refusal comes only after that yes, as another popup.
  const auto fly = [&](int island) {
    map->SetVoyageMapHeli(game._iAreaIndex);
    Wait(0.6f);
    map->ButtonVoyageMap(island);
    map->ButtonAction();
    Step();
    EXPECT_EQ(popups._card._labelTitle->Text(), texts.GetGameText("move_heli_title"));
    popups.ButtonPopupYes();
    Step();
  };
  struct Case {
    int island;
    const char* refusal;
  };
  for (const Case& c : {Case{2, "an_island_currently_in_residence"}, Case{7, "move_impossible"}}) {
    fly(c.island);
    ASSERT_TRUE(popups.IsEnable()) << c.island;
    EXPECT_EQ(popups._card._labelText->Text(), texts.GetGameText(c.refusal));
    popups.ButtonPopupOk();
    Step();
    EXPECT_EQ(game._iAreaIndex, 2);
    // A refused flight leaves the map open, so the round closes it itself before the next flight.
    EXPECT_TRUE(map->IsOpen());
    map->ButtonClose();
    Wait(0.6f);
  }
  fly(1);
  EXPECT_EQ(data->GetGameData()._iAreaIndex, 1);
  // The flight changes the area but does not land: the helicopter flag stays set.
  EXPECT_TRUE(data->GetUserInfoData()._bHelicopter);
}

TEST_F(VoyageHudTest, TheOverviewKeepsItsPointWithinThePanLimitsAsItPansAndZooms) {
  OceanMinimapManager& minimap = *OceanMinimapManager::_this;
  minimap.Enable();
  // Drags this large overshoot in either direction, so the point ends up at the limits whichever
  // way a drag is turned.
  for (const Vec3& drag : {Vec3(1e6f, 1e6f, 0), Vec3(-1e6f, -1e6f, 0)}) {
    minimap.CameraInit();
    minimap.CameraMove(drag);
    EXPECT_GE(minimap._vecTarget.x, -150);
    EXPECT_LE(minimap._vecTarget.x, 150);
    EXPECT_GE(minimap._vecTarget.z, -220);
    EXPECT_LE(minimap._vecTarget.z, -40);
  }
  minimap.CameraZoomInit();
  minimap.CameraZoom(1000);
  EXPECT_FLOAT_EQ(minimap._vecTarget.y, 500);
  // The z limits move with the height. At 500 they are -264.2 and -84.2, each 44.2 below the -220
  // and -40 checked above and still 180 apart, and the point lies between them.
  EXPECT_NEAR(minimap._vecTarget.z, -184.2f, 0.05f);
  EXPECT_NEAR(minimap._fTop, -264.2f, 0.05f);
  EXPECT_NEAR(minimap._fBottom, -84.2f, 0.05f);
  minimap.CameraZoomInit();
  minimap.CameraZoom(-1000);
  // Zooming the other way stops at 100, so the height stays between 100 and 500.
  EXPECT_FLOAT_EQ(minimap._vecTarget.y, 100);
  // Back to the ship: the camera comes down and follows again.
  minimap.Disable();
  // Disable only starts the way back. IsEnable stays true until the camera is down, and the point
  // is zero by then.
  StepUntil([&] { return !minimap.IsEnable(); });
  EXPECT_EQ(minimap._vecTarget, Vec3());
}

}  // namespace
}  // namespace squeeze
