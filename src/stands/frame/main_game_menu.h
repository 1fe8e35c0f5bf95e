#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace squeeze {

// The stand menu that slides in over the paused stand: the field's quest list, island information, player
// information, bag and settings, and a close button. Its buttons work only once the slide has finished.
class MainGameMenu : public Component {
 public:
  static inline Ref<MainGameMenu> _this;

  void ButtonQuest();
  void ButtonIslandInfo();
  void ButtonPlayerInfo();
  void ButtonItemInventory();
  void ButtonSetting();
  void ButtonDisable();
  // Back to the start of the slide, ready to play again the next time the menu opens.
  void TweenReset();
  void SetButtonEnable(bool bEnable) { _bButtonEnable = bEnable; }

  Ref<Object> _goButtonClose;
  std::vector<Ref<Object>> _listButton;
  Ref<PositionTween> _tpMenu;
  // Set while the slide runs.
  bool _bButtonEnable = false;

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
