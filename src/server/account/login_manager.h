#pragma once

#include <string>

#include "engine/scene/component.h"

namespace squeeze {

// The accounts: a guest bound to this device, or a profile that the player signs in to. On this platform the
// profile is local: a random player id made at the first sign-in and kept in the settings store.
class LoginManager : public Component {
 public:
  static constexpr std::string_view kProfileIdKey = "ProfileId";
  static constexpr std::string_view kSignedInKey = "ProfileSignedIn";
  static inline Ref<LoginManager> _this;

  void GuestLogin(Action<> action = {});
  void PlatformLoginAtTitle(Action<> actionLoginAtTitle);
  void GoogleLoginAtMenuSetting();
  void PlatformLogin(Action<bool> action);
  void PlatformLoginCheck(bool bSuccess);
  std::string GetPlatformUserId() const;
  bool IsPlatformLogin() const;
  void PlatformLogout();

  // The two account questions, on the shared popup card. The load question shows the user id, which
  // unlocks nothing.
  void PopupGoogleDataLoad(std::string strUserName, std::string strLevel, std::string strFrnName,
                           std::string strUserId, Action<std::string> actionYes, Action<> actionNo);
  void PopupGooglePlayConnect(Action<> actionYes, Action<> actionNo);

  // A link that failed or was declined gives the settings back.
  void UncoverSettings();

  int _iType = 0;  // where the sign-in started: 1 the title, 2 the settings

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  Action<> _actionPlatformLoginFail;
};

}  // namespace squeeze
