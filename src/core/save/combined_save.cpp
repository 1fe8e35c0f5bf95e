/*
 * Gathers the game's save files into one JSON object and takes such an object apart again. Going
 * out, each file that exists and parses goes under its own name. Coming in, each member is read
 * into its record type and turned back into text, and the texts wait in a list that goes to disk
 * in one call after the last check has passed. Both directions walk SaveFiles::kGameFiles, and
 * CheckOf ties each name to its record type.
 */
#include "core/save/combined_save.h"

#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/save/game_data.h"
#include "core/save/save_files.h"
#include "core/util/function_manager.h"
#include "minigames/minigame_data_manager.h"
#include "server/app_data_manager.h"
#include "shell/cash_shop/cash_shop_manager.h"
#include "stands/main_game_data_manager.h"

namespace squeeze {
namespace {

// A member as the text of its file, written by the game's own writer so that the bytes are the ones a save
// point would write; or the fault that keeps it from being written.
template <class R>
std::optional<std::string> Normalised(const Json& member, std::string& text) {
  // The record starts with its defaults, so a key the member lacks is written with its default,
  // and a key the record does not list is dropped from the text.
  R record;
  if (auto fault = RecordFromJson(member, record)) return fault;
  // A missing key is no fault to the reader, so a save0 without _listMapData arrives here with an
  // empty list. The size test refuses it.
  if constexpr (std::is_same_v<R, GameData>) {
    if (record._listMapData.size() != 9) return "it has not nine islands";
  }
  text = RecordText(record);
  return {};
}

using Check = std::function<std::optional<std::string>(const Json&, std::string&)>;

Check CheckOf(std::string_view name) {
  using Minigames = MinigameDataManager;
  if (name == "save0") return Normalised<GameData>;
  if (name == "save_maingame_data") return Normalised<MainGameDataManager::MainGameData>;
  if (name == "save_delivery") return Normalised<Minigames::DeliveryGame>;
  if (name == "save_juice") return Normalised<Minigames::JuicePourGame>;
  if (name == "save_monkey") return Normalised<Minigames::BaseballGame>;
  if (name == "save_poun") return Normalised<Minigames::PounGame>;
  if (name == "save_sphinx") return Normalised<Minigames::SphinxGame>;
  // Every name not matched above ends here, so a file added to kGameFiles needs its own line, or
  // its member is read as CashData.
  return Normalised<CashData>;
}

}  // namespace

std::optional<std::string> CombinedSave::SumJsonData(std::string_view name) {
  if (!SaveFiles::Exists(name)) return {};
  return ReadFile(SaveFiles::PathOf(name));
}

Json CombinedSave::GetGameDataToJson() {
  Json object = Json::object();
  for (const std::string_view name : SaveFiles::kGameFiles) {
    const std::optional<std::string> text = SumJsonData(name);
    if (!text) continue;
    // A file that does not read is left out rather than sent broken; the game will not upload a set
    // with one anyway.
    if (std::optional<Json> member = ReadJson(*text)) object[std::string(name)] = std::move(*member);
  }
  return object;
}

std::optional<std::string> CombinedSave::GameDataSave(const Json& object) {
  if (!object.is_object()) return "the save is not one object";
  if (!object.contains("save0")) return "the save has no save0";
  std::vector<FileText> files;
  for (const std::string_view name : SaveFiles::kGameFiles) {
    const auto member = object.find(name);
    // The loop follows the known names, not the object's members, so a member with another name is
    // ignored.
    if (member == object.end()) continue;
    std::string text;
    // Leaving here drops the texts collected so far, and the files stay as they were. A text in
    // place of the gold count gives "save0: /_iGold should be an integer".
    if (auto fault = CheckOf(name)(*member, text)) return std::string(name) + ": " + *fault;
    files.push_back({SaveFiles::PathOf(name), std::move(text)});
  }
  if (!SaveFiles::Write(files)) return "the files could not be written";
  // Reached only after a successful write, and done for every game file, also for those the object
  // had no member for.
  for (const std::string_view name : SaveFiles::kGameFiles) SaveFiles::ForgetBadFile(name);
  return {};
}

std::optional<std::string> CombinedSave::GameDataSaveText(std::string_view text) {
  const std::optional<Json> object = ReadJson(text);
  if (!object) return "the save is not JSON";
  return GameDataSave(*object);
}

Json CombinedSave::Unmasked(Json object) {
  auto unmask = [](Json& record, const char* key) {
    // The object test and contains come first because record[key] would add a null member for a
    // missing key and throws on a list or a plain value.
    if (record.is_object() && record.contains(key) && record[key].is_number_integer())
      record[key] = FunctionManager::DecryptInt(record[key].get<int>());
  };
  if (object.contains("save0")) {
    Json& game = object["save0"];
    unmask(game, "_iGold");
    unmask(game, "_iCp");
    if (game.contains("_UserInfoData"))
      for (const char* key : {"_iDay", "_iXp", "_iHp"}) unmask(game["_UserInfoData"], key);
  }
  return object;
}

void CombinedSave::RemoveAllData() {
  std::vector<std::string_view> names(SaveFiles::kGameFiles.begin(), SaveFiles::kGameFiles.end());
  // The device's file is not part of the combined object, so it is added to the names by hand.
  names.push_back(SaveFiles::kAppFile);
  SavedFileDelete(names);
}

void CombinedSave::SavedFileDelete(std::span<const std::string_view> names) {
  for (const std::string_view name : names) SaveFiles::Delete(name);
}

}  // namespace squeeze
