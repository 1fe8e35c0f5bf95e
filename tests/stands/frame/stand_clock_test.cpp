/*
 * Checks that stand time stops with the pause flag, both for a progress stepped once a frame and
 * for a coroutine waiting in stand seconds. One component runs the two side by side, so a single
 * pause has to hold them both. Setting the flag by hand is enough, and no stand is built.
 */
#include "stands/frame/stand_clock.h"

#include "stands/frame/main_game_ui_manager.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

class StandClockTest : public EngineTest {
 protected:
  void TearDown() override {
    MainGameUIManager::_bPause = false;
    EngineTest::TearDown();
  }
};

// Counts its progress each step, and runs a wait of stand time beside it.
class Stepper : public Component {
 public:
  StandProgress progress{1};
  bool waited = false;

  Routine Wait() {
    co_await StandSeconds(1);
    waited = true;
  }

 private:
  void OnStart() override { Run(Wait()); }
  void OnUpdate() override { progress.Step(); }
};

TEST_F(StandClockTest, ProgressAndWaitsStandStillWhileTheStandIsPaused) {
  Stepper& stepper = Root().AddChild("cup").Add<Stepper>();
  Wait(0.5f);
  const float half = stepper.progress.Fraction();
  EXPECT_NEAR(half, 0.5f, 0.05f);
  MainGameUIManager::_bPause = true;
  Wait(3);
  EXPECT_EQ(stepper.progress.Fraction(), half);
  EXPECT_FALSE(stepper.waited);
  MainGameUIManager::_bPause = false;
  // Half a second had passed before the pause, so 0.6 more goes beyond the one-second mark; the 3
  // paused seconds count for nothing.
  Wait(0.6f);
  EXPECT_TRUE(stepper.progress.IsDone());
  EXPECT_EQ(stepper.progress.Fraction(), 1);
  EXPECT_TRUE(stepper.waited);
}

TEST_F(StandClockTest, ANewTimeStartsOverAndAZeroTimeIsDoneAtOnce) {
  StandProgress progress(0);
  EXPECT_TRUE(progress.IsDone());
  EXPECT_EQ(progress.Fraction(), 1);
  progress.Restart(2);
  EXPECT_FALSE(progress.IsDone());
  EXPECT_EQ(progress.Left(), 2);
}

}  // namespace
}  // namespace squeeze
