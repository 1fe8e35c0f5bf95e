/*
 * Moves the scenery behind the field. PlayEffect, called when a home run lands, plays the tree's
 * particles and sets _fShake, which OnUpdate counts down while it jolts the tree. The background
 * manager gathers its child clouds at the start, then drifts them and sends those that come too
 * near to the back of the row.
 */
#include "minigames/baseball/baseball_game_scenery.h"

#include "engine/animation/particles.h"
#include "engine/scene/time.h"

namespace squeeze {

void BaseballGameTree::OnDestroyed() {
  if (_this.Get() == this) _this = {};
}

void BaseballGameTree::PlayEffect() {
  if (_effectHit && _transHitPos) {
    _effectHit->Self().SetPosition(_transHitPos->Position());
    _effectHit->Play();
  }
  if (_effectLeaf) _effectLeaf->Play();
  if (_transItemParent) {
    Vec3 at = _transItemParent->LocalPosition();
    at.x = _dice.Range(kItemLeast, kItemMost);
    _transItemParent->SetLocalPosition(at);
  }
  for (const Ref<Particles>& fruit : _effectItem)
    if (fruit) fruit->Play();
  _fShake = kShakeSeconds;
}

void BaseballGameTree::OnUpdate() {
  if (_fShake <= 0) return;
  _fShake -= Time::Delta();
  if (_fShake <= 0) {
    // The shake sets positions around the local origin, so the tree must rest there; this puts it
    // back when the time is up.
    Self().SetLocalPosition(Vec3(0));
    return;
  }
  Self().SetLocalPosition(_dice.InsideBall() * kShakeReach);
}

void BaseballGameBackroundManager::OnDestroyed() {
  if (_this.Get() == this) _this = {};
}

void BaseballGameBackroundManager::OnStart() {
  // Kept from the start, so that new heights spread around one fixed level and don't wander off
  // from cloud to cloud.
  if (_lastCloud) _fLastCloudY = _lastCloud->LocalPosition().y;
  _listCloud.clear();
  for (const Ref<Object>& child : Self().Children())
    if (const Ref<BaseballGameCloud> cloud = child->Find<BaseballGameCloud>()) _listCloud.push_back(cloud);
}

void BaseballGameBackroundManager::OnUpdate() {
  const float step = Time::Delta();
  for (const Ref<BaseballGameCloud>& cloud : _listCloud) {
    if (!cloud) continue;
    Object& object = cloud->Self();
    Vec3 at = object.LocalPosition() + Vec3(0, kRise, -kNear) * step;
    // A cloud at z 10 or nearer goes 13 behind the last one, so with the last at 60 it lands at 73
    // and becomes the last itself. The last cloud is left out, as it can't be placed behind
    // itself.
    if (at.z <= kRecycleZ && _lastCloud && _lastCloud.Get() != &object) {
      at.z = _lastCloud->LocalPosition().z + kSpacing;
      at.y = _dice.Range(_fLastCloudY - kHeightSpread, _fLastCloudY + kHeightSpread);
      _lastCloud = object;
    }
    object.SetLocalPosition(at);
  }
}

}  // namespace squeeze
