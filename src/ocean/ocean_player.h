#pragma once

#include <vector>

#include "core/tables/ship_data_manager.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

class Animator;
class CapsuleCollider;
class NavAgent;
class OceanPlayerShip;

enum class E_OCEAN_STATE { IDLE = 0, MOVE = 1, RUN = 2 };

// The player's vessel at sea, the object named "Player": one model a ship level and the helicopter, the HP
// bar, the broadsides. Sailing (ocean_player.cpp) and fighting (ocean_player_combat.cpp) are apart.
class OceanPlayer : public Component {
 public:
  static inline Ref<OceanPlayer> _this;
  static constexpr const char* kName = "Player";
  static constexpr int kHelicopterModel = 5;
  // The HP bar's fill at full HP, in its canvas's pixels.
  static constexpr float kHpBarWidth = 145;
  static constexpr float kHpBarHeight = 16;
  // At or under this share of its HP the ship smokes.
  static constexpr float kLowHpShare = 0.3f;
  // How near a sail must end, short or long.
  static constexpr float kMoveStopping = 0.3f;
  static constexpr float kRunStopping = 0.8f;

  Ref<Animator> _anim;
  Ref<NavAgent> _navigation;
  std::vector<Ref<Object>> _listPlayerShip;  // by ship level; position 5 the helicopter
  Ref<Object> _goModel;
  Ref<Object> _goHp;
  Ref<Object> _imageHp;
  Ref<Object> _goInstantiateObject;
  Ref<CapsuleCollider> _capCol;
  Ref<OceanPlayerShip> _scrOceanPlayerShip;
  ShipInfo _shipInfo;
  E_OCEAN_STATE _eState = E_OCEAN_STATE::IDLE;
  Vec3 _vecTarget;
  float _fCannonRange = 7.2f;
  float _fCannonRangeBase = 8;
  bool _bPirateFirst = true;
  int _iHp = 30;
  int _iIndex = -1;

  // ---- Sailing
  void Move(const Vec3& vec);
  void Run(const Vec3& vec);
  void MoveEnd();
  void SetPlayerShip(int iIndex);
  void EnableNav(bool bEnable);
  E_OCEAN_STATE GetState() const { return _eState; }
  Object& GetTransform() const { return Self(); }
  const ShipInfo& GetShipInfo() const { return _shipInfo; }
  void Animation(int iIndex);

  // ---- Fighting
  void Fire();
  void Cannon();
  // A pirate's ball has hit the ship.
  void CannonBall(const Vec3& vecPosition, int iAttack);
  bool BrokenCheck() const { return _iHp <= 0; }
  void WaterEffect(const Vec3& vecPosition);
  void ExplosionEffect(const Vec3& vecPosition);
  void BrokenPlayerShip();
  // The HP bar's fill for the HP now.
  void ShowHp();
  // The row of the ship's level in the player ship table, or the first row's numbers without one.
  static ShipInfo ShipRow(int iLevel);
  // The cannon range on the sea's scale, where the best ship's is 12.
  static float CannonRange(const ShipInfo& info);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;
};

// The parts of one ship model: its cannons' muzzles, wake, muzzle fire and low-HP smoke.
class OceanPlayerShip : public Component {
 public:
  Ref<Animator> _anim;
  Ref<Animator> _animWake;
  Ref<Object> _goLowHp;
  Ref<Object> _goCannonLeft;
  Ref<Object> _goCannonRight;
  Ref<Object> _goWake;
  Ref<Object> _goFireEffect;

  void SetAnimWake(bool bState);
  void EnableWake(bool bEnable);
  void EnableFireEffec(bool bEnable);
  void EnableLowHpEffect();
  Animator* GetAnimator() const { return _anim.Get(); }
  Object* GetCannonLeft() const { return _goCannonLeft.Get(); }
  Object* GetCannonRight() const { return _goCannonRight.Get(); }
};

}  // namespace squeeze
