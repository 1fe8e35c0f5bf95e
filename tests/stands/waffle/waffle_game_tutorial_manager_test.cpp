/*
 * Plays the scripted waffle lesson from the script's side. Numbered commands go through the loader
 * to the lesson, which unlocks parts of the stand, waits for the player to do what was asked and
 * then calls back to let the script go on. The fixture counts those callbacks in resumed, so a
 * test can tell a step that finished once from one that finished twice or not at all. The last
 * setting turns the lesson into an ordinary game, at once or after the queued hints.
 */
#include "stands/waffle/waffle_game_tutorial_manager.h"

#include "shell/scene/game_loader.h"
#include "shell/tutorial/tutorial_effect.h"
#include "stands/waffle/waffle_stand_test.h"
#include "story/tutorial/rth_manager.h"

namespace squeeze {
namespace {

using BAKE = WaffleGameWafflePan::WAFFLE_BAKE;

// The stand as the lesson builds it, with the loader's relay and the tutorial overlay.
class WaffleGameTutorialManagerTest : public WaffleStandTest {
 protected:
  // The loader and the overlay come before the stand, because the lesson registers with the loader
  // while the base SetUp runs.
  void SetUp() override {
    loader = &Root().AddChild("loader").Add<GameLoader>();
    overlay = &AddTutorialEffect(Root());
    WaffleStandTest::SetUp();
  }
  // Swaps only the kind of game; the stock and the sell hook of the base SetUp still apply.
  void BuildStand() override { stand->Get<MainGameWaffle>().Tutorial(true); }
  WaffleGameTutorialManager& lesson() { return *WaffleGameTutorialManager::_this; }
  // A check of the script, which counts each time the script goes on.
  void Check(int command) {
    loader->_TutorialCheck(command, {this, [this] { ++resumed; }});
  }
  void Setting(int command) {
    loader->_TutorialSetting(command, {this, [this] { ++resumed; }}, {});
  }
  void Effect(int command, bool on) { loader->_TutorialScreenEffect(command, on); }

  GameLoader* loader = nullptr;
  TutorialEffect* overlay = nullptr;
  int resumed = 0;
};

TEST_F(WaffleGameTutorialManagerTest, TheLessonRegistersOnceItStartsAndHoldsThePansUntilAsked) {
  EXPECT_TRUE(loader->_bCallback);
  EXPECT_FALSE(pan(0)._boxColWafflePan->IsTouchable());
  EXPECT_FALSE(pump()._boxCol->IsTouchable());
}

TEST_F(WaffleGameTutorialManagerTest, TheThirdBakeResumesTheScriptOnceAndLocksThePans) {
  // Command 3 unlocks the pans and waits for three finished waffles.
  Check(3);
  EXPECT_TRUE(pan(0)._boxColWafflePan->IsTouchable());
  Bake({0, 1});
  EXPECT_EQ(resumed, 0);
  // A lesson pan uses no dough, and a finished waffle waits in it without burning.
  EXPECT_EQ(ingredients()._iDoughCount, kStock);
  Bake({2});
  EXPECT_EQ(resumed, 1);
  EXPECT_FALSE(pan(0)._boxColWafflePan->IsTouchable());
  Wait(WaffleGameWafflePan::kBurnAfter + 1);
  EXPECT_EQ(pan(0).GetBake(), BAKE::BAKE);
  // The request is already met, so one more report of a bake must not resume the script a second
  // time.
  lesson().QuestBake();
  EXPECT_EQ(resumed, 1);
}

TEST_F(WaffleGameTutorialManagerTest, TheThirdWaffleOnTheShelfResumesTheScript) {
  Check(3);
  Bake({0, 1, 2});
  // The third bake locked the pans, so the presses below work only because command 4 opens them
  // again.
  Check(4);
  for (int i = 0; i < 3; ++i) Press(*pan(i)._boxColWafflePan);
  Wait(WaffleGameDummy::kSeconds + 0.1f);
  EXPECT_EQ(display().GetWaffleCount(), 3);
  // One callback came from the third bake and one from the third waffle to land.
  EXPECT_EQ(resumed, 2);
}

TEST_F(WaffleGameTutorialManagerTest, HandsOverThePansStayWhenAHandGoesOnTheCream) {
  Effect(23, true);
  ASSERT_EQ(overlay->_listHand.size(), 3u);
  Effect(24, true);
  // Command 24 adds its hand to the three of command 23, and turning 24 off clears all four.
  EXPECT_EQ(overlay->_listHand.size(), 4u);
  Effect(24, false);
  EXPECT_TRUE(overlay->_listHand.empty());
}

TEST_F(WaffleGameTutorialManagerTest, ToppingTapsResumeTheScriptAndOnlyAfterChocolateCanItBeServed) {
  Check(12);
  Line({{0, 21112, 0}});  // the lesson's customer
  EXPECT_FALSE(board()._boxColToppoing[4]->IsTouchable());
  Press(*board()._boxColToppoing[0]);
  EXPECT_EQ(resumed, 1);
  // Counted after the topping tap, so whatever that tap queued is included and only the press on
  // the plate could change the number.
  const size_t queued = board().GetReservations().size();
  Press(board().Self().FindChild("plate")->Get<ui::Widget>());
  EXPECT_EQ(board().GetReservations().size(), queued);
  Check(13);
  Press(*board()._boxColToppoing[4]);
  EXPECT_EQ(resumed, 2);
}

TEST_F(WaffleGameTutorialManagerTest, TheLastSettingTurnsTheLessonIntoATradeWithEverythingToHand) {
  Check(3);
  Bake({0, 1, 2});
  // The three bakes have already resumed the script, so the setting is measured from here and not
  // from zero.
  const int before = resumed;
  Setting(31);
  EXPECT_EQ(resumed, before + 1);
  EXPECT_FALSE(pan(0).HoldsWaffle());
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(pan(i)._boxColWafflePan->IsTouchable());
  EXPECT_TRUE(pump()._boxCol->IsTouchable());
  EXPECT_TRUE(WaffleGameStartManager::_this->IsStart());
  // A fill now spends the stand's dough, which comes from the bag again.
  ingredients().SetIngredient(kStock, kStock, kStock, kStock);
  Press(*pan(0)._boxColWafflePan);
  // During the lesson a fill left the stock untouched; here one unit is gone, which shows that the
  // rules of a normal game apply.
  EXPECT_EQ(ingredients()._iDoughCount, kStock - 1);
}

TEST_F(WaffleGameTutorialManagerTest, TheLessonsWaffleCannotBeDraggedToTheBin) {
  Line({{0, 21112, 0}});
  // Puts a waffle on the board directly, with no need to bake one first.
  board().SetShape(0);
  const Rect rect = board()._uiSprShape->ScreenRect();
  const Vec2 from = (rect.min + rect.max) / 2.f;
  Touch(TouchEvent::Kind::Down, from);
  // Six moves of 60 add up to the 360 at which the finger lifts, so the release brings no jump of
  // its own.
  for (int i = 1; i <= 6; ++i) Touch(TouchEvent::Kind::Move, from - Vec2(0, 60.f * i));
  Touch(TouchEvent::Kind::Up, from - Vec2(0, 360));
  EXPECT_TRUE(board().HoldsWaffle());
}

TEST_F(WaffleGameTutorialManagerTest, HintsQueuedAtTheLessonsEndWaitForItsScriptAndThenOpenTheStand) {
  RTHManager& hints = AddRTHManager(Root());
  Step();
  hints.SetRTH(1230, 402);
  Setting(31);
  // With no hints waiting, the same setting opens the stand at once. Here the queue holds it back
  // until Restart.
  EXPECT_FALSE(WaffleGameStartManager::_this->IsStart());
  EXPECT_FALSE(hints.GetRTHList()->empty());
  // The script's end plays them.
  lesson().Restart();
  EXPECT_TRUE(hints.GetRTHList()->empty());
}

}  // namespace
}  // namespace squeeze
