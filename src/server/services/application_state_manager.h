#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace squeeze {

// The application's life: focus, pause, quit and return from the store, and the error popup of whichever
// screen is up. The game never saves here.
class ApplicationStateManager : public Component {
 public:
  static inline Ref<ApplicationStateManager> _this;

  void AppUpdate() { _bAppUpdate = true; }
  static void ApplicationQuit();
  // The title's own popup with `titleActionOk` while the title is up, else the game's with the other.
  static void ErrorMessagePopupOk(std::string strTitle, std::string strMessage, Action<> ingameActionOk,
                                  Action<> titleActionOk);
  static void ErrorMessagePopupYesNo(std::string strTitle, std::string strMessage, Action<int> ingameAction,
                                     Action<> titleActionYes, Action<> titleActionNo);

  // The platform's events.
  void OnApplicationFocus(bool focus);
  void OnApplicationPause(bool pause);
  void OnApplicationQuit();

  bool IsPaused() const { return _bPause; }
  bool IsAppUpdate() const { return _bAppUpdate; }

  // Tests and the playtest runner hear every error popup here, with the action its OK runs.
  static inline std::function<void(const std::string& title, const std::string& message, Action<> ok)>
      onPopup;

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  bool _bPause = false;
  bool _bAppUpdate = false;
};

}  // namespace squeeze
