/*
 * Sets up the player's vessel from the profile and sails it. SetPlayerShip picks the visible model
 * and the ship parts that the wake, animation and cannon code rely on, so OnStart calls it first.
 * Move and Run then give the navigation agent a destination, OnUpdate watches for arrival, and
 * MoveEnd returns the ship to idle. In helicopter mode navigation and the HP bar are off and there
 * are no ship parts, so calls that need them do nothing.
 */
#include "ocean/ocean_player.h"

#include "core/game_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/sprite.h"
#include "ocean/helicopter_control.h"
#include "ocean/ocean_manager.h"

namespace squeeze {
namespace {

UserInfoData* Profile() {
  return GameDataManager::_this ? &GameDataManager::_this->GetUserInfoData() : nullptr;
}

// The bar's fill for this share of the ship's HP: kHpBarWidth of it at full HP, from the left.
void SetHpBar(OceanPlayer& ship, float share) {
  if (!ship._imageHp) return;
  if (const Ref<ui::Sprite> fill = ship._imageHp->Find<ui::Sprite>()) fill->SetFillAmount(share);
}

}  // namespace

// Returns a copy, so the caller can keep it whatever happens to the table.
ShipInfo OceanPlayer::ShipRow(int iLevel) {
  const ShipDataManager* ships = ShipDataManager::Find();
  const ShipInfo* row = ships ? ships->FindPlayerShipData(iLevel) : nullptr;
  if (row) return *row;
  ShipInfo first;
  first._iHp = 30;
  first._fMoveSpeed = 6;
  first._fCannonCooltime = 3.3f;
  return first;
}

float OceanPlayer::CannonRange(const ShipInfo& info) {
  const ShipDataManager* ships = ShipDataManager::Find();
  const ShipInfo* best = ships ? ships->FindPlayerShipData(4) : nullptr;
  if (!best || best->_fCannonRange <= 0) return 7.2f;
  // Scales against the row of level 4: a ship with half that row's range gets 6, and the row
  // itself gets 12.
  return info._fCannonRange / best->_fCannonRange * 12;
}

void OceanPlayer::OnCreated() {
  _this = this;
  Self().SetAngles({0, 180, 0});
  _eState = E_OCEAN_STATE::IDLE;
  _bPirateFirst = true;
  // No animation has the index -1, so the first Animation call is not taken for a repeat.
  _iIndex = -1;
}

void OceanPlayer::OnDestroyed() {}

void OceanPlayer::OnStart() {
  if (_navigation) {
    _navigation->speed = 3.5f;
    _navigation->acceleration = 8;
    _navigation->braking = false;
  }
  const UserInfoData* profile = Profile();
  if (profile) {
    if (OceanManager::_this) OceanManager::_this->SetHelicopter(profile->_bHelicopter);
    SetPlayerShip(profile->_iShipUpgrade);
    _shipInfo = ShipRow(profile->_iShipUpgrade);
    _fCannonRangeBase = 8;
    _fCannonRange = CannonRange(_shipInfo);
    // HP comes from the profile, not from the table's full value, so damage carries over into this
    // voyage.
    _iHp = profile->_iShipHp;
  } else {
    SetPlayerShip(0);
    _shipInfo = ShipRow(0);
    _fCannonRange = 7.2f;
    _fCannonRangeBase = 8;
    _iHp = _shipInfo._iHp;
  }
  // Replaces the starting speed set above, now that the ship's row is known.
  if (_navigation) _navigation->speed = _shipInfo._fMoveSpeed;
  if (OceanManager::_this && OceanManager::_this->IsHelicopter()) {
    EnableNav(false);
    if (_goHp) _goHp->SetActive(false);
    return;
  }
  if (_scrOceanPlayerShip) _scrOceanPlayerShip->EnableWake(false);
  if (_goHp) _goHp->SetActive(true);
  // With 9 of 30 HP the share is 0.3, which is already low enough for smoke. A row without HP
  // gives 0 instead of dividing by zero.
  const float share = _shipInfo._iHp > 0 ? static_cast<float>(_iHp) / static_cast<float>(_shipInfo._iHp) : 0;
  SetHpBar(*this, share);
  if (share <= kLowHpShare && _scrOceanPlayerShip) _scrOceanPlayerShip->EnableLowHpEffect();
}

void OceanPlayer::OnUpdate() {
  if (_eState != E_OCEAN_STATE::MOVE && _eState != E_OCEAN_STATE::RUN) return;
  // While the path is still being worked out, the remaining distance says nothing about the new
  // target, and testing it could end a sail that has just begun.
  if (!_navigation || _navigation->IsPathPending()) return;
  if (_navigation->RemainingDistance() <= _navigation->stoppingDistance) MoveEnd();
}

void OceanPlayer::SetPlayerShip(int iIndex) {
  if (const UserInfoData* profile = Profile(); profile && OceanManager::_this)
    OceanManager::_this->SetHelicopter(profile->_bHelicopter);
  if (_goModel) _goModel->SetActive(true);
  // All models are hidden first, so that only the one chosen below shows after a change of ship.
  for (const Ref<Object>& model : _listPlayerShip)
    if (model) model->SetActive(false);
  const bool helicopter = OceanManager::_this && OceanManager::_this->IsHelicopter();
  const int last = static_cast<int>(_listPlayerShip.size()) - 1;
  if (helicopter) {
    if (kHelicopterModel <= last && _listPlayerShip[kHelicopterModel]) {
      Object& model = *_listPlayerShip[kHelicopterModel];
      model.SetActive(true);
      if (const Ref<HelicopterControl> control = model.Find<HelicopterControl>()) {
        control->Enable();
        control->KinematicTrue();
        control->SetOceanPlayer(Self());
      }
    }
    EnableNav(false);
    if (_goHp) _goHp->SetActive(false);
    // Clearing both matters after a change from a ship: Animation and Cannon test the ship parts
    // and would otherwise go on driving the hidden model.
    _scrOceanPlayerShip = nullptr;
    _anim = nullptr;
    return;
  }
  // A level beyond the yard's sails the best ship there is.
  const int level = std::clamp(iIndex, 0, std::min(last, kHelicopterModel - 1));
  if (level < 0 || !_listPlayerShip[level]) return;
  Object& model = *_listPlayerShip[level];
  model.SetActive(true);
  EnableNav(true);
  if (_goHp) _goHp->SetActive(true);
  _scrOceanPlayerShip = model.Find<OceanPlayerShip>();
  _anim = model.Find<Animator>();
}

void OceanPlayer::EnableNav(bool bEnable) {
  if (_navigation) _navigation->SetEnabled(bEnable);
}

void OceanPlayer::Move(const Vec3& vec) {
  // A wrecked ship takes no more sailing orders.
  if (_iHp <= 0 || !_navigation) return;
  if (_scrOceanPlayerShip) _scrOceanPlayerShip->SetAnimWake(true);
  _eState = E_OCEAN_STATE::MOVE;
  _vecTarget = vec;
  // MoveEnd leaves the agent stopped, so it has to be released before a new sail.
  _navigation->SetStopped(false);
  _navigation->speed = _shipInfo._fMoveSpeed;
  _navigation->stoppingDistance = kMoveStopping;
  _navigation->SetDestination(vec);
  Animation(1);
}

// Works as Move does and at the same speed, but counts as arrived at 0.8 from the target instead
// of 0.3.
void OceanPlayer::Run(const Vec3& vec) {
  if (_iHp <= 0 || !_navigation) return;
  if (_scrOceanPlayerShip) _scrOceanPlayerShip->SetAnimWake(true);
  _eState = E_OCEAN_STATE::RUN;
  _vecTarget = vec;
  _navigation->SetStopped(false);
  _navigation->speed = _shipInfo._fMoveSpeed;
  _navigation->stoppingDistance = kRunStopping;
  _navigation->SetDestination(vec);
  Animation(1);
}

void OceanPlayer::MoveEnd() {
  // Only a sail under way can be ended, so a second call has no effect.
  if (_eState != E_OCEAN_STATE::MOVE && _eState != E_OCEAN_STATE::RUN) return;
  if (_scrOceanPlayerShip) _scrOceanPlayerShip->SetAnimWake(false);
  Animation(0);
  _eState = E_OCEAN_STATE::IDLE;
  if (_navigation && _navigation->IsEnabled()) {
    // Aiming the agent at its own position drops the old target, so releasing it later does not
    // resume the finished sail.
    _navigation->SetDestination(Self().Position());
    _navigation->SetStopped(true);
  }
}

void OceanPlayer::Animation(int iIndex) {
  // Repeats are dropped so that a trigger is not sent again for the same state. Without ship parts
  // the index is not recorded either.
  if (iIndex == _iIndex || !_scrOceanPlayerShip) return;
  _iIndex = iIndex;
  // Other indices, such as the 3 that Fire passes, send no trigger but are remembered, so the next
  // 1 or 0 counts as a change.
  if (iIndex == 1) {
    _scrOceanPlayerShip->EnableWake(true);
    if (_anim) _anim->SetTrigger("Move");
  } else if (iIndex == 0) {
    _scrOceanPlayerShip->EnableWake(false);
    if (_anim) _anim->SetTrigger("Idle");
  }
}

// ---- The parts of a ship model

void OceanPlayerShip::SetAnimWake(bool bState) {
  if (_animWake) _animWake->SetBool("bState", bState);
}

void OceanPlayerShip::EnableWake(bool bEnable) {
  if (_goWake) _goWake->SetActive(bEnable);
}

void OceanPlayerShip::EnableFireEffec(bool bEnable) {
  if (_goFireEffect) _goFireEffect->SetActive(bEnable);
}

void OceanPlayerShip::EnableLowHpEffect() {
  // Each hit at low HP calls this, so an effect already showing is left running.
  if (_goLowHp && !_goLowHp->IsActive()) _goLowHp->SetActive(true);
}

}  // namespace squeeze
