/*
 * Measures routines and delayed calls in steps of a sixtieth of a second. Waiter counts its
 * updates and lists the calls it receives, while WaitOften counts its finished waits through a
 * pointer to the test's variable. Together they show how the two differ: deactivating an object
 * ends its routines but leaves its delayed calls pending, and a time scale of 0 holds up both.
 */
#include "engine/scene/scheduler.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

using testing::ElementsAre;

struct Waiter : Component {
  void OnUpdate() override { ++updates; }
  void Note() { calls.push_back("note"); }
  void Other() { calls.push_back("other"); }

  int updates = 0;
  std::vector<std::string> calls;
};

class TimeTest : public EngineTest {
 protected:
  Waiter& waiter = Root().AddChild("waiter").Add<Waiter>();
};

// Takes parameters by value, as every routine must.
Routine WaitOften(int times, float seconds, int* done) {
  for (int i = 0; i < times; ++i) {
    co_await Seconds(seconds);
    ++*done;
  }
}

TEST_F(TimeTest, ChainsOfShortWaitsKeepTime) {
  struct Case {
    int times;
    float seconds;
    int steps;
  };
  // A wait lasts a step at the least, and its overshoot counts toward the next one.
  for (const Case& c : {Case{130, 0.02f, 156}, Case{34, 0.01f, 34}, Case{3, 0.5f, 90}}) {
    // A wait of 0.02 s is 1.2 steps, so 130 of them take 156. One of 0.01 s is 0.6 of a step but
    // lasts a whole one, so 34 take 34. One of 0.5 s is 30 steps, so three take 90.
    int done = 0;
    waiter.Run(WaitOften(c.times, c.seconds, &done));
    EXPECT_EQ(StepUntil([&] { return done == c.times; }), c.steps) << c.times << " waits of " << c.seconds;
  }
}

TEST_F(TimeTest, ARoutineRunsToItsFirstWaitInsideTheCallThatStartsIt) {
  int done = 0;
  waiter.Run(WaitOften(1, 0, &done));
  EXPECT_EQ(done, 0) << "a wait of nothing still lasts a step";
  Step();
  EXPECT_EQ(done, 1);
}

TEST_F(TimeTest, ARoutineEndsWithItsObjectsActivityAndCanBeStoppedFromWithin) {
  int done = 0;
  const RoutineHandle handle = waiter.Run(WaitOften(100, 0.1f, &done));
  Wait(0.25f);
  waiter.Self().SetActive(false);
  EXPECT_TRUE(handle.IsDone());
  waiter.Self().SetActive(true);
  Wait(1);
  // In 0.25 s the waits of 0.1 s end twice; the third was under way when the object was switched
  // off.
  EXPECT_EQ(done, 2) << "it does not come back with its object";

  const auto stopsItself = [](RoutineHandle* self, int* after) -> Routine {
    // This wait is needed: Run returns the handle only after the routine reaches its first wait,
    // so self is still empty before it.
    co_await NextStep();
    // Stopping does not cut the routine off in mid-run; it is simply not resumed after its next
    // wait, so after ends at 1.
    self->Stop();
    ++*after;  // runs on to the next wait
    co_await NextStep();
    ++*after;
  };
  RoutineHandle self;
  int after = 0;
  self = waiter.Run(stopsItself(&self, &after));
  Step(3);
  EXPECT_EQ(after, 1);
}

TEST_F(TimeTest, AtScaleZeroUpdatesGoOnWhileWaitsAndCallsStandStill) {
  int done = 0;
  waiter.Run(WaitOften(1, 0.05f, &done));
  waiter.CallAfter(0.05f, &Waiter::Note);
  Time::SetScale(0);
  Step(60);
  // Updates still come once per step in a pause, but with a delta of 0.
  EXPECT_EQ(waiter.updates, 60);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(waiter.calls.empty());
  EXPECT_EQ(Time::Delta(), 0);

  Time::SetScale(1);
  // Three steps make 0.05 s, just the time that both were waiting for; the 60 paused steps counted
  // for nothing.
  Step(3);
  EXPECT_EQ(done, 1);
  EXPECT_THAT(waiter.calls, ElementsAre("note"));
}

TEST_F(TimeTest, DelayedCallsFireInDueOrderNeverInsideTheSchedulingCall) {
  waiter.CallAfter(0.2f, &Waiter::Other);
  // Scheduled after the other call but due before it, so the order below must follow the due
  // times.
  waiter.CallAfter(0.1f, &Waiter::Note);
  waiter.CallAfter(0, [&] { waiter.calls.push_back("now"); });
  EXPECT_TRUE(waiter.calls.empty());
  Step();
  EXPECT_THAT(waiter.calls, ElementsAre("now"));
  Wait(0.2f);
  EXPECT_THAT(waiter.calls, ElementsAre("now", "note", "other"));
}

TEST_F(TimeTest, DelayedCallsSurviveDeactivationDieWithTheirObjectAndCancelByMethod) {
  waiter.CallAfter(0.1f, &Waiter::Note);
  waiter.CallAfter(0.1f, &Waiter::Other);
  // Cancels by method, so the call to Note with the same delay stays pending.
  waiter.CancelCall(&Waiter::Other);
  EXPECT_TRUE(waiter.IsCallPending(&Waiter::Note));
  EXPECT_FALSE(waiter.IsCallPending(&Waiter::Other));
  waiter.Self().SetActive(false);
  Wait(0.2f);
  EXPECT_THAT(waiter.calls, ElementsAre("note"));

  int fired = 0;
  Waiter& doomed = Root().AddChild("doomed").Add<Waiter>();
  doomed.CallAfter(0.1f, [&] { ++fired; });
  // Destroying the object, unlike switching it off, drops its pending calls.
  doomed.Self().Destroy();
  Wait(0.2f);
  EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace squeeze
