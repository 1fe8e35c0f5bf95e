/*
 * Checks tweens, motions and animator clips by moving simulated time on with Wait, then comparing
 * positions, progress and the current clip. Callbacks count or flag the ends and events that were
 * reached.
 */
#include "engine/animation/tween.h"

#include "engine/animation/animator.h"
#include "engine/animation/motion.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

class TweenTest : public EngineTest {
 protected:
  Object& box = Root().AddChild("box");
};

TEST_F(TweenTest, RunsWhileEnabledKeepsProgressWhenDisabledAndEndsExactly) {
  auto& tween = box.Add<PositionTween>(Vec3(0), Vec3(10, 0, 0), 1.f);
  Wait(0.5f);
  EXPECT_NEAR(box.LocalPosition().x, 5, 1e-3);
  tween.SetEnabled(false);
  // As long as the whole tween, so progress would not still be 0.5 if a disabled tween counted
  // time.
  Wait(1);
  EXPECT_NEAR(tween.Progress(), 0.5f, 1e-3);
  tween.SetEnabled(true);
  Wait(0.5f);
  EXPECT_EQ(box.LocalPosition(), Vec3(10, 0, 0));
  EXPECT_FALSE(tween.IsEnabled()) << "a finished tween disables itself";
}

TEST_F(TweenTest, AFinishCallbackMayRestartTheTweenAndAFinishedOneDoesNotFinishAgain) {
  auto& tween = box.Add<ScaleTween>(Vec3(0), Vec3(1), 0.2f);
  int finishes = 0;
  tween.onFinished = {this, [&] {
                        // Restarts after the first and second finish but not the third; three runs
                        // of 0.2 seconds fit into the second waited.
                        if (++finishes < 3) tween.Restart();
                      }};
  Wait(1);
  EXPECT_EQ(finishes, 3);
  tween.SetEnabled(true);
  Wait(1);
  EXPECT_EQ(finishes, 3) << "re-enabling a finished tween does not finish it again";
  EXPECT_FALSE(tween.IsEnabled());
}

TEST_F(TweenTest, ChangingTheDurationMidRunChangesOnlyTheRate) {
  auto& tween = box.Add<PositionTween>(Vec3(0), Vec3(0, 8, 0), 1.f);
  Wait(0.5f);
  tween.duration = 2;  // half way, with a second left at the new rate
  Wait(0.5f);
  // Progress stays at 0.5 when the duration changes, then half a second out of two adds 0.25.
  EXPECT_NEAR(tween.Progress(), 0.75f, 1e-3);
  Wait(1);
  EXPECT_EQ(box.LocalPosition().y, 8);
}

TEST_F(TweenTest, ADelayAndLoopsShapeTheRun) {
  struct Case {
    Tween::Loop loop;
    float after;
    float progress;
  };
  // The times count from the end of the delay. Repeat at 1.25 is a quarter into its second run;
  // BackAndForth at 1.75 is three quarters of the way back, so 1 - 0.75 = 0.25.
  for (const Case& c :
       {Case{Tween::Loop::Repeat, 1.25f, 0.25f}, Case{Tween::Loop::BackAndForth, 1.75f, 0.25f},
        Case{Tween::Loop::Once, 0, 0}, Case{Tween::Loop::Once, 0.5f, 0.5f}}) {
    Object& thing = Root().AddChild("thing");
    auto& tween = thing.Add<PositionTween>(Vec3(0), Vec3(1), 1.f);
    tween.loop = c.loop;
    tween.delay = 0.25f;
    Wait(c.after + 0.25f);
    EXPECT_NEAR(tween.Progress(), c.progress, 1e-3) << static_cast<int>(c.loop);
    thing.Destroy();
  }
}

TEST_F(TweenTest, AMotionReplacesTheEarlierOneOfItsKindWhoseCallbackNeverRuns) {
  bool firstDone = false;
  bool secondDone = false;
  Motion::LocalMove(box, {10, 0, 0}, 1).Then({this, [&] { firstDone = true; }});
  Wait(0.5f);
  // Takes over half way through the first move, with the box at about x = 5. OutBack overshoots
  // its target before it settles there.
  Motion::LocalMove(box, {0, 0, 0}, 0.5f, Ease::OutBack).Then({this, [&] { secondDone = true; }});
  Wait(1);
  EXPECT_FALSE(firstDone);
  EXPECT_TRUE(secondDone);
  EXPECT_THAT(box.LocalPosition(), IsNear(Vec3(0)));
}

TEST_F(TweenTest, AnimatorParametersRestartNothingWhenUnchangedAndEventsFire) {
  auto& animator = box.Add<Animator>();
  Object& arm = box.AddChild("arm");
  int waves = 0;
  animator.Add(Clip("idle", 1).Loop());
  animator.Add(
      Clip("wave", 0.5f).When("iState", 1).Turn(arm, {{0, {}}, {0.5f, {0, 0, 90}}}).At(0.25f, {this, [&] {
                                                                                                 ++waves;
                                                                                               }}));
  Step();
  EXPECT_EQ(animator.CurrentClip(), "idle");
  animator.SetInt("iState", 1);
  Wait(0.2f);
  EXPECT_EQ(animator.CurrentClip(), "wave");
  animator.SetInt("iState", 1);  // the same value: the clip plays on
  // Now 0.4 seconds into the clip, past its event at 0.25. Had the second SetInt restarted it,
  // only 0.2 would have passed and waves would still be 0.
  Wait(0.2f);
  EXPECT_EQ(waves, 1);
  animator.speed = 0;
  // At speed 0 the clip stands still; at normal speed its 0.5 seconds would run out during this
  // wait.
  Wait(1);
  EXPECT_EQ(animator.CurrentClip(), "wave");
  EXPECT_EQ(waves, 1);
}

}  // namespace
}  // namespace squeeze
