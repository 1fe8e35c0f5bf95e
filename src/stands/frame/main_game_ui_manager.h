#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// TODO: the stand's HUD, pause, menu and skills; until it exists nothing pauses the stand.
class MainGameUIManager : public Component {
 public:
  static inline Ref<MainGameUIManager> _this;
  static inline bool _bPause = false;

  void GamePause() {}
  void MainGameBoxColUse(bool /*bEnable*/) {}
  void SkillBoxColUse(bool /*bEnable*/) {}
  void MenuBoxColUse(bool /*bEnable*/) {}
  void SetSkillIcon() {}
  void SetSkillRTH() {}
  void SkillIconStart() {}
  void GuestCount(bool /*bShow*/) {}
  void SetGuestLabel(int /*iCount*/) {}

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
