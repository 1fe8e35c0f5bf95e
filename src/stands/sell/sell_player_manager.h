#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

namespace squeeze {

// The seller at a stand while its game runs.
// TODO: made and placed by the sell mode's seller manager at the stand, facing its queue; until the stand
// games exist this only holds which side of its queue it stands on.
class SellPlayer : public Component {
 public:
  bool GetRight() const { return _bRight; }
  void SetRight(bool bRight) { _bRight = bRight; }
  bool IsRight() const { return _bRight; }

  Ref<Animator> _animator;
  // The seller stands on the right of its queue, which reaches to its left (toward -x).
  bool _bRight = false;
};

}  // namespace squeeze
