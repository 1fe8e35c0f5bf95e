#include "engine/platform/clock.h"

#include <chrono>
#include <ctime>

#include "engine/scene/time.h"

namespace squeeze {
namespace {

constexpr int64_t kNanosPerStep = 1'000'000'000 / Time::kStepsPerSecond;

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

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

}  // namespace

int64_t Clock::Monotonic() {
  const Clock& clock = Get();
  return clock._live ? RealMonotonic() : clock._monotonic;
}

int64_t Clock::UnixTime() {
  const Clock& clock = Get();
  return FloorDiv(clock._live ? RealUnixNanos() : clock._unixNanos, 1'000'000'000);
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
  if (clock._live) clock._monotonic = RealMonotonic();
  clock._live = false;
  clock._unixNanos = seconds * 1'000'000'000;
}

void Clock::Advance(double seconds) {
  Clock& clock = Get();
  if (clock._live) {
    clock._monotonic = RealMonotonic();
    clock._unixNanos = RealUnixNanos();
    clock._live = false;
  }
  const auto nanos = static_cast<int64_t>(std::llround(std::max(seconds, 0.0) * 1e9));
  clock._monotonic += nanos;
  clock._unixNanos += nanos;
}

void Clock::Tick() {
  if (_live) return;
  _monotonic += kNanosPerStep;
  _unixNanos += kNanosPerStep;
}

}  // namespace squeeze
