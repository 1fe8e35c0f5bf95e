/*
 * Serves the time either from the machine's clocks or from stored bases plus a count of steps.
 * Setting or advancing the time switches a live clock to the stored kind for good, and the steps
 * counted so far are taken off the bases, since every reading adds them back.
 */
#include "engine/platform/clock.h"

#include <chrono>
#include <ctime>

#include "engine/scene/time.h"

namespace squeeze {
namespace {

int64_t RealMonotonic() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

int64_t RealUnixNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Rounds down where plain division rounds toward zero: -1 ns over 1'000'000'000 gives 0 - 1 = -1,
// the second before 1970.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

}  // namespace

int64_t Clock::Monotonic() {
  const Clock& clock = Get();
  return clock._live ? RealMonotonic() : clock._monotonic + clock.Stepped();
}

// Multiplies before dividing, so rounding never piles up: at 60 steps a second, 3 steps give
// exactly 50'000'000 ns, not three times 16'666'666.
int64_t Clock::Stepped() const { return _steps * 1'000'000'000 / Time::kStepsPerSecond; }

int64_t Clock::UnixTime() {
  const Clock& clock = Get();
  return FloorDiv(clock._live ? RealUnixNanos() : clock._unixNanos + clock.Stepped(), 1'000'000'000);
}

LocalTime Clock::Local() {
  const auto seconds = static_cast<time_t>(UnixTime());
  std::tm parts{};
  // A test clock keeps to one zone, so that a run repeats on any machine.
  Get()._live ? localtime_r(&seconds, &parts) : gmtime_r(&seconds, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
          parts.tm_min,         parts.tm_sec,     parts.tm_wday};
}

void Clock::SetUnixTime(int64_t seconds) {
  Clock& clock = Get();
  if (clock._live) clock._monotonic = RealMonotonic() - clock.Stepped();
  clock._live = false;
  clock._unixNanos = seconds * 1'000'000'000 - clock.Stepped();
}

void Clock::Advance(double seconds) {
  Clock& clock = Get();
  if (clock._live) {
    clock._monotonic = RealMonotonic() - clock.Stepped();
    clock._unixNanos = RealUnixNanos() - clock.Stepped();
    clock._live = false;
  }
  // A negative amount counts as zero, which keeps the monotonic clock from going back.
  const auto nanos = static_cast<int64_t>(std::llround(std::max(seconds, 0.0) * 1e9));
  clock._monotonic += nanos;
  clock._unixNanos += nanos;
}

void Clock::Tick() { ++_steps; }

}  // namespace squeeze
