/*
 * Drives the trucks along the track's numbered nodes and keeps the list of those on the road.
 * CreateCar places a truck at node 0 and Create aims it at node 1; from then on OnUpdate moves it
 * by the mode in _eDir. At the end of a leg the truck takes over the code of the node it reached,
 * and NextLeg sets up what follows. Trigger calls only remember which gate the truck stands in,
 * and Straight consults that gate on reaching an ARROW node. Destroy takes a truck out of play at
 * once, while the object itself goes later.
 */
#include "minigames/delivery/mini_game_delivery_car.h"

#include <algorithm>
#include <cmath>

#include "core/util/function_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "minigames/delivery/mini_game_delivery_building.h"
#include "minigames/delivery/mini_game_delivery_data_manager.h"
#include "minigames/delivery/mini_game_delivery_finish_manager.h"
#include "minigames/delivery/mini_game_delivery_track.h"

namespace squeeze {
namespace {

// Without a track every node reads as END, so a truck destroys itself at the end of its first leg.
MiniGameDeliveryTrackManager::TrackInfo Node(int iIndex) {
  return MiniGameDeliveryTrackManager::_this
             ? MiniGameDeliveryTrackManager::_this->GetTrackPos(iIndex)
             : MiniGameDeliveryTrackManager::TrackInfo{{}, MiniGameDeliveryTrack::END};
}

}  // namespace

// ---- The truck

void MiniGameDeliveryCar::Create() {
  SetIndex(0, 1);
  SetTarget(0, 1, -1);
  _fRotation = _fOriRotation = Self().Heading();
  _eDir = STRAIGHT;
  Self().SetActive(true);
}

void MiniGameDeliveryCar::SetIndex(int iIndex_S, int iIndex_G) {
  _iIndex_S = iIndex_S;
  _iIndex_G = iIndex_G;
}

// The leg starts where the truck really is, not at the node, so a small overshoot is absorbed into
// the next leg's length. With -1 the old _vec3_C stays, which straight legs never read.
void MiniGameDeliveryCar::SetTarget(int, int iIndex_G, int iIndex_C) {
  _vec3_S = Self().Position();
  _vec3_G = Node(iIndex_G)._vec3Track;
  if (iIndex_C != -1) _vec3_C = Node(iIndex_C)._vec3Track;
  _fDis = glm::distance(_vec3_S, _vec3_G);
}

Vec3 MiniGameDeliveryCar::BezierCurve(const Vec3& a, const Vec3& b, float t) { return (1 - t) * a + t * b; }

// Starts at a for t = 0, ends at c for t = 1 and is pulled toward b without touching it: halfway
// it is a quarter of a, half of b and a quarter of c.
Vec3 MiniGameDeliveryCar::BezierCurve(const Vec3& a, const Vec3& b, const Vec3& c, float t) {
  return (1 - t) * (1 - t) * a + 2 * (1 - t) * t * b + t * t * c;
}

void MiniGameDeliveryCar::OnUpdate() {
  if (MiniGameDeliveryFinishManager::_this && MiniGameDeliveryFinishManager::_this->IsFinish()) return;
  if (Time::Scale() == 0 || _bDestroy) return;
  // A gate shut while the truck stood in it tells no exit: the truck has left it all the same once it is out
  // of the gate's box.
  if (_bCollision && (!_scrEnter || !_scrEnter->Contains(Self().Position(), kGateMargin)))
    _bCollision = false;
  Turn(_eDir);
}

void MiniGameDeliveryCar::Turn(int eDir) {
  switch (eDir) {
    case STRAIGHT:
      Straight();
      break;
    case LEFT:
      Curve(-1);
      break;
    case RIGHT:
      Curve(1);
      break;
    case ARROW:
      // No target is checked here: the truck rolls on through the gate until a house's trigger
      // takes it.
      Self().SetPosition(Self().Position() + Self().Forward() * (_fSpeed * Time::Delta()));
      break;
    default:
      // END and EMPTY stand still.
      break;
  }
}

// Relies on _eDir already holding the code of the node reached. A curve spends two nodes, the
// corner and its far end: a LEFT at node 4 runs from 4 to 6, bending by 5.
void MiniGameDeliveryCar::NextLeg() {
  const int g = _iIndex_G;
  if (_eDir == STRAIGHT || _eDir == END) {
    SetIndex(g, g + 1);
    SetTarget(g, g + 1, -1);
  } else {
    SetIndex(g, g + 2);
    SetTarget(g, g + 2, g + 1);
  }
}

void MiniGameDeliveryCar::Straight() {
  // Measures the distance covered from the start, not the distance left, so a truck that steps
  // past its goal still counts as arrived. It is taken before the move, so arrival shows one
  // update after the goal is passed.
  const float p = glm::distance(_vec3_S, Self().Position());
  Self().SetPosition(Self().Position() + Self().Forward() * (_fSpeed * Time::Delta()));
  // A leg of no length is reached at once.
  if (_fDis > 0 && p / _fDis < 1) return;
  _eDir = Node(_iIndex_G)._iDirection;
  switch (_eDir) {
    case ARROW:
      // The gate's state counts at this moment only. With an open one, _eDir stays ARROW and no
      // new leg is set: from a heading of 90 a LEFT gate turns the truck to 0, a RIGHT one to 180.
      if (_bCollision && _scrEnter && _scrEnter->GetTurn()) {
        Self().SetHeading(_scrEnter->GetDirection() == MiniGameDeliveryEnter::LEFT ? _fRotation - 90
                                                                                   : _fRotation + 90);
        return;
      }
      // NextLeg would treat ARROW as a curve and skip a node, so the mode goes back to STRAIGHT
      // first.
      _eDir = STRAIGHT;
      NextLeg();
      return;
    case END:
      Destroy();
      return;
    default:
      NextLeg();
      return;
  }
}

void MiniGameDeliveryCar::Curve(float s) {
  if (_fTime >= 1) {
    _fTime = 0;
    _eDir = Node(_iIndex_G)._iDirection;
    // The last step usually runs past 1, so the heading is squared up before a straight leg
    // follows the nose. From 90 turning right, 181.8 rounds to 180; 189 would round to 190, which
    // is not a quarter turn, and is replaced by 90 + 90 = 180.
    _fRotation = 10.f * static_cast<float>(FunctionManager::MyRound(_fRotation / 10.f));
    if (std::abs(_fOriRotation - _fRotation) != 90) _fRotation = _fOriRotation + s * 90;
    _fOriRotation = _fRotation;
    Self().SetHeading(_fRotation);
    NextLeg();
    return;
  }
  const float dt = Time::Delta();
  // Angle and time advance by the same factor, so the nose has turned 90 degrees just as _fTime
  // reaches 1. At speed 4 that takes 1.5 / (4 × 0.5) = 0.75 seconds.
  _fRotation += _fSpeed * (dt * s * 90 / kCurveTime) * 0.5f;
  _fTime += dt / kCurveTime * _fSpeed * 0.5f;
  Self().SetPosition(BezierCurve(_vec3_S, _vec3_C, _vec3_G, _fTime));
  Self().SetHeading(_fRotation);
}

void MiniGameDeliveryCar::OnTriggerStay(Collider& other) {
  // The first gate is held until _bCollision is cleared, so an overlapping neighbour cannot
  // replace it.
  if (_bCollision || other.Self().Tag() != MiniGameDeliveryEnter::kTag) return;
  const Ref<MiniGameDeliveryEnter> gate = other.Self().FindAbove<MiniGameDeliveryEnter>();
  // The physics may report a brush of the boxes round the shapes: the truck must stand in the gate's box.
  if (!gate || !gate->Contains(Self().Position(), kGateMargin)) return;
  _bCollision = true;
  _scrEnter = gate;
}

void MiniGameDeliveryCar::OnTriggerExit(Collider&) { _bCollision = false; }

void MiniGameDeliveryCar::Destroy() {
  // A second call would schedule a second Remove.
  if (_bDestroy) return;
  _bDestroy = true;
  if (_meshCar) _meshCar->SetActive(false);
  if (_boxCol) _boxCol->SetEnabled(false);
  CallAfter(kRemoveDelay, &MiniGameDeliveryCar::Remove);
}

void MiniGameDeliveryCar::Remove() {
  if (MiniGameDeliveryCarManager::_this) MiniGameDeliveryCarManager::_this->RemoveCar(*this);
  Self().Destroy();
}

void MiniGameDeliveryCar::FinishGame() {
  // With its box off, a truck can no longer set off a house once the result is settled.
  if (_boxCol) _boxCol->SetEnabled(false);
}

// ---- The trucks

void MiniGameDeliveryCarManager::OnDestroyed() {
  for (const Ref<MiniGameDeliveryCar>& car : _listScrCar)
    if (car) car->Self().Destroy();
  _listScrCar.clear();
  if (_this.Get() == this) _this = {};
}

void MiniGameDeliveryCarManager::InitGame(int) {
  _listScrCar.clear();
  _fSpeed =
      MiniGameDeliveryDataManager::_this ? MiniGameDeliveryDataManager::_this->GetData()._fCarSpeed : 4.f;
}

MiniGameDeliveryCar* MiniGameDeliveryCarManager::CreateCar(DELTYPE eType) {
  // The type only picks the template; the kind a house compares is the truck component's own
  // _eDelType.
  const Template& made = eType == JUICE ? _goJuiceCar : _goWaffleCar;
  if (!made) return nullptr;
  Object& truck = Self().Spawn(eType == JUICE ? "JuiceCar" : "WaffleCar", made);
  truck.SetPosition(MiniGameDeliveryTrackManager::_this
                        ? MiniGameDeliveryTrackManager::_this->GetTrackPos(0)._vec3Track
                        : Vec3());
  truck.SetHeading(90);
  const Ref<MiniGameDeliveryCar> car = truck.Find<MiniGameDeliveryCar>();
  if (!car) return nullptr;
  car->Create();
  car->SetSpeed(_fSpeed);
  _listScrCar.push_back(car);
  return car.Get();
}

void MiniGameDeliveryCarManager::RemoveCar(MiniGameDeliveryCar& car) {
  // Entries whose truck is already gone are swept out along the way.
  std::erase_if(_listScrCar,
                [&](const Ref<MiniGameDeliveryCar>& listed) { return !listed || listed.Get() == &car; });
}

void MiniGameDeliveryCarManager::FinishGame() {
  for (const Ref<MiniGameDeliveryCar>& car : _listScrCar)
    if (car) car->FinishGame();
}

}  // namespace squeeze
