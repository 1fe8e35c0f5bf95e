/*
 * Works out how long a player needs to read talk and look at screens, and keeps the tally of where
 * a run's time went. The language fixes the reading speed once, at construction; the pace decides
 * whether reading costs time at all. Count gathers game steps by verb and by script part, and
 * Summary turns them into minutes.
 */
#include "playtest/pace.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "engine/base/text.h"
#include "engine/ui/text.h"

namespace squeeze::playtest {

ReadingSpeed ReadingSpeedOf(std::string_view language) {
  if (language == "ja") return {.byWords = false, .perSecond = 8};
  if (language == "ko") return {.byWords = false, .perSecond = 7};
  if (language == "zh-hans" || language == "zh-hant") return {.byWords = false, .perSecond = 6};
  // Any other language is read by words, 200 a minute: ten words take 3 seconds.
  return {.byWords = true, .perSecond = 200.f / 60};
}

Pacing::Pacing(Pace pace, std::string language) : _pace(pace), _speed(ReadingSpeedOf(language)) {}

StandSkill Pacing::Stand(unsigned seed) const {
  // A first-timer takes a second to find what changed and where to touch, and plays the fruit board one move
  // at a time.
  if (_pace == Pace::Newcomer)
    return {.reaction = 1.f,
            .lookAhead = 0,
            .knowsFullCup = false,
            .knowsFrontOrder = false,
            .whim = std::minstd_rand(seed)};
  // The other paces play with the default skill, and the seed has no effect on them.
  return {};
}

float Pacing::ReadingSeconds(std::string_view text) const {
  int units = 0;
  bool inWord = false;
  // The colour codes of a name or a keyword are not read.
  for (const char32_t character : DecodeUtf8(ui::Text::StripCodes(text))) {
    const bool blank =
        character == U' ' || character == U'\n' || character == U'\t' || character == U'\u3000';
    if (_speed.byWords) {
      // A word counts at its first character, so a run of blanks adds nothing: "two  words" gives
      // 2.
      if (!blank && !inWord) ++units;
      inWord = !blank;
    } else if (!blank) {
      ++units;
    }
  }
  return static_cast<float>(units) / _speed.perSecond;
}

float Pacing::LineSeconds(std::string_view text) const {
  if (!Careful()) return 0;
  return kLineGlance + ReadingSeconds(text);
}

float Pacing::LookSeconds(const std::vector<std::string>& shown) {
  if (!Careful()) return 0;
  float seconds = kLook;
  for (const std::string& text : shown) {
    // A text costs reading time only the first time it is seen; a screen looked at again unchanged
    // costs kLook alone.
    if (_seen.insert(text).second) seconds += ReadingSeconds(text);
  }
  return seconds;
}

void Pacing::Count(const std::string& part, const std::string& verb, long steps, long paced) {
  // The verb is charged without the paced steps, the part with them: 300 steps with 120 paced add
  // 180 here and 300 below.
  _byVerb[verb] += steps - paced;
  // Only the bare file name counts, so parts of the same name in different folders share one
  // entry.
  const std::string name = std::filesystem::path(part).stem().string();
  const auto known = std::ranges::find(_byPart, name, &std::pair<std::string, long>::first);
  if (known != _byPart.end())
    known->second += steps;
  else
    _byPart.emplace_back(name, steps);
}

std::string Pacing::Summary(int stepsPerSecond) const {
  const auto minutes = [&](long steps) { return steps / static_cast<double>(stepsPerSecond) / 60.0; };
  std::vector<std::pair<std::string, long>> verbs(_byVerb.begin(), _byVerb.end());
  std::ranges::stable_sort(verbs, [](const auto& a, const auto& b) { return a.second > b.second; });
  std::string text =
      fmt::format("reading talk {:.1f}, looking at screens {:.1f}", minutes(_reading), minutes(_looking));
  for (const auto& [verb, steps] : verbs)
    if (steps > 0) text += fmt::format(", {} {:.1f}", verb, minutes(steps));
  text += "\nminutes by part:";
  for (const auto& [part, steps] : _byPart) text += fmt::format(" {} {:.1f},", part, minutes(steps));
  // Drops the comma after the last part, or the colon when there are no parts.
  text.pop_back();
  return text;
}

}  // namespace squeeze::playtest
