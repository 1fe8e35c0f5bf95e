/*
 * Fills the player's, the franchise's and the characters' names into story text, and swaps label
 * colours for ones that suit a cream ground. Names are put in while the text still carries its
 * marks; OnCream works later, on the bracketed colour codes. The methods keep no state, and text
 * they do not recognise comes back as it was, apart from the @ signs.
 */
#include "story/stage/talk_text.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include <fmt/format.h>

#include "core/game_data_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/tables/my_localization_manager.h"
#include "engine/base/text.h"
#include "engine/ui/text.h"

namespace squeeze {
namespace {

constexpr std::string_view kUser = "user";
constexpr std::string_view kStore = "store";

// The profile wins whenever it exists, even with an empty name. The save is asked only for
// ProfileOrSave, and the plain word is the last resort.
std::string PlayerName(TalkText::Source source) {
  if (UserInfoManager* profile = UserInfoManager::_this.Get()) return profile->GetUserName();
  if (source == TalkText::Source::ProfileOrSave)
    if (GameDataManager* data = GameDataManager::_this.Get()) return data->GetUserInfoData()._strUserName;
  return std::string(kUser);
}

std::string FranchiseName(TalkText::Source source) {
  if (UserInfoManager* profile = UserInfoManager::_this.Get()) return profile->GetFranchiseName();
  if (source == TalkText::Source::ProfileOrSave)
    if (GameDataManager* data = GameDataManager::_this.Get())
      return data->GetUserInfoData()._strFranchiseName;
  return "franchise";
}

}  // namespace

namespace {
constexpr std::string_view kTextMark = "<d";
constexpr std::string_view kMarkedCharacter = "<d<c";
}  // namespace

// Each piece after the first began with an @, which the split removes: "Hi @user!" gives "Hi " and
// "user!". With an unknown word only the sign is lost, so "a@b" becomes "ab".
std::string TalkText::ConvertAt(std::string_view text, Source source) {
  const List<std::string> pieces = Split(text, '@');
  if (pieces.size() <= 1) return std::string(text);
  std::string joined(pieces[0]);
  for (size_t i = 1; i < pieces.size(); ++i) joined += ConvertAt2(pieces[i], source);
  return joined;
}

std::string TalkText::ConvertAt2(std::string_view piece, Source source) {
  // Only the start of the piece is compared, so whatever follows the word is kept. The name gets a
  // <u mark of its own, and the rest goes on under a new <d.
  if (piece.starts_with(kUser))
    return fmt::format("<><u{}<><d{}", PlayerName(source), piece.substr(kUser.size()));
  if (piece.starts_with(kStore))
    return fmt::format("{} {}", FranchiseName(source), piece.substr(kStore.size()));
  return std::string(piece);
}

std::string TalkText::OnCream(std::string_view converted) {
  static constexpr std::pair<std::string_view, std::string_view> kShades[] = {
      {"[ffffff]", "[6b3a1e]"}, {"[000000]", "[6b3a1e]"}, {"[ffce00]", "[e8507e]"},
      {"[ffae00]", "[e07800]"}, {"[ff8421]", "[e0641a]"}, {"[5bff33]", "[3b9a28]"},
  };
  std::string shaded;
  shaded.reserve(converted.size());
  // One pass from left to right, so a colour just put in is never swapped again. Codes must match
  // exactly, in lower case; other codes and all other bytes are copied as they are.
  for (size_t i = 0; i < converted.size();) {
    const auto shade = std::ranges::find_if(
        kShades, [&](const auto& pair) { return converted.substr(i, pair.first.size()) == pair.first; });
    if (shade == std::end(kShades)) {
      shaded += converted[i++];
      continue;
    }
    shaded += shade->second;
    i += shade->first.size();
  }
  return shaded;
}

// "<d<c12<>" loses its first mark, and "<c12<>" is then read as two characters, the number 12 and
// two characters. The found name replaces the number, and the marks around it stay.
std::string TalkText::ConvertCharacterIndex(std::string_view name) {
  // A name that opens with the text mark, as every name of a script does, names its character after it.
  if (name.starts_with(kMarkedCharacter))
    return std::string(kTextMark) + ConvertCharacterIndex(name.substr(kTextMark.size()));
  // Keeps size() - 4 below from wrapping around. A name of exactly four characters has an empty
  // middle, which fails to parse and comes back unchanged.
  if (name.size() < 4) return std::string(name);
  const std::string_view middle = name.substr(2, name.size() - 4);
  int number = 0;
  const auto [end, error] = std::from_chars(middle.data(), middle.data() + middle.size(), number);
  // The whole middle must be a number: "12a" is left alone, and so is -1.
  if (error != std::errc() || end != middle.data() + middle.size() || number == -1) return std::string(name);
  // The player speaks under the name the player chose, once there is one, in the window and in its log.
  if (number == GameDataManager::kAvatar)
    if (const UserInfoManager* profile = UserInfoManager::_this.Get();
        profile && !profile->GetUserName().empty())
      return fmt::format("{}{}{}", name.substr(0, 2), profile->GetUserName(), name.substr(name.size() - 2));
  const MyLocalizationManager* names = Service<MyLocalizationManager>::Find();
  if (!names) return std::string(name);
  // The key is written from the parsed number, so "007" is looked up as "7".
  const std::string found =
      names->FindLocalizationData_CharacterName(LanguageOfCode(ui::Text::Language()), std::to_string(number));
  if (found.empty()) return std::string(name);
  return fmt::format("{}{}{}", name.substr(0, 2), found, name.substr(name.size() - 2));
}

}  // namespace squeeze
