#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace squeeze {

// Leads the juice stand from its set-up through the ready panel into play.
class JuiceGameStartManager : public Component {
 public:
  static inline Ref<JuiceGameStartManager> _this;

  void SetCustomerCount(int iPossibleCustomerCount, int iMaxCustomerCount);
  void StartGame();
  void SetItem();
  // The ready panel, with its start button.
  void PlayGame();
  // Play begins.
  void Click();
  void StartCountAnim();
  void StopCountAnim();
  void EnableObjStart() { Show(_goStart, true); }
  void DisableObjStart() { Show(_goStart, false); }
  bool IsPlay() const { return _bPlay; }
  void SetSellPointIndex(int iIndex) { _iSellPointIndex = iIndex; }
  int GetSellPointIndex() const { return _iSellPointIndex; }
  // The lessons' ready panel.
  void StartTutorial();
  void InitIceMake();

  Ref<Object> _goExitButton;
  Ref<Object> _goStart;
  // The ready panel's count: the start button breathing in and out.
  Ref<Tween> _animCount;
  int _iSellPointIndex = 0;
  bool _bTutorial = false;
  bool _bStart = false;
  bool _bPlay = false;

 private:
  void OnCreated() override { _this = this; }
  void OnDeactivated() override;
};

}  // namespace squeeze
