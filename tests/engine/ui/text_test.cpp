/*
 * Checks text from its colour codes to its place in a line: codes are stripped and become glyph
 * colours, lines break by the rules of the language, and each character finds its font. The table
 * tests call Text::LayOut directly and read the TextLayout it returns, while the label tests put a
 * Label on the screen canvas and let Step report its faults. The language is set on Text as a
 * whole and not passed to LayOut, so a test that depends on it sets it first.
 */
#include "engine/base/text.h"

#include "engine/platform/window.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_test.h"

namespace squeeze::ui {
namespace {

using testing::HasSubstr;

struct ColorCase {
  const char* text;
  const char* shown;
  std::vector<std::optional<uint32_t>> colors;  // of each shown letter; empty is the label's own
};

// GoogleTest prints a failing parameter through this, so the report shows the text instead of the
// raw bytes of the struct.
void PrintTo(const ColorCase& c, std::ostream* out) { *out << c.text; }

// A code pushes a colour and [-] pops one. In the second case b has 00ff00 on top of ff0000, the
// first [-] brings ff0000 back for c, and the second leaves d with the label's own colour.
const ColorCase kColorCases[] = {
    {"a[ff0000]b[-]c", "abc", {{}, 0xff0000, {}}},
    {"[ff0000]a[00ff00]b[-]c[-]d", "abcd", {0xff0000, 0x00ff00, 0xff0000, {}}},
    {"[-]a[-][ff0000]b", "ab", {{}, 0xff0000}},  // unbalanced both ways
    {"[ff00zz]a[x]", "[ff00zz]a[x]", {}},        // not codes
    {"[[ff0000]]", "[ff0000]]", {}},             // an escaped bracket
};

class ColorCodes : public UiTest, public testing::WithParamInterface<ColorCase> {};

TEST_P(ColorCodes, AreAStackThatToleratesImbalance) {
  const ColorCase& c = GetParam();
  EXPECT_EQ(Text::StripCodes(c.text), c.shown);
  const TextLayout layout = Text::LayOut(c.text, {}, {});
  // The list of colours bounds the loop, so a case with an empty list checks just the stripped
  // text.
  for (size_t i = 0; i < c.colors.size(); ++i) {
    ASSERT_LT(i, layout.glyphs.size());
    const std::optional<Color> expected =
        c.colors[i] ? std::optional<Color>(Color::Hex(*c.colors[i])) : std::optional<Color>();
    EXPECT_EQ(layout.glyphs[i].color, expected) << "letter " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ColorCodes, testing::ValuesIn(kColorCases));

// The characters that start each line.
std::vector<std::string> Lines(const TextLayout& layout) {
  std::vector<std::string> lines;
  // Starts far above the text, so that the first glyph opens a line and back() has one to add to.
  float baseline = 1e9f;
  for (const PlacedGlyph& glyph : layout.glyphs) {
    // The y axis points up, so a drop of more than one unit is a new line; smaller differences
    // stay within the line.
    if (glyph.pen.y < baseline - 1) lines.emplace_back(), baseline = glyph.pen.y;
    lines.back() += EncodeUtf8(std::u32string(1, glyph.character));
  }
  return lines;
}

struct WrapCase {
  const char* language;
  const char* text;
  float width;
  std::vector<std::string> lines;  // without the spaces
};

void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.text; }

// At 160 five characters fit, but "いちごのジ" would leave the small ュ to begin the next line, so ジ
// moves down with it. At 288 nine fit, which would leave "す。" as the last line, so で goes down to
// join it.
const WrapCase kWrapCases[] = {
    {"en", "Fresh juice made to order", 200, {"Freshjuice", "madetoorder"}},
    // Korean keeps its words whole.
    {"ko", "신선한 주스를 바로 만들어요", 180, {"신선한", "주스를바로", "만들어요"}},
    // Japanese and Chinese break between characters, but not before closing punctuation; nor does a
    // Japanese line begin with a long-vowel mark or a small kana.
    {"ja", "しぼりたてのジュース。", 128, {"しぼりた", "ての", "ジュー", "ス。"}},
    {"ja", "いちごのジュースを", 160, {"いちごの", "ジュースを"}},
    {"zh-hans", "新鲜果汁现点现做！", 96, {"新鲜果", "汁现点", "现做！"}},
    // A paragraph's last line of one or two characters takes one more from the line above instead.
    {"ja", "いちごのジュースです。", 288, {"いちごのジュース", "です。"}},
    {"zh-hant", "新鮮果汁現點現做好了。\n請慢用！", 288, {"新鮮果汁現點現做", "好了。", "請慢用！"}},
    {"en", "line one\nline two", 0, {"lineone", "linetwo"}},
};

class Wrapping : public UiTest, public testing::WithParamInterface<WrapCase> {};

TEST_P(Wrapping, BreaksWhereTheLanguageAllows) {
  Text::SetLanguage(GetParam().language);
  TextStyle style;
  style.wraps = true;
  // The height of 0 sets no limit, so several lines do not count as overflow. A width of 0
  // likewise leaves the line end in the text as the one place to break.
  const TextLayout layout = Text::LayOut(GetParam().text, style, {GetParam().width, 0});
  EXPECT_EQ(Lines(layout), GetParam().lines);
  EXPECT_FALSE(layout.overflows);
}

INSTANTIATE_TEST_SUITE_P(Cases, Wrapping, testing::ValuesIn(kWrapCases));

class Labels : public UiTest {
 protected:
  Label& MakeLabel(std::string text, Vec2 size) {
    auto& label = Screen().AddChild("label").Add<Label>(std::move(text));
    label.SetSize(size);
    return label;
  }
};

TEST_F(Labels, ShrinkToFitOrReportTheOverflowOnce) {
  Label& tight = MakeLabel("A rather long name", {150, 40});
  // Three steps, because the fault must come once and not again with each step.
  Step(3);
  const std::vector<std::string> faults = TakeFaults();
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_THAT(faults[0], HasSubstr("screen/label: \"A rather long name\" needs"));

  tight.Style().shrinks = true;
  Step();
  EXPECT_LT(tight.Layout().scale, 1);
  EXPECT_FALSE(tight.Layout().overflows);
  // Half a unit of slack over the box's width of 150 allows for rounding in the scaled size.
  EXPECT_LE(tight.Layout().size.x, 150.5f);
}

TEST_F(Labels, EveryScriptShowsInEveryLanguageAndAMissingCharacterIsAFault) {
  for (const char* language : {"en", "ko", "ja", "zh-hans", "zh-hant"}) {
    Text::SetLanguage(language);
    const TextLayout layout = Text::LayOut("Aa 가 かカ 漢 🍓", {}, {});
    EXPECT_TRUE(layout.missing.empty()) << language;
    // Four of the eleven characters are spaces, which get no glyph, so seven remain.
    EXPECT_EQ(layout.glyphs.size(), 7u) << language;
  }
  Text::SetLanguage("ja");
  // Han characters are shared between languages, so their font follows the language set. Hangul
  // and Latin letters keep their own font whatever the language is.
  EXPECT_EQ(Text::FontFor(U'漢'), Font::Japanese);
  EXPECT_EQ(Text::FontFor(U'가'), Font::Korean);
  Text::SetLanguage("zh-hant");
  EXPECT_EQ(Text::FontFor(U'漢'), Font::TraditionalChinese);
  EXPECT_EQ(Text::FontFor(U'A'), Font::Latin);

  Label& label = MakeLabel("ab\U0010FFFD", {400, 60});
  Step();
  EXPECT_THAT(TakeFaults(), testing::Contains(HasSubstr("no font has the character U+10FFFD")));
  // The character without a font still counts towards the length.
  EXPECT_EQ(label.Length(), 3);
}

// Pairs that Dosis kerns: set together they take less room than apart, and the second letter is drawn where
// the measure puts it.
TEST_F(Labels, KernedPairsSitCloserAndAreDrawnWhereTheyAreMeasured) {
  for (const char* pair : {"To", "AV", "y.", "Ty"}) {
    const std::u32string letters = DecodeUtf8(pair);
    const float first = Text::LayOut(EncodeUtf8(letters.substr(0, 1)), {}, {}).size.x;
    const float second = Text::LayOut(EncodeUtf8(letters.substr(1)), {}, {}).size.x;
    const TextLayout together = Text::LayOut(pair, {}, {});
    EXPECT_LT(together.size.x, (first + second) * 0.97f) << pair;
    ASSERT_EQ(together.glyphs.size(), 2u) << pair;
    EXPECT_FLOAT_EQ(together.glyphs[0].pen.x, -together.size.x / 2) << pair;
    // Kerning moves the second pen, not just the total. With letters 20 and 18 wide that take 36
    // together, the second starts at 36 - 18 = 18 instead of 20.
    EXPECT_FLOAT_EQ(together.glyphs[1].pen.x - together.glyphs[0].pen.x, together.size.x - second) << pair;

    // Cut in two by a narrow box, the first letter ends its line and is measured alone.
    TextStyle wrapping;
    wrapping.wraps = true;
    // One unit less than the pair needs forces the break between its letters. The width is then
    // that of the wider letter, with no kerning taken off.
    const TextLayout cut = Text::LayOut(pair, wrapping, {together.size.x - 1, 0});
    EXPECT_EQ(cut.lineCount, 2) << pair;
    EXPECT_FLOAT_EQ(cut.size.x, std::max(first, second)) << pair;
  }
}

TEST(Fonts, AreFoundByFamilyAndStyleAndAMissingOneNamesItsPackage) {
  for (const auto& [family, index] : {std::pair{"Noto Sans CJK JP", 0},
                                      {"Noto Sans CJK KR", 1},
                                      {"Noto Sans CJK SC", 2},
                                      {"Noto Sans CJK TC", 3}}) {
    const Text::FaceFile face = Text::FindFace(family, "Bold", "fonts-noto-cjk");
    EXPECT_THAT(face.path, testing::EndsWith("NotoSansCJK-Bold.ttc")) << family;
    // The four families share one collection file, so the path alone does not tell them apart; the
    // index picks the face inside it.
    EXPECT_EQ(face.index, index) << family;
  }
  EXPECT_THAT(Text::FindFace("Dosis", "ExtraBold", "fonts-dosis").path,
              testing::EndsWith("Dosis-ExtraBold.otf"));
  try {
    Text::FindFace("Dosis", "Hairline", "fonts-dosis");
    // Reached just when FindFace returns instead of throwing, which would otherwise let the test
    // pass without checking the message.
    ADD_FAILURE() << "a style that is not installed was found";
  } catch (const MissingPlatformFeature& missing) {
    EXPECT_STREQ(missing.what(),
                 "The font Dosis Hairline is not installed: install the Debian package fonts-dosis.");
  }
}

TEST_F(Labels, LengthCountsCharactersOfTheShownText) {
  // Two syllables, a space and two more make five; the colour codes are not counted.
  EXPECT_EQ(MakeLabel("[ff6f9c]딸기[-] 주스", {300, 60}).Length(), 5);
}

}  // namespace
}  // namespace squeeze::ui
