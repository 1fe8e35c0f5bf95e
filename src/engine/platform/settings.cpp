/*
 * Keeps settings in memory, loads them from a JSON file at construction and writes the whole file
 * again after each change. Whole numbers and strings are both held as text, and isInt tells them
 * apart in the getters and when saving.
 */
#include "engine/platform/settings.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace squeeze {

Settings::Settings(Path folder) {
  // Without a folder _file stays empty: the settings live in memory only, and Save returns false.
  if (folder.empty()) return;
  _file = folder / kFileName;
  const std::optional<std::string> text = ReadFile(_file);
  if (!text) return;
  // The false turns exceptions off: broken text gives a discarded value, which is not an object.
  const nlohmann::json values = nlohmann::json::parse(*text, nullptr, false);
  if (!values.is_object()) {
    LogError("{} is damaged, and the settings start afresh", _file.string());
    return;
  }
  for (const auto& [key, value] : values.items()) {
    // Checked here so that std::stoi can take the text back later. A value of 3000000000 is
    // skipped, as are 1.5 and true, and the next Save leaves them out.
    const bool fits = value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                      value.get<int64_t>() <= std::numeric_limits<int>::max();
    if (fits) {
      _values[key] = {std::to_string(value.get<int64_t>()), true};
    } else if (value.is_string()) {
      _values[key] = {value.get<std::string>(), false};
    }
  }
}

bool Settings::Has(const std::string& key) { return Get()._values.contains(key); }

std::string Settings::GetString(const std::string& key, std::string fallback) {
  const auto& values = Get()._values;
  const auto found = values.find(key);
  return found != values.end() && !found->second.isInt ? found->second.text : fallback;
}

int Settings::GetInt(const std::string& key, int fallback) {
  const auto& values = Get()._values;
  const auto found = values.find(key);
  return found != values.end() && found->second.isInt ? std::stoi(found->second.text) : fallback;
}

// False means only that the file was not written; the new value holds in memory either way.
bool Settings::SetString(const std::string& key, std::string value) {
  Get()._values[key] = {std::move(value), false};
  return Get().Save();
}

bool Settings::SetInt(const std::string& key, int value) {
  Get()._values[key] = {std::to_string(value), true};
  return Get().Save();
}

bool Settings::Remove(const std::string& key) {
  Get()._values.erase(key);
  return Get().Save();
}

bool Settings::RemoveAll() {
  Get()._values.clear();
  return Get().Save();
}

bool Settings::Save() const {
  if (_file.empty()) return false;
  // An explicit object, since with no settings a default value would be written as null, which the
  // constructor takes for damage.
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const auto& [key, value] : _values) {
    if (value.isInt) {
      values[key] = std::stoi(value.text);
    } else {
      values[key] = value.text;
    }
  }
  // Text that is not UTF-8 is stored with replacement characters rather than lost with all the rest.
  const std::string text = values.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  if (WriteFileSafely(_file, text)) return true;
  LogError("The settings could not be written to {}", _file.string());
  return false;
}

}  // namespace squeeze
