/*
 * Flies the helicopter over a small island built for the test, from take-off through steering,
 * panning and zooming to landing or its refusal. Using the skill on the ground makes the
 * helicopter, hides the avatar and hands the camera over; using it again in the air asks for a
 * landing, which gives both back. Most flights begin as taps, projected from points of the
 * navigation mesh through the camera, while some tests place or run the helicopter directly where
 * no tap would lead. The skill manager owns the flight, so the helicopter is fetched from it anew
 * each time.
 */
#include "ocean/helicopter_control.h"

#include "core/tables/excel_data_manager.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/island_view.h"
#include "engine/ui/sprite.h"
#include "field/characters/character_player.h"
#include "field/control/camera_follow_manager.h"
#include "field/control/player_control.h"
#include "field/walker.h"
#include "ocean/map_skill_manager.h"
#include "shell/hud/main_00.h"
#include "shell/scene/game_field_manager.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

using Kind = TouchEvent::Kind;
using enum E_CHARACTER_STATE;

TEST(HelicopterRulesTest, ATapRunsOrWalksByTheWayAndThePaceOnTheEdges) {
  struct Case {
    E_CHARACTER_STATE state;
    float distance;
    bool run;
  };
  // The edge depends on the current pace. From IDLE, 3.5 is already enough to run; in RUN the way
  // must be longer than 3.5; in MOVE it must reach 4.5, so 3.5 still walks.
  for (const Case& c :
       {Case{IDLE, 3.5f, true}, Case{IDLE, 3.49f, false}, Case{RUN, 3.5f, false}, Case{RUN, 3.51f, true},
        Case{MOVE, 4.5f, true}, Case{MOVE, 4.49f, false}, Case{MOVE, 3.5f, false}})
    EXPECT_EQ(HelicopterControl::IsRun(c.state, c.distance), c.run)
        << static_cast<int>(c.state) << " " << c.distance;
}

// The small island with its ground and the sea round it, the avatar on it, the camera and both controls,
// and the skill manager that makes the helicopter.
class HelicopterTest : public EngineTest {
 protected:
  // Being a member, it is ready before the constructor body builds the scene.
  ExcelDataManager texts{Language::English};

  HelicopterTest() {
    Object& land = Root().AddChild("island");
    const IslandView& island = IslandView::AddTo(land, "first");
    land.Add<NavSurface>("Islands/first/navmesh");
    Object& ground = land.AddChild("ground");
    ground.SetLayer(HelicopterControl::kLayerGround);
    ground.Add<MeshCollider>(std::make_shared<const Mesh>(island.Layout().ground)).SetScenery(true);
    // The box is 1 thick and centred at -0.52, so the water's surface lies at -0.02, the height
    // the landing test uses for the open sea.
    Object& sea = land.AddChild("sea", {0, -0.52f, 0});
    sea.SetLayer(HelicopterControl::kLayerWater);
    sea.Add<BoxCollider>(Vec3(1000, 1, 1000)).SetScenery(true);
    // This makes the "MapOcean" object whose first child the edge test asks to turn the flight
    // back.
    AddMapOcean(Root(), island.Layout());

    Object& body = Root().AddChild("Player", island.Spot("player").position);
    body.Add<NavAgent>();
    body.Add<Walker>();
    avatar = &body.Add<CharacterPlayer>();

    Object& eye = Root().AddChild("camera");
    eye.SetAngles({36.7f, -19.5f, 0});
    eye.Add<Camera>().fieldOfView = 30;
    follow = &eye.Add<CameraFollowManager>(PlaceCameraCompass(Root(), {-37, 3, -22}, -19.5f));
    follow->SetTargetMain(body, false);
    // The empty callback means that a tap on an object leads to nothing further here.
    PlayerControl& control = Root().AddChild("control").Add<PlayerControl>(
        MaskOf(HelicopterControl::kLayerGround), *avatar, [](Object&) {});
    Root().AddChild("field").Add<GameFieldManager>(*avatar, control);
    skills = &Root().AddChild("MapSkillManager").Add<MapSkillManager>();
    hud = &AddHud(Root());
    Step();
  }

  // Option 0 is a press of the skill: it climbs from the ground, or asks for a landing when
  // already in the air. Option 1 restores a flight, which stands at its height without the climb.
  void TakeOff(int iOption) {
    InventoryData entry;
    entry._iItemID = MapSkillManager::kHelicopter;
    entry._iCount = 1;
    skills->UseSkill(entry, 0, {}, iOption);
  }
  // Valid only while a helicopter exists, so after a landing IsHelicopter has to be asked first.
  HelicopterControl& Helicopter() { return *skills->GetHelicopter(); }
  Vec3 At() { return Helicopter().Self().Position(); }
  // Projects through the camera as it stands now. The camera moves with its target, so a point
  // computed before a wait may no longer fit.
  Vec2 OnScreen(const Vec3& world) { return Vec2(Camera::Main()->ToScreen(world)); }
  // A point of the ground, the way the player would tap it.
  Vec3 Ground(Vec3 near) { return *Navigation::NearestPoint(near, 5); }

  CharacterPlayer* avatar;
  CameraFollowManager* follow;
  MapSkillManager* skills;
  main_00* hud;
};

TEST_F(HelicopterTest, ItClimbsToTenThenFliesAThirdOfAHundredASecondAndLandsWhereTheGroundIsWalkable) {
  const Vec3 start = avatar->Self().Position();
  TakeOff(0);
  TakeOff(0);  // pressed twice fast: one helicopter, one climb
  ASSERT_TRUE(MapSkillManager::IsHelicopter());
  EXPECT_EQ(skills->Self().FindAllBelow<HelicopterControl>().size(), 1u);
  EXPECT_FALSE(avatar->Self().IsActive());
  EXPECT_EQ(follow->GetTartget().Get(), &Helicopter().Self());
  // Half a second into the climb it is still below its height and does not steer yet.
  Wait(0.5f);
  EXPECT_FALSE(Helicopter().IsEnable());
  EXPECT_LT(At().y, HelicopterControl::kHeight);
  Wait(1);
  EXPECT_GT(At().y, HelicopterControl::kHeight);
  EXPECT_TRUE(Helicopter().IsEnable());
  EXPECT_FALSE(Helicopter().IsHeilDownImpossible());

  // Flown to a point of the lawn well away, at a steady pace and at the same height.
  const Vec3 goal = Ground(start + Vec3(-12, 0, 5));
  // The climb ends a little above kHeight, so level flight is compared with the height really
  // reached.
  const float height = At().y;
  Tap(OnScreen(goal));
  EXPECT_EQ(Helicopter().GetState(), RUN);
  const Vec3 from = At();
  Wait(0.15f);
  // At 100/3 a second, 0.15 seconds cover 5 of the 13 or so to the goal, so this reads the pace in
  // mid-flight. The whole way takes about 0.4 seconds, well within the next wait.
  EXPECT_NEAR(glm::distance(At(), from), 0.15f * 100 / 3, 0.6f);
  Wait(1);
  EXPECT_EQ(Helicopter().GetState(), IDLE);
  EXPECT_NEAR(At().x, goal.x, 0.6f);
  EXPECT_NEAR(At().z, goal.z, 0.6f);
  EXPECT_FLOAT_EQ(At().y, height);

  // Down onto the ground below, where the avatar stands again and the helicopter goes.
  TakeOff(0);
  Wait(0.2f);
  // Pressed again during the descent, the skill neither breaks off the landing nor starts a new
  // flight.
  TakeOff(0);
  Wait(2.5f);
  EXPECT_FALSE(MapSkillManager::IsHelicopter());
  EXPECT_TRUE(avatar->Self().IsActive());
  EXPECT_NEAR(avatar->Self().Position().x, goal.x, 0.6f);
  EXPECT_NEAR(avatar->Self().Position().y, goal.y, 0.4f);
  EXPECT_EQ(follow->GetTartget().Get(), &avatar->Self());
}

TEST_F(HelicopterTest, ALandingWantsWalkableGroundWithinAMetreOfThePointBelow) {
  // The point is snapped to the navigation mesh, so the offsets of 0.95 and 1.05 are measured from
  // walkable ground itself.
  const Vec3 lawn = Ground(avatar->Self().Position() + Vec3(-6, 0, 2));
  struct Case {
    const char* what;
    Vec3 below;
    bool allowed;
  };
  for (const Case& c :
       {Case{"the lawn", lawn, true}, Case{"just within a metre over it", lawn + Vec3(0, 0.95f, 0), true},
        Case{"just beyond", lawn + Vec3(0, 1.05f, 0), false},
        Case{"the open sea", Vec3(200, -0.02f, 200), false}})
    EXPECT_EQ(HelicopterControl::IsLandingAllowed(c.below), c.allowed) << c.what;
}

TEST_F(HelicopterTest, WithNothingToMeetBelowTheDescentEndsUnderZero) {
  TakeOff(1);
  Wait(1.2f);
  // Without the pad's collider nothing can report the ground, and only the height is left to end
  // the descent.
  Helicopter()._colLandingPad->RemoveFromObject();
  TakeOff(0);
  Vec3 lowest = At();
  // The existence check comes first because the helicopter goes when it lands; lowest then keeps
  // the last position seen before that.
  StepUntil([&] {
    if (!MapSkillManager::IsHelicopter()) return true;
    lowest = At();
    return false;
  });
  EXPECT_LT(lowest.y, 0);
  // The descent ends soon after passing zero, not some way further down.
  EXPECT_GT(lowest.y, -0.5f);
}

TEST_F(HelicopterTest, OverWaterOrARoofTheLandingIsRefused) {
  Object& roof = Root().AddChild("roof", Ground(avatar->Self().Position() + Vec3(6, 0, 0)) + Vec3(0, 3, 0));
  roof.SetLayer(PlayerControl::kLayerBuilding);
  roof.Add<BoxCollider>(Vec3(3, 0.5f, 3)).SetScenery(true);
  TakeOff(1);
  Wait(1.2f);
  // The roof stands 3 above the ground and the helicopter 7 above the roof, so it hangs 10 over
  // walkable ground that the roof covers.
  const Vec3 over[] = {Vec3(200, HelicopterControl::kHeight, 200), roof.Position() + Vec3(0, 7, 0)};
  for (const Vec3& place : over) {
    Helicopter().Self().SetPosition(place);
    // The step lets the helicopter judge the place it was just moved to.
    Step();
    EXPECT_TRUE(Helicopter().IsHeilDownImpossible()) << place.x;
    EXPECT_EQ(hud->_listSkillIconBg[0]->Picture(), HelicopterControl::kLandingRefusedBg);
    TakeOff(0);  // the slot pressed again lands nothing
    Wait(0.5f);
    EXPECT_FLOAT_EQ(At().y, place.y);
    EXPECT_TRUE(Helicopter().IsEnable());
  }
}

TEST_F(HelicopterTest, ARestoredFlightStandsAtTenAtOnceAndSteersAfterASecond) {
  TakeOff(1);
  Wait(0.15f);
  EXPECT_FLOAT_EQ(At().y, HelicopterControl::kHeight);
  EXPECT_EQ(Root().FindChild("HelicopterBurst"), nullptr);
  // With the wait before, this makes 0.9 seconds, just short of the second; the next wait brings
  // it to 1.05.
  Wait(0.75f);
  EXPECT_FALSE(Helicopter().IsEnable());
  Wait(0.15f);
  EXPECT_TRUE(Helicopter().IsEnable());
}

TEST_F(HelicopterTest, APressOfNineteenPixelsIsATapAndOneOfTwentyOnlyPans) {
  TakeOff(1);
  Wait(1.2f);
  const Vec3 goal = Ground(avatar->Self().Position() + Vec3(-8, 0, 4));
  for (const float pixels : {19.f, 20.f}) {
    // The first pass leaves a flight under way, so the helicopter is stopped and made the camera's
    // target again before the next press.
    Helicopter().HelicopterStop();
    follow->SetTargetMain(Helicopter().Self(), false);
    const Vec2 at = OnScreen(goal);
    Touch(Kind::Down, at);
    Touch(Kind::Move, at + Vec2(0, pixels));
    Touch(Kind::Move, at);  // back where it began, still a drag
    Touch(Kind::Up, at);
    // A pan leaves the helicopter idle and takes the camera off it; a tap does neither.
    const bool panned = pixels >= HelicopterControl::kDragPixels;
    EXPECT_EQ(Helicopter().GetState() == IDLE, panned) << pixels;
    EXPECT_EQ(!follow->GetTartget(), panned) << pixels;
  }
}

TEST_F(HelicopterTest, TapsRedirectTheFlightAndMarksMayFollowEachOtherAfterAQuarterSecond) {
  TakeOff(1);
  Wait(1.2f);
  const Vec3 middle = avatar->Self().Position();
  const auto marks = [&] {
    int count = 0;
    for (const Ref<Object>& child : skills->Self().Children()) count += child->Name() == "WaypointClone";
    return count;
  };
  struct Case {
    float after;  // seconds since the last mark
    bool marked;
  };
  float side = 1;
  // The two waits lie on either side of the quarter second.
  for (const Case& c : {Case{0.2f, false}, Case{0.3f, true}}) {
    Wait(1.5f);  // the last mark has gone
    Tap(OnScreen(Ground(middle + Vec3(-6 * side, 0, 3))));
    ASSERT_EQ(marks(), 1);
    const Vec3 first = Helicopter().GetTarget();
    Wait(c.after);
    Tap(OnScreen(Ground(middle + Vec3(6 * side, 0, -3))));
    // The flight turns to the new point in both cases, even when the second tap comes too early to
    // leave a mark.
    EXPECT_THAT(Helicopter().GetTarget(), testing::Not(IsWithin(1.f, first))) << c.after;
    EXPECT_EQ(marks(), c.marked ? 2 : 1) << c.after;
    side = -side;
  }
}

TEST_F(HelicopterTest, APinchHeldStillZoomsByItsWholeSpreadEveryFrame) {
  TakeOff(1);
  Wait(1.2f);
  const Vec2 centre{0, 0};
  // Only queued here, so that both fingers come down in the same frame as the second finger's
  // Touch.
  Input::Push(TouchEvent{Kind::Down, 0, centre - Vec2(100, 0)});
  Touch(Kind::Down, centre + Vec2(100, 0), 1);
  Input::Push(TouchEvent{Kind::Move, 0, centre - Vec2(101, 0)});
  Touch(Kind::Move, centre + Vec2(101, 0), 1);
  // The fingers went from 200 apart to 202, a spread of 2. It is added again in the next frame
  // though nothing moves, giving 4.
  EXPECT_FLOAT_EQ(follow->_fZoom, 2);
  Step();
  EXPECT_FLOAT_EQ(follow->_fZoom, 4);
  // Forty more frames would add 80, but the zoom is held at its maximum.
  Step(40);
  EXPECT_FLOAT_EQ(follow->_fZoom, follow->_fZoomMax);
}

TEST_F(HelicopterTest, TheIslandsEdgeStopsEachFlightIntoItAndNothingMore) {
  TakeOff(1);
  Wait(1.2f);
  // Straight out to sea from the middle, which no tap would ask for but a flight may come to.
  Helicopter().HelicopterRun(At() + Vec3(300, 0, 0));
  // The 300 would take 9 seconds, so after 8 an unhindered flight would be about 267 out; idle and
  // short of 150 means the edge stopped it.
  Wait(8);
  EXPECT_EQ(Helicopter().GetState(), IDLE);
  EXPECT_LT(At().x, 150);
  // The target is drawn in to where it stopped, so no rest of the flight is left to resume.
  EXPECT_THAT(Helicopter().GetTarget(), IsNear(At()));
  const Vec3 stopped = At();

  // Declining to fly out to sea pushes it ten back toward the middle of the world, and then it steers again.
  Root().FindChild("MapOcean")->Child(0).Get<MapOcean>().PopupOcean(0);
  Step();
  EXPECT_EQ(Helicopter().GetState(), MOVE);
  Wait(1.5f);
  // The push is flat and 10 long, aimed at the origin: stopped at x 60, z 80, it would move by -6
  // and -8.
  const Vec2 home = glm::normalize(-Vec2(stopped.x, stopped.z)) * 10.f;
  EXPECT_THAT(At(), IsWithin(0.01f, stopped + Vec3(home.x, 0, home.y)));
  EXPECT_EQ(Helicopter().GetState(), IDLE);

  // Each flight into the edge stops there; the edge only stops it, and the next flight goes on through.
  Helicopter().HelicopterRun(At() + Vec3(300, 0, 0));
  Wait(3);
  EXPECT_NEAR(At().x, stopped.x, 1.5f);
  // This flight starts where the edge has just stopped the last one, so it meets no new stop and
  // gets past it.
  Helicopter().HelicopterRun(At() + Vec3(10, 0, 0));
  Wait(1);
  EXPECT_GT(At().x, stopped.x + 5);
}

}  // namespace
}  // namespace squeeze
