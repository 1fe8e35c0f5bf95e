#pragma once

#include <array>

#include "engine/scene/object.h"

namespace squeeze {

namespace ui {
class Sprite;
class Widget;
}  // namespace ui
class Particles;
class WaffleGameWafflePan;

// The bellows on the waffle machine. Each press raises its gauge, which falls back step by step; the fuller
// the gauge, the faster the three pans bake, down to half their time.
class WaffleGamePump : public Component {
 public:
  static constexpr float kDecayStep = 0.1f;

  // ---- Set in the layout
  Ref<ui::Widget> _boxCol;
  Ref<ui::Sprite> _uiSprPump;
  Ref<ui::Sprite> _uiSprDeco;
  Ref<ui::Sprite> _uiSprEnergyBG;
  Ref<Particles> _particleWaffleMachine;
  std::array<Ref<WaffleGameWafflePan>, 3> _scrWaffleGameWaffleMaker;

  void StartGame();
  void SetItem();
  // Any tier but 1 to 3 sets the step alone.
  void SetPumpSpeed(float fPumpSpeed, int iTier);
  void Press();
  void EnableBoxCol(bool bEnable);
  void StartTest(float fPumpSpeed);

  float GetGage() const;
  float GetPumpSpeed() const { return _fPumpSpeed; }
  float GetDecreaseSpeed() const { return _fDecreaseSpeed; }

 private:
  Routine IEDecreaseGage();
  void SetGage(float fGage);

  RoutineHandle _coDecrease;
  float _fPumpSpeed = 0.1f;
  float _fDecreaseSpeed = 2.8f;
  float _fDecreaseGageTime = 0;
};

}  // namespace squeeze
