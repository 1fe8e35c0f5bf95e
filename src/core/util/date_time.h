#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/clock.h"

namespace squeeze {

// A moment on the calendar, without a time zone: server times, offer ends, quest stamps. The one text form,
// both written and read everywhere, is "2026-01-31 23:59:59".
struct DateTime {
  std::chrono::sys_time<std::chrono::milliseconds> moment{};

  static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime From(const LocalTime& local);
  // Empty for anything but the one text form.
  static std::optional<DateTime> Parse(std::string_view text);
  std::string Text() const;

  DateTime operator+(std::chrono::milliseconds span) const { return {moment + span}; }
  std::chrono::milliseconds operator-(const DateTime& other) const { return moment - other.moment; }
  auto operator<=>(const DateTime&) const = default;
};

}  // namespace squeeze
