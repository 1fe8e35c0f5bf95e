/*
 * Rewrites marked-up text into the label's colour codes and server tags into mark-up. The
 * ConvertTextMark functions differ only in the palette they build, which Convert then applies to
 * each mark. ConvertTextColor comes a step earlier: its result is input for those functions.
 * GetAngle is independent of all this.
 */
#include "core/util/utility.h"

#include <array>
#include <cmath>
#include <optional>

namespace squeeze {
namespace {

// What each mark becomes in one palette: a code, the text kept bare, or nothing (the text is dropped too).
struct Mark {
  // Drop comes first and is the default, so an empty Mark such as kDrop discards its text.
  enum Kind { Drop, Code, Bare, LineBreak } kind = Drop;
  std::string_view code;
};

constexpr Mark Code(std::string_view code) { return {Mark::Code, code}; }
constexpr Mark kDrop{}, kBare{Mark::Bare, {}}, kBreak{Mark::LineBreak, {}};

// The letters that have a meaning, in the order of each palette's row.
constexpr std::string_view kLetters = ">bcdgnruy";
using Palette = std::array<Mark, kLetters.size()>;

// Each piece runs from one "<" to the next, and its first character selects the palette entry.
// With ConvertTextMark's palette, "<rHi<>you" becomes "[ffae00]Hi[-]you".
std::string Convert(std::string_view text, const Palette& palette) {
  std::string converted;
  size_t mark = text.find('<');
  while (mark != std::string_view::npos) {
    const size_t next = text.find('<', mark + 1);
    const std::string_view piece =
        text.substr(mark + 1, next == std::string_view::npos ? next : next - mark - 1);
    mark = next;
    // An empty piece, as from "<<" or a final "<", and an unknown letter add nothing; the text of
    // the piece is lost.
    const size_t letter = piece.empty() ? std::string_view::npos : kLetters.find(piece.front());
    if (letter == std::string_view::npos) continue;
    const Mark& meaning = palette[letter];
    if (meaning.kind == Mark::Drop) continue;
    if (meaning.kind == Mark::Code) converted += meaning.code;
    if (meaning.kind == Mark::LineBreak) converted += '\n';
    converted += piece.substr(1);
  }
  return converted;
}

constexpr Mark kWhite = Code("[ffffff]"), kBlack = Code("[000000]"), kEnd = Code("[-]"),
               kGreen = Code("[5bff33]"), kOrange = Code("[ff8421]"), kGold = Code("[ffce00]");

}  // namespace

float Utility::GetAngle(const Vec2& from, const Vec2& to) {
  // atan2 counts counter-clockwise from +x, so 90 is taken off and the sign turned. A point due
  // right gives 0, then -90, then 90; one due left gives 180, then 90, then 270.
  const float angle = std::atan2(to.y - from.y, to.x - from.x) * 180.0f / 3.1415927f - 90.0f;
  return angle > 0 ? 360.0f - angle : -angle;
}

std::string Utility::ConvertTextMark(std::string_view text, bool white) {
  // Entries must stand in the order of kLetters, here and in the other palettes; the third belongs
  // to "c".
  const Palette palette{kEnd,  kGreen, white ? kWhite : kGold, kWhite, kGreen, kBreak, Code("[ffae00]"),
                        kGold, kOrange};
  return Convert(text, palette);
}

std::string Utility::ConvertTextMarkWantColor(std::string_view text, bool white, int colour) {
  constexpr std::array<Mark, 6> kChosen{kWhite, Code("[4b3f2e]"), Code("[e80000]"), kGreen, kGreen, kOrange};
  const Mark chosen = colour >= 0 && colour < static_cast<int>(kChosen.size()) ? kChosen[colour] : kBlack;
  const Mark contrast = white ? kWhite : kBlack;
  const Palette palette{kEnd, kGreen, contrast, chosen, kGreen, kBreak, Code("[e80000]"), contrast, kOrange};
  return Convert(text, palette);
}

std::string Utility::ConvertTextMarkNone(std::string_view text) {
  // A bare ">" keeps the text after a closing mark but writes no "[-]", so "<rHi<>you" becomes
  // "Hiyou".
  const Palette palette{kBare, kBare, kDrop, kBare, kBare, kBreak, kBare, kDrop, kBare};
  return Convert(text, palette);
}

std::string Utility::ConvertTextMarkToast(std::string_view text) {
  const Palette palette{kEnd,   Code("[45cdff]"), kDrop, Code("[ffeac9]"), Code("[6aff36]"),
                        kBreak, Code("[ff6b5c]"), kDrop, Code("[ffe400]")};
  return Convert(text, palette);
}

std::string Utility::ConvertTextColor(std::string_view text) {
  // The opening "<d" puts the text before the first tag under a mark; Convert would otherwise skip
  // it.
  std::string converted = "<d";
  size_t tag = text.find('<');
  converted += text.substr(0, tag);
  while (tag != std::string_view::npos && tag + 1 < text.size()) {
    const char letter = text[tag + 1];
    // A closing tag such as "</r>" takes four characters, an opening "<r>" three.
    const size_t after = tag + (letter == '/' ? 4 : 3);
    // `tag` moves on before the switch, so the `continue` below goes to the next tag instead of
    // repeating this one.
    tag = after < text.size() ? text.find('<', after) : std::string_view::npos;
    const std::string_view segment =
        after < text.size() ? text.substr(after, tag - after) : std::string_view();
    switch (letter) {
      case '/':
        // "<>" ends the colour and "<d" opens the default one for the text that follows.
        converted += "<><d";
        break;
      case 'r':
      case 'g':
      case 'b':
      case 'y':
        converted += '<';
        converted += letter;
        break;
      default:
        continue;  // an unknown tag loses its text
    }
    converted += segment;
  }
  return converted + "<>";
}

}  // namespace squeeze
