/*
 * Bakes a small made-up landscape and checks paths, reach and walking agents on it. Bake turns a
 * mesh into the packed navigation bytes and unpacks them again, and the fixture puts the result on
 * a surface in the scene. Agents get a destination, find their path in a later step, and are
 * stepped until they stand still. Most expected positions follow from the layout of the yards,
 * with a margin of about 0.4 that walkers keep from an edge.
 */
#include "engine/navigation/navigation.h"

#include "content/navigation_bake.h"
#include "engine/base/pack.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation_data.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Adds two triangles that share the diagonal from low to high, wound so that their faces point up.
// The y of a corner is the world's z. Indices start from the vertices already there: the second
// square of a mesh gets 4, 5, 6 and 4, 6, 7.
void AddSquare(Mesh& mesh, Vec2 low, Vec2 high, float y = 0) {
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (const Vec2& corner : {low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)}) {
    mesh.vertices.push_back({AtHeight(corner, y), kUp});
  }
  for (const uint32_t i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + i);
}

// Two yards joined by a narrow bridge along x, and a raised islet that no path reaches. Walkers keep 0.4 or
// so from the edges.
//
//   west yard -10..0   bridge 0..3 (z -1..1)   east yard 3..13        islet 30..34
Mesh Yards() {
  Mesh mesh;
  // The yards and the bridge touch at x = 0 and x = 3 but share no vertices, so the bake has to
  // join them by position.
  AddSquare(mesh, {-10, -5}, {0, 5});
  AddSquare(mesh, {0, -1}, {3, 1});
  AddSquare(mesh, {3, -5}, {13, 5});
  AddSquare(mesh, {30, -2}, {34, 2}, 0.4f);
  return mesh;
}

// The place given last, file and line, is what bake errors are reported against.
std::shared_ptr<const NavigationData> Bake(const Mesh& ground,
                                           const std::vector<content::Blocker>& blockers = {}) {
  const std::string bytes = content::BakeNavigation(ground, blockers, {}, {"yards.island", 1});
  return std::make_shared<const NavigationData>(Unpack<NavigationData>(bytes));
}

TEST(NavigationBake, RefusesGroundWithNothingToWalkOn) {
  Mesh wall;
  // All three corners have x = 0, so this triangle stands upright. There is ground to look at but
  // no slope to walk on, which is a different error from having no triangles.
  wall.vertices = {{{0, 0, 0}, kRight}, {{0, 3, 0}, kRight}, {{0, 3, 3}, kRight}};
  wall.indices = {0, 1, 2};
  const std::pair<Mesh, const char*> cases[] = {
      {Mesh(), "yards.island:1: the ground has no triangles to walk on"},
      {wall, "yards.island:1: no part of the ground is walkable"},
  };
  for (const auto& [ground, message] : cases) {
    EXPECT_THAT(
        [&] {
          content::BakeNavigation(ground, {}, {}, {"yards.island", 1});
        },
        ThrowsMessage<content::SourceError>(message));
  }
}

// Without a game: over the bridge is within reach, the raised islet is not, and reach is measured level.
TEST(NavigationReach, TellsWhatAWalkerCanComeNear) {
  // The last two goals lie beyond the east yard. Walkers get to about x = 12.6, so 15 is 2.4 away
  // and within the reach of 2.5, while 15.3 is 2.7 away and is not.
  const std::vector<Vec3> goals = {{12, 0, 4}, {32, 0.4f, 0}, {-9, 0, -4}, {15, 0, 0}, {15.3f, 0, 0}};
  const std::vector<bool> reached = Navigation::Reachable(Bake(Yards()), {-5, 0, 0}, goals, 2.5f);
  EXPECT_EQ(reached, (std::vector<bool>{true, false, true, true, false}));
}

class NavigationTest : public EngineTest {
 protected:
  void SetUp() override {
    // Baked once and shared by the tests of this fixture, which is possible because the data is
    // const. Each test still gets a surface of its own.
    static const std::shared_ptr<const NavigationData> yards = Bake(Yards());
    Root().AddChild("ground").Add<NavSurface>(yards);
  }

  NavAgent& Walker(const Vec3& at, const char* name = "walker") {
    Object& walker = Root().AddChild(name, at);
    NavAgent& agent = walker.Add<NavAgent>();
    // At this acceleration full speed is reached in 4 / 20 = 0.2 s, well within the waits of the
    // tests.
    agent.speed = 4;
    agent.acceleration = 20;
    return agent;
  }
  // Walks until the agent has arrived, as the game's rules judge it.
  void WalkToEnd(NavAgent& agent) {
    // The distance alone is not enough, because an agent can be inside stoppingDistance and still
    // be braking. The last condition waits until it stands still or has dropped its path.
    StepUntil([&] {
      return !agent.IsPathPending() && agent.RemainingDistance() <= agent.stoppingDistance &&
             (!agent.HasPath() || agent.Velocity() == Vec3());
    });
  }
};

TEST_F(NavigationTest, AnAgentWalksToItsDestinationAndStopsDead) {
  NavAgent& agent = Walker({-8, 0, 0});
  agent.stoppingDistance = 0.5f;
  agent.SetDestination({10, 0, 0});
  // SetDestination only asks for a path; the next step finds it. Until then the remaining distance
  // must read as large, or a rule that compares it with stoppingDistance would take the agent for
  // arrived.
  EXPECT_TRUE(agent.IsPathPending());
  EXPECT_GT(agent.RemainingDistance(), 0.5f);

  Step();
  EXPECT_FALSE(agent.IsPathPending());
  EXPECT_TRUE(agent.HasPath());
  EXPECT_NEAR(agent.RemainingDistance(), 18, 0.3f);
  Wait(1);
  EXPECT_NEAR(glm::length(agent.Velocity()), 4, 1e-3f);
  // Heading 0 looks along z, so walking along x is 90.
  EXPECT_NEAR(agent.Self().Heading(), 90, 1);

  WalkToEnd(agent);
  EXPECT_EQ(agent.Velocity(), Vec3());
  EXPECT_FALSE(agent.HasPath());
  EXPECT_NEAR(agent.RemainingDistance(), 0.5f, 0.05f);
  EXPECT_THAT(agent.Self().Position(), IsWithin(0.6f, Vec3(10, 0, 0)));
  const Vec3 there = agent.Self().Position();
  Wait(1);
  // Compared exactly: an agent that has arrived must not creep.
  EXPECT_EQ(agent.Self().Position(), there);
}

TEST_F(NavigationTest, ADestinationJustSetIsNeverReached) {
  NavAgent& agent = Walker({-8, 0, 0});
  agent.SetDestination({-8, 0, 0});
  Step();
  WalkToEnd(agent);
  // A new destination reads as far away until its path is known, even right where it stands.
  for (const Vec3& goal : {Vec3(-8, 0, 0), Vec3(-2, 0, 3)}) {
    agent.SetDestination(goal);
    EXPECT_EQ(agent.RemainingDistance(), NavAgent::kUnknown);
  }
}

TEST_F(NavigationTest, AnUnreachableGoalEndsAtTheNearestPoint) {
  NavAgent& agent = Walker({-8, 0, 0});
  // The islet is off to the east; the east yard's edge is as near as one can get.
  agent.SetDestination({32, 0, 0});
  WalkToEnd(agent);
  // The yard ends at x = 13, less the margin of 0.4.
  EXPECT_THAT(agent.Self().Position(), IsWithin(0.3f, Vec3(12.6f, 0, 0)));
  EXPECT_EQ(agent.Velocity(), Vec3());
}

TEST_F(NavigationTest, ObstaclesCutPathsWhileTheyAreOn) {
  Object& gate = Root().AddChild("gate", {1.5f, 0, 0});
  // The box covers x 1 to 2 and z -1.5 to 1.5. The bridge is only 2 wide, so there is no way
  // around it, and paths end on its west side.
  NavObstacle& obstacle = gate.Add<NavObstacle>(Vec3(1, 2, 3));
  Step();
  const Vec3 east(8, 0, 0);
  EXPECT_LT(Navigation::FindPath({-8, 0, 0}, east).back().x, 1);

  NavAgent& agent = Walker({-8, 0, 0});
  agent.SetDestination(east);
  WalkToEnd(agent);
  EXPECT_LT(agent.Self().Position().x, 1);

  obstacle.SetEnabled(false);
  // No step lies between switching off and asking: FindPath sees the change at once.
  EXPECT_THAT(Navigation::FindPath({-8, 0, 0}, east).back(), IsWithin(0.1f, east));
  agent.SetDestination(east);
  WalkToEnd(agent);
  EXPECT_THAT(agent.Self().Position(), IsWithin(0.1f, east));

  // Back on, in front of an agent already under way: it stops short.
  agent.SetDestination({-8, 0, 0});
  Wait(0.5f);
  // In 0.5 s at speed 4 the agent covers at most 2 units from about x = 8, so it has not reached
  // the bridge when the gate closes. It must then stop east of the gate's face at x = 2.
  ASSERT_GT(agent.Self().Position().x, 4);
  obstacle.SetEnabled(true);
  WalkToEnd(agent);
  EXPECT_GT(agent.Self().Position().x, 2);

  // Moved off the bridge, it opens the way again.
  gate.SetPosition({1.5f, 0, 20});
  agent.SetDestination({-8, 0, 0});
  WalkToEnd(agent);
  EXPECT_THAT(agent.Self().Position(), IsWithin(0.1f, Vec3(-8, 0, 0)));
}

TEST_F(NavigationTest, TheLastSurfaceSwitchedOnIsWalkedOn) {
  // The same box as a gate on the bridge, but baked into the data instead of added as an obstacle.
  const auto walled = Bake(Yards(), {{.centre = {1.5f, 1, 0}, .size = {1, 2, 3}}});
  Object& surface = Root().AddChild("walled");
  surface.Add<NavSurface>(walled);
  // The baked blocker stands on the bridge.
  EXPECT_LT(Navigation::FindPath({-8, 0, 0}, {8, 0, 0}).back().x, 1);
  // With the newer surface gone, the fixture's open one counts again, without a step in between.
  surface.Destroy();
  EXPECT_THAT(Navigation::FindPath({-8, 0, 0}, {8, 0, 0}).back(), IsWithin(0.1f, Vec3(8, 0, 0)));
}

TEST_F(NavigationTest, AgentsAreKeptOnTheSurface) {
  struct Case {
    const char* name;
    Vec3 start;
    std::function<void(NavAgent&)> move;
    Vec3 expected;
  };
  // Expected places are the nearest walkable ones: 0.4 in from an edge at -10 gives -9.6, and from
  // an edge at -5 gives -4.6. A null move tests the placing at switch-on alone.
  const Case cases[] = {
      {"switched on above the ground", {-5, 3, 2}, nullptr, {-5, 0, 2}},
      {"switched on beside a yard", {-11, 0, 0}, nullptr, {-9.6f, 0, 0}},
      {"moved by its transform",
       {-5, 0, 0},
       [](NavAgent& a) {
         a.Self().SetPosition({6, 2, -5.5f});
       },
       {6, 0, -4.6f}},
      {"warped",
       {-5, 0, 0},
       [](NavAgent& a) {
         EXPECT_TRUE(a.Warp({1, 1, 0.5f}));
       },
       {1, 0, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavAgent& agent = Walker(c.start);
    if (c.move) {
      Step();
      c.move(agent);
    }
    Step();
    EXPECT_TRUE(agent.IsOnSurface());
    EXPECT_THAT(agent.Self().Position(), IsWithin(0.35f, c.expected));
    // Agents avoid one another, so one left standing could push the next case off its mark.
    agent.Self().Destroy();
  }
}

TEST_F(NavigationTest, AStoppedAgentKeepsItsPath) {
  NavAgent& agent = Walker({-8, 0, 0});
  agent.SetDestination({8, 0, 0});
  Wait(1);
  agent.SetStopped(true);
  const Vec3 held = agent.Self().Position();
  Wait(1);
  EXPECT_EQ(agent.Self().Position(), held);
  EXPECT_EQ(agent.Velocity(), Vec3());
  EXPECT_TRUE(agent.HasPath());

  // No new destination is set: the path kept while stopped is enough to go on.
  agent.SetStopped(false);
  WalkToEnd(agent);
  EXPECT_THAT(agent.Self().Position(), IsWithin(0.1f, Vec3(8, 0, 0)));
}

TEST_F(NavigationTest, WalkersThatMeetHeadOnStepAside) {
  NavAgent& east = Walker({-9, 0, 0}, "east");
  NavAgent& west = Walker({-1, 0, 0}, "west");
  east.SetDestination({-1, 0, 0});
  west.SetDestination({-9, 0, 0});
  float closest = 100;
  StepUntil([&] {
    closest = std::min(closest, glm::distance(east.Self().Position(), west.Self().Position()));
    // An agent whose path is still pending has no path either, so without the pending checks the
    // walk could count as finished before it began.
    return !east.HasPath() && !west.HasPath() && !east.IsPathPending() && !west.IsPathPending();
  });
  EXPECT_GT(closest, 0.4f);
  EXPECT_THAT(east.Self().Position(), IsWithin(0.06f, Vec3(-1, 0, 0)));
  EXPECT_THAT(west.Self().Position(), IsWithin(0.06f, Vec3(-9, 0, 0)));
  EXPECT_EQ(east.Velocity(), Vec3());
}

TEST_F(NavigationTest, TheNearestPointLiesOnTheSurface) {
  // From x = 22 the walkable parts are more than 8 away on both sides, out of the range of 5, so
  // there is no answer. From -12 the yard is 2.4 away.
  const std::tuple<Vec3, float, std::optional<Vec3>> cases[] = {
      {{2, 4, 0.5f}, 5.f, Vec3(2, 0, 0.5f)},
      {{32, 1, 0}, 5.f, Vec3(32, 0.4f, 0)},
      {{-12, 0, 0}, 5.f, Vec3(-9.6f, 0, 0)},
      {{22, 0, 0}, 5.f, std::nullopt},
  };
  for (const auto& [point, range, expected] : cases) {
    const std::optional<Vec3> nearest = Navigation::NearestPoint(point, range);
    ASSERT_EQ(nearest.has_value(), expected.has_value()) << testing::PrintToString(point);
    if (expected) {
      EXPECT_THAT(*nearest, IsWithin(0.35f, *expected));
      // Walkers stand on the ground, not on the cells above it.
      EXPECT_NEAR(nearest->y, expected->y, 1e-3f);
    }
  }
}

TEST_F(NavigationTest, AWalkerSetsOffTriggers) {
  struct Counter : Component {
    void OnTriggerEnter(Collider&) override { ++entered; }
    int entered = 0;
  };
  Object& door = Root().AddChild("door", {5, 0, 0});
  // The trigger spans the whole depth of the yard, z -5 to 5, so the walker cannot go round it. It
  // must pass through and be counted once.
  door.Add<BoxCollider>(Vec3(1, 2, 10)).SetTrigger(true);
  const Counter& counter = door.Add<Counter>();
  NavAgent& agent = Walker({-8, 0, 0});
  agent.Self().Add<CapsuleCollider>(0.3f, 1.8f, Vec3(0, 0.9f, 0));
  agent.SetDestination({10, 0, 0});
  WalkToEnd(agent);
  EXPECT_EQ(counter.entered, 1);
}

}  // namespace
}  // namespace squeeze
