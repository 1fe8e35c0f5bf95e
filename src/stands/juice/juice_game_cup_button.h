#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace squeeze {

class JuiceGameCup;

// The button under an output: a press uses up a cup, three ice and a sugar, takes a cup's worth of juice
// from the selected containers and starts the cup filling.
class JuiceGameCupButton : public Component {
 public:
  void Init();
  void StartGame();
  void StartTutorial(int iCommand);
  void Click() { _actionClick(); }
  void ClickUp();
  void ClickUpTutorial();
  void JuiceCupBoxColEnable(bool bEnable);
  void BoxColEnable(bool bEnable);
  void SetClickUpTutorial(int iStep) { _iTutorialCupFunc = iStep; }
  void CreateFullJuiceCupTutorial();

  Ref<Object> _goCup;
  Ref<JuiceGameCup> _scrCup;
  Ref<ui::Sprite> _boxCol;
  int _iTutorialCupFunc = -1;
  Action<> _actionClick;

 private:
  // Hides the button and shows its cup.
  void SwapForCup();
};

}  // namespace squeeze
