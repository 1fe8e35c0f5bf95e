#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// TODO: the stand's HUD, pause, menu and skills; until it exists the stand never pauses and the pop-ups and
// the guest label show nothing.
class MainGameUIManager : public Component {
 public:
  static inline Ref<MainGameUIManager> _this;
  static inline bool _bPause = false;

  void Cool() {}
  void Bad() {}
  void Combo(int /*iCombo*/) {}
  void SetGuestLabel(int /*iCount*/) {}

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
