/*
 * Checks where the follow camera puts itself: at the target's position plus an offset, shifted by
 * a zoom vector and held inside a rectangle that depends on its height. Events, selling and
 * service panels each set the offset or the zoom, and the tests watch which of them wins. A drag
 * lets go of the target until SetTargetMain gives one again. The last fixture looks at the old
 * ship, where dragging and ordinary zooming have no effect.
 */
#include "field/control/camera_follow_manager.h"

#include "core/save/save_test.h"
#include "engine/render/camera.h"
#include "field/area/area_manager.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

constexpr float kYaw = -19.5f;

class CameraFollowManagerTest : public EngineTest {
 protected:
  CameraFollowManagerTest() {
    Object& eye = Root().AddChild("camera");
    eye.SetAngles({36.7f, kYaw, 0});
    eye.Add<Camera>();
    follow = &eye.Add<CameraFollowManager>(PlaceCameraCompass(Root(), {-37, 3, -22}, kYaw));
  }

  Object& Eye() { return follow->Self(); }
  // Long enough for the glide to arrive.
  void Settle() { Wait(2); }

  CameraFollowManager* follow;
  Object& target = Root().AddChild("target", {5, 0, 8});
};

TEST_F(CameraFollowManagerTest, TheRectangleNarrowsAsTheCameraRises) {
  struct Case {
    float height, left, right, top, bottom;
  };
  // The sides scale by 1 - (height - 100) / 300: at 130 that is 0.9, so -40 and 80 become -36 and
  // 72, and at 50 they widen. Top and bottom move in by 80 * (height - 50) / 430, which is nothing
  // at 50 and about 14.9 at 130.
  for (const Case& c : {Case{100, -40, 80, 50 - 80 * 50 / 430.f, 80 * 50 / 430.f - 150},
                        Case{130, -36, 72, 50 - 80 * 80 / 430.f, 80 * 80 / 430.f - 150},
                        Case{50, -40 - 40 * 50 / 300.f, 80 + 80 * 50 / 300.f, 50, -150}}) {
    Eye().SetPosition({0, c.height, 0});
    // The rectangle is worked out from the current height, so the camera has to be moved first.
    follow->CameraRange();
    EXPECT_NEAR(follow->_fLeft, c.left, 1e-3f) << c.height;
    EXPECT_NEAR(follow->_fRight, c.right, 1e-3f) << c.height;
    EXPECT_NEAR(follow->_fTop, c.top, 1e-3f) << c.height;
    EXPECT_NEAR(follow->_fBottom, c.bottom, 1e-3f) << c.height;
    // True means outside; a point exactly on the edge counts as inside.
    EXPECT_TRUE(follow->CheckCameraOffset({c.left - 1, 0, c.top}));
    EXPECT_FALSE(follow->CheckCameraOffset({c.left, 0, c.bottom}));
  }
}

TEST_F(CameraFollowManagerTest, FollowsFromTheOffsetInsideTheRectangle) {
  // With false the camera is in place at once, so the check needs no wait; with true, as in the
  // drag test, it is given time to glide.
  follow->SetTargetMain(target, false);
  EXPECT_THAT(Eye().Position(), IsNear(target.Position() + follow->_vecOffset));
  target.SetPosition({-3, 0, 2});
  Settle();
  EXPECT_THAT(Eye().Position(), IsNear(target.Position() + follow->_vecOffset));

  // Far off to the side, the camera stops at the rectangle's edge and keeps its height.
  target.SetPosition({500, 0, 2});
  Settle();
  EXPECT_NEAR(Eye().Position().x, follow->_fRight, 1e-3f);
  EXPECT_NEAR(Eye().Position().y, follow->_vecOffset.y, 1e-3f);
}

TEST_F(CameraFollowManagerTest, ADragPansAcrossTheScreenAndStopsTheFollowingUntilATargetIsSet) {
  follow->SetTargetMain(target, false);
  const Camera& camera = Eye().Get<Camera>();
  const Vec3 seen = camera.ToScreen(target.Position());

  // The finger moves right and up: the ground under it goes with it, so the target does too.
  follow->CameraInit();
  // The argument runs against the finger: -100, -100 is a finger moving right and up.
  follow->CameraMove({-100, -100, 0});
  EXPECT_FALSE(follow->GetTartget());
  Settle();
  const Vec3 moved = camera.ToScreen(target.Position());
  EXPECT_GT(moved.x, seen.x + 20);
  EXPECT_GT(moved.y, seen.y + 20);
  // Per pixel, along the screen counts twice across it.
  const Vec3 across = follow->_vecEWNormal, along = follow->_vecSNNormal;
  EXPECT_NEAR(glm::length(along), 2 * glm::length(across), 1e-4f);

  // The target moves while nothing follows it, so it shifts on the screen; a camera still
  // following would bring it back to where it was first seen.
  target.SetPosition({1, 0, 1});
  Settle();
  EXPECT_THAT(camera.ToScreen(target.Position()), testing::Not(IsWithin(1.f, seen)));
  follow->SetTargetMain(target, true);
  Settle();
  EXPECT_THAT(Eye().Position(), IsNear(target.Position() + follow->_vecOffset));
}

TEST_F(CameraFollowManagerTest, ZoomStaysWithinItsLimitsAndComesTowardTheCompass) {
  follow->SetTargetMain(target, false);
  const float before = glm::distance(Eye().Position(), target.Position());
  // The loops ask for 40 in and then 100 out, and the zoom ends exactly on its maximum and then on
  // its minimum.
  for (int i = 0; i < 4; ++i) follow->CameraZoom(10);
  EXPECT_EQ(follow->_fZoom, follow->_fZoomMax);
  Settle();
  EXPECT_LT(glm::distance(Eye().Position(), target.Position()), before - 20);
  for (int i = 0; i < 10; ++i) follow->CameraZoom(-10);
  EXPECT_EQ(follow->_fZoom, follow->_fZoomMin);
  // The shift is one fixed direction times the zoom, so a negative zoom backs away along the same
  // line.
  EXPECT_THAT(follow->_vecNormalZoom, IsNear(follow->_vecZoomNormal * follow->_fZoomMin));
}

TEST_F(CameraFollowManagerTest, EventOffsetsApplyOnlyWhenNotZoomedInNorSelling) {
  follow->EventZoomIn();
  EXPECT_EQ(follow->_vecOffset, follow->_vecEventZoomIn);
  follow->EventZoomOut();
  EXPECT_EQ(follow->_vecOffset, follow->_vecEventZoomOut);

  follow->CameraZoom(10);
  // Being zoomed in by 10 blocks this event, so the offset stays as EventZoomOut left it.
  follow->EventZoomIn();
  EXPECT_EQ(follow->_vecOffset, follow->_vecEventZoomOut);
  // Brings the zoom back to zero, so that only the selling can be what blocks the next event.
  follow->CameraZoom(-10);
  follow->SetTrade(true, false);
  follow->EventZoomIn();
  EXPECT_EQ(follow->_vecOffset, follow->_vecTradeLeft);
}

TEST_F(CameraFollowManagerTest, TheSellingFramingSavesTheViewOnceAndGivesItBack) {
  follow->SetTargetMain(target, false);
  follow->CameraZoom(-20);
  const Vec3 zoom = follow->_vecNormalZoom;
  const Vec3 looking = Eye().Forward();

  follow->SetTrade(true, true);
  EXPECT_THAT(Eye().Position(), IsNear(target.Position() + follow->_vecTradeRight));
  EXPECT_THAT(Eye().Forward(), IsNear(FromAngles(follow->_vecTradeRightEulerAngles) * kForward));
  EXPECT_THAT(follow->_vecNormalZoom, IsNear(Vec3{}));
  follow->SetTrade(true, false);  // a second start changes nothing
  EXPECT_EQ(follow->_vecOffset, follow->_vecTradeRight);
  Settle();
  EXPECT_THAT(Eye().Position(), IsNear(target.Position() + follow->_vecTradeRight));

  for (int i = 0; i < 2; ++i) {  // and an end while it is off still gives the view back
    follow->SetTrade(false, false);
    // The offset becomes that of EventZoomOut, while the direction and the zoom shift are the ones
    // from before the sale.
    EXPECT_EQ(follow->_vecOffset, follow->_vecEventZoomOut);
    EXPECT_THAT(Eye().Forward(), IsNear(looking));
    EXPECT_THAT(follow->_vecNormalZoom, IsNear(zoom));
  }
  EXPECT_EQ(follow->_fZoom, -20);
}

TEST_F(CameraFollowManagerTest, AServicePanelStepsBackAndItsCloseRestoresTheZoom) {
  follow->CameraZoom(-30);
  const Vec3 zoom = follow->_vecNormalZoom;
  follow->EventZoomIn();
  follow->CameraZoomOutForBuildingUIOpen();
  EXPECT_EQ(follow->_vecOffset, follow->_vecEventZoomOut);
  // Opening takes the zoom from -30 to 10, and the old value is kept for the close.
  EXPECT_EQ(follow->_fZoom, 10);
  follow->CameraZoomOutForBuildingUIClose();
  EXPECT_EQ(follow->_fZoom, -30);
  EXPECT_THAT(follow->_vecNormalZoom, IsNear(zoom));

  follow->CameraZoomInForOldShip();
  EXPECT_EQ(follow->_fZoom, -25);
  EXPECT_EQ(follow->_fZoomPrev, -30);
}

TEST_F(CameraFollowManagerTest, BillboardsTurnWithTheCameraOrTowardIt) {
  follow->SetTargetMain(target, false);
  Object& flat = Root().AddChild("flat", {2, 1, 3});
  flat.Add<Billboard3D>();
  Object& facing = Root().AddChild("facing", {-4, 1, 6});
  facing.Add<Billboard3D>().UsePosition = true;
  Step();
  EXPECT_THAT(flat.Forward(), IsWithin(1e-3f, Eye().Forward()));
  // UsePosition turns the board along the line from the camera to itself; without it a board just
  // takes on the camera's own direction.
  EXPECT_THAT(facing.Forward(), IsWithin(1e-3f, Normalized(facing.Position() - Eye().Position())));
}

// Aboard the old ship.
class OldShipCameraTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    data->InitGameData();
    // The area is set before the camera is added, so the camera starts out aboard.
    Root().AddChild("areas").Add<AreaManager>().SetAreaIndex(10);
    Object& eye = Root().AddChild("camera");
    eye.Add<Camera>();
    follow = &eye.Add<CameraFollowManager>(PlaceCameraCompass(Root(), {-37, 3, -22}, kYaw));
    follow->SetTargetMain(target, false);
  }

  CameraFollowManager* follow = nullptr;
  Object& target = Root().AddChild("target", {5, 0, -30});
};

TEST_F(OldShipCameraTest, AboardTheRectangleIsFixedAndOnlyTheShipsOwnZoomApplies) {
  EXPECT_EQ(follow->_fLeft, -5);
  EXPECT_EQ(follow->_fRight, 40);
  EXPECT_EQ(follow->_fTop, -25);
  EXPECT_EQ(follow->_fBottom, -65);
  follow->CameraInit();
  follow->CameraMove({-300, 200, 0});
  // Away from the ship, a drag releases the target.
  EXPECT_EQ(follow->GetTartget(), Ref<Object>(target));
  follow->CameraZoom(10);
  EXPECT_EQ(follow->_fZoom, 0);
  follow->CameraZoomOutForBuildingUIOpen();
  EXPECT_EQ(follow->_fZoom, 0);
  follow->CameraZoomInForOldShip();
  // The same -25 comes out of -30 in the panel test and out of 0 here, so the call sets a value
  // and does not add a step.
  EXPECT_EQ(follow->_fZoom, -25);
}

}  // namespace
}  // namespace squeeze
