#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/platform/files.h"
#include "engine/scene/component.h"

namespace squeeze {

// The player's milestones: one operation a milestone, each writing its event's name and values at once as a
// line of JSON to a file of the state folder, with the game clock's time. Nothing leaves the device.
class AppsFlyerManger : public Component {
 public:
  using Values = std::map<std::string, std::string>;
  static constexpr std::string_view kEventFile = "analytics.jsonl";
  // Past this size the file moves aside, as "analytics.jsonl.old", and a new one starts.
  static constexpr uintmax_t kEventFileBytes = 1 << 20;
  // Where events go instead of the file, for a test that listens.
  static inline std::function<void(const std::string&, const Values&)> onEvent;
  static Path EventFile();
  // Withdrawal: the record of the player's milestones goes.
  static void Forget();

  // The live one, made in the current scene when there is none.
  static AppsFlyerManger& _this();

  void af_login();
  // The way the player signed in: "1" a guest, "2" Google, "3" Apple.
  void af_complete_registration(const std::string& strPlatformType);
  void af_level_achieve(const std::string& strLevel, const std::string& strCP);
  void af_tutorial_completion(const std::string& strSuccess, const std::string& strTutorialID,
                              const std::string& strContent);
  void af_invite();
  void bonus_claimed(const std::string& strBonusType);

 private:
  static void Send(const std::string& strName, const Values& values);
  static inline Ref<AppsFlyerManger> __this;
};

}  // namespace squeeze
