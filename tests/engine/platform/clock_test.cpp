/*
 * Checks the static Clock calls in two settings: under the engine fixture, where time moves by
 * steps and by Advance, and on a locally built live clock that reads the machine.
 */
#include "engine/platform/clock.h"

#include "support/engine_test.h"

namespace squeeze {
namespace {

class ClockTest : public EngineTest {};

TEST_F(ClockTest, TestClocksMoveWithTheStepsEvenInAPause) {
  const int64_t monotonic = Clock::Monotonic();
  const int64_t unix = Clock::UnixTime();
  Time::SetScale(0);
  Step(60);
  Time::SetScale(1);
  Step(60);
  // 60 steps make a second, so 120 steps give 2e9 ns though half ran at scale 0; the slack of 100
  // absorbs rounding of the step length.
  EXPECT_NEAR(static_cast<double>(Clock::Monotonic() - monotonic), 2e9, 100);
  EXPECT_EQ(Clock::UnixTime(), unix + 2);
  Clock::Advance(3600.5);
  EXPECT_NEAR(Clock::MonotonicSeconds() - static_cast<double>(monotonic) * 1e-9, 3602.5, 1e-6);
  // 2 s of steps plus 3600.5 s make 3602.5; Unix time counts whole seconds, so the half is
  // dropped.
  EXPECT_EQ(Clock::UnixTime(), unix + 3602);
}

TEST_F(ClockTest, LocalTimeReadsTheDate) {
  struct Case {
    int64_t unix;
    LocalTime expected;
  };
  const Case cases[] = {
      {1767258000, {2026, 1, 1, 9, 0, 0, 4}},
      {1835481599, {2028, 2, 29, 23, 59, 59, 2}},
      {0, {1970, 1, 1, 0, 0, 0, 4}},
  };
  for (const Case& c : cases) {
    Clock::SetUnixTime(c.unix);
    const LocalTime t = Clock::Local();
    const auto fields = [](const LocalTime& l) {
      return std::tuple(l.year, l.month, l.day, l.hour, l.minute, l.second, l.weekday);
    };
    EXPECT_EQ(fields(t), fields(c.expected)) << c.unix;
  }
}

TEST(LiveClock, FollowsTheMachineUntilATestSetsIt) {
  Clock live(true);
  const int64_t before = Clock::Monotonic();
  live.Tick();
  EXPECT_GE(Clock::Monotonic(), before);
  EXPECT_GT(Clock::UnixTime(), 1700000000);
  Clock::SetUnixTime(1767258000);
  // A set time has to survive the next tick, which would otherwise read the machine again.
  live.Tick();
  EXPECT_EQ(Clock::UnixTime(), 1767258000);
}

}  // namespace
}  // namespace squeeze
