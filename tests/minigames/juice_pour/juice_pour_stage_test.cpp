/*
 * Plays the juice pouring contest through its live managers and checks what reaches the score, the
 * bad count and the clock. Each test takes cups from the pool by index, gives them a colour and a
 * place, pulls levers by spout number, and moves a cup past the belt's end to have it judged.
 * Levers and the menu are driven by calling their handlers, and results are read from the
 * managers' own fields. The managers are reached through _this, so the fixture looks them up only
 * after the scene is built and the round has started.
 */
#include <gmock/gmock.h>

#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "minigames/frame/minigame_pause.h"
#include "minigames/juice_pour/juice_pour_game_data_manager.h"
#include "minigames/juice_pour/juice_pour_game_play.h"
#include "minigames/juice_pour/juice_pour_game_start_manager.h"
#include "minigames/juice_pour/juice_pour_scene.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

using juice_pour::kBlue;
using juice_pour::kOrange;
using juice_pour::kRed;
using juice_pour::kYellow;

// The contest's stage opened alone, which plays the first round, once its banner has gone; the belt is
// emptied and no more cups come, so that each test sets its own.
class JuicePourStageTest : public EngineTest {
 protected:
  void SetUp() override {
    BuildJuicePourGame(Root().AddChild("contest"));
    // The null test comes first, so the condition can be asked before the start manager exists.
    StepUntil(
        [] { return JuicePourGameStartManager::_this && JuicePourGameStartManager::_this->IsStarted(); });
    cups = JuicePourGameCupManager::_this.Get();
    round = JuicePourGameDataManager::_this.Get();
    middle = JuicePourGameMiddleManager::_this.Get();
    top = JuicePourGameTopManager::_this.Get();
    // This holds back new cups only; those already out are reset one by one. A test that wants
    // CreateCup to work sets it back to false.
    cups->_bStop = true;
    for (const Ref<JuicePourGameCup>& cup : cups->_listJuiceCup) cup->ResetCup();
  }

  // A cup asking for `code`, standing still at that x.
  JuicePourGameCup& Cup(int index, int code, float x) {
    // The index is a place in the pool, below kPool, and is not checked here.
    JuicePourGameCup& cup = *cups->_listJuiceCup[index];
    cup.SetJuiceType(code);
    cup.Self().SetPosition({x, cup.Self().Position().y, cup.Self().Position().z});
    cup._fSpeed = 0;
    return cup;
  }
  float Spout(int n) const { return middle->_scrLIne[n]->Self().Position().x; }
  // The wait outlasts the stream, so the same lever can be pulled again straight away, as the
  // pulls {0, 0} need.
  void Pull(int n) {
    JuicePourGameBottomManager::_this->_scrLever[n]->LeverDown();
    Wait(0.1f);
  }
  // Lets the cup ride off the end of the belt, where it is judged.
  void Judge(JuicePourGameCup& cup) {
    // One unit short of the stop at 600 a second, the cup crosses within 1/600 of a second, well
    // inside the two steps.
    cup.Self().SetPosition({cups->_transStop->Position().x - 1, cup.Self().Position().y, 0});
    cup._fSpeed = 600;
    Step(2);
  }

  JuicePourGameCupManager* cups = nullptr;
  JuicePourGameDataManager* round = nullptr;
  JuicePourGameMiddleManager* middle = nullptr;
  JuicePourGameTopManager* top = nullptr;
};

TEST_F(JuicePourStageTest, ACupScoresOnlyWithExactlyTheColourItAsksFor) {
  struct Case {
    int target;
    std::vector<int> pulls;
    bool good;
  };
  // Spout 0 pours red and spout 1 yellow. Two reds stay red, yellow and red make orange, so {0, 1}
  // spoils a red cup. A cup with no pulls is judged empty and counts as bad.
  const Case cases[] = {
      {kRed, {0}, true},     {kRed, {0, 0}, true}, {kRed, {0, 1}, false},      {kOrange, {1, 0}, true},
      {kOrange, {0}, false}, {kBlue, {}, false},   {kYellow, {1, 1, 1}, true},
  };
  for (const Case& c : cases) {
    // The round runs on through all the cases, so each one compares differences, not totals.
    const int score = round->_clGameInfo._iScore, bad = round->_iBadCount;
    JuicePourGameCup& cup = Cup(0, c.target, 0);
    for (const int n : c.pulls) {
      cup.Self().SetPosition({Spout(n), cup.Self().Position().y, 0});
      Pull(n);
    }
    // A cup poured as it asks wears its garnish before it is judged.
    EXPECT_EQ(cup._uiSprDeco->Self().IsActive(), c.good) << "target " << c.target;
    Judge(cup);
    EXPECT_EQ(round->_clGameInfo._iScore - score, c.good ? 1 : 0) << "target " << c.target;
    EXPECT_EQ(round->_iBadCount - bad, c.good ? 0 : 1) << "target " << c.target;
    EXPECT_FALSE(cup.Self().IsActive());
  }
}

TEST_F(JuicePourStageTest, AStreamThatMeetsNoCupSplashesAndCountsNothing) {
  // Halfway between two spouts the cup is under neither.
  JuicePourGameCup& cup = Cup(0, kRed, (Spout(0) + Spout(1)) / 2);
  JuicePourGameLine& line = *middle->_scrLIne[0];
  JuicePourGameBottomManager::_this->_scrLever[0]->LeverDown();
  // A single step, because the splash and the full-length stream must be read before the stream
  // ends.
  Step();
  EXPECT_TRUE(line._goLineFailEffect->IsActive());
  EXPECT_FLOAT_EQ(line._uiSprLine->FillAmount(), 1);
  EXPECT_EQ(cup._iEndJuiceType, juice_pour::kEmpty);
  // Once the stream ends, the lever can be pulled again, and this time into the cup.
  Wait(0.1f);
  cup.Self().SetPosition({Spout(0), cup.Self().Position().y, 0});
  Pull(0);
  EXPECT_EQ(cup._iEndJuiceType, kRed);
  EXPECT_FLOAT_EQ(line._uiSprLine->FillAmount(), JuicePourGameLine::kIntoCup);
  EXPECT_EQ(round->_clGameInfo._iScore + round->_iBadCount, 0);
}

TEST_F(JuicePourStageTest, WithTheBeltFullTheCupDueIsSkipped) {
  // All are red, so a cup taken over with another colour would show.
  for (int i = 0; i < JuicePourGameCupManager::kPool; ++i) Cup(i, kRed, -300 + i * 10.f);
  cups->_bStop = false;
  cups->CreateCup();
  for (const Ref<JuicePourGameCup>& cup : cups->_listJuiceCup) EXPECT_EQ(cup->_iStartJuiceType, kRed);
  // One back in the pool, and the next cup takes it.
  cups->_listJuiceCup[5]->ResetCup();
  cups->CreateCup();
  EXPECT_TRUE(cups->_listJuiceCup[5]->Self().IsActive());
}

TEST_F(JuicePourStageTest, TurboStartsOnAndSwitchingItKeepsTheNextCupInProportion) {
  ASSERT_TRUE(middle->IsTurbo());
  EXPECT_FLOAT_EQ(cups->_fPreCreateTime, cups->_fOriCreateTime / 2);
  // Two fifths of the turbo interval have passed. If that interval were 1 second, the time would
  // go from 0.4 to 0.8 as the interval doubles to 2.
  cups->_fTime = cups->_fPreCreateTime * 0.4f;
  middle->ClickTurbo();
  EXPECT_FALSE(middle->IsTurbo());
  EXPECT_EQ(middle->_uiLabelTurbo->Text(), "1");
  EXPECT_FLOAT_EQ(cups->_fPreCreateTime, cups->_fOriCreateTime);
  EXPECT_FLOAT_EQ(cups->_fTime / cups->_fPreCreateTime, 0.4f);
  for (const Ref<JuicePourGameCup>& cup : cups->_listJuiceCup)
    EXPECT_FLOAT_EQ(cup->_fSpeed, cups->_fCupSpeed);
  middle->ClickTurbo();
  EXPECT_EQ(middle->_uiLabelTurbo->Text(), "2");
  EXPECT_FLOAT_EQ(cups->_fTime / cups->_fPreCreateTime, 0.4f);
}

TEST_F(JuicePourStageTest, PausingStopsTheClockAndTheRival) {
  Wait(2);
  const float time = top->_fTime;
  const int rival = round->_clGameInfo._iNpcScore;
  // The same click pauses and, further down, resumes.
  middle->ClickMenu();
  ASSERT_TRUE(MinigamePause::IsPaused());
  Wait(20);
  EXPECT_FLOAT_EQ(top->_fTime, time);
  EXPECT_EQ(round->_clGameInfo._iNpcScore, rival);
  middle->ClickMenu();
  EXPECT_FALSE(MinigamePause::IsPaused());
  Wait(1);
  EXPECT_GT(top->_fTime, time);
}

TEST_F(JuicePourStageTest, WhenTimeRunsOutTheCupsFreezeUnjudgedAndTheResultOpens) {
  JuicePourGameCup& cup = Cup(0, kRed, cups->_transStop->Position().x - 20);
  // The cup needs 0.2 seconds to cover its 20 units, but time runs out after 0.05, with about 15
  // still to go.
  cup._fSpeed = 100;
  top->_fTime = top->_fLimitTime - 0.05f;
  Wait(0.2f);
  ASSERT_TRUE(JuicePourGameExitManager::_this->IsStopped());
  Wait(1);
  EXPECT_TRUE(cup.Self().IsActive());
  EXPECT_EQ(round->_clGameInfo._iScore + round->_iBadCount, 0);
  EXPECT_TRUE(JuicePourGameExitManager::_this->_goResult->IsActive());
  // A lever pulled now pours nothing.
  cup.Self().SetPosition({Spout(0), cup.Self().Position().y, 0});
  Pull(0);
  EXPECT_EQ(cup._iEndJuiceType, juice_pour::kEmpty);
}

TEST_F(JuicePourStageTest, OverAWholeRoundTheRivalReachesItsRecord) {
  // The round gets up to seventy seconds of steps to end by itself.
  StepUntil([] { return JuicePourGameExitManager::_this->IsStopped(); }, 70 * Time::kStepsPerSecond);
  // Or one more, when its last point falls in the round's last frame.
  EXPECT_GE(round->_clGameInfo._iNpcScore, round->_clPourGame->_iNPCRecord);
  EXPECT_LE(round->_clGameInfo._iNpcScore, round->_clPourGame->_iNPCRecord + 1);
  // The clock moves in whole steps, so it may stop slightly off the limit.
  EXPECT_NEAR(top->_fTime, round->_clPourGame->_fLimitTime, 0.05f);
}

}  // namespace
}  // namespace squeeze
