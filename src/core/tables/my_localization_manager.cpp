/*
 * Loads nine JSON tables at construction and finds a text by table, key and language. The
 * constructor walks kSources and fills the list at the same position in _tables. Each named lookup
 * only fixes the table and hands over to Find, which picks the row by key and lets
 * LocalizationData::In choose the language column.
 */
#include "core/tables/my_localization_manager.h"

#include "core/tables/table_reader.h"

namespace squeeze {

// Entries must stand in the order of the Table enum, since one index serves both: MapName is 2, so
// the third entry fills _tables[2]. Swapping two entries would make lookups search the wrong
// table.
const std::array<MyLocalizationManager::Source, MyLocalizationManager::kTableCount>
    MyLocalizationManager::kSources = {{
        {"Json/LocalizationData_Text", "Localization"},
        {"Json/LocalizationData_Sprite", "Localization"},
        {"Json/MapNameData", "MapName"},
        {"Json/CharacterNameData", "CharacterName"},
        {"Json/GameFuncData", "GameFunc"},
        {"Json/IngredientNameData", "IngredientName"},
        {"Json/ServerErrorLogData", "ServerErrorLog"},
        {"Json/GoogleErrorLogData", "GoogleErrorLog"},
        {"Json/GoogleCloudErrorLogData", "GoogleCloudErrorLog"},
    }};

// English leaves the switch and shares the final return, which also covers a value outside the
// enum.
const std::string& LocalizationData::In(Language language) const {
  switch (language) {
    case Language::Korean:
      return _strKo;
    case Language::Japanese:
      return _strJp;
    case Language::SimplifiedChinese:
      return _strCh_Simp;
    case Language::TraditionalChinese:
      return _strCh_Trad;
    case Language::English:
      break;
  }
  return _strEn;
}

MyLocalizationManager::MyLocalizationManager() {
  for (int table = 0; table < kTableCount; ++table) {
    // False stops the loop. If the MapName table at index 2 fails, Text and Sprite keep their
    // rows, tables 3 to 8 stay empty, and their lookups give empty texts.
    const bool whole =
        ReadJsonTable(kSources[table].resource, kSources[table].arrayKey, [&](const JsonRow& row) {
          // The values fill LocalizationData by position, so they must keep its field order: key,
          // Korean, Japanese, English, then the two Chinese texts.
          _tables[table].push_back({row.Text("Key"), row.Text("Ko"), row.Text("Jp"), row.Text("En"),
                                    row.Text("Ch Simp"), row.Text("Ch Trad")});
        });
    // A broken table leaves the ones after it empty, as a broken line does to the rest of its table.
    if (!whole) return;
  }
}

// The first row with the key wins. A row whose text is empty in this language looks the same to
// the caller as an unknown key, and no other language is tried instead.
std::string MyLocalizationManager::Find(Table table, Language language, const std::string& strKey) const {
  for (const LocalizationData& row : _tables[table]) {
    if (row._strKey == strKey) return row.In(language);
  }
  return "";
}

// clang-format off
std::string MyLocalizationManager::FindLocalizationData_Text(Language language, const std::string& strKey) const { return Find(Text, language, strKey); }
std::string MyLocalizationManager::FindLocalizationData_SpriteName(Language language, const std::string& strKey) const { return Find(Sprite, language, strKey); }
std::string MyLocalizationManager::FindLocalizationData_MapName(Language language, const std::string& strKey) const { return Find(MapName, language, strKey); }
std::string MyLocalizationManager::FindLocalizationData_CharacterName(Language language, const std::string& strKey) const { return Find(CharacterName, language, strKey); }
std::string MyLocalizationManager::FindLocalizationData_GameFunc(Language language, const std::string& strKey) const { return Find(GameFunc, language, strKey); }
std::string MyLocalizationManager::FindLocalizationData_IngredientName(Language language, const std::string& strKey) const { return Find(IngredientName, language, strKey); }
std::string MyLocalizationManager::FindLocalizationData_ServerErrorLog(Language language, const std::string& strKey) const { return Find(ServerErrorLog, language, strKey); }
std::string MyLocalizationManager::FindLocalizationData_GoogleErrorLog(Language language, const std::string& strKey) const { return Find(GoogleErrorLog, language, strKey); }
std::string MyLocalizationManager::FindLocalizationData_GoogleCloudErrorLog(Language language, const std::string& strKey) const { return Find(GoogleCloudErrorLog, language, strKey); }
// clang-format on

}  // namespace squeeze
