#include "stands/juice/juice_game_tutorial_manager.h"

#include "juice_stand_test.h"
#include "server/analytics/apps_flyer_manger.h"

namespace squeeze {
namespace {

// A juice stand built for a lesson, driven as the lesson scripts drive it, with the script's continuation
// and the lesson's end report watched.
class JuiceLessonTest : public JuiceStandTest {
 protected:
  void SetUp() override {
    JuiceStandTest::SetUp();
    stand->Tutorial(true);
    Step();
  }

  JuiceGameTutorialManager& Lesson() { return *JuiceGameTutorialManager::_this; }
  void Setting(int n) {
    resumed = false;
    Lesson().TutorialSetting(n, {this, [this] { resumed = true; }}, {this, [this](bool b) { ended = b; }});
  }
  void Check(int n) {
    resumed = false;
    Lesson().TutorialCheck(n, {this, [this] { resumed = true; }});
  }
  void TapSlot(int s) { Tap(At(Slot(s)._boxCol)); }

  bool resumed = false;
  std::optional<bool> ended;
};

TEST_F(JuiceLessonTest, SortingGoesOnOnlyAfterTheTouchItWaitsFor) {
  Setting(3);
  EXPECT_TRUE(resumed);
  Lesson().TutorialScreenEffect(9, true);
  Check(0);
  // Each wait ignores a wrong touch first.
  TapSlot(1);
  EXPECT_FALSE(resumed);
  TapSlot(0);
  EXPECT_TRUE(resumed);
  Lesson().TutorialScreenEffect(9, false);
  Lesson().TutorialScreenEffect(20, true);
  Check(9);
  TapSlot(1);
  EXPECT_FALSE(resumed);
  TapSlot(2);
  EXPECT_TRUE(resumed);
  // The fixed board's first move bursts three strawberries; a lesson takes nothing from the stock.
  EXPECT_EQ(Container(juice::kRed).GetFillAmount(), 3 * 2);
  EXPECT_EQ(Board()._iFruitAllCount, JuiceGameFruitSlotManager::kTutorialStock);
  Lesson().TutorialScreenEffect(20, false);

  // The player's own sorting ends the lesson at the tenth burst, however many come at once.
  Setting(2);
  EXPECT_TRUE(resumed);
  EXPECT_FALSE(ended);
  Lay({{{juice::kBlue, juice::kYellow}, {juice::kRed, juice::kYellow, juice::kYellow}, {juice::kBlue}}});
  Board()._iBoomCount = JuiceGameTutorialManager::kFruitSortTarget - 1;
  TapSlot(0);
  TapSlot(1);
  ASSERT_TRUE(ended.has_value());
  EXPECT_TRUE(*ended);
}

TEST_F(JuiceLessonTest, AnUnknownCheckLeavesTheScriptWaitingAndMarkersComeOffTogether) {
  Setting(3);
  Check(5);
  Lesson()._action();
  EXPECT_FALSE(resumed);
  for (const int marker : {3, 4, 5, 7, 19, 20}) Lesson().TutorialReactKey(marker, true);
  EXPECT_EQ(Lesson()._listReactKey.size(), 6u);
  const std::vector<Ref<Object>> markers = Lesson()._listReactKey;
  Lesson().TutorialReactKey(3, false);
  EXPECT_TRUE(Lesson()._listReactKey.empty());
  for (const Ref<Object>& marker : markers) EXPECT_FALSE(marker->IsActive());
}

TEST_F(JuiceLessonTest, TheFirstTradeSucceedsOnlyWithEveryCustomerServedRight) {
  for (const int right :
       {JuiceGameTutorialManager::kServingTarget - 1, JuiceGameTutorialManager::kServingTarget}) {
    Setting(35);
    ended.reset();
    // Each try has a lesson stand of its own, which starts counting afresh.
    Lesson()._iQuestCount = 0;
    for (int i = 0; i < right; ++i) Lesson().Quest();
    std::string told;
    AppsFlyerManger::onEvent = [&told](const std::string& name, const AppsFlyerManger::Values& values) {
      for (const auto& [key, value] : values) {
        if (name == "af_tutorial_completion" && key == "af_success") told = value;
      }
    };
    Lesson().TradeQuest();
    AppsFlyerManger::onEvent = nullptr;
    ASSERT_TRUE(ended.has_value());
    EXPECT_EQ(*ended, right == JuiceGameTutorialManager::kServingTarget);
    // The game's analytics hear how the lesson ended.
    EXPECT_EQ(told, *ended ? "true" : "false");
  }
}

TEST_F(JuiceLessonTest, TheBlenderLessonWaitsForOrangeThenBlueAndRestartsTheStandAfter) {
  // The blender's lesson runs inside a normal game.
  stand->Tutorial(false);
  Top()._bBlender = true;
  Lesson().StartTutorial(true);
  Setting(47);
  EXPECT_TRUE(resumed);
  EXPECT_TRUE(Lesson()._bRestart);
  Check(6);
  Tap(At(Container(juice::kRed)._boxCol));
  EXPECT_FALSE(resumed);
  Tap(At(Container(juice::kYellow)._boxCol));
  EXPECT_TRUE(resumed);
  Check(7);
  for (const int colour : {juice::kRed, juice::kBlue}) Tap(At(Container(colour)._boxCol));
  EXPECT_FALSE(resumed);
  Tap(At(Container(juice::kYellow)._boxCol));
  EXPECT_TRUE(resumed);
}

TEST_F(JuiceLessonTest, PouringWaitsForTheContainerTheButtonAFullCupAndItsRelease) {
  Setting(10);
  EXPECT_EQ(Container(juice::kYellow).GetFillAmount(), Container(juice::kYellow)._fFillAmountMax);
  Check(10);
  Tap(At(Container(juice::kYellow)._boxCol));
  EXPECT_TRUE(resumed);
  Check(11);
  Tap(At(Bottom().GetCupButton(1)._boxCol));
  EXPECT_TRUE(resumed);
  Check(2);
  Wait(Bottom().GetFillSpeed() - 1);
  EXPECT_FALSE(resumed);
  Wait(1.5f);
  EXPECT_TRUE(resumed);
  Check(1);
  Tap(At(Cup(1)._boxColCup));
  EXPECT_TRUE(resumed);
  EXPECT_TRUE(Cup(1)._bSuccess);
}

}  // namespace
}  // namespace squeeze
