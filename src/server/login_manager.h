#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// TODO: signs the player in, as a guest or with a local profile, and hands on to the save exchange. Until
// then a guest login writes a first save set and goes straight on to the game.
class LoginManager : public Component {
 public:
  static inline Ref<LoginManager> _this;

  void GuestLogin(Action<> action);
  // There are no game services here: the sign-in fails at once.
  void PlatformLoginAtTitle(Action<> actionLoginAtTitle) { actionLoginAtTitle(); }
  void PlatformLogout() {}

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
