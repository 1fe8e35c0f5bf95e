/*
 * Covers Action, the callback tied to an object, then a component's delayed calls and routines,
 * and last the ranges of Dice. Counter is the common target: its total shows which calls got
 * through. Dice needs no engine, so its test runs without the fixture.
 */
#include "engine/scene/action.h"

#include "engine/base/dice.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

struct Counter : Component {
  void Add(int amount) { total += amount; }
  // The unused int gives this the same signature as Add, so both fit an Action<int>.
  void Reset(int) { total = 0; }
  int total = 0;
};

class ActionTest : public EngineTest {
 protected:
  Counter& counter = Root().AddChild("counter").Add<Counter>();
};

TEST_F(ActionTest, ACallbackDoesNothingOnceItsObjectIsGone) {
  Action<int> add = {counter, &Counter::Add};
  // The 2 is bound now and passed at each call, so add(3) and addTwo() together make 5.
  Action<> addTwo = {counter, &Counter::Add, 2};
  add(3);
  addTwo();
  EXPECT_EQ(counter.total, 5);
  counter.Self().Destroy();
  // The action turns empty as soon as the object is destroyed, without waiting for a step.
  EXPECT_FALSE(add);
  add(3);  // nothing happens, and nothing is reported
  addTwo();
  Action<int>()(1);
}

TEST_F(ActionTest, CallbacksCompareByObjectAndMethod) {
  Counter& other = Root().AddChild("other").Add<Counter>();
  const Action<int> add = {counter, &Counter::Add};
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(add, (Action<int>{counter, &Counter::Add}));
  EXPECT_NE(add, (Action<int>{counter, &Counter::Reset}));
  EXPECT_NE(add, (Action<int>{other, &Counter::Add}));
  // A lambda equals only its own copies.
  const Action<int> lambda = {counter, [](int) {}};
  const Action<int> copy = lambda;
  EXPECT_EQ(lambda, copy);
  EXPECT_NE(lambda, (Action<int>{counter, [](int) {}}));
  EXPECT_EQ(Action<int>(), Action<int>(nullptr));
}

TEST_F(ActionTest, AllOfAComponentsCallsCancelTogetherAndRoutinesRunInCopies) {
  counter.CallAfter(0.1f, [&] { counter.Add(1); });
  counter.CallAfter(0.2f, [&] { counter.Add(10); });
  counter.CancelCalls();
  Wait(0.5f);
  EXPECT_EQ(counter.total, 0);

  // It captures nothing: a coroutine keeps copies of its parameters but not of its lambda's
  // captures, which die with the lambda.
  const auto addEachStep = [](Counter* target, int times) -> Routine {
    for (int i = 0; i < times; ++i) {
      target->Add(1);
      co_await NextStep();
    }
  };
  counter.Run(addEachStep(&counter, 3));
  counter.Run(addEachStep(&counter, 3));
  Step(5);
  // Each run counts its own i, so two runs of three steps add 6; five steps leave room to spare.
  EXPECT_EQ(counter.total, 6);
}

TEST(Dice, IntegersLeaveOutTheTopAndFloatsKeepBothEnds) {
  Dice dice(7);
  bool sawLeast = false;
  bool sawMost = false;
  for (int i = 0; i < 2000; ++i) {
    const int roll = dice.Range(3, 6);
    ASSERT_GE(roll, 3);
    ASSERT_LT(roll, 6);
    sawLeast |= roll == 3;
    // The top, 6, is left out, so 5 is the highest roll.
    sawMost |= roll == 5;
    const float f = dice.Range(-1.f, 1.f);
    ASSERT_GE(f, -1.f);
    ASSERT_LE(f, 1.f);
  }
  EXPECT_TRUE(sawLeast && sawMost);
  EXPECT_EQ(dice.Range(4, 4), 4) << "an empty range gives its start";
  EXPECT_EQ(Dice(7).Range(0, 1000), Dice(7).Range(0, 1000)) << "a seed repeats";
}

}  // namespace
}  // namespace squeeze
