#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace squeeze {

// The eight game files as one JSON object keyed by name, in their fixed order: what goes to the server and
// comes back from it or from the cloud. A file that does not exist has no member.
class CombinedSave {
 public:
  static Json GetGameDataToJson();
  // The file's whole text, or empty when it does not exist.
  static std::optional<std::string> SumJsonData(std::string_view name);
  // The same for the text of a cloud save. Writes the members back as files, all or none. Every member is
  // checked first: with a bad one, or without "save0", nothing is written and the fault comes back. A member
  // that is absent leaves its file.
  static std::optional<std::string> GameDataSave(const Json& object);
  static std::optional<std::string> GameDataSaveText(std::string_view text);

  // The same object with the five masked counters as the player sees them, for checks that read the files.
  static Json Unmasked(Json object);

  // The eight game files and the device's.
  static void RemoveAllData();
  static void SavedFileDelete(std::span<const std::string_view> names);
};

}  // namespace squeeze
