/*
 * Maps each language to its code and to the suffix that picks its tables, all from one constant
 * array.
 */
#include "core/tables/language.h"

namespace squeeze {
namespace {

struct Folders {
  Language language;
  std::string_view code;
  std::string_view suffix;
};

// Row order must follow the Language enum, because FoldersOf indexes by the enum's value:
// SimplifiedChinese is 3 and so takes the fourth row.
constexpr std::array<Folders, 5> kFolders = {{
    {Language::Korean, "ko", ""},
    {Language::Japanese, "ja", "_jp"},
    {Language::English, "en", "_en"},
    {Language::SimplifiedChinese, "zh-hans", "_ch-simp"},
    {Language::TraditionalChinese, "zh-hant", "_ch-trad"},
}};

const Folders& FoldersOf(Language language) { return kFolders[static_cast<size_t>(language)]; }

}  // namespace

// The comparison is exact, so "KO" falls through to English as an unknown code does.
Language LanguageOfCode(std::string_view code) {
  for (const Folders& folders : kFolders) {
    if (folders.code == code) return folders.language;
  }
  return Language::English;
}

std::string_view CodeOf(Language language) { return FoldersOf(language).code; }

std::string ScriptFolder(Language language) { return "Script" + std::string(FoldersOf(language).suffix); }

std::string_view JsonSuffix(Language language) { return FoldersOf(language).suffix; }

}  // namespace squeeze
