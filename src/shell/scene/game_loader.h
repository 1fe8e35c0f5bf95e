#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// Switches the island between the field and a stand game, and relays the stand lessons' commands.
// TODO: entering and leaving a stand game; until then it only keeps the stand's lesson handlers.
class GameLoader : public Component {
 public:
  static inline Ref<GameLoader> _this;

  void Callback(Action<int, bool> reactKey, Action<int, Action<>, Action<bool>> setting,
                Action<int, Action<>> check, Action<int, bool> screenEffect) {
    _TutorialReactKey = std::move(reactKey);
    _TutorialSetting = std::move(setting);
    _TutorialCheck = std::move(check);
    _TutorialScreenEffect = std::move(screenEffect);
    _bCallback = true;
  }

  Action<int, bool> _TutorialReactKey;
  Action<int, Action<>, Action<bool>> _TutorialSetting;
  Action<int, Action<>> _TutorialCheck;
  Action<int, bool> _TutorialScreenEffect;
  bool _bCallback = false;

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
