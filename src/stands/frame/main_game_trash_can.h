#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace squeeze {

// The bin that comes out while a cup or a waffle is dragged: what is dropped on it is thrown away.
class MainGameTrashCan : public Component {
 public:
  // Shows it and starts its motion; false puts it away as ResetTranshcan does.
  void EnableTranshcan(bool bEnable);
  // Every motion back to its start and stopped, and the bin hidden.
  void ResetTranshcan();

  Ref<PositionTween> _tpTrashcan, _tpTrashcan_over;
  Ref<RotationTween> _trTranshcan_over;
  Ref<ColorTween> _tcTranshcan_over, _tcTranshcan_bowl;
};

// The bin on the stand's board, hidden.
MainGameTrashCan& BuildTrashCan(Object& board);

}  // namespace squeeze
