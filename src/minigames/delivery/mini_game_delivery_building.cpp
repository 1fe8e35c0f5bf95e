/*
 * Runs the town's gates, its houses and the loop that hands out their orders. IEOrder waits for a
 * free slot and a timer, picks a random house without an order and calls Order, which schedules a
 * warning and an expiry. A truck entering a house's trigger reaches Arrive, which scores it
 * against the order through the data manager and shows the outcome on the screen. Delivery, wrong
 * truck and expiry all end in DisableOrder, which gives house and slot back to the loop. The order
 * manager's InitGame reads the level row, so the data manager must be set up before it.
 */
#include "minigames/delivery/mini_game_delivery_building.h"

#include <algorithm>
#include <cmath>

#include "core/util/function_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/motion.h"
#include "engine/physics/collider.h"
#include "engine/platform/random.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "minigames/delivery/mini_game_delivery_car.h"
#include "minigames/delivery/mini_game_delivery_data_manager.h"
#include "minigames/delivery/mini_game_delivery_finish_manager.h"
#include "minigames/delivery/mini_game_delivery_ui_manager.h"
#include "shell/audio/audio_manager.h"

namespace squeeze {
namespace {

bool Finished() {
  return MiniGameDeliveryFinishManager::_this && MiniGameDeliveryFinishManager::_this->IsFinish();
}
bool Paused() { return Time::Scale() == 0; }

MiniGameDeliveryUIManager* Screen() { return MiniGameDeliveryUIManager::_this.Get(); }

// How long a gate takes to swing, for the eye; the rules see it open at once.
constexpr float kSwingSeconds = 0.25f;

}  // namespace

// ---- The gate

void MiniGameDeliveryEnter::OnCreated() {
  if (_boxCol) _boxCol->SetTrigger(false);
  _fOriRotation = Self().Heading();
}

// Stores the angle in steps of ten degrees, so a slightly crooked placement still opens squarely:
// 87.4 becomes 8.74, rounds to 9 and is kept as 90.
void MiniGameDeliveryEnter::SetTurnAngle(float fAngle) {
  _fTurnAngle = 10.f * static_cast<float>(FunctionManager::MyRound(fAngle / 10.f));
}

// The box becomes a trigger only while open, which lets trucks overlap it. The heading is always
// worked out from _fOriRotation, so repeated toggles cannot drift, and it jumps at once while the
// boom eases behind it.
void MiniGameDeliveryEnter::TurnTest() {
  _bTurn = !_bTurn;
  AudioManager::This().PlaySound(_bTurn ? GameSound::MenuSelect : GameSound::MenuMove);
  if (_boxCol) _boxCol->SetTrigger(_bTurn);
  if (_anim) _anim->SetInt("iState", _bTurn ? 1 : 0);
  Self().SetHeading(_bTurn ? _fOriRotation + _fTurnAngle : _fOriRotation);
  if (_goSwing)
    Motion::Turn(*_goSwing, {0, _bTurn ? _fSwingOpen : _fSwingShut, 0}, kSwingSeconds, Ease::OutBack);
}

// Works in the gate's own space, so its heading needs no extra handling. Height gets 2 units of
// slack beyond the margin, as the test is really about the ground plane.
bool MiniGameDeliveryEnter::Contains(const Vec3& point, float margin) const {
  if (!_boxCol) return false;
  const Vec3 local = Self().ToLocal(point) - _boxCol->Centre();
  const Vec3 half = _boxCol->Size() / 2.f + Vec3(margin);
  return std::abs(local.x) <= half.x && std::abs(local.z) <= half.z && std::abs(local.y) <= half.y + 2;
}

// ---- The house

void MiniGameDeliveryBuilding::OnCreated() {
  _eOrderType = EMPTY;
  if (!_scrEnter) return;
  // How far the gate turns to open toward its house.
  const Object& gate = _scrEnter->Self();
  Vec3 d = Self().Position() - gate.Position();
  d.y = 0;
  d = glm::length(d) < 0.00001f ? Vec3(0) : glm::normalize(d);
  Vec3 forward = gate.Forward();
  forward.y = 0;
  float a = 0;
  // acos gives only 0 to 180, so the sign of the cross product tells the side: a house 90 degrees
  // to the negative side becomes 270. A tiny negative angle would land at 360 and is brought back
  // to 0. A gate on the very spot of its house keeps 0.
  if (glm::length(forward) > 0 && glm::length(d) > 0) {
    forward = glm::normalize(forward);
    a = glm::degrees(std::acos(std::clamp(glm::dot(forward, d), -1.f, 1.f)));
    if (glm::cross(forward, d).y < 0) {
      a = 360 - a;
      if (a >= 359.9999f) a -= 360;
    }
  }
  _scrEnter->SetTurnAngle(a);
}

Vec3 MiniGameDeliveryBuilding::GetPos() const { return Self().Position(); }

void MiniGameDeliveryBuilding::SetCameraViewPos() {
  if (_camera)
    _vec3ViewPos =
        _camera->ToViewport(Self().Position() + Vec3(0, MiniGameDeliveryUIManager::kMarkerHeight, 0));
}

// Expects a house without an order, whose index the order manager has already taken off its free
// list. The same index names the order on the screen and comes back through LimitCountAdd.
void MiniGameDeliveryBuilding::Order(int iIndex) {
  AudioManager::This().PlaySound(GameSound::FruitMove);
  _iIndex = iIndex;
  _eOrderType = Random::Range(0, 2) == 0 ? JUICE : WAFFLE;
  if (MiniGameDeliveryUIManager* screen = Screen()) screen->Order(_vec3ViewPos, _eOrderType, _iIndex);
  const float maintain = MiniGameDeliveryDataManager::_this
                             ? MiniGameDeliveryDataManager::_this->GetData()._fMaintainTime
                             : 10.f;
  // The warning comes five seconds before expiry: with the fallback of 10 the order blinks at 5
  // and runs out at 10.
  CallAfter(maintain - 5, &MiniGameDeliveryBuilding::BlinkOrder);
  CallAfter(maintain, &MiniGameDeliveryBuilding::TimeOver);
}

void MiniGameDeliveryBuilding::BlinkOrder() {
  if (Finished()) return;
  if (MiniGameDeliveryUIManager* screen = Screen()) screen->OrderBlink(_iIndex);
}

void MiniGameDeliveryBuilding::TimeOver() {
  // Calls still pending when the game ends must not alter the result or the screen.
  if (Finished()) return;
  if (MiniGameDeliveryDataManager::_this) MiniGameDeliveryDataManager::_this->ComboCalculate();
  if (MiniGameDeliveryUIManager* screen = Screen()) screen->Bad(_vec3ViewPos);
  DisableOrder();
}

void MiniGameDeliveryBuilding::DisableOrder() {
  // Without this, an order served after 3 seconds would leave its expiry pending, and that could
  // strike the house's next order.
  CancelCalls();
  _eOrderType = EMPTY;
  if (MiniGameDeliveryUIManager* screen = Screen()) screen->OrderDisable(_iIndex);
  if (MiniGameDeliveryOrderManager::_this) MiniGameDeliveryOrderManager::_this->LimitCountAdd(_iIndex);
}

void MiniGameDeliveryBuilding::AnimationEnd() {
  if (_anim) _anim->SetInt("iState", 0);
}

void MiniGameDeliveryBuilding::OnTriggerEnter(Collider& other) {
  if (other.Self().Tag() != MiniGameDeliveryCar::kTag) return;
  const Ref<MiniGameDeliveryCar> car = other.Self().FindAbove<MiniGameDeliveryCar>();
  // A truck stays in the scene for a while after Destroy, so a spent one must not count twice.
  if (!car || car->_bDestroy) return;
  if (Finished() || Paused()) return;
  Arrive(car->GetDelType());
  car->Destroy();
}

void MiniGameDeliveryBuilding::Arrive(int iDelType) {
  MiniGameDeliveryDataManager* data = MiniGameDeliveryDataManager::_this.Get();
  MiniGameDeliveryUIManager* screen = Screen();
  // Returns without DisableOrder: no slot was taken for this house, and giving one back would
  // raise the number of orders allowed at once.
  if (_eOrderType == EMPTY) {
    if (data) data->ComboCalculate();
    if (screen) screen->Miss(_vec3ViewPos);
    return;
  }
  // The order's values and the truck's kinds share their numbers, 0 for juice and 1 for waffle. A
  // wrong truck costs the chain and the order too.
  if (_eOrderType != iDelType) {
    if (data) data->ComboCalculate();
    if (screen) screen->Bad(_vec3ViewPos);
    DisableOrder();
    return;
  }
  if (_anim) _anim->SetInt("iState", 1);
  if (data) {
    // The chain goes up before it is read, so the sum shown equals the gold added. At a price of
    // 30, the second delivery in a row has chain 1 and shows 30 + 15 = 45.
    data->ComboUp();
    data->CoolCountUp(iDelType);
    const int combo = data->GetComboCount();
    if (screen) {
      screen->Cool(_vec3ViewPos, data->GetSellPrice(iDelType) + (combo > 0 ? combo * 5 + 10 : 0));
      if (combo > 0) screen->Combo(combo);
      screen->SetTopGold(data->GetResultData()._iGold);
    }
  }
  DisableOrder();
}

// ---- The orders

void MiniGameDeliveryOrderManager::OnDestroyed() {
  // Clears the shared pointer only if it still names this object, so a newer manager that has
  // taken it over stays registered.
  if (_this.Get() == this) _this = {};
}

void MiniGameDeliveryOrderManager::InitGame() {
  const MiniGameDeliveryDataManager* data = MiniGameDeliveryDataManager::_this.Get();
  _iLimitCount = data ? data->GetData()._iLimitCount : 1;
  _fCreateTime = data ? data->GetData()._fCreateTime : 3;
  _listBuilding.clear();
  _test.clear();
  if (!_transHouseParent) return;
  for (const Ref<Object>& child : _transHouseParent->Children()) {
    const Ref<MiniGameDeliveryBuilding> house = child->Find<MiniGameDeliveryBuilding>();
    if (!house) continue;
    house->SetCameraViewPos();
    // Indices count houses, not children, since children without a house are skipped. _test starts
    // with every index, as no house has an order yet.
    _test.push_back(static_cast<int>(_listBuilding.size()));
    _listBuilding.push_back(house);
  }
}

void MiniGameDeliveryOrderManager::StartGame() { Run(IEOrder()); }

Routine MiniGameDeliveryOrderManager::IEOrder() {
  for (;;) {
    if (Finished()) co_return;
    // The timer runs only while a slot is free. If it has run out but no house is free, it stays
    // there, and the next house given back is served without a new wait.
    if (_iLimitCount > 0) {
      if (_fCreateTime > 0) {
        _fCreateTime -= Time::Delta();
      } else if (!_test.empty()) {
        _fCreateTime = MiniGameDeliveryDataManager::_this
                           ? MiniGameDeliveryDataManager::_this->GetData()._fCreateTime
                           : 3;
        // The draw is a position in the free list, not a house: with _test holding 0, 2, 3, a pick
        // of 1 gives house 2.
        const int pick = Random::Range(0, static_cast<int>(_test.size()));
        const int index = _test[pick];
        _test.erase(_test.begin() + pick);
        --_iLimitCount;
        if (index < static_cast<int>(_listBuilding.size()) && _listBuilding[index])
          _listBuilding[index]->Order(index);
      }
    }
    co_await NextStep();
  }
}

// The free list is guarded against duplicates but the count is not, so this must be called just
// once for each order that ends.
void MiniGameDeliveryOrderManager::LimitCountAdd(int iBuildingNum) {
  if (std::ranges::find(_test, iBuildingNum) == _test.end()) _test.push_back(iBuildingNum);
  ++_iLimitCount;
}

}  // namespace squeeze
