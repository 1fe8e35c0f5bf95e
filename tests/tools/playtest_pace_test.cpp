#include <gmock/gmock.h>

#include "playtest/pace.h"

namespace squeeze::playtest {
namespace {

using testing::FloatNear;
using testing::HasSubstr;

// A line costs the glance at the window, then its words in English and its characters elsewhere; spaces,
// line breaks, the wide space and colour codes cost nothing.
TEST(PlaytestPace, ReadsWordsInEnglishAndCharactersInCjk) {
  const struct {
    const char* language;
    const char* line;
    int units;
  } cases[] = {
      {"en", "Sorted, sorted!", 2},
      {"en", "  Three  ripe\nmangoes, partner.  ", 4},
      {"en", "[6b3a1e][-][e8507e]Robin[-][6b3a1e]! A fine name!", 4},
      {"ja", "ジュースを何杯か", 8},
      {"ja", "[6b3a1e][-][e8507e]ロビン[-][6b3a1e]！", 4},
      {"ja", "大船長の\u3000日記だ！", 8},
      {"ko", "주스 한 잔", 4},
      {"zh-hans", "船长的日记", 5},
      {"zh-hant", "船長的 日記", 5},
  };
  for (const auto& c : cases) {
    const Pacing careful(Pace::Careful, c.language);
    EXPECT_THAT(careful.LineSeconds(c.line),
                FloatNear(Pacing::kLineGlance + c.units / ReadingSpeedOf(c.language).perSecond, 1e-4))
        << c.language << ": " << c.line;
    EXPECT_EQ(Pacing(Pace::Quick, c.language).LineSeconds(c.line), 0) << c.line;
  }
}

TEST(PlaytestPace, ReadsOnlyWhatIsNewOnTheScreen) {
  Pacing careful(Pace::Careful, "en");
  const float perWord = 1 / ReadingSpeedOf("en").perSecond;
  EXPECT_THAT(careful.LookSeconds({"Buy all", "120"}), FloatNear(Pacing::kLook + 3 * perWord, 1e-4));
  // The same card again is only glanced at; a new count on it is read.
  EXPECT_THAT(careful.LookSeconds({"Buy all", "120"}), FloatNear(Pacing::kLook, 1e-4));
  EXPECT_THAT(careful.LookSeconds({"Buy all", "80"}), FloatNear(Pacing::kLook + perWord, 1e-4));
  // A talk line read in the window is no news on the card behind it.
  careful.Saw("Sorted, sorted!");
  EXPECT_THAT(careful.LookSeconds({"Sorted, sorted!"}), FloatNear(Pacing::kLook, 1e-4));

  Pacing quick(Pace::Quick, "en");
  EXPECT_EQ(quick.LookSeconds({"Buy all"}), 0);
}

TEST(PlaytestPace, SaysWhereTheTimeWent) {
  Pacing careful(Pace::Careful, "en");
  constexpr int kStepsPerSecond = 60;
  // A minute of talk, half of it read; the same part again later adds to its first entry.
  careful.CountReading(30 * kStepsPerSecond);
  careful.Count("tests/play/chapter/1_opening.play", "talk", 60 * kStepsPerSecond, 30 * kStepsPerSecond);
  careful.Count("tests/play/chapter/1_shops.play", "serve", 120 * kStepsPerSecond, 0);
  careful.Count("tests/play/chapter/1_opening.play", "walk", 30 * kStepsPerSecond, 0);
  const std::string summary = careful.Summary(kStepsPerSecond);
  EXPECT_THAT(summary, HasSubstr("reading talk 0.5, looking at screens 0.0, serve 2.0, talk 0.5, walk 0.5"));
  EXPECT_THAT(summary, HasSubstr("by part: 1_opening 1.5, 1_shops 2.0"));
}

}  // namespace
}  // namespace squeeze::playtest
