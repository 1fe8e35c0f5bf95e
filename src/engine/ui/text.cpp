#include "engine/ui/text.h"

#include <array>
#include <memory>
#include <mutex>
#include <unordered_map>

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <hb.h>

#include "engine/base/fault.h"
#include "engine/base/text.h"
#include "engine/platform/window.h"

namespace squeeze::ui {
namespace {

struct FaceName {
  const char* family;
  const char* style;
  const char* package;  // the Debian package that installs it
};

// In the order of Font. The CJK collection holds a face for each language, each a family of its own to
// fontconfig.
constexpr FaceName kFaces[] = {
    {"Dosis", "ExtraBold", "fonts-dosis"},
    {"Noto Sans CJK JP", "Bold", "fonts-noto-cjk"},  // the collection's face 0
    {"Noto Sans CJK KR", "Bold", "fonts-noto-cjk"},  // 1
    {"Noto Sans CJK SC", "Bold", "fonts-noto-cjk"},  // 2
    {"Noto Sans CJK TC", "Bold", "fonts-noto-cjk"},  // 3
    {"Noto Color Emoji", "Regular", "fonts-noto-color-emoji"},
};
constexpr int kFontCount = std::size(kFaces);

// Fonts are measured at this size and scaled, so that a layout does not depend on the display.
constexpr int kMeasuringSize = 64;
// The colour emoji font has bitmaps of this one size.
constexpr int kEmojiSize = 109;
// Emoji stand a little smaller than the letters around them.
constexpr float kEmojiShrink = 0.95f;
// Lines are this many font sizes apart.
constexpr float kLineHeight = 1.22f;
constexpr float kSmallestShrink = 0.5f;
// Half the height of Dosis's capitals, in font sizes.
constexpr float kHalfCapital = 0.34f;

bool IsHangul(char32_t c) {
  return (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}

bool IsKana(char32_t c) { return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF); }
bool IsEmojiRange(char32_t c) { return c >= 0x1F000 || (c >= 0x2600 && c <= 0x27BF) || c == 0x2B50; }
bool IsSpace(char32_t c) { return c == ' ' || c == 0x3000 || c == '\t'; }
// Joiners and variation selectors shape the character before them and take no room.
bool IsInvisible(char32_t c) { return c == 0xFE0F || c == 0xFE0E || c == 0x200D || c == 0x200B; }

// In font sizes, for each character of a text.
struct Advances {
  std::vector<float> kerned;
  std::vector<float> alone;
};

// The system's fonts, opened once for the whole program: the content compiler draws emoji from several
// threads, so each use holds the lock.
class Fonts {
 public:
  static Fonts& Get() {
    static Fonts fonts;
    return fonts;
  }

  std::mutex mutex;

  TTF_Font* Measuring(Font font) { return Open(_measuring, font); }
  TTF_Font* Rendering(Font font) { return Open(_rendering, font); }

  bool Has(Font font, char32_t c) {
    const uint64_t key = uint64_t(font) << 32 | c;
    const auto found = _provided.find(key);
    if (found != _provided.end()) return found->second;
    return _provided[key] = TTF_GlyphIsProvided32(Measuring(font), c) != 0;
  }

  // Adds the advance of each character of `text` from `begin` to `end`, all in one font, in font sizes: as
  // kerned with the character after it, and alone, as it stands at the end of a line. The characters around
  // the run are its context.
  void Shape(std::u32string_view text, size_t begin, size_t end, Font font, std::string_view language,
             Advances& advances) {
    Shaper& shaper = Shaping(font);
    hb_buffer_clear_contents(_buffer.get());
    hb_buffer_add_utf32(_buffer.get(), reinterpret_cast<const uint32_t*>(text.data()),
                        static_cast<int>(text.size()), static_cast<unsigned>(begin),
                        static_cast<int>(end - begin));
    hb_buffer_guess_segment_properties(_buffer.get());
    // The language chooses the CJK faces' own forms; left to guess it would follow the machine's locale.
    hb_buffer_set_language(_buffer.get(), hb_language_from_string(language.data(), int(language.size())));
    hb_shape(shaper.font.get(), _buffer.get(), kFeatures.data(), static_cast<unsigned>(kFeatures.size()));
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(_buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(_buffer.get(), &count);
    for (unsigned g = 0; g < count; ++g) {
      advances.kerned[glyphs[g].cluster] += places[g].x_advance / shaper.unitsPerEm;
      advances.alone[glyphs[g].cluster] +=
          hb_font_get_glyph_h_advance(shaper.font.get(), glyphs[g].codepoint) / shaper.unitsPerEm;
    }
  }

  // Finds every face now, so that one that is missing stops the game as it starts, not a screen later.
  void FindAll() {
    const std::lock_guard lock(mutex);
    for (int font = 0; font < kFontCount; ++font) File(static_cast<Font>(font));
  }

  // Ascent, in font sizes.
  float Ascent(Font font) { return TTF_FontAscent(Measuring(font)) / NominalSize(font); }

  static float NominalSize(Font font) { return font == Font::Emoji ? kEmojiSize : kMeasuringSize; }

 private:
  struct Shaper {
    std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> font{nullptr, hb_font_destroy};
    float unitsPerEm = 1;
  };

  // Each character is drawn alone, by the font's own glyph for it, so nothing may join two into one glyph:
  // kerning is all that shaping changes.
  static inline const std::array<hb_feature_t, 4> kFeatures = [] {
    std::array<hb_feature_t, 4> features{};
    const char* names[] = {"-liga", "-clig", "-dlig", "-calt"};
    for (size_t i = 0; i < features.size(); ++i) hb_feature_from_string(names[i], -1, &features[i]);
    return features;
  }();

  Fonts() {
    if (!TTF_WasInit() && TTF_Init() != 0) throw Fault("the fonts cannot start: {}", TTF_GetError());
  }
  ~Fonts() {
    for (auto* set : {&_measuring, &_rendering}) {
      for (TTF_Font* font : *set) {
        if (font) TTF_CloseFont(font);
      }
    }
  }

  const Text::FaceFile& File(Font font) {
    std::optional<Text::FaceFile>& file = _files[static_cast<int>(font)];
    if (!file) {
      const FaceName& face = kFaces[static_cast<int>(font)];
      file = Text::FindFace(face.family, face.style, face.package);
    }
    return *file;
  }

  TTF_Font* Open(std::array<TTF_Font*, kFontCount>& set, Font font) {
    TTF_Font*& open = set[static_cast<int>(font)];
    if (!open) {
      const Text::FaceFile& file = File(font);
      open = TTF_OpenFontIndex(file.path.c_str(), static_cast<int>(NominalSize(font)), file.index);
      if (!open) throw Fault("the font {} cannot be opened: {}", file.path, TTF_GetError());
      TTF_SetFontHinting(open, TTF_HINTING_LIGHT);
    }
    return open;
  }

  Shaper& Shaping(Font font) {
    Shaper& shaper = _shapers[static_cast<int>(font)];
    if (!shaper.font) {
      const Text::FaceFile& file = File(font);
      hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.path.c_str());
      if (!blob) throw Fault("the font {} cannot be read", file.path);
      hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(file.index));
      hb_blob_destroy(blob);
      shaper.font.reset(hb_font_create(face));
      shaper.unitsPerEm = static_cast<float>(hb_face_get_upem(face));
      hb_face_destroy(face);
    }
    return shaper;
  }

  std::array<std::optional<Text::FaceFile>, kFontCount> _files;
  std::array<TTF_Font*, kFontCount> _measuring{};
  std::array<TTF_Font*, kFontCount> _rendering{};
  std::array<Shaper, kFontCount> _shapers;
  std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> _buffer{hb_buffer_create(), hb_buffer_destroy};
  std::unordered_map<uint64_t, bool> _provided;
};

Font FaceForLanguage(std::string_view language) {
  if (language == "ko") return Font::Korean;
  if (language == "ja") return Font::Japanese;
  if (language == "zh-hant") return Font::TraditionalChinese;
  return Font::SimplifiedChinese;
}

std::optional<Font> Choose(char32_t c, std::string_view language) {
  Fonts& fonts = Fonts::Get();
  if (IsEmojiRange(c) && fonts.Has(Font::Emoji, c)) return Font::Emoji;
  if (fonts.Has(Font::Latin, c)) return Font::Latin;
  // Korean and Japanese text keeps its own face in every language; Han follows the language.
  Font first = FaceForLanguage(language);
  if (IsHangul(c)) first = Font::Korean;
  if (IsKana(c) && language != "ko") first = Font::Japanese;
  if (fonts.Has(first, c)) return first;
  for (const Font other :
       {Font::Japanese, Font::Korean, Font::SimplifiedChinese, Font::TraditionalChinese, Font::Emoji}) {
    if (fonts.Has(other, c)) return other;
  }
  return {};
}

struct Marked {
  std::u32string characters;
  std::vector<std::optional<Color>> colors;
};

std::optional<Color> ParseCode(std::u32string_view code) {
  uint32_t rgb = 0;
  for (const char32_t c : code) {
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    if (digit < 0) return {};
    rgb = rgb << 4 | digit;
  }
  return Color::Hex(rgb);
}

// A "[-]" with nothing to close is dropped, and codes left open close at the end. "[[" is a bracket.
Marked ReadCodes(std::string_view text) {
  const std::u32string all = DecodeUtf8(text);
  Marked marked;
  std::vector<Color> stack;
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i] == '[') {
      if (all.compare(i, 2, U"[[") == 0) {
        marked.characters += '[';
        marked.colors.push_back(stack.empty() ? std::optional<Color>() : stack.back());
        ++i;
        continue;
      }
      if (all.compare(i, 3, U"[-]") == 0) {
        if (!stack.empty()) stack.pop_back();
        i += 2;
        continue;
      }
      if (i + 7 < all.size() && all[i + 7] == ']') {
        if (const std::optional<Color> color = ParseCode(std::u32string_view(all).substr(i + 1, 6))) {
          stack.push_back(*color);
          i += 7;
          continue;
        }
      }
    }
    marked.characters += all[i];
    marked.colors.push_back(stack.empty() ? std::optional<Color>() : stack.back());
  }
  return marked;
}

const char* BreakingLanguage(std::string_view language) {
  if (language == "ko") return "ko";
  if (language == "ja") return "ja";
  if (language.starts_with("zh")) return "zh";
  return "en";
}

struct Span {
  size_t begin;
  size_t end;
  float width;
};

class LineMaker {
 public:
  LineMaker(const Marked& text, const std::vector<std::optional<Font>>& fonts, std::string_view language)
      : _text(text), _advances(Shape(text.characters, fonts, language)), _breaks(text.characters.size()) {
    if (_text.characters.empty()) return;
    for (const size_t at : LineBreaks(_text.characters, BreakingLanguage(language))) {
      // Korean breaks between words, not between syllables, in whatever language it stands.
      if (at == 0 || at == _text.characters.size()) continue;
      const char32_t before = _text.characters[at - 1];
      if (IsHangul(before) && IsHangul(_text.characters[at])) continue;
      _breaks[at - 1] = true;
    }
  }

  // In font sizes, kerned with the character after it.
  float Advance(size_t i) const { return _advances.kerned[i]; }

  // Lines of text in font sizes: `width` 0 is unbounded.
  std::vector<Span> Lines(float width) const {
    std::vector<Span> lines;
    const size_t count = _text.characters.size();
    size_t i = 0;
    for (bool more = count > 0; more;) {
      const size_t begin = i;
      float used = 0;
      size_t lastBreak = std::string::npos;
      size_t end = count;
      size_t next = count;
      bool wrapped = false;
      bool newline = false;
      for (size_t j = begin; j < count; ++j) {
        const char32_t c = _text.characters[j];
        if (c == '\n') {
          end = j;
          next = j + 1;
          newline = true;
          break;
        }
        if (width > 0 && used + _advances.alone[j] > width && !IsSpace(c) && j > begin) {
          end = next = lastBreak != std::string::npos ? lastBreak + 1 : j;
          wrapped = true;
          break;
        }
        used += Advance(j);
        if (_breaks[j]) lastBreak = j;
      }
      lines.push_back({begin, end, Width(begin, end)});
      i = next;
      if (wrapped) {
        while (i < count && IsSpace(_text.characters[i])) ++i;
      }
      more = i < count || newline;
    }
    return lines;
  }

  // As `Lines`, but a paragraph never ends on a line of one or two characters when a narrower measure, down
  // to seven tenths, sets it in as many lines without one ("す。" alone under a sentence reads as a slip).
  std::vector<Span> BalancedLines(float width) const {
    std::vector<Span> lines = Lines(width);
    int orphans = Orphans(lines);
    if (orphans == 0 || width <= 0) return lines;
    for (float narrower = 0.95f; narrower >= 0.7f - 1e-3f; narrower -= 0.05f) {
      std::vector<Span> candidate = Lines(width * narrower);
      if (candidate.size() != lines.size()) break;
      if (const int left = Orphans(candidate); left < orphans) {
        lines = std::move(candidate);
        orphans = left;
        if (orphans == 0) break;
      }
    }
    return lines;
  }

  // The last character is not kerned with the one after it, on the next line or a blank left out.
  float Width(size_t begin, size_t end) const {
    while (end > begin && IsSpace(_text.characters[end - 1])) --end;
    if (end == begin) return 0;
    float width = _advances.alone[end - 1];
    for (size_t i = begin; i + 1 < end; ++i) width += Advance(i);
    return width;
  }

 private:
  const Marked& _text;
  const Advances _advances;
  std::vector<bool> _breaks;  // whether a line may end after each character

  // Each run of characters in one font is shaped whole, so that its pairs are kerned; a line break, a
  // joiner or a character that no font has takes no room.
  static Advances Shape(std::u32string_view text, const std::vector<std::optional<Font>>& fonts,
                        std::string_view language) {
    Advances advances{std::vector<float>(text.size()), std::vector<float>(text.size())};
    const auto shaped = [&](size_t i) { return fonts[i] && text[i] != '\n' && !IsInvisible(text[i]); };
    for (size_t begin = 0; begin < text.size();) {
      if (!shaped(begin)) {
        ++begin;
        continue;
      }
      size_t end = begin + 1;
      while (end < text.size() && shaped(end) && fonts[end] == fonts[begin]) ++end;
      Fonts::Get().Shape(text, begin, end, *fonts[begin], language, advances);
      if (*fonts[begin] == Font::Emoji) {
        for (size_t i = begin; i < end; ++i) {
          advances.kerned[i] *= kEmojiShrink;
          advances.alone[i] *= kEmojiShrink;
        }
      }
      begin = end;
    }
    return advances;
  }

  bool EndsParagraph(const Span& line) const {
    return line.end >= _text.characters.size() || _text.characters[line.end] == '\n';
  }
  // The paragraphs whose last line, wrapped from the one above, holds fewer than three characters.
  int Orphans(const std::vector<Span>& lines) const {
    int orphans = 0;
    for (size_t l = 1; l < lines.size(); ++l) {
      if (!EndsParagraph(lines[l]) || EndsParagraph(lines[l - 1])) continue;
      int shown = 0;
      for (size_t i = lines[l].begin; i < lines[l].end; ++i)
        if (!IsSpace(_text.characters[i]) && !IsInvisible(_text.characters[i])) ++shown;
      if (shown < 3) ++orphans;
    }
    return orphans;
  }
};

}  // namespace

Text::FaceFile Text::FindFace(const std::string& family, const std::string& style,
                              const std::string& package) {
  // Fontconfig reads its configuration and cache once; after that each question is quick.
  static const bool started = FcInit();
  if (!started) throw Fault("fontconfig cannot start, so no font can be found");
  const std::unique_ptr<FcPattern, void (*)(FcPattern*)> pattern(FcPatternCreate(), FcPatternDestroy);
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddString(pattern.get(), FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
  const std::unique_ptr<FcObjectSet, void (*)(FcObjectSet*)> wanted(
      FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr), FcObjectSetDestroy);
  // A list, unlike a match, holds only faces of that very family and style.
  const std::unique_ptr<FcFontSet, void (*)(FcFontSet*)> found(
      FcFontList(nullptr, pattern.get(), wanted.get()), FcFontSetDestroy);
  FcChar8* path = nullptr;
  int index = 0;
  if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch)
    throw MissingPlatformFeature(fmt::format(
        "The font {} {} is not installed: install the Debian package {}.", family, style, package));
  FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
  return {reinterpret_cast<const char*>(path), index};
}

Text::Text() { Fonts::Get().FindAll(); }

void Text::SetLanguage(std::string_view language) {
  Text& text = Get();
  if (text._language == language) return;
  text._language = language;
  ++text._languageVersion;
}

std::optional<Font> Text::FontFor(char32_t character) {
  const std::lock_guard lock(Fonts::Get().mutex);
  return Choose(character, Language());
}

bool Text::HasGlyph(Font font, char32_t character) {
  Fonts& fonts = Fonts::Get();
  const std::lock_guard lock(fonts.mutex);
  return fonts.Has(font, character);
}

std::string Text::Literal(std::string_view text) {
  std::u32string shown;
  for (const char32_t c : DecodeUtf8(text)) {
    if (c == '[') {
      shown += U"[[";
    } else if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029) {
      shown += ' ';
    } else if (IsInvisible(c) || Choose(c, Language())) {
      shown += c;
    } else {
      shown += '?';
    }
  }
  return EncodeUtf8(shown);
}

std::string Text::StripCodes(std::string_view text) { return EncodeUtf8(ReadCodes(text).characters); }

TextLayout Text::LayOut(std::string_view text, const TextStyle& style, Vec2 box) {
  Fonts& fonts = Fonts::Get();
  const std::lock_guard lock(fonts.mutex);
  const Marked marked = ReadCodes(text);
  TextLayout layout;
  std::vector<std::optional<Font>> faces;
  for (const char32_t c : marked.characters) {
    faces.push_back(c == '\n' || IsInvisible(c) ? std::optional<Font>(Font::Latin) : Choose(c, Language()));
    if (!faces.back() && layout.missing.find(c) == std::u32string::npos) layout.missing += c;
  }
  const LineMaker maker(marked, faces, Language());

  const float lineHeight = kLineHeight * style.lineSpacing;
  std::vector<Span> lines;
  float scale = 1;
  for (;; scale -= 0.05f) {
    const float size = style.size * scale;
    lines = maker.BalancedLines(style.wraps && box.x > 0 ? box.x / size : 0);
    float widest = 0;
    for (const Span& line : lines) widest = std::max(widest, line.width);
    layout.size = Vec2(widest, lines.size() * lineHeight) * size;
    layout.overflows =
        (box.x > 0 && layout.size.x > box.x + .5f) || (box.y > 0 && layout.size.y > box.y + .5f);
    if (!layout.overflows || !style.shrinks || scale <= kSmallestShrink + 1e-3f) break;
  }
  layout.scale = scale;
  layout.lineCount = static_cast<int>(lines.size());

  const float size = style.size * scale;
  // Each line's capitals sit centred in its height.
  const float top = layout.size.y / 2;
  for (size_t l = 0; l < lines.size(); ++l) {
    const Span& line = lines[l];
    const float width = line.width * size;
    const float left = style.align == Align::Left    ? (box.x > 0 ? -box.x / 2 : -layout.size.x / 2)
                       : style.align == Align::Right ? (box.x > 0 ? box.x / 2 : layout.size.x / 2) - width
                                                     : -width / 2;
    const float baseline = top - (l + .5f) * lineHeight * size - kHalfCapital * size;
    float pen = left;
    for (size_t i = line.begin; i < line.end; ++i) {
      const char32_t c = marked.characters[i];
      const float advance = maker.Advance(i) * size;
      if (faces[i] && !IsSpace(c) && !IsInvisible(c)) {
        const bool emoji = *faces[i] == Font::Emoji;
        layout.glyphs.push_back(
            {c, *faces[i], {pen, baseline}, emoji ? size * kEmojiShrink : size, marked.colors[i]});
      }
      pen += advance;
    }
  }
  return layout;
}

Text::Rendered Text::Render(char32_t character, Font font, int size, int outline) {
  Fonts& fonts = Fonts::Get();
  const std::lock_guard lock(fonts.mutex);
  TTF_Font* face = fonts.Rendering(font);
  const bool emoji = font == Font::Emoji;
  if (!emoji) {
    TTF_SetFontSize(face, std::max(size, 1));
    TTF_SetFontOutline(face, outline);
  }
  SDL_Surface* drawn = TTF_RenderGlyph32_Blended(face, character, SDL_Color{255, 255, 255, 255});
  if (!drawn) throw Fault("the character U+{:04X} cannot be drawn: {}", uint32_t(character), TTF_GetError());
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) throw Fault("a glyph cannot be converted: {}", SDL_GetError());

  Rendered rendered;
  rendered.image = Image({rgba->w, rgba->h});
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row =
        reinterpret_cast<const Rgba*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
    for (int x = 0; x < rgba->w; ++x) {
      Rgba pixel = row[x];
      // Letters come white with coverage in alpha; emoji come premultiplied already.
      if (!emoji) pixel = Rgba(pixel.a);
      rendered.image.At(x, y) = pixel;
    }
  }
  SDL_FreeSurface(rgba);

  int minX = 0, maxX, minY, maxY, advance;
  TTF_GlyphMetrics32(face, character, &minX, &maxX, &minY, &maxY, &advance);
  // With an outline, the font reports an ascent that has grown by twice its width.
  rendered.origin = {std::max(-minX, 0) + outline, TTF_FontAscent(face) - outline};
  if (emoji) rendered.scale = size / float(kEmojiSize);
  return rendered;
}

}  // namespace squeeze::ui
