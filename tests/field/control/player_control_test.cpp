/*
 * Checks how touches become walking, panning and zooming on a small real island. A tap on the
 * ground sends the avatar there and leaves a mark, a press that travels pans the camera, and two
 * fingers or the wheel zoom it. Tapped points are world positions projected through the main
 * camera, so the fixture sets the camera on the avatar before a test aims at anything.
 */
#include "field/control/player_control.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/island_view.h"
#include "field/characters/character_player.h"
#include "field/control/camera_follow_manager.h"
#include "field/walker.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

using Kind = TouchEvent::Kind;
constexpr int kGround = 15;

// The small island with its ground, an avatar on it, the camera following and the control reading touches.
class PlayerControlTest : public EngineTest {
 protected:
  PlayerControlTest() {
    Object& land = Root().AddChild("island");
    const IslandView& island = IslandView::AddTo(land, "first");
    land.Add<NavSurface>("Islands/first/navmesh");
    Object& ground = land.AddChild("ground");
    ground.SetLayer(kGround);
    ground.Add<MeshCollider>(std::make_shared<const Mesh>(island.Layout().ground));

    Object& body = Root().AddChild("avatar", island.Spot("player").position);
    body.Add<NavAgent>();
    body.Add<Walker>();
    avatar = &body.Add<CharacterPlayer>();

    Object& eye = Root().AddChild("camera");
    eye.SetAngles({36.7f, -19.5f, 0});
    eye.Add<Camera>().fieldOfView = 30;
    follow = &eye.Add<CameraFollowManager>(PlaceCameraCompass(Root(), {-37, 3, -22}, -19.5f));
    follow->SetTargetMain(body, false);

    // Buildings are in the mask beside the ground, so a building in the way is what the tap meets.
    control = &Root().AddChild("control").Add<PlayerControl>(MaskOf(kGround, PlayerControl::kLayerBuilding),
                                                             *avatar, [](Object&) {});
    Step();
  }

  Vec2 OnScreen(const Vec3& world) { return Vec2(Camera::Main()->ToScreen(world)); }
  // A point of the ground this far from the avatar, toward +X.
  Vec2 Away(float distance) {
    // 0.8 and 0.6 make a vector of length 1, so the point is exactly the given distance away on
    // the level.
    return OnScreen(avatar->Self().Position() + Vec3(distance * 0.8f, 0, distance * 0.6f));
  }
  void TapAt(Vec2 point) {
    Touch(Kind::Down, point);
    Touch(Kind::Up, point);
  }
  Vec3 Destination() { return avatar->Self().Get<NavAgent>().Destination(); }

  CharacterPlayer* avatar;
  CameraFollowManager* follow;
  PlayerControl* control;
};

TEST_F(PlayerControlTest, ATapWalksOrRunsByTheWayAndTheAvatarsPace) {
  struct Case {
    E_CHARACTER_STATE before;
    float distance;
    E_CHARACTER_STATE after;
  };
  // The distance that calls for running depends on the pace: 4 is enough from standing, but a
  // walker keeps walking at 4 and runs at 5, while a runner goes on running at 4.
  for (const Case& c : {Case{E_CHARACTER_STATE::IDLE, 3, E_CHARACTER_STATE::MOVE},
                        Case{E_CHARACTER_STATE::IDLE, 4, E_CHARACTER_STATE::RUN},
                        Case{E_CHARACTER_STATE::MOVE, 4, E_CHARACTER_STATE::MOVE},
                        Case{E_CHARACTER_STATE::MOVE, 5, E_CHARACTER_STATE::RUN},
                        Case{E_CHARACTER_STATE::RUN, 4, E_CHARACTER_STATE::RUN}}) {
    avatar->MoveEnd();
    Wait(0.6f);  // past the marks' pause
    // About 8.5 units off, so the avatar is still under way when the tap comes.
    const Vec3 far = avatar->Self().Position() + Vec3(-6, 0, -6);
    if (c.before == E_CHARACTER_STATE::MOVE) avatar->Move(far);
    if (c.before == E_CHARACTER_STATE::RUN) avatar->Run(far);
    Step();
    TapAt(Away(c.distance));
    EXPECT_EQ(avatar->GetState(), c.after) << static_cast<int>(c.before) << " " << c.distance;
  }
}

TEST_F(PlayerControlTest, MarksComeHalfASecondApartAndLastASecond) {
  TapAt(Away(3));
  EXPECT_EQ(control->WayPoints().size(), 1u);
  Wait(0.3f);
  const Vec3 first = Destination();
  // Only 0.3 seconds after the first, this tap changes the destination but adds no mark.
  TapAt(Away(2));
  EXPECT_THAT(Destination(), testing::Not(IsWithin(0.1f, first)));
  EXPECT_EQ(control->WayPoints().size(), 1u);
  Wait(1);
  EXPECT_TRUE(control->WayPoints().empty());

  TapAt(Away(3));
  // Switching the control off clears the marks at once, before their second is up.
  control->SetEnabled(false);
  EXPECT_TRUE(control->WayPoints().empty());
}

TEST_F(PlayerControlTest, APressThatMovesTenPixelsPansInsteadOfWalking) {
  // 9 is still a tap and 10 already a drag, so the limit itself counts as dragging.
  for (const float pixels : {9.f, 10.f}) {
    avatar->MoveEnd();
    // A pan lets go of the target, so each round sets it again.
    follow->SetTargetMain(avatar->Self(), false);
    const Vec2 at = Away(3);
    Touch(Kind::Down, at);
    Touch(Kind::Move, at + Vec2(pixels, 0));
    Touch(Kind::Move, at);  // coming back does not make it a tap again
    Touch(Kind::Up, at);
    const bool panned = pixels >= PlayerControl::kDragPixels;
    EXPECT_EQ(avatar->GetState() == E_CHARACTER_STATE::IDLE, panned) << pixels;
    EXPECT_EQ(!follow->GetTartget(), panned) << pixels;
  }
  // Having looked around, the player walks on, and the camera goes with the avatar again.
  TapAt(Away(3));
  EXPECT_EQ(follow->GetTartget().Get(), &avatar->Self());
}

TEST_F(PlayerControlTest, TapsOnBuildingsOrOffTheGroundDoNothing) {
  const Vec3 near = avatar->Self().Position() + Vec3(3, 0, 0);
  // The box is 2 high and centred 1 above near, so its top is at 2, the height that is tapped.
  Object& roof = Root().AddChild("roof", near + Vec3(0, 1, 0));
  roof.SetLayer(PlayerControl::kLayerBuilding);
  roof.Add<BoxCollider>(Vec3(2, 2, 2));
  Step();
  TapAt(OnScreen(near + Vec3(0, 2, 0)));
  TapAt(OnScreen({400, 0, 400}));
  EXPECT_EQ(avatar->GetState(), E_CHARACTER_STATE::IDLE);
  EXPECT_TRUE(control->WayPoints().empty());
}

TEST_F(PlayerControlTest, PinchZoomsTenForEachFiftyPixelsAfterItsFirstStep) {
  const Vec2 centre = OnScreen(avatar->Self().Position());
  const auto spread = [&](float apart) {
    Input::Push(TouchEvent{Kind::Move, 0, centre - Vec2(apart / 2, 0)});
    Touch(Kind::Move, centre + Vec2(apart / 2, 0), 1);
  };
  Input::Push(TouchEvent{Kind::Down, 0, centre - Vec2(100, 0)});
  Touch(Kind::Down, centre + Vec2(100, 0), 1);
  Step();
  struct Case {
    float apart, zoom;
  };
  // The values fit a count of whole fifties in the spread. Going from 200 to 260 is the first step
  // and does not zoom; then 260 holds five, 310 six and 240 four, so the zoom goes up by 10 and
  // down by 20.
  for (const Case& c : {Case{260, 0}, Case{310, 10}, Case{240, -10}}) {
    spread(c.apart);
    EXPECT_EQ(follow->_fZoom, c.zoom) << c.apart;
  }
  Input::Push(TouchEvent{Kind::Up, 1, centre});
  Touch(Kind::Up, centre);
  EXPECT_EQ(avatar->GetState(), E_CHARACTER_STATE::IDLE);

  // A wheel step counts 10, so these two add 20 to the -10 left by the pinch.
  Input::Push(WheelEvent{2, centre});
  Step();
  EXPECT_EQ(follow->_fZoom, 10);
}

TEST_F(PlayerControlTest, SwitchedOffItIgnoresTouchesAndCarriesOutAPendingTapWhenBackOn) {
  const Vec2 at = Away(3);
  Touch(Kind::Down, at);
  control->DisableJoystick();
  // The release comes while the control is off, so the press stays pending; the tap and the wheel
  // after it are ignored.
  Touch(Kind::Up, at);
  TapAt(Away(5));
  Input::Push(WheelEvent{1, at});
  Step();
  EXPECT_EQ(avatar->GetState(), E_CHARACTER_STATE::IDLE);
  EXPECT_EQ(follow->_fZoom, 0);

  control->EnableJoystick();
  // No new touch is sent: one step with the control back on carries out the waiting tap.
  Step();
  EXPECT_NE(avatar->GetState(), E_CHARACTER_STATE::IDLE);
}

}  // namespace
}  // namespace squeeze
