/*
 * Drives islanders through the cast manager, as the story does, and watches their state, their
 * animator's "iState" and their navigation parts. Place puts one on a cell and lets it settle; the
 * tests then send it walking, give it actions or leave it alone to fidget. Times are in seconds
 * and a second is 60 steps, so the loops that count steps and the waits measure the same clock.
 */
#include "field/characters/character_npc.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "field/characters/lawn.h"
#include "islands/island_grid.h"

namespace squeeze {
namespace {

// Islanders on the lawn, who have an idle, a walk, a fidget and one action.
class NpcTest : public LawnTest {
 protected:
  // Three indices share one template but do not behave alike: 1 has an action that 7 lacks, and 39
  // keeps its place when it is told to move.
  void SetUp() override {
    LawnTest::SetUp();
    for (int index : {1, 7, 39})
      cast->_listCharacter[index] = {fmt::format("{:02}.Islander", index), Islander};
    Step();
  }

  static void Islander(Object& object) {
    object.Add<NavAgent>();
    object.Add<NavObstacle>();
    Animator& animator = object.Add<Animator>();
    animator.Add(Clip("idle", 1).Loop());
    animator.Add(Clip("walk", 1).When("iState", 1).Loop());
    // Sends "ReturnIdle" at its very end, one second in, so that the character itself leaves state
    // 10. Then("idle") only picks the clip that follows.
    Clip fidget("fidget", 1);
    fidget.When("iState", 10).Then("idle").events.push_back({1, "ReturnIdle", {}});
    animator.Add(fidget);
    animator.Add(Clip("action", 4).When("iState", 50).Loop());
    CharacterNpc& npc = object.Add<CharacterNpc>();
    npc._scrCharacterAnimator = &object.Add<CharacterAnimator>();
  }

  // Loads a single record, applies it and waits 0.3 s until the character is on the ground. The
  // cast to a reference throws if the character is of another class.
  CharacterNpc& Place(int index, int x, int y) {
    MapInfoCharacter record;
    record._iCharacterIndex = index;
    record._iPositionX = x;
    record._iPositionY = y;
    record._bEnable = true;
    cast->LoadMapInfoCharacterLockType({record}, 0);
    cast->SetMapInfoCharacter(false);
    Wait(0.3f);
    return dynamic_cast<CharacterNpc&>(*cast->GetCharacter(index));
  }

  static int AnimState(const Character& npc) { return npc._animator->GetInt("iState"); }
};

TEST_F(NpcTest, StandsOnTheGroundOfItsCellAndGoesHomeWhenEnabled) {
  CharacterNpc& npc = Place(7, 2, 3);
  const Vec2 cell = IslandGrid::Position(data->GetAreaIndex(), 2, 3);
  const Vec3 home(cell.x, kLawn, cell.y);
  EXPECT_THAT(npc.Self().Position(), IsNear(home));
  EXPECT_THAT(npc.GetHomePoint(), IsNear(home));
  // At rest the agent is off and the obstacle on, so that others walk around the islander. The
  // same pair is checked again after a walk.
  EXPECT_FALSE(npc._navigation->IsEnabled());
  EXPECT_TRUE(npc._navObstacle->IsEnabled());

  npc.Self().SetPosition(home + Vec3(3, 0, 1));
  npc.Enable(true);
  Wait(0.1f);
  EXPECT_THAT(npc.Self().Position(), IsNear(home));
  EXPECT_TRUE(npc.IsEnable());
}

TEST_F(NpcTest, IsDroppedFromAnIslandsOwnHeightBeforeItIsGrounded) {
  // Off the lawn, nothing is below to stand on, so the drop height shows.
  const struct {
    // The drop height depends on the island, the character and the height it comes from. On island
    // 5, character 7 goes from 1 to 5 but from 2 to 3, while character 1 goes from 1 to 2.
    int area, index;
    float from, dropped;
  } cases[] = {{0, 7, 1, 2}, {5, 7, 1, 5}, {5, 1, 1, 2}, {5, 7, 2, 3}, {8, 7, 3, 1}};
  for (const auto& c : cases) {
    data->SetAreaIndex(c.area);
    CharacterNpc& npc = Place(c.index, 0, 0);
    npc.Self().SetPosition({300, c.from, 300});
    npc.Position({300, 300}, 90);
    // Read with no step in between, before anything else can move the character.
    EXPECT_NEAR(npc.Self().Position().y, c.dropped, 1e-4f) << c.area << " " << c.index;
    EXPECT_NEAR(npc.Self().LocalAngles().y, 90, 0.01f);
  }
  CharacterNpc& parrot = Place(39, 0, 0);
  const Vec3 perch = parrot.Self().Position();
  parrot.Position({5, 5}, 90);
  Wait(0.1f);
  EXPECT_THAT(parrot.Self().Position(), IsNear(perch));
}

TEST_F(NpcTest, WalksWhereTheStorySendsItAndReportsEachArrival) {
  CharacterNpc& npc = Place(7, 0, 0);
  int arrivals = 0;
  // The number after the plus sign picks the character. 4 and 2 are the cell, and the final 1 is
  // the direction to face on arrival, which is 90 degrees. This only prepares the walk;
  // CharacterMove starts it.
  cast->CharacterMoveSet("Mina+7", 4, 2, 1);
  cast->CharacterMove({this, [&] { ++arrivals; }});
  Wait(0.2f);
  EXPECT_EQ(npc.GetState(), E_CHARACTER_STATE::MOVE);
  EXPECT_EQ(AnimState(npc), 1);
  StepUntil([&] { return arrivals > 0; });
  const Vec2 cell = IslandGrid::Position(data->GetAreaIndex(), 4, 2);
  EXPECT_THAT(npc.Self().Position(), IsWithin(0.5f, Vec3(cell.x, kLawn, cell.y)));
  EXPECT_EQ(npc.GetState(), E_CHARACTER_STATE::IDLE);
  EXPECT_NEAR(npc.Self().LocalAngles().y, 90, 0.01f);
  EXPECT_FALSE(npc._navigation->IsEnabled());
  EXPECT_TRUE(npc._navObstacle->IsEnabled());
  // Stays two seconds longer to catch a callback that runs twice.
  Wait(2);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(NpcTest, PlaysAnActionOnlyIfItHasOneAndAlwaysWaitsItOut) {
  const struct {
    int index, animation;
    int shown;            // "iState" while it plays
    // Character 7 has no action for animation 3 and stays at 0, yet its callback still takes 4.3
    // s, so a script runs at the same pace for either character.
    float callbackAfter;  // seconds
  } cases[] = {{1, 3, 50, 4.3f}, {7, 3, 0, 4.3f}, {1, 10, 4, 0.1f}};
  for (const auto& c : cases) {
    CharacterNpc& npc = Place(c.index, 0, 0);
    int calls = 0;
    cast->CharacterAction(fmt::format("x+{}", c.index), c.animation, {this, [&] { ++calls; }});
    Wait(0.2f);
    EXPECT_EQ(AnimState(npc), c.shown) << c.index << " " << c.animation;
    EXPECT_EQ(calls, c.callbackAfter < 0.2f ? 1 : 0);
    if (c.callbackAfter > 0.2f) {
      // For 4.3 this makes 0.2 + 4.05 = 4.25 s, just too early for the callback; the next 0.1 s
      // reaches 4.35, just past it.
      Wait(c.callbackAfter - 0.25f);
      EXPECT_EQ(calls, 0);
      Wait(0.1f);
      EXPECT_EQ(calls, 1) << c.index << " " << c.animation;
    }
    Wait(8);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(AnimState(npc), 0);
  }
}

TEST_F(NpcTest, FidgetsNowAndThenUnlessItsButtonsAreOpen) {
  CharacterNpc& npc = Place(7, 0, 0);
  int fidgets = 0;
  bool wasFidgeting = false;
  for (int step = 0; step < 60 * 60; ++step) {
    Step();
    const bool fidgeting = AnimState(npc) == 10;
    // Counts only the step at which a fidget begins, since one fidget holds the state for many
    // steps.
    fidgets += fidgeting && !wasFidgeting;
    wasFidgeting = fidgeting;
  }
  // At most one every 2 s, at least one every 15 s.
  EXPECT_GE(fidgets, 4);
  EXPECT_LE(fidgets, 30);

  npc._bBuildingUI = true;
  // Lets a fidget that was already under way finish, so that only new ones count against the open
  // buttons.
  Wait(2);
  for (int step = 0; step < 30 * 60; ++step) {
    Step();
    EXPECT_NE(AnimState(npc), 10);
    // Stops at the first failure, which would otherwise be reported again at each later step.
    if (AnimState(npc) == 10) break;
  }
}

}  // namespace
}  // namespace squeeze
