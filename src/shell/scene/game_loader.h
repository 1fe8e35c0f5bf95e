#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// TODO: starts and ends the stand games and relays the story's tutorial commands to the loaded stand; until
// it exists a stand's lesson handlers are kept and never called.
class GameLoader : public Component {
 public:
  static inline Ref<GameLoader> _this;

  void Callback(Action<int, bool> actionReactKey, Action<int, Action<>, Action<bool>> actionSetting,
                Action<int, Action<>> actionCheck, Action<int, bool> actionScreenEffect) {
    _actionReactKey = std::move(actionReactKey);
    _actionSetting = std::move(actionSetting);
    _actionCheck = std::move(actionCheck);
    _actionScreenEffect = std::move(actionScreenEffect);
    _bCallback = true;
  }

  Action<int, bool> _actionReactKey;
  Action<int, Action<>, Action<bool>> _actionSetting;
  Action<int, Action<>> _actionCheck;
  Action<int, bool> _actionScreenEffect;
  bool _bCallback = false;

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
