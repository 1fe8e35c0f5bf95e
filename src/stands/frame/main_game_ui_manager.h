#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The stand's HUD, pause, menu and skills.
// TODO: the HUD and its skills; until then it only keeps the pause flag that every step of a stand reads.
class MainGameUIManager : public Component {
 public:
  static inline Ref<MainGameUIManager> _this;
  static inline bool _bPause = false;

  void GamePause() { _bPause = true; }
  void GamePlay() { _bPause = false; }
  void SetGuestLabel(int /*iCount*/) {}
  void MainGameBoxColUse(bool /*bEnable*/) {}
  void SkillBoxColUse(bool /*bEnable*/) {}
  void MenuBoxColUse(bool /*bEnable*/) {}
  void SetSkillIcon() {}
  void SetSkillRTH() {}
  void SkillIconStart() {}
  void GuestCount(bool /*bShow*/) {}
  void QuestCount(bool /*bShow*/) {}

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
