#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

// The helicopter: it rises to height 10 over where the player stood, flies where the player taps, pans
// and zooms the camera, and lands where the ground below it is walkable.
class HelicopterControl : public Component {
 public:
  static constexpr float kHeight = 10;

  void HelicopterUp(int iOption);
  void HelicopterDown();
  void HelicopterStop();
  void Enable() { _bEnable = true; }
  void Disable() { _bEnable = false; }
  void SetMove(bool bMove) { _bMoveStop = bMove; }
  void KinematicTrue();
  void SetOceanPlayer(Object& transOceanPlayer) { _transPlayer = transOceanPlayer; }
  bool IsHeilDownImpossible() const { return _bHeliDownImpossible; }

 protected:
  bool _bEnable = false;
  bool _bMoveStop = false;
  bool _bHeliDownImpossible = false;
  Ref<Object> _transPlayer;
};

}  // namespace squeeze
