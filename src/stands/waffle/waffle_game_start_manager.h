#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// Leads the waffle stand from its set-up through the ready panel into play.
// TODO: the set-up of the equipment, the ready panel with its count and the start of play; until then it
// only keeps its flags.
class WaffleGameStartManager : public Component {
 public:
  static inline Ref<WaffleGameStartManager> _this;

  // The ready panel.
  void PlayGame() { _bStart = true; }
  // Play begins.
  void Click() { _bPlay = true; }
  void StartCountAnim() {}
  void StopCountAnim() {}
  void EnableObjStart() {}
  void DisableObjStart() {}
  bool IsPlay() const { return _bPlay; }
  void SetSellPointIndex(int i) { _iSellPointIndex = i; }
  int GetSellPointIndex() const { return _iSellPointIndex; }

  int _iSellPointIndex = 0;
  bool _bStart = false;
  bool _bPlay = false;

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
