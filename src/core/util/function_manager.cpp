/*
 * Formats and rounds numbers, makes weighted choices and keeps the game clock in static state
 * shared by the whole program. TimerStart stores the server's time together with a monotonic
 * reading; GetCurruntDateTime adds what has elapsed since, so it gives server time only after that
 * call. The span functions parse both texts first and give "" or false if either is unreadable.
 */
#include "core/util/function_manager.h"

#include <cmath>

#include <fmt/core.h>

#include "core/util/my_util.h"
#include "engine/platform/random.h"

namespace squeeze {

std::string FunctionManager::FormatN0(int64_t value) {
  // Negating as unsigned also gives the right magnitude for the lowest int64_t, which has no
  // positive counterpart.
  const std::string digits = std::to_string(value < 0 ? -static_cast<uint64_t>(value) : value);
  std::string grouped = value < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where a multiple of three digits remains: in 1234567 that is before index 1
    // and index 4. Index 0 is left out so that 123 does not become ",123".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

int FunctionManager::MyRound(float value) {
  // NaN fails both comparisons too, so it gives 0 and never reaches the casts.
  if (!(value > 0.0f) && !(value < 0.0f)) return 0;
  const int truncated = static_cast<int>(value);
  // 2.5 truncates to 2, and 3.0 lies above that, so the result is 3; 2.4 reaches only 2.9 and
  // stays 2.
  if (value > 0.0f) return static_cast<int>(value + 0.5f) > truncated ? truncated + 1 : truncated;
  return static_cast<int>(value - 0.5f) < truncated ? truncated - 1 : truncated;
}

float FunctionManager::Choose(std::span<const float> weights) {
  float sum = 0.0f;
  for (const float weight : weights) sum += weight;
  // With weights 1 and 3, a draw of 0.5 gives point 2: not below 1, so it drops to 1, which is
  // below 3, and index 1 is chosen.
  float point = Random::Range(0.0f, 1.0f) * sum;
  for (size_t i = 0; i < weights.size(); ++i) {
    if (point < weights[i]) return static_cast<float>(i);
    point -= weights[i];
  }
  return static_cast<float>(weights.size()) - 1.0f;
}

void FunctionManager::TimerStart(std::string_view serverTime) {
  _dateTimeServer = DateTime::Parse(serverTime).value_or(DateTime::From(1, 1, 1));
  _lStartNanoTime = Clock::Monotonic();
}

int64_t FunctionManager::GetCurruntProgressedNanoTime() { return Clock::Monotonic() - _lStartNanoTime; }

DateTime FunctionManager::GetCurruntDateTime() {
  const double milliseconds = static_cast<double>(GetCurruntProgressedNanoTime()) * 0.000001;
  return _dateTimeServer + std::chrono::milliseconds(static_cast<int64_t>(milliseconds));
}

void FunctionManager::ShakeObject(Object& object, float time, float power, Action<> finish) {
  MyUtil::Instance().Shake(object, time, power, std::move(finish));
}

std::string FunctionManager::GetRemainTime(std::string_view start, std::string_view end, int type) {
  const auto from = DateTime::Parse(start), to = DateTime::Parse(end);
  if (!from || !to) return "";
  // In milliseconds: 90061000 shows as "25:01:01" for type 0 and "01:01" for type 1.
  const int64_t span = (*to - *from).count();
  // Each part keeps the sign of the whole span, as a clock counting down past zero would show it.
  const int64_t hours = span / 3'600'000, minutes = span / 60'000 % 60, seconds = span / 1000 % 60,
                milliseconds = span % 1000;
  switch (type) {
    case 0:
      return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    case 1:
      return fmt::format("{:02}:{:02}", minutes, seconds);
    case 2:
      return fmt::format("{:02}:{:02}", seconds, milliseconds);
    default:
      return "";
  }
}

bool FunctionManager::GetTimeCompare(std::string_view start, std::string_view end) {
  const auto from = DateTime::Parse(start), to = DateTime::Parse(end);
  // Equal times give false.
  return from && to && *to < *from;
}

std::string FunctionManager::GetLocalizationFileName(Language language) {
  return std::string(JsonSuffix(language));
}

std::string FunctionManager::GetScriptFolderName(Language language) { return ScriptFolder(language); }

std::string FunctionManager::GetLanguageToString_Server(Language language) {
  return std::string(CodeOf(language));
}

}  // namespace squeeze
