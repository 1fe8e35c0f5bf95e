#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/tables/language.h"
#include "core/util/date_time.h"
#include "engine/scene/action.h"

namespace squeeze {

class Object;

// Small rules that every part of the game leans on: the masking of saved counters, the game clock, rounding,
// weighted choice and the names that follow the language.
class FunctionManager {
 public:
  // ---- Masked counters. Gold, CP, day, experience and HP never sit in a save as they are. Changing this
  // value makes every save ever written unreadable. It is negative on purpose: a new game sets gold before
  // CP, and CP's empty field then unmasks to this value, which must not become the best CP ever held.
  static constexpr int32_t XOR_VALUE = static_cast<int32_t>(0xA53C96E1u);
  static int32_t EncryptInt(int32_t value) { return value ^ XOR_VALUE; }
  static int32_t DecryptInt(int32_t value) { return value ^ XOR_VALUE; }

  // Half away from zero, summed in single precision.
  static int MyRound(float value);
  // Whole numbers as the screens show them: digit groups of three, "1,234,567".
  static std::string FormatN0(int64_t value);
  // A random index, each as likely as its weight; the last one when none is taken, -1 for no weights.
  static float Choose(std::span<const float> weights);

  // ---- The game clock: the server's time at login, moved on by the monotonic clock alone, so that setting
  // the device's clock moves nothing.
  static void TimerStart(std::string_view serverTime);
  static int64_t GetCurruntProgressedNanoTime();
  static DateTime GetCurruntDateTime();
  // The span from start to end: 0 "hh:mm:ss" (days in the hours), 1 "mm:ss", 2 "ss:ms"; "" for other types.
  static std::string GetRemainTime(std::string_view start, std::string_view end, int type);
  // The end lies before the start.
  static bool GetTimeCompare(std::string_view start, std::string_view end);

  // ---- Shaking an object about where it stands, for `time` seconds and `power` units at most, then back.
  // A time of 0 or less does nothing and finishes nothing.
  static void ShakeObject(Object& object, float time, float power, Action<> finish = {});
  // The running shake stops, puts the object back and finishes.
  static void StopShake() { _bStopShake = true; }
  static inline bool _bStopShake = false;

  // ---- Names that follow the language.
  static std::string GetLocalizationFileName(Language language);
  static std::string GetScriptFolderName(Language language);
  static std::string GetLanguageToString_Server(Language language);

  static inline Language _gSystemLang = Language::English;

 private:
  static inline DateTime _dateTimeServer = DateTime::From(1, 1, 1);
  static inline int64_t _lStartNanoTime = 0;
};

}  // namespace squeeze
