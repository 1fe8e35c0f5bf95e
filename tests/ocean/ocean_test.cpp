/*
 * Sails a voyage from island 1 in a test scene and checks how it can end: by putting in at a port,
 * with or without the ad offer that pays the CP earned at sea, or by a wreck that sends the ship
 * home. A port's question leads to the offer when CP has been earned, and its answer leads to
 * leaving. The tests call the managers directly and in an order a player could cause, such as
 * double presses or answers that come after the wreck. Others cover the tap rule, the camera
 * bounds, the fire gauge and the port buttons.
 */
#include "engine/animation/tween.h"
#include "engine/base/fault.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/sprite.h"
#include "field/area/island_scene.h"
#include "islands/ocean_chart.h"
#include "ocean/ocean_camera_follow_manager.h"
#include "ocean/ocean_control.h"
#include "ocean/ocean_manager.h"
#include "ocean/ocean_player.h"
#include "ocean/ocean_scene.h"
#include "ocean/sea_test.h"
#include "ocean/voyage_00.h"
#include "server/ads/ad_manager.h"
#include "server/ads/ad_x_manager.h"
#include "server/services/torvane_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/popup_tween.h"
#include "story/script/game_event_manager.h"

namespace squeeze {
namespace {

TEST(OceanControlTest, ATapSailsFarFromFartherThanTheShipsWayNow) {
  using enum E_OCEAN_STATE;
  // The distance needed to run depends on the present state. Idle, 3.5 is enough and 3.4 is not;
  // running, 4 is enough and 3.5 is not; moving, it takes more than 4, and 4.5 is enough.
  const struct {
    E_OCEAN_STATE state;
    float distance;
    bool run;
  } cases[] = {{IDLE, 4, true},    {MOVE, 4, false},    {RUN, 4, true},     {IDLE, 3.5f, true},
               {RUN, 3.5f, false}, {MOVE, 3.5f, false}, {MOVE, 4.5f, true}, {IDLE, 3.4f, false}};
  for (const auto& tap : cases)
    EXPECT_EQ(OceanControl::ShouldRun(tap.state, tap.distance), tap.run)
        << static_cast<int>(tap.state) << " at " << tap.distance;
}

// A voyage from the save's island.
class OceanTest : public SeaTest {
 protected:
  // A missing popup manager counts as no question open.
  bool Asking() const { return PopupManager::_this && PopupManager::_this->IsEnable(); }
};

TEST_F(OceanTest, TheShipSetsOutSouthOfItsIslandWithOnlyTheFoundIslandsInSight) {
  ASSERT_TRUE(ocean && ship);
  EXPECT_NEAR(glm::distance(ship->Self().Position(), OceanChart::Place(1) + OceanChart::kDeparture), 0, 0.5f);
  EXPECT_FLOAT_EQ(ocean->_fFire, ocean->_fFireMax) << "the fire gauge starts full";
  EXPECT_FLOAT_EQ(ship->_imageHp->Get<ui::Sprite>().FillAmount(), 1) << "a new game's ship is whole";
  for (int island = 0; island < 9; ++island) {
    // The fixture's save has found islands 0 and 1. Cloud and miniature are opposites, so an
    // island shows one or the other.
    const bool found = island <= 1;
    EXPECT_EQ(ocean->_listIslandCloud[island]->IsActive(), !found) << island;
    EXPECT_EQ(ocean->_listIsland[island]->FindChild("miniature")->IsActive(), found) << island;
    // Being found is not enough for a port button: it stays hidden until the ship comes near.
    EXPECT_FALSE(ocean->_listIslandScr[island]->_goButtonPort->IsActive()) << island;
  }
}

TEST_F(OceanTest, TheCameraKeepsWithinBoundsThatWidenAsItComesLower) {
  OceanCameraFollowManager& camera = *OceanCameraFollowManager::_this;
  // Going 300 units higher draws each side in by 40: the left bound from -210 to -170, the right
  // from 165 to 125.
  const struct { float height, left, right; } cases[] = {{100, -210, 165}, {400, -170, 125}};
  for (const auto& at : cases) {
    camera.Self().SetPosition({0, at.height, 0});
    // CameraFix works the bounds out from the camera's present height, so the position has to be
    // set first.
    camera.CameraFix();
    EXPECT_FLOAT_EQ(camera._fLeft, at.left) << at.height;
    EXPECT_FLOAT_EQ(camera._fRight, at.right) << at.height;
  }
  // Both steps are far larger than the zoom range, so they must end exactly on its limits.
  camera.CameraZoom(1000);
  EXPECT_FLOAT_EQ(camera._fZoom, OceanCameraFollowManager::kZoomMax);
  camera.CameraZoom(-5000);
  EXPECT_FLOAT_EQ(camera._fZoom, OceanCameraFollowManager::kZoomMin);
}

TEST_F(OceanTest, AYesPutsInOnceAndTheIslandIsSavedAsTheTarget) {
  ocean->EnablePort(0);
  ASSERT_TRUE(Asking());
  ocean->EnablePort(0);
  // 1 is the yes. No CP has been earned here, so it leads straight to leaving; the tests that set
  // 40 CP get the offer first.
  ocean->PortentryPopupResult(1);
  ocean->PortentryPopupResult(1);
  EXPECT_TRUE(Leaving());
  EXPECT_EQ(data->GetGameData()._iAreaIndex, 0);
  // The sea is destroyed during these steps, so the check goes through the static reference and
  // not the fixture's pointer.
  StepUntil([] { return !OceanManager::_this; });
  EXPECT_FALSE(OceanManager::_this) << "the island replaced the sea";
}

TEST_F(OceanTest, AWreckWhileThePortAsksClosesItAsANoAndLeavesOnlyForHome) {
  ocean->SetAcquireCp(40);
  const int cp = data->GetCp();
  ocean->EnablePort(0);
  ASSERT_TRUE(Asking());
  // Sets by hand the state a sinking leaves in the save, then reports the wreck, so no fight is
  // needed.
  data->GetUserInfoData()._iShipHp = 0;
  data->GetGameData()._bDestroyShip = true;
  ocean->ShipWrecked();
  EXPECT_FALSE(Asking());
  // A late yes, the landing and the paying out of CP are each tried after the wreck, and none may
  // take effect.
  ocean->PortentryPopupResult(1);
  ocean->StartPortEnter();
  ocean->UseCp(40);
  EXPECT_FALSE(ocean->IsLeaving());
  EXPECT_FALSE(ocean->IsOffering());
  EXPECT_EQ(data->GetCp(), cp) << "the voyage's CP is lost with the ship";
  // The offer's reward, saved after the wreck, keeps the wreck.
  data->SaveDataToOcean(false);
  EXPECT_TRUE(data->GetGameData()._bDestroyShip);
  // PortEnter is the way off that still works after a wreck. Calling it twice must not start a
  // second departure.
  ocean->PortEnter(0);
  ocean->PortEnter(0);
  EXPECT_TRUE(Leaving());
  EXPECT_EQ(data->GetGameData()._iAreaIndex, 1) << "a wreck leaves the departure island saved";
}

TEST_F(OceanTest, AWreckDuringTheOfferClosesItUncreditedAndTheClipsEndStartsNoLanding) {
  ocean->SetAcquireCp(40);
  const int cp = data->GetCp();
  ocean->EnablePort(0);
  ocean->PortentryPopupResult(1);
  ASSERT_TRUE(ocean->IsOffering());
  EXPECT_TRUE(ocean->IsPause()) << "the offer pauses the sea";
  data->GetGameData()._bDestroyShip = true;
  ocean->ShipWrecked();
  EXPECT_FALSE(ocean->IsOffering());
  // The refusal arrives after the wreck has closed the offer. Normally it would let the ship put
  // in; here it must do nothing.
  AdManager::_this->PopupActionNo();
  EXPECT_FALSE(ocean->IsLeaving());
  EXPECT_EQ(data->GetCp(), cp);
}

TEST_F(OceanTest, TheOfferPaysTheVoyagesCpOnceForAClipAndThenPutsIn) {
  Root().AddChild("server").Add<TorvaneManager>();
  Step();
  ocean->SetAcquireCp(40);
  const int cp = data->GetCp();
  ocean->EnablePort(0);
  ocean->PortentryPopupResult(1);
  ASSERT_TRUE(ocean->IsOffering());
  // Lets the popup finish opening before its button is pressed, with a tenth of a second to spare.
  Wait(PopupTween::OpenSeconds() + 0.1f);
  AdManager::_this->_scrPopup->ButtonYes();
  // The second press must not pay again: the CP rises by 40, not 80.
  AdManager::_this->_scrPopup->ButtonYes();
  Wait(AdXManager::kClipSeconds + AdManager::kGrantDelay + 0.5f);
  EXPECT_EQ(data->GetCp(), cp + 40);
  EXPECT_EQ(data->GetAcquireRewardAtOcean(), 40) << "the island shows it on arrival";
  EXPECT_TRUE(Leaving());
  // Clears the CP in memory, so the amount found after loading can only have come from the save.
  data->SetCp(0);
  ASSERT_TRUE(data->LoadData());
  EXPECT_EQ(data->GetCp(), cp + 40) << "the reward is saved before the ship puts in";
  // Stopped there, the game comes back where the ship set out, paid once: the tally is the voyage's alone.
  EXPECT_EQ(data->GetGameData()._iAreaIndex, 1);
}

TEST_F(OceanTest, AClipClosedBeforeItsRewardIsARefusalAndTheShipPutsInUncredited) {
  Root().AddChild("server").Add<TorvaneManager>();
  Step();
  ocean->SetAcquireCp(40);
  const int cp = data->GetCp();
  ocean->EnablePort(0);
  ocean->PortentryPopupResult(1);
  Wait(PopupTween::OpenSeconds() + 0.1f);
  AdManager::_this->_scrPopup->ButtonYes();
  // Closes the clip halfway, before the reward is earned.
  Wait(AdXManager::kClipSeconds / 2);
  AdXManager::_this().ButtonClose();
  // Waits as long as a full clip and its grant would take, so a reward that still came late would
  // be caught.
  Wait(AdXManager::kClipSeconds + AdManager::kGrantDelay);
  EXPECT_EQ(data->GetCp(), cp);
  EXPECT_EQ(data->GetAcquireRewardAtOcean(), 0);
  EXPECT_TRUE(Leaving());
}

TEST_F(OceanTest, WithoutAdsTheYesAlonePaysOnceForADoublePress) {
  Root().AddChild("server").Add<TorvaneManager>();
  // Owning this product removes the ads, so the offer's yes pays without a clip.
  cash->GetCashData()->_listPurchaseCashItem = {CashShopManager::kAdsRemoveProduct};
  Step();
  ocean->SetAcquireCp(40);
  const int cp = data->GetCp();
  ocean->EnablePort(0);
  ocean->PortentryPopupResult(1);
  Wait(PopupTween::OpenSeconds() + 0.1f);
  AdManager::_this->_scrPopup->ButtonYes();
  AdManager::_this->_scrPopup->ButtonYes();
  // Exists is asked first, so the manager is not reached for when there is none.
  EXPECT_FALSE(AdXManager::Exists() && AdXManager::_this().IsShowing()) << "no clip plays";
  // With no clip to sit through, the grant delay is the whole wait.
  Wait(AdManager::kGrantDelay + 0.1f);
  EXPECT_EQ(data->GetCp(), cp + 40);
  EXPECT_EQ(data->GetAcquireRewardAtOcean(), 40);
  EXPECT_TRUE(Leaving());
}

TEST_F(OceanTest, OfflineTheOfferIsSkippedAndTheShipPutsInUncredited) {
  ocean->SetAcquireCp(40);
  const int cp = data->GetCp();
  // Cut off before the port asks, so the yes finds no connection and the offer is passed over,
  // although 40 CP are waiting.
  Http::SetReachable(false);
  ocean->EnablePort(0);
  ocean->PortentryPopupResult(1);
  EXPECT_FALSE(ocean->IsOffering());
  EXPECT_TRUE(Leaving());
  EXPECT_EQ(data->GetCp(), cp);
}

TEST_F(OceanTest, TheFireButtonTakesOnlyAFullGaugeAndEnoughGold) {
  const int price = ship->GetShipInfo()._iCannonPrice;
  // One gold short of a volley, the closest case that must be refused.
  data->SetGold(price - 1);
  ocean->ButtonFire();
  EXPECT_FLOAT_EQ(ocean->_fFire, ocean->_fFireMax) << "too little gold fires nothing";
  ASSERT_TRUE(ocean->_taNotEnoughGold) << "the HUD hands its flash to the sea";
  EXPECT_TRUE(ocean->_taNotEnoughGold->IsEnabled()) << "but flashes the button";
  // Gold for three volleys, so from here on the gauge alone can hold back a shot.
  data->SetGold(price * 3);
  ocean->ButtonFire();
  EXPECT_FLOAT_EQ(ocean->_fFire, 0);
  ocean->ButtonFire();
  // The gauge fills by one a second, so half its maximum in seconds leaves it half full.
  Wait(ocean->_fFireMax / 2);
  ocean->ButtonFire();
  EXPECT_NEAR(ocean->_fFire, ocean->_fFireMax / 2, 0.05f) << "the gauge fills on, untouched by presses";
  ocean->PauseAll();
  Wait(ocean->_fFireMax);
  EXPECT_NEAR(ocean->_fFire, ocean->_fFireMax / 2, 0.05f) << "and stands still while the sea is paused";
  ocean->PlayAll();
  // Only half was missing, so this waits longer than needed and also shows that the gauge stops at
  // its maximum.
  Wait(ocean->_fFireMax);
  EXPECT_FLOAT_EQ(ocean->_fFire, ocean->_fFireMax);
}

TEST_F(OceanTest, PirateIslandsPortOpensTheStoryDuringItsQuestInsteadOfAsking) {
  data->GetGameData()._listQuestData.emplace_back(OceanManager::kPirateIslandQuest,
                                                  E_QUEST_STATE::_4_PROCEEDING, data->GetDay());
  // The story's own script is not this test's: where it is missing its start faults, after the gate.
  try {
    ocean->EnablePort(OceanManager::kPirateIsland);
  } catch (const Fault&) {
  }
  // Takes away the faults the story's start may have recorded, as they are not what is tested
  // here.
  TakeFaults();
  // The flag is set before the script starts, so it holds even when that start faults.
  EXPECT_TRUE(data->GetGameData()._bPirateIsland);
  EXPECT_FALSE(Asking());
}

TEST_F(OceanTest, ASaveNamingIslandsPastTheChartShowsTheOthersAndSailsFromOpenWater) {
  // The fixture's sea was built from a sound save, so it is removed and the step lets it go before
  // another is built. The fixture's ocean and ship pointers must not be used after this.
  Root().FindChild("sea")->Destroy();
  Step();
  // 42 and -3 have no place on a chart of nine islands, which leaves 0 and 2 in sight.
  data->GetGameData()._listOcean = {0, 42, -3, 2};
  data->GetGameData()._iAreaIndex = 42;
  BuildOceanScene(Root().AddChild("sea"));
  Step(2);
  OceanManager& again = *OceanManager::_this;
  for (int island = 0; island < 9; ++island)
    EXPECT_EQ(again._listIslandCloud[island]->IsActive(), island != 0 && island != 2) << island;
  // Island 42 gives no place to set out from, yet the ship must still stand where it can sail.
  EXPECT_TRUE(OceanPlayer::_this->_navigation->IsOnSurface());
}

TEST_F(OceanTest, APortButtonGrowsInOnlyOverAFoundIslandWithASceneToLandOn) {
  for (int island = 0; island < 9; ++island) {
    OceanIsland& port = *ocean->_listIslandScr[island];
    // Navigation is off while the test places the ship by hand.
    ship->EnableNav(false);
    // Starts 60 units off and then moves to 15, so the ship comes into the port's range anew for
    // each island.
    ship->Self().SetPosition(ocean->IslandPosition(island) + Vec3(0, 0, -60));
    Step(2);
    ship->Self().SetPosition(ocean->IslandPosition(island) + Vec3(0, 0, -15));
    Step(2);
    EXPECT_EQ(port._goButtonPort->IsActive(), island <= 1 && OceanManager::IsPortOpen(island)) << island;
  }
  // Indices on either side of the nine islands are answered with no, not with a fault.
  EXPECT_FALSE(OceanManager::IsPortOpen(9));
  EXPECT_FALSE(OceanManager::IsPortOpen(-1));
}

TEST_F(OceanTest, AWreckTakesEveryPortButtonAwayAndNoneGrowsInAgain) {
  OceanIsland& home = *ocean->_listIslandScr[0];
  ship->EnableNav(false);
  const auto approach = [&] {
    ship->Self().SetPosition(ocean->IslandPosition(0) + Vec3(0, 0, -60));
    Step(2);
    ship->Self().SetPosition(ocean->IslandPosition(0) + Vec3(0, 0, -15));
    Step(2);
  };
  // Shows first that the button does grow in here, or its absence after the wreck would prove
  // nothing.
  approach();
  ASSERT_TRUE(home._goButtonPort->IsActive());
  data->GetGameData()._bDestroyShip = true;
  ocean->ShipWrecked();
  Wait(1);
  EXPECT_FALSE(home._goButtonPort->IsActive());
  approach();
  EXPECT_FALSE(home._goButtonPort->IsActive());
  // Even a press that reaches the sea without a visible button must neither ask nor leave.
  ocean->ButtonIsland(0);
  EXPECT_FALSE(Asking());
  EXPECT_FALSE(ocean->IsLeaving());
}

// Whatever is open when the ship sinks, the sea is left once, for home, with the wreck saved and the
// voyage's CP lost.
struct OpenAtSea {
  const char* name;
  // A plain function pointer, so the lambdas below cannot capture; they reach the sea through
  // their argument or the static managers.
  void (*open)(OceanManager&);
};

// GoogleTest finds this by its name and prints the case's name instead of the raw bytes of the
// struct.
void PrintTo(const OpenAtSea& open, std::ostream* out) { *out << open.name; }

class OceanWreckTest : public OceanTest, public testing::WithParamInterface<OpenAtSea> {};

TEST_P(OceanWreckTest, AWreckWithAnythingOpenLeavesOnceForHome) {
  // The CP makes the "offer" case possible, as a yes without it would leave at once.
  ocean->SetAcquireCp(40);
  const int cp = data->GetCp();
  GetParam().open(*ocean);
  Step(2);
  // Far more damage than the hull can take, so one hit sinks the ship whatever is open.
  ship->CannonBall(ship->Self().Position(), 999);
  ASSERT_TRUE(ocean->IsWrecked());
  EXPECT_FALSE(ocean->IsOffering());
  Wait(4.5f);
  EXPECT_FALSE(Asking());
  EXPECT_FALSE(ocean->IsLeaving());
  // Brings the wait to 5.2 seconds, just past the five the ship takes to go down.
  Wait(0.7f);
  EXPECT_TRUE(Leaving());
  // A second way off the sea, while the first is under way, goes nowhere.
  if (OceanManager* sea = OceanManager::_this.Get()) {
    // Names island 1 to show that a later call cannot redirect the departure already begun.
    sea->PortEnter(1);
    sea->StartPortEnter();
  }
  StepUntil([] { return !OceanManager::_this; });
  EXPECT_FALSE(OceanManager::_this) << "the island replaced the sea";
  EXPECT_TRUE(data->GetGameData()._bDestroyShip);
  EXPECT_EQ(data->GetGameData()._iAreaIndex, 1) << "the departure island until home loads";
  EXPECT_EQ(data->GetCp(), cp);
}

INSTANTIATE_TEST_SUITE_P(
    Open, OceanWreckTest,
    testing::Values(OpenAtSea{"nothing", [](OceanManager&) {}},
                    OpenAtSea{"question", [](OceanManager& sea) { sea.EnablePort(0); }},
                    OpenAtSea{"offer",
                              [](OceanManager& sea) {
                                sea.EnablePort(0);
                                // Answers through the popup's own yes button, so the path from the
                                // question to the offer is covered too.
                                PopupManager::_this->ButtonPopupYes();
                              }},
                    OpenAtSea{"menu", [](OceanManager&) { voyage_00::_this->ButtonMenu(); }},
                    OpenAtSea{"quests", [](OceanManager& sea) { sea.ButtonQuest(); }},
                    OpenAtSea{"profile", [](OceanManager&) { voyage_00::_this->ButtonLevel(); }},
                    OpenAtSea{"map", [](OceanManager&) { voyage_00::_this->ButtonVoyage(); }},
                    OpenAtSea{"talk",
                              [](OceanManager&) {
                                GameEventManager::_this->LoadScriptIndex(OceanManager::kFirstVoyageScript,
                                                                         -1);
                              }}),
    [](const testing::TestParamInfo<OpenAtSea>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace squeeze
