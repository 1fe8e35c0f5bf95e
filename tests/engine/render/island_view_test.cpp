/*
 * Builds islands from named layouts under the test root and checks the objects, spots and picking
 * rays that result, and how a camera frames a target. The fixture's island is shared by most tests
 * and stands away from the origin, so a mix-up of island and world coordinates changes the
 * numbers.
 */
#include "engine/render/island_view.h"

#include <map>

#include "engine/platform/resources.h"
#include "engine/render/camera.h"
#include "engine/render/model_view.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

class IslandViewTest : public EngineTest {
 protected:
  IslandView& island = IslandView::AddTo(Root().AddChild("island", {100, 0, 50}), "first");
};

TEST_F(IslandViewTest, PutsEachPropOnItsOwnObject) {
  const Ref<Object> props = island.Self().FindChild("props");
  ASSERT_TRUE(props);
  ASSERT_EQ(props->ChildCount(), static_cast<int>(island.Layout().props.size()));
  const Object& stand = *island.Self().FindChild("juice_stand");
  EXPECT_TRUE(stand.Find<ModelView>());
  EXPECT_NEAR(stand.Position().y, 0.4f, 1e-4f) << "on the lawn's ledge";
}

TEST_F(IslandViewTest, PicksTheGroundThatATapPointsAt) {
  // The spot lies at (0.9, 0.4, -3.8) on the island; adding the island's own (100, 0, 50) gives
  // the world position.
  EXPECT_THAT(island.Spot("player").position, IsNear(Vec3(100.9f, 0.4f, 50 - 3.8f)))
      << "spots move with the island";
  const Vec3 beach(100, 0, 50 - 9.5f);
  const Vec3 down(0, -1, 0);
  // Each pair holds a point to look down on and the ground height expected there; nullopt means
  // that the ray finds no ground.
  const std::pair<Vec3, std::optional<float>> cases[] = {
      {beach, 0},                            // the beach
      {island.Spot("mina").position, 0.4f},  // the square, up on the lawn
      {{100, 0, 50 - 60}, std::nullopt},     // out at sea: the beach under the water is not ground
  };
  for (const auto& [over, height] : cases) {
    // The ray starts 30 above the point and falls straight down, so a hit must keep the same x and
    // z and differ only in height.
    const std::optional<Vec3> hit = island.Pick({over + Vec3(0, 30, 0), down});
    ASSERT_EQ(hit.has_value(), height.has_value()) << over.z;
    if (hit) {
      EXPECT_THAT(*hit, IsNear(AtHeight(XZ(over), *height)));
    }
  }
  EXPECT_FALSE(island.Pick({beach + Vec3(0, 1, 0), {0, 1, 0}})) << "looking up at the sky";
}

TEST_F(IslandViewTest, FramesTheTargetInTheMiddleOfThePicture) {
  Camera& camera = Root().AddChild("camera").Add<Camera>();
  const Vec3 target = island.Spot("player").position;
  IslandView::Frame(camera, target);
  // Viewport coordinates run from 0 to 1, so 0.5 on both axes is the centre.
  EXPECT_THAT(Vec2(camera.ToViewport(target)), IsNear(Vec2(0.5f)));
  EXPECT_NEAR(camera.Self().Angles().x, IslandView::kPitch, 1e-3f);
  // The field shows characters large enough to read: at least 70 pixels from feet to crown.
  const float height = Resources::Load<Model>("Models/player")->Flatten().Measure().max.y;
  // Screen y grows upward here, hence crown minus feet. The top of the model's bounds serves as
  // its height, which takes the feet to be at y 0.
  const float feet = camera.ToScreen(target).y, crown = camera.ToScreen(target + Vec3(0, height, 0)).y;
  EXPECT_GE(crown - feet, 70);
}

TEST_F(IslandViewTest, AMissingSpotIsAFault) { EXPECT_THROW(island.Spot("lighthouse"), Fault); }

}  // namespace
}  // namespace squeeze

namespace squeeze {
namespace {

TEST_F(IslandViewTest, TheSmallDecorationsAreDetailsThatTheLowestLevelLeavesOut) {
  Object& land = Root().AddChild("home");
  IslandView::AddTo(land, "Island_0Fruit");
  std::map<std::string, bool> detail;
  // Props of the same name share one entry, and the last one read decides its value.
  for (const Ref<Object>& prop : land.FindChild("props")->Children())
    detail[prop->Name()] = prop->Find<ModelView>()->detail;
  // The map's at() throws for an unknown name, so a prop missing from the layout fails the test as
  // well.
  for (const char* small : {"tuft", "flowers_pink", "flowers_white", "starfish"})
    EXPECT_TRUE(detail.at(small)) << small;
  for (const char* thing : {"juice_stand", "chest", "noticeboard", "lamp", "bush", "crate", "dock"})
    EXPECT_FALSE(detail.at(thing)) << thing;
}

}  // namespace
}  // namespace squeeze
