/*
 * Moves the avatar over the lawn by taps, by script and by falls, and lets it bump into a story
 * prop. Movement is followed through GetState, which returns to IDLE on arrival, and through the
 * animator's "iState". A scripted walk takes two calls, MoveSet for the goal and the facing, then
 * Move with the callback, and that callback stays in force until something clears it. The bump
 * test needs the event managers as well, and builds them itself.
 */
#include "field/characters/character_player.h"

#include "core/tables/game_data_define.h"
#include "engine/navigation/nav_agent.h"
#include "field/characters/lawn.h"
#include "field/old_ship/fruit_old_ship_manager.h"
#include "shell/scene/game_manager.h"
#include "story/script/game_event_manager.h"
#include "story/stage/event_screen_effect_manager.h"

namespace squeeze {
namespace {

// The avatar on the lawn, with a walk, a run and an idle to play.
class PlayerTest : public LawnTest {
 protected:
  void SetUp() override {
    LawnTest::SetUp();
    Object& object = Root().AddChild("55.PlayerCharacter", {0, kLawn, 0});
    object.Add<NavAgent>();
    // The centre lies at half the height, so the capsule spans 0 to 2.5 above the object's origin
    // and the feet are at the origin.
    object.Add<CapsuleCollider>(0.4f, 2.5f, Vec3(0, 1.25f, 0));
    Animator& animator = object.Add<Animator>();
    animator.Add(Clip("idle", 1).Loop());
    animator.Add(Clip("walk", 1).When("iState", 1).Loop());
    animator.Add(Clip("run", 1).When("iState", 2).Loop());
    player = &object.Add<CharacterPlayer>();
    player->_animator = animator;
    Step();
  }

  // Steps until the avatar is idle again and returns how many steps that took, which lets two
  // trips be compared.
  int WalkToEnd() {
    return StepUntil([&] { return player->GetState() == E_CHARACTER_STATE::IDLE; });
  }

  CharacterPlayer* player = nullptr;
};

TEST_F(PlayerTest, WalksOrRunsWhereThePlayerTapsAndStopsThere) {
  const Vec3 there(12, kLawn, 5);
  player->Move(there);
  Step();
  EXPECT_EQ(player->GetState(), E_CHARACTER_STATE::MOVE);
  EXPECT_EQ(player->_animator->GetInt("iState"), 1);
  const int walking = WalkToEnd();
  EXPECT_THAT(player->Self().Position(), IsWithin(CharacterPlayer::kWalkStoppingDistance + 0.05f, there));
  EXPECT_EQ(player->_animator->GetInt("iState"), 0);

  // Runs back over the same stretch, about 13 units each way, so the two step counts can be
  // compared fairly.
  player->Run(Vec3(0, kLawn, 0));
  Step();
  EXPECT_EQ(player->GetState(), E_CHARACTER_STATE::RUN);
  EXPECT_EQ(player->_animator->GetInt("iState"), 2);
  const int running = WalkToEnd();
  EXPECT_THAT(player->Self().Position(),
              IsWithin(CharacterPlayer::kRunStoppingDistance + 0.05f, Vec3(0, kLawn, 0)));
  EXPECT_LT(running, walking) << "the run is the faster";
}

TEST_F(PlayerTest, AScriptedWalksCallbackHearsEveryArrivalUntilAWalkOrAReset) {
  int calls = 0;
  player->Move(Vec3(3, kLawn, 0));
  WalkToEnd();
  EXPECT_EQ(calls, 0) << "a tapped walk reports to nobody";

  player->MoveSet({6, 2}, 90);
  player->Move({this, [&](Character&) { ++calls; }});
  WalkToEnd();
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(player->Self().LocalAngles().y, 90, 0.01f);
  // Ending the move by hand calls the callback again: an arrival does not use it up, and only the
  // reset below silences it.
  player->MoveEnd();
  EXPECT_EQ(calls, 2);
  player->MoveActionReset();
  player->MoveEnd();
  EXPECT_EQ(calls, 2);

  player->MoveSet({0, 0}, -1);
  player->Move({this, [&](Character&) { ++calls; }});
  // Starts before the scripted walk has arrived, so that walk's callback must not be called when
  // the run ends.
  player->Run(Vec3(-4, kLawn, 0));
  WalkToEnd();
  EXPECT_EQ(calls, 2) << "a run forgets the script's walk";
}

TEST_F(PlayerTest, AnActionLongerThanItsCallbackRunsItOnce) {
  int calls = 0;
  player->StateAnimation(10, {this, [&] { ++calls; }});
  EXPECT_TRUE(player->IsPlayAnimation());
  // By 0.15 s the callback has run while state 4 is still showing: the callback's delay and the
  // length of the action are separate.
  Wait(0.15f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(player->_animator->GetInt("iState"), 4);
  Wait(6);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(player->_animator->GetInt("iState"), 0);
  EXPECT_FALSE(player->IsPlayAnimation());
}

TEST_F(PlayerTest, IsPutBackOnTheIslandAfterAFall) {
  // Well below the lawn. The avatar comes back up at the same x and z, not at some starting point.
  player->Self().SetPosition({4, -6, 4});
  Step(2);
  EXPECT_THAT(player->Self().Position(), IsWithin(0.5f, Vec3(4, kLawn, 4)));
}

TEST_F(PlayerTest, BumpingIntoAStoryPropStartsItsScriptOnceUntilItIsLeft) {
  GameEventManager& events = Root().AddChild("events").Add<GameEventManager>();
  Root().AddChild("effects").Add<EventScreenEffectManager>();
  // The game's manager only passes the script on: asleep, it starts no game of its own.
  Object& game = Root().AddChild("game");
  game.SetActive(false);
  // Set by hand, since the manager sits on a sleeping object and the prop's script has to reach it
  // through this pointer.
  GameManager::_this = &game.Add<GameManager>();
  // The sphere's radius of 0.5 and the capsule's 0.4 make 0.9, so at a distance of 0.7 the two
  // overlap, and at 10 they are well apart. The height is the capsule's middle.
  const Vec3 beside(0.7f, kLawn + 1.25f, 0);
  const Vec3 away(10, kLawn + 1.25f, 0);
  Object& prop = Root().AddChild("prop", away);
  prop.Add<SphereCollider>(0.5f);
  prop.Add<CharacterAreaObject>()._iScriptIndex = FruitOldShipManager::kTimeOutScript;
  // The avatar's capsule comes on a moment after it is made.
  Wait(GameDataDefine::_gEnableNameTag + 0.1f);
  // Brings the event manager back to -1, no script, so that the next check can tell a fresh start
  // from the old script. The ASSERT leaves only this lambda, not the test.
  auto endScript = [&] {
    events.EventClear();
    events.EventEnd(-1);
    ASSERT_EQ(events.GetScriptIndex(), -1);
  };

  prop.SetPosition(beside);
  // Gives physics a few steps to notice the overlap, since moving the prop does not start the
  // script by itself.
  Wait(0.1f);
  EXPECT_EQ(events.GetScriptIndex(), FruitOldShipManager::kTimeOutScript);
  endScript();
  // The capsule blinks off and on, as after a talk, while it still touches the prop: that second bump
  // forgets the prop and starts nothing.
  player->TriggerEnter();
  Wait(GameDataDefine::_gEnableNameTag + 0.1f);
  EXPECT_EQ(events.GetScriptIndex(), -1);
  // Once left, the next bump starts it again.
  prop.SetPosition(away);
  Wait(0.1f);
  prop.SetPosition(beside);
  Wait(0.1f);
  EXPECT_EQ(events.GetScriptIndex(), FruitOldShipManager::kTimeOutScript);
}

}  // namespace
}  // namespace squeeze
