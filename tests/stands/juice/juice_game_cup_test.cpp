/*
 * Fills one cup with red juice and follows it through being released early, full or overflowed,
 * held by a pause and thrown away. SetUp clicks the cup's button, so each test starts with the cup
 * already filling. A tap on the cup stops the pour, and how long it ran decides success.
 */
#include "juice_stand_test.h"

namespace squeeze {
namespace {

// A red cup filling under the middle output.
class JuiceCupTest : public JuiceStandTest {
 protected:
  void SetUp() override {
    JuiceStandTest::SetUp();
    Open();
    // Twenty-four units make four cups of six: the one started here and the three that the release
    // cases pour.
    Top().AddJuice(juice::kRed, 24);
    Top().ClickContainer(juice::kRed);
    Bottom().GetCupButton(1).Click();
  }
  Vec2 CupPoint() { return At(Cup(1)._boxColCup); }
};

TEST_F(JuiceCupTest, ATouchStopsThePourAndTheCupIsCompletedOnlyWhenFullBeforeItOverflows) {
  JuiceGameCup& cup = Cup(1);
  struct Case {
    float releaseAt;
    bool success;
    bool overflowed;
  };
  const float fill = Bottom().GetFillSpeed();
  // With a fill time of 8 seconds the releases come at 5, 10 and 11.5: five eighths full, full and
  // shaking, and overflowed. GetFillSpeed returns a time, so the release time divided by it,
  // capped at 1, is the expected level.
  for (const Case c :
       {Case{fill * .625f, false, false}, {fill + 2, true, false}, {fill + 3.5f, false, true}}) {
    Bottom().GetCupButton(1).Init();
    Top().ClickContainer(juice::kRed);
    // ClickContainer toggles, so if red was still in the machine the first click took it out and
    // this one puts it back.
    if (Top()._iInsertedJuiceType != juice::kRed) Top().ClickContainer(juice::kRed);
    Bottom().GetCupButton(1).Click();
    Wait(c.releaseAt);
    EXPECT_EQ(cup.AnimState() == JuiceGameCup::kShaking, c.releaseAt > fill && !c.overflowed);
    Tap(CupPoint());
    EXPECT_TRUE(cup._bPouring);
    EXPECT_EQ(cup._bSuccess, c.success) << "released at " << c.releaseAt;
    EXPECT_EQ(cup._uiSprJuiceDecoFail->Self().IsActive(), c.overflowed);
    EXPECT_NEAR(cup.GetFill(), std::min(c.releaseAt / fill, 1.f), .02f);
  }
}

TEST_F(JuiceCupTest, NothingFillsWhileTheStandIsPaused) {
  JuiceGameCup& cup = Cup(1);
  Wait(1);
  const float before = cup.GetFill();
  MainGameUIManager::_bPause = true;
  Bottom().StopCup();
  Wait(3);
  EXPECT_EQ(cup.GetFill(), before);
  MainGameUIManager::_bPause = false;
  Bottom().PlayCup();
  Wait(1);
  EXPECT_GT(cup.GetFill(), before);
}

TEST_F(JuiceCupTest, AStoppedCupWithNobodyWaitingStaysAndOneDraggedToTheBinIsThrownAway) {
  JuiceGameCup& cup = Cup(1);
  Tap(CupPoint());
  Tap(CupPoint());
  EXPECT_TRUE(cup.Self().IsActive());
  EXPECT_EQ(cup.Self().LocalPosition(), cup._vec3OriLocal);
  // Dragged upwards it stays at its rest.
  const Vec2 rest = CupPoint();
  Touch(TouchEvent::Kind::Down, rest);
  Touch(TouchEvent::Kind::Move, rest + Vec2(0, 80));
  EXPECT_EQ(cup.Self().LocalPosition(), cup._vec3OriLocal);
  // Being 120 below its rest marks the cup with _bDelete, but it is thrown away at the release.
  Touch(TouchEvent::Kind::Move, rest - Vec2(0, 120));
  EXPECT_TRUE(cup._bDelete);
  Touch(TouchEvent::Kind::Up, rest - Vec2(0, 120));
  EXPECT_FALSE(cup.Self().IsActive());
  EXPECT_TRUE(Bottom().GetCupButton(1).Self().IsActive());
  EXPECT_EQ(cup.GetFill(), 0);
}

}  // namespace
}  // namespace squeeze
