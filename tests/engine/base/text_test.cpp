#include "engine/base/text.h"

#include <gmock/gmock.h>

namespace squeeze {
namespace {

// Twelve characters as a reader sees them, each of several code points but two: a family joined by
// zero-width joiners, two flags, a thumb with its skin tone, a heart with its emoji selector, a rainbow flag,
// Hangul syllables spelt in conjoining letters, a precomposed syllable, a letter, and a cook.
const std::vector<std::string> kTwelve = {
    "👩‍👩‍👧", "🇰🇷", "🇯🇵", "👍🏽", "\u1112\u1161\u11AB", "❤️",
    "🏳️‍🌈",     "가", "A",  "🇫🇷",       "👨‍🍳",        "\u1100\u1173\u11AF",
};

TEST(Characters, ACutFallsOnlyBetweenWholeCharacters) {
  std::string name;
  for (const std::string& character : kTwelve) name += character;
  EXPECT_EQ(CountCharacters(name), 12);
  std::string whole;
  for (int count = 0; count <= 12; ++count) {
    EXPECT_EQ(FirstCharacters(name, count), whole) << count;
    if (count < 12) whole += kTwelve[count];
  }
  EXPECT_EQ(FirstCharacters(name, 40), name);
  EXPECT_EQ(FirstCharacters(name, -1), "");
  EXPECT_EQ(CharacterStarts(DecodeUtf8("a🇰🇷")), (std::vector<size_t>{0, 1, 3}));
  EXPECT_EQ(CharacterStarts(U""), (std::vector<size_t>{0}));
}

}  // namespace
}  // namespace squeeze
