#pragma once

#include <string>

#include "core/tables/language.h"
#include "engine/base/list.h"
#include "engine/base/service.h"

namespace squeeze {

// One key in all five languages.
struct LocalizationData {
  std::string _strKey;
  std::string _strKo, _strJp, _strEn, _strCh_Simp, _strCh_Trad;

  const std::string& In(Language language) const;
};

// The tables that hold every language side by side: fixed interface texts and pictures, and the names of
// islands, characters, functions and ingredients, and the texts of the server's and the sign-in's errors.
// Every lookup gives the empty text for a key it does not know.
class MyLocalizationManager : public Service<MyLocalizationManager> {
 public:
  enum Table {
    Text,
    Sprite,
    MapName,
    CharacterName,
    GameFunc,
    IngredientName,
    ServerErrorLog,
    GoogleErrorLog,
    GoogleCloudErrorLog,
    kTableCount
  };

  // Reads the nine "Json/..." tables, in the order of Table.
  MyLocalizationManager();

  std::string FindLocalizationData_Text(Language language, const std::string& strKey) const;
  std::string FindLocalizationData_SpriteName(Language language, const std::string& strKey) const;
  // By island index, "0" to "8".
  std::string FindLocalizationData_MapName(Language language, const std::string& strKey) const;
  std::string FindLocalizationData_CharacterName(Language language, const std::string& strKey) const;
  std::string FindLocalizationData_GameFunc(Language language, const std::string& strKey) const;
  // By ingredient number, "1" to "7".
  std::string FindLocalizationData_IngredientName(Language language, const std::string& strKey) const;
  std::string FindLocalizationData_ServerErrorLog(Language language, const std::string& strKey) const;
  std::string FindLocalizationData_GoogleErrorLog(Language language, const std::string& strKey) const;
  std::string FindLocalizationData_GoogleCloudErrorLog(Language language, const std::string& strKey) const;

  std::string Find(Table table, Language language, const std::string& strKey) const;
  const List<LocalizationData>& Rows(Table table) const { return _tables[table]; }

  // The resource and the array key of each table.
  struct Source {
    const char* resource;
    const char* arrayKey;
  };
  static const std::array<Source, kTableCount> kSources;

 private:
  std::array<List<LocalizationData>, kTableCount> _tables;
};

}  // namespace squeeze
