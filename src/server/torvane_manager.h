#pragma once

#include "engine/scene/component.h"
#include "server/torvane_define.h"

namespace squeeze {

// TODO: the game's client of its server: sends each kind of request and handles its reply. Until then it
// answers as a server with nothing to report: the title may be touched, and a known account loads its files.
class TorvaneManager : public Component {
 public:
  using SERVER_STATE = TorvaneDefine::SERVER_STATE;
  static inline Ref<TorvaneManager> _this;

  void Send(SERVER_STATE eServerState, Action<> affterAction = {});
  void AppUpdate() { Send(SERVER_STATE::UPDATE); }
  void Leave() { Send(SERVER_STATE::LEAVE); }

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
