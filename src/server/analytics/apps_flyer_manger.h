#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/component.h"

namespace squeeze {

// The player's milestones, reported to the analytics service: one operation a milestone, each sending its
// event's name and values at once.
class AppsFlyerManger : public Component {
 public:
  using Values = std::map<std::string, std::string>;
  // Where events go. The game's own service writes each to the log; a test may listen instead.
  static inline std::function<void(const std::string&, const Values&)> onEvent;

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
