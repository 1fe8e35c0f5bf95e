#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The island's side of a stand game. While it is on, the stand's street is cleared for selling: the
// island's people and the stand's own objects are hidden, the seller stands at the counter with the queue
// in front of it and passers-by on the lanes, and the player pays a point of HP for every stretch of time
// spent selling.
class SellGameManager : public Component {
 public:
  static inline Ref<SellGameManager> _this;

  // Seconds of selling that cost one HP point.
  static constexpr float kTimerMax = 0.9f;

  // Position -1 sells at the island's cut-scene viewport, as the first juice lesson does. A tutorial never
  // drains HP and leaves the HUD's ingredient gauge alone.
  void Enable(bool bTutorial, int iPositionIndex, int iGameIndex);
  void Disable();

  bool IsEnable() const { return _bEnable; }
  void SetEnable(bool bEnable) { _bEnable = bEnable; }
  bool IsTutorial() const { return _bTutorial; }
  void SetTutorial(bool bTutorial) { _bTutorial = bTutorial; }

  bool _bEnable = false;
  bool _bTutorial = false;
  float _fTimer = 0;
  float _fTimerMax = kTimerMax;

 private:
  void OnCreated() override { _this = this; }
  void OnUpdate() override;
};

}  // namespace squeeze
