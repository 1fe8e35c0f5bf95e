#pragma once

#include <cstdint>

#include "engine/base/service.h"

namespace squeeze {

// The date and time on the player's wall.
struct LocalTime {
  int year = 2026;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 4;  // 0 is Sunday
};

// The real clocks, for what game time cannot measure: cool-downs across a pause, server time, the day.
// A live engine reads the machine's. Any other starts at a fixed moment and moves one sixtieth of a second
// a step, paused or not; a test may set them.
class Clock : public Service<Clock> {
 public:
  explicit Clock(bool live) : _live(live) {}

  // Nanoseconds since some moment before launch. It never goes back.
  static int64_t Monotonic();
  static double MonotonicSeconds() { return static_cast<double>(Monotonic()) * 1e-9; }
  // Seconds since 1970 in UTC, and the same moment in the local time zone.
  static int64_t UnixTime();
  static LocalTime Local();

  // ---- For tests: these stop following the machine's clocks, in a live engine too.
  static void SetUnixTime(int64_t seconds);
  // Both clocks move on.
  static void Advance(double seconds);

  // One step has passed.
  void Tick();

 private:
  // A test clock counts steps, so that sixtieths of a second add up exactly.
  int64_t Stepped() const;

  bool _live;
  int64_t _steps = 0;
  int64_t _monotonic = 0;  // apart from the steps
  int64_t _unixNanos = kStart;
  static constexpr int64_t kStart = 1767258000LL * 1'000'000'000;  // 2026-01-01 09:00 UTC
};

}  // namespace squeeze
