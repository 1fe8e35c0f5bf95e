#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/service.h"
#include "engine/render/image.h"

namespace squeeze::ui {

// The game's fonts: Dosis for Latin, Noto Sans CJK for Hangul, kana and Han (its Japanese, Korean,
// Simplified or Traditional face by the language), and colour emoji.
enum class Font { Latin, Japanese, Korean, SimplifiedChinese, TraditionalChinese, Emoji };

enum class Align { Left, Centre, Right };

struct TextStyle {
  float size = 32;  // in pixels, from line to line before spacing
  Align align = Align::Centre;
  bool wraps = false;    // breaks lines at the rectangle's width; otherwise only at "\n"
  bool shrinks = false;  // scales down, to half at the most, instead of overflowing
  float lineSpacing = 1;
  Color outline = kBlack.WithAlpha(0);
  float outlineWidth = 0;  // in pixels
};

// One character, ready to draw: its pen position on the baseline in the label's space, before scale.
struct PlacedGlyph {
  char32_t character;
  Font font;
  Vec2 pen;
  float size;                  // the font size it is drawn at
  std::optional<Color> color;  // set by a colour code; otherwise the label's own
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  Vec2 size;        // of the laid-out lines
  float scale = 1;  // below 1 when the text was shrunk to fit
  int lineCount = 0;
  bool overflows = false;
  std::u32string missing;  // characters that no font has
};

// Fonts, measuring and the language that chooses between the CJK faces. Needs no window.
class Text : public Service<Text> {
 public:
  // Finds the fonts, and stops with the Debian package to install when one is missing.
  Text();

  // "en", "ko", "ja", "zh-hans" or "zh-hant". Labels measure again when it changes.
  static void SetLanguage(std::string_view language);
  static const std::string& Language() { return Get()._language; }
  // Counts the changes, so that labels know to measure again.
  static int LanguageVersion() { return Get()._languageVersion; }

  // Lays out text with colour codes in a box of that size, in which 0 leaves a side unbounded.
  static TextLayout LayOut(std::string_view text, const TextStyle& style, Vec2 box);
  // Without colour codes: "[ff0000]a[-]b" shows as "ab".
  static std::string StripCodes(std::string_view text);
  // Text from outside the game (a server, another player) as it stands: what looks like a colour code is
  // shown as written, a line break or other control character becomes a blank, and a character that no
  // font has becomes "?".
  static std::string Literal(std::string_view text);
  // The font that draws the character in the current language, or empty when none has it.
  static std::optional<Font> FontFor(char32_t character);
  // Needs no language, nor an engine.
  static bool HasGlyph(Font font, char32_t character);

  // One glyph at `size` pixels, white on clear with premultiplied alpha, or in its colours for emoji; with
  // `outline` pixels of outline, its outline alone. `origin` is the pen position within the picture, and
  // `scale` what the picture must be scaled by to show at `size`: emoji come in one size only.
  struct Rendered {
    Image image;
    Vec2 origin;
    float scale = 1;
  };
  static Rendered Render(char32_t character, Font font, int size, int outline);

  // The file and the face within it that fontconfig has for a family and style. One that is not installed
  // is a missing platform feature, whose message names the Debian package to install.
  struct FaceFile {
    std::string path;
    int index = 0;
  };
  static FaceFile FindFace(const std::string& family, const std::string& style, const std::string& package);

 private:
  std::string _language = "en";
  int _languageVersion = 0;
};

}  // namespace squeeze::ui
