/*
 * Records player milestones as lines of JSON appended to a file in the state folder. The public
 * event methods build a map of named values and hand it to the static Send, which passes it to
 * onEvent when a listener is set and otherwise stamps it with the time and writes it. The instance
 * holds no data of its own: the state is the file and its moved-aside predecessor.
 */
#include "server/analytics/apps_flyer_manger.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "core/util/function_manager.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

namespace squeeze {

AppsFlyerManger& AppsFlyerManger::_this() {
  if (!__this) __this = &Scenes::Main().AddChild("AppsFlyerManger").Add<AppsFlyerManger>();
  return *__this;
}

Path AppsFlyerManger::EventFile() { return Application::StateFolder() / kEventFile; }

// Removes both files that Send may leave, so the suffix here must match the one used there. A file
// that does not exist is no error.
void AppsFlyerManger::Forget() {
  std::error_code ignored;
  std::filesystem::remove(EventFile(), ignored);
  std::filesystem::remove(Path(EventFile()) += ".old", ignored);
}

void AppsFlyerManger::Send(const std::string& strName, const Values& values) {
  if (onEvent) return onEvent(strName, values);
  Json event = {{"time", FunctionManager::GetCurruntDateTime().Text()}, {"event", strName}};
  // Set to an object first, so an event without values is written with {} and not null.
  Json& shown = event["values"] = Json::object();
  for (const auto& [key, value] : values) shown[key] = value;
  const Path file = EventFile();
  // The file keeps the newest events: a full one moves aside, over the one that moved before it.
  std::error_code ignored;
  // For a missing file file_size returns the largest uintmax_t, which passes the size test; the
  // error check after it stops the rename. The size is tested before writing, so a file of 1048575
  // bytes still takes one more line.
  if (std::filesystem::file_size(file, ignored) >= kEventFileBytes && !ignored)
    std::filesystem::rename(file, Path(file) += ".old", ignored);
  std::ofstream out(file, std::ios::app | std::ios::binary);
  out << WriteJson(event) << '\n';
  if (!out) LogInfo("analytics: the event {} could not be written", strName);
}

void AppsFlyerManger::af_login() { Send("af_login", {}); }

void AppsFlyerManger::af_complete_registration(const std::string& strPlatformType) {
  Values values;
  // Another type adds no method, and the event still goes out.
  if (strPlatformType == "1") values["af_registration_method"] = "guest";
  if (strPlatformType == "2") values["af_registration_method"] = "Google";
  if (strPlatformType == "3") values["af_registration_method"] = "Apple";
  Send("af_complete_registration", values);
}

void AppsFlyerManger::af_level_achieve(const std::string& strLevel, const std::string& strCP) {
  Send("af_level_achieved", {{"af_level", strLevel}, {"af_score", strCP}});
}

void AppsFlyerManger::af_tutorial_completion(const std::string& strSuccess, const std::string& strTutorialID,
                                             const std::string& strContent) {
  Send("af_tutorial_completion",
       {{"af_success", strSuccess}, {"af_tutorial_id", strTutorialID}, {"af_tutorial_content", strContent}});
}

void AppsFlyerManger::af_invite() { Send("af_invite", {{"af_description", "매니저 요청"}}); }

// The key is spelled so by the service's dashboard, and the event has the other spelling.
void AppsFlyerManger::bonus_claimed(const std::string& strBonusType) {
  Send("bonus_type", {{"bouns_type", strBonusType}});
}

}  // namespace squeeze
