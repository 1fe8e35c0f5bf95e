/*
 * Converts between calendar parts, the fixed text form and a count of milliseconds, applying no
 * time zone. Parse checks the shape, then the ranges, and only then calls From, which checks
 * nothing itself.
 */
#include "core/util/date_time.h"

#include <charconv>

#include <fmt/format.h>

namespace squeeze {

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
  using namespace std::chrono;
  const sys_days date = std::chrono::year(year) / month / day;
  // Parts beyond their range carry over: hour 25 on January 1 becomes 01:00 on January 2.
  return {date + hours(hour) + minutes(minute) + seconds(second)};
}

DateTime DateTime::From(const LocalTime& local) {
  return From(local.year, local.month, local.day, local.hour, local.minute, local.second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // yyyy-MM-dd HH:mm:ss
  constexpr std::string_view kShape = "0000-00-00 00:00:00";
  if (text.size() != kShape.size()) return {};
  // A '0' in the shape demands a digit and any other character demands itself. The number reader
  // below therefore meets digits only and can ignore the result of from_chars.
  for (size_t i = 0; i < kShape.size(); ++i)
    if ((kShape[i] == '0') != (text[i] >= '0' && text[i] <= '9') ||
        (kShape[i] != '0' && text[i] != kShape[i]))
      return {};
  auto number = [&](size_t at, size_t length) {
    int value = 0;
    std::from_chars(text.data() + at, text.data() + at + length, value);
    return value;
  };
  const int month = number(5, 2), day = number(8, 2);
  const std::chrono::year_month_day date{std::chrono::year(number(0, 4)), std::chrono::month(month),
                                         std::chrono::day(day)};
  // The calendar check knows month lengths and leap years: 2028-02-29 passes, 2026-02-29 does not.
  if (!date.ok() || number(11, 2) > 23 || number(14, 2) > 59 || number(17, 2) > 59) return {};
  return From(number(0, 4), month, day, number(11, 2), number(14, 2), number(17, 2));
}

std::string DateTime::Text() const {
  // By the calendar's own parts: fmt's time format goes through nanoseconds, which cannot hold a day as
  // early as an unset clock's.
  using namespace std::chrono;
  // Floor, not truncation, keeps moments before 1970 on the right day: -1 ms gives 1969-12-31
  // 23:59:59. Milliseconds are lost in the text.
  const sys_days day = floor<days>(moment);
  const year_month_day date{day};
  const hh_mm_ss time{floor<seconds>(moment - day)};
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace squeeze
