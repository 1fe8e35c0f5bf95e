#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/list.h"

// The game's five languages, and where each finds its tables.
namespace squeeze {

enum class Language { Korean, Japanese, English, SimplifiedChinese, TraditionalChinese };

inline constexpr std::array kLanguages = {Language::Korean, Language::Japanese, Language::English,
                                          Language::SimplifiedChinese, Language::TraditionalChinese};

// "ko", "ja", "zh-hans" and "zh-hant" are theirs; every other code plays in English.
Language LanguageOfCode(std::string_view code);
// "ko", "ja", "en", "zh-hans" or "zh-hant", as the text system and the settings store know it.
std::string_view CodeOf(Language language);
// The folder of star tables and scripts: "Script", "Script_jp", "Script_en", "Script_ch-simp",
// "Script_ch-trad".
std::string ScriptFolder(Language language);
// What per-language JSON tables append to their name: "" for Korean, "_jp", "_en", "_ch-simp", "_ch-trad".
std::string_view JsonSuffix(Language language);

}  // namespace squeeze
