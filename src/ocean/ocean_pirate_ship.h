#pragma once

#include <optional>

#include "core/tables/ship_data_manager.h"
#include "engine/base/math.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

class Animator;
class CapsuleCollider;
class NavAgent;
class OceanPlayer;
class SphereCollider;

namespace ui {
class Sprite;
}  // namespace ui

// One pirate ship: it patrols near its island, chases the player, flanks for a broadside, sails past and
// goes home, fires while the player's ship is in its reach, and sinks.
class OceanPirateShip : public Component {
 public:
  enum class EState { PATROL = 0, MOVE = 1, ATTACK = 2, OUT = 3, RETURN = 4 };

  // Going home it sails this much faster.
  static constexpr float _fReturnSpeedCoefficient = 2;
  static constexpr float kCheckDistance = 40;
  static constexpr float kReturnDistance = 100;
  // A new ship is harmless this long, and its wake comes on with its guns.
  static constexpr float kArmSeconds = 2.2f;
  // A sunk ship goes down this long before it is gone.
  static constexpr float kSinkSeconds = 7;
  static constexpr float kBarWidth = 145;
  static constexpr float kBarHeight = 16;
  static constexpr int kBossScript = 1350;

  Ref<Animator> _animator;
  Ref<NavAgent> _navigation;
  Ref<ui::Sprite> _imageHp;
  Ref<Object> _goCannonLeft;
  Ref<Object> _goCannonRight;
  Ref<CapsuleCollider> _capsuleCol;
  Ref<ui::Sprite> _imgAggro_Icon;
  Ref<Object> _imgDelay;  // the reload bar's fill, scaled along x
  Ref<Object> _goUI;
  Ref<Object> _goWake;
  Ref<OceanPlayer> _scrOceanPlayer;
  PirateInfo _pirateinfo;
  int _iLevel = 0;  // level index; 4 the boss
  int _iAreaIndex = 0;
  float _fHp = 0;
  float _fCannonRange = 0;
  float _fCannonRangeBase = 8;
  Ref<SphereCollider> _colBoss;
  Action<Vec3, int, int> _actionBrokenEffect;
  EState _eState = EState::PATROL;
  Vec3 _vecCreate;
  Vec3 _prevPosition;
  Vec3 _prevPosition2;
  Vec3 _target;
  Vec3 _vecReturnPosition;
  float _fTimeFire = 0;
  float _fTimeFireMax = 0;
  bool _bEnableEvent = false;
  float _fSearchDistance = 0;
  float _fAttackDistance = 0;
  float _fCheckDistance = kCheckDistance;
  float _fOutDistance = 0;
  float _fReturnDistance = kReturnDistance;
  Ref<Object> _goApproachEffect;
  bool _bPause = false;
  bool _bFire = false;
  bool _bDestroy = false;

  void SetInfo(OceanPlayer* scrOceanPlayer, Action<Vec3, int, int> actionBrokenEffect, int iLevel,
               int iAreaIndex);
  void Pause(bool bPause);
  // The boss's first contact: it stops and waits for the story's scene to end.
  void EnableEvent(bool bEnableEvent);
  void EnableSphereCol(bool bEnable);
  void Fire();
  void Cannon();
  // A player's ball has hit it.
  void CannonBall(int iAttack);
  void WaterEffect(const Vec3& vecPosition);
  void ExplosionEffect(const Vec3& vecPosition);
  void Return();
  void SetTargetPatrol();
  void SetTargetAttack();
  void ShipTrail();
  void DestroyPirate();
  const PirateInfo& GetInfo() const { return _pirateinfo; }
  bool IsBoss() const { return _iLevel == ShipDataManager::kBossLevel; }
  EState GetState() const { return _eState; }

  // ---- The rules of the targets, apart from the dice that feed them.
  // A patrol point 20 × a and 20 × b off the centre c (a, b in 1..2), in a quadrant beside the ship's own at
  // p; r in 0..2 picks which of the two.
  static Vec3 PatrolTarget(const Vec3& c, const Vec3& p, float a, float b, float r);
  // A flank point across the ship's way, judged from its motion since two frames ago; k = 5 + 10u for u in
  // 0..1. None when it moved straight along an axis, or not at all.
  static std::optional<Vec3> FlankTarget(const Vec3& p, const Vec3& prev2, float u);
  // How far a ball flies that leaves level at this speed from this height before it meets the water.
  static float Reach(float speed, float height);
  // The speed of a pirate's ball: twice its range on the sea's scale, above the base.
  float BallSpeed() const { return 2 * (_fCannonRangeBase + _fCannonRange); }

  // The firing volume's contacts, handed on by the volume.
  void RangeEnter(Collider& other);
  void RangeStay(Collider& other);
  void RangeExit(Collider& other);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  bool Arrived() const;
  void Chase();
  void SetDestination(const Vec3& target);
  float DistanceToPlayer() const;
  void ShowAggro(bool bShow);
  void ShowHpBar();
  float BaseSpeed() const { return 0.5f * _pirateinfo._fMoveSpeed + 2; }
};

// Builds the ship of a level index under `ship` (the object named "pirateship"): its model, colliders, bars,
// muzzles and the OceanPirateShip itself.
void BuildPirateShip(Object& ship, int iLevel);

}  // namespace squeeze
