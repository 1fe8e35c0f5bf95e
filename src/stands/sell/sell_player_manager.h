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

// Makes and places the seller of a stand game.
// TODO: the seller made at the stand, facing its queue; until then only the side it stands on.
class SellPlayerManager : public Component {
 public:
  static inline Ref<SellPlayerManager> _this;

  static bool IsRight() { return _this && _this->_bRight; }

  bool _bRight = false;

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
