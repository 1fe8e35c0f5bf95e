#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

// The seller at a stand while its game runs.
class SellPlayer : public Component {
 public:
  bool GetRight() const { return _bRight; }
  void SetRight(bool bRight) { _bRight = bRight; }
  bool IsRight() const { return _bRight; }

  Ref<Animator> _animator;
  // The seller stands on the right of its queue, which reaches to its left (toward -x).
  bool _bRight = false;
};

// Puts the seller behind the counter of the stand being played, and takes it away again.
class SellPlayerManager : public Component {
 public:
  static inline Ref<SellPlayerManager> _this;

  // Builds the seller: the player in an apron, with a SellPlayer on its root.
  static void BuildSeller(Object& object);

  // Where the seller stands at a stand of that position and heading: behind its counter, which faces down the
  // queue.
  static Vec3 SellerPosition(const Vec3& vecStand, float fHeading);
  // Position -1 puts the seller at the island's cut-scene viewport; any other is the stand at that place.
  void Enable(int iPositionIndex);
  void Disable();
  SellPlayer* GetPlayer() const { return _player.Get(); }
  bool IsRight() const { return _bRight; }

  Template _object = BuildSeller;
  Ref<SellPlayer> _player;
  bool _bRight = false;

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
