#pragma once

#include <vector>

#include "engine/animation/particles.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace squeeze {

class WobbleTween;

// One juice container on top of the machine, one per fruit colour. Bursts fill it; a touch lowers it onto
// the machine (selects it) or raises it again; a cup takes its share from it.
class JuiceGameContainer : public Component {
 public:
  static constexpr int kRest = 0, kFilling = 1, kFull = 2;
  static constexpr float kWarningSeconds = 2;
  static constexpr float kLowered = 20;

  void Init();
  void StartGame();
  void StartTutorial();
  // Adds (or with a negative amount takes) juice units.
  void Fill(int iFillAmount, bool bAnim);
  void ContainerClear();
  // Pours in what the refrigerator kept.
  void SetJuiceAmount();
  void SaveJuice();
  void StartWarning();
  void Up();
  void Down();
  void SetAnim(int iState);
  void AnimStop() { _iAnimState = kRest; }
  void SetFillMax(float fMax) { _fFillAmountMax = fMax; }
  float GetFillAmount() const { return _fFillAmount; }
  void SetBoxCol(bool bEnable);
  bool IsFull() const { return _fFillAmount >= _fFillAmountMax; }
  int AnimState() const { return _iAnimState; }
  bool IsWarning() const { return _goWarning && _goWarning->IsActive(); }

  int _iContainerType = 0;
  float _fFillAmount = 0;
  float _fFillAmountMax = 24;
  float _fMaxSize = 0;
  Ref<ui::Sprite> _uiSprJuice;
  Ref<Object> _goParent;
  Ref<PositionTween> _tweenPosition;
  Ref<Object> _goWarning;
  RoutineHandle _coWarning;
  std::vector<Ref<Particles>> _particleFull;
  Ref<WobbleTween> _animContainer;
  Ref<ui::Sprite> _boxCol;

 private:
  void ShowLevel();
  Routine IE_Warning();
  int _iAnimState = kRest;
};

}  // namespace squeeze
