#pragma once

#include <string>

#include "engine/scene/component.h"

namespace squeeze {

// Whether the network can be reached, and the watchdog over each upload of the save set: a bar shows after
// half a second without a reply, and after 8.5 s the player is told that the game could not be saved.
class NetworkManager : public Component {
 public:
  static constexpr float kBarDelay = 0.5f;
  static constexpr float kGiveUp = 8;  // after the bar shows

  static inline Ref<NetworkManager> _this;

  // Whether the network can be reached. When not, the player is told so by a toast.
  static bool InternetConnectCheck();

  void StartNectworkCheck(Action<> actionConnectFail);
  // A reply came, whatever it said.
  void NetworkConnectSuccess();
  void NetworkConnectFail();

  void CreateProgressBar();
  void DestroyProgressBar();
  void SetProgressBarPosition(float x, float y, float z);
  void SetworkFailText(const std::string& text);
  bool GetProgressCheck() const { return _bCheckProgress; }
  bool IsProgressBarShown() const;

 private:
  void OnCreated() override;
  void OnDestroyed() override {
    if (_this.Get() == this) _this = nullptr;
  }
  Routine Watch();

  Ref<Object> _goProgressBar;
  RoutineHandle _coNetworkCheck;
  Action<> _actionConnectFail;
  std::string _strProgressText;
  bool _bCheckProgress = false;
};

}  // namespace squeeze
