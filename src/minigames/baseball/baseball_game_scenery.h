#pragma once

#include <array>
#include <vector>

#include "engine/base/dice.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

class Particles;

// The fruit tree beyond the fence: a home run lands in it, the leaves fly, fruit falls and it shakes.
class BaseballGameTree : public Component {
 public:
  static constexpr float kShakeSeconds = 0.5f;
  static constexpr float kShakeReach = 0.3f;
  // Where along the tree the falling fruit may come down, in its own x.
  static constexpr float kItemLeast = -3.84f;
  static constexpr float kItemMost = 2.3f;

  static inline Ref<BaseballGameTree> _this;

  Ref<Object> _transHitPos;
  Ref<Particles> _effectHit;
  Ref<Particles> _effectLeaf;
  // The two kinds of fruit that fall.
  std::array<Ref<Particles>, 2> _effectItem;
  Ref<Object> _transItemParent;

  void PlayEffect();

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
  void OnUpdate() override;

  float _fShake = 0;
  // Decoration only: its rolls change nothing that the rules decide.
  Dice _dice{43};
};

// One cloud of the sky behind the field.
class BaseballGameCloud : public Component {};

// The clouds drift across the sky behind the field, each going round again behind the last.
class BaseballGameBackroundManager : public Component {
 public:
  // Each second every cloud rises this much and comes this much nearer.
  static constexpr float kRise = 1;
  static constexpr float kNear = 2;
  static constexpr float kRecycleZ = 10;
  static constexpr float kSpacing = 13;
  static constexpr float kHeightSpread = 1.5f;

  static inline Ref<BaseballGameBackroundManager> _this;

  std::vector<Ref<BaseballGameCloud>> _listCloud;
  Ref<Object> _lastCloud;
  float _fLastCloudY = 0;

 private:
  void OnCreated() override { _this = this; }
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroyed() override;

  Dice _dice{29};
};

}  // namespace squeeze
