#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/service.h"
#include "engine/platform/files.h"

namespace squeeze {

// Small values that outlive the game, such as the chosen language, in a file of the config folder. Each
// change is written at once, safely; a write that fails returns false and leaves the old file, while the
// value still changes for this run.
class Settings : public Service<Settings> {
 public:
  static constexpr std::string_view kFileName = "settings.json";

  explicit Settings(Path folder);

  static bool Has(const std::string& key);
  // The fallback when the key is missing, or holds the other kind of value.
  static std::string GetString(const std::string& key, std::string fallback = {});
  static int GetInt(const std::string& key, int fallback = 0);

  static bool SetString(const std::string& key, std::string value);
  static bool SetInt(const std::string& key, int value);
  static bool Remove(const std::string& key);
  static bool RemoveAll();

 private:
  struct Value {
    std::string text;
    bool isInt = false;
  };

  bool Save() const;

  Path _file;
  std::map<std::string, Value, std::less<>> _values;
};

}  // namespace squeeze
