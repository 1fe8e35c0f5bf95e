#include "field/objects/area_object_barrier.h"

#include "content/navigation_bake.h"
#include "core/save/save_test.h"
#include "engine/animation/animator.h"
#include "engine/base/pack.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation_data.h"
#include "engine/render/model_view.h"
#include "field/objects/area_objects.h"

namespace squeeze {
namespace {

// A lawn cut in two by a wall along x, with one gap at the origin that is narrower than the gate and the
// bridge, and a walker south of it who wants to be north of it.
class BarrierTest : public SaveTest {
 protected:
  static constexpr float kGap = 2.6f;

  void SetUp() override {
    SaveTest::SetUp();
    static const std::shared_ptr<const NavigationData> lawn = Bake();
    Root().AddChild("ground").Add<NavSurface>(lawn);
    walker = &Root().AddChild("walker", kSouth).Add<NavAgent>();
    walker->speed = 4.5f;
    Step();
  }

  static std::shared_ptr<const NavigationData> Bake() {
    Mesh mesh;
    for (const Vec2& corner : {Vec2(-50, -50), Vec2(-50, 50), Vec2(50, 50), Vec2(50, -50)})
      mesh.vertices.push_back({AtHeight(corner, 0), kUp});
    mesh.indices = {0, 1, 2, 0, 2, 3};
    const float half = kGap / 2, wall = 50 - half;
    const std::vector<content::Blocker> walls = {{{-half - wall / 2, 1, 0}, {wall, 2, 0.6f}},
                                                 {{half + wall / 2, 1, 0}, {wall, 2, 0.6f}}};
    return std::make_shared<const NavigationData>(
        Unpack<NavigationData>(content::BakeNavigation(mesh, walls, {}, {"wall.island", 1})));
  }

  template <class Kind>
  Kind& Build(const std::string& model, float heading) {
    Object& object = Root().Spawn(model, [&](Object& built) {
      built.SetLocalAngles({0, heading, 0});
      ModelView::AddTo(built, model);
      AddBarrier(built.Add<Kind>());
    });
    return object.Get<Kind>();
  }

  // Whether the walker gets through the gap in the time it takes to walk there and a little more.
  bool GetsThrough() {
    walker->Self().SetPosition(kSouth);
    walker->SetDestination(kNorth);
    Wait(glm::distance(kSouth, kNorth) / walker->speed + 1);
    return glm::distance(walker->Self().Position(), kNorth) < 0.5f;
  }

  static constexpr Vec3 kSouth{0, 0, -6}, kNorth{0, 0, 6};
  NavAgent* walker = nullptr;
};

TEST_F(BarrierTest, TheGateBarsItsGapUntilItOpensAndThenStandsOpen) {
  AreaObjectFence& gate = Build<AreaObjectFence>("gate", 0);
  ASSERT_TRUE(gate._animator && gate._navMeshObstacle && gate._boxCollider);
  EXPECT_EQ(gate._boxCollider->Self().Layer(), 17) << "a tap on it is a tap on a building";
  const Object& wing = *gate.Self().FindChild("wing_l");
  const float open = wing.LocalAngles().y;
  const auto turned = [&] { return std::abs(WrapDegrees(wing.LocalAngles().y - open)); };
  gate.SetMapOption(0);
  Wait(0.5f);
  EXPECT_GT(turned(), 45) << "its clips hold it shut";
  EXPECT_FALSE(GetsThrough());

  gate.SetMapOption(1);
  Wait(3);
  EXPECT_LT(turned(), 1) << "swung open, as it rests";
  EXPECT_TRUE(GetsThrough());
  EXPECT_EQ(gate.GetMapOption(), 2);
}

TEST_F(BarrierTest, TheBridgeBarsTheWayBrokenAndMendedAndLetsItByOnlyWhenOpen) {
  const struct {
    int option;
    bool broken, through;
  } cases[] = {{0, true, false}, {1, false, false}, {2, false, true}};
  for (const auto& c : cases) {
    AreaObjectBridge& bridge = Build<AreaObjectBridge>("bridge", 90);
    bridge._iMapOption = c.option;
    bridge.Self().SetActive(false);
    bridge.Self().SetActive(true);  // as it is when its island loads with the saved option
    Step();
    ASSERT_TRUE(bridge._goBridgeBroken && bridge._goBridgeRecovered);
    EXPECT_EQ(bridge._goBridgeBroken->IsActive(), c.broken) << c.option;
    EXPECT_NE(bridge._goBridgeRecovered->IsActive(), c.broken) << c.option;
    EXPECT_EQ(GetsThrough(), c.through) << c.option;
    bridge.Self().Destroy();
    Step();
  }
}

}  // namespace
}  // namespace squeeze
