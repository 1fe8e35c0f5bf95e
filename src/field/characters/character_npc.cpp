/*
 * Moves walking figures through a state machine: a call such as SetCustomer or Move sets the
 * target, the walking clip and `_eState`, and OnUpdate watches for the arrival or timeout that
 * ends the state. A walk turns the obstacle off and the agent on, and settling down does the
 * reverse. Customers go from CUSTOMER to ORDER, back through REALIGN when the queue moves, and
 * leave through RESULT. Story walks need MoveSet before Move. Enable and Position finish with a
 * delayed PositionInit, which MoveSet and SetMove cancel.
 */
#include "field/characters/character_npc.h"

#include <algorithm>

#include "core/game_data_manager.h"
#include "core/tables/game_data_define.h"
#include "core/util/utility.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/physics.h"
#include "engine/render/model_view.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/sprite.h"
#include "field/characters/character_order.h"
#include "field/characters/citizen_manager.h"
#include "islands/island_grid.h"
#include "stands/frame/stand_clock.h"
#include "stands/sell/sell_player_manager.h"
#include "story/effects/effect_manager.h"
#include "story/stage/emoticon_00.h"
#include "story/stage/event_character_manager.h"

namespace squeeze {
namespace {

constexpr int kParrot = 39;

int AreaIndex() {
  const GameDataManager* data = GameDataManager::_this.Get();
  return data ? data->GetAreaIndex() : 0;
}

// The quest is handed out and not yet done.
bool QuestOpen(int iQuestIndex) {
  GameDataManager* data = GameDataManager::_this.Get();
  const QuestData* quest = data ? data->GetQuestData(iQuestIndex) : nullptr;
  // A quest without data counts as not open, so FixPosition then leaves the character at its home
  // point.
  return quest && quest->_eQuestState != E_QUEST_STATE::_3_COMPLETE;
}

}  // namespace

bool CharacterNpc::HasStateAnimation(int iCharacterIndex) {
  constexpr int kActors[] = {1, 5, 32, 34, 35, 39, 44, 55, 58};
  return std::ranges::find(kActors, iCharacterIndex) != std::end(kActors);
}

void CharacterNpc::OnCreated() {
  // Parts that are already set are kept; only missing ones are looked up.
  if (!_navigation) _navigation = Self().Find<NavAgent>();
  if (!_navObstacle) _navObstacle = Self().Find<NavObstacle>();
  if (!_animator) _animator = Self().FindAbove<Animator>();
  _eState = E_CHARACTER_STATE::IDLE;
  if (_navigation) {
    _navigation->speed = GameDataDefine::_gCharacterSpeed;
    _navigation->acceleration = 100;
    _navigation->braking = false;
  }
  SetAgent(false);
  SetObstacle(true);
  _action = nullptr;
  DisableUI();
}

void CharacterNpc::OnStart() {
  SetCharacterAnimatorAction();
  CollectBuildingUI();
}

void CharacterNpc::OnDeactivated() {
  // A walk cut short by deactivation must not report an arrival later.
  _action = nullptr;
  if (_goEffectAngry) _goEffectAngry->Destroy();
}

void CharacterNpc::SetAgent(bool bOn) {
  if (_navigation) _navigation->SetEnabled(bOn);
}

void CharacterNpc::SetObstacle(bool bOn) {
  if (_navObstacle) _navObstacle->SetEnabled(bOn);
}

void CharacterNpc::DisableUI() {
  // Story props that borrow this kind have no overhead UI.
  const std::string& name = Self().Name();
  if (name.size() > 10 && name.starts_with("AreaObject")) return;
  if (_scrCharacterOrder) _scrCharacterOrder->Disable();
  if (_scrCharacterTalk) _scrCharacterTalk->Disable();
  if (_scrEmotiocon) _scrEmotiocon->Disable();
}

void CharacterNpc::MoveEndMaingamePause() {
  if (_animator) {
    // Saved before it is zeroed, because MoveMaingamePlay puts back exactly this value.
    _fOriSpeed = _animator->speed;
    _animator->speed = 0;
  }
  if (_navigation) _navigation->SetStopped(true);
  if (_scrCharacterOrder) _scrCharacterOrder->PauseAnimOrder();
}

void CharacterNpc::MoveMaingamePlay() {
  if (_animator) _animator->speed = _fOriSpeed;
  if (_navigation) _navigation->SetStopped(false);
  if (_scrCharacterOrder) _scrCharacterOrder->PlayAnimOrder();
}

void CharacterNpc::SetMove(const Vec3& vecTarget, float fStoppingDistance) {
  // A home return still pending would switch the agent off and put the figure back on its home
  // point just after the walk began.
  CancelCall(&CharacterNpc::PositionInit);
  SetObstacle(false);
  SetAgent(true);
  _vecTarget = vecTarget;
  SetAnimState(1);
  TalkRotation(vecTarget);
  if (!_navigation) return;
  // Arriving in the queue leaves the agent stopped, so a customer sent on from there would not
  // move without this.
  _navigation->SetStopped(false);
  _navigation->stoppingDistance = fStoppingDistance;
  _navigation->SetDestination(vecTarget);
}

void CharacterNpc::SetCitizen(const Vec3& vecTarget) {
  _eState = E_CHARACTER_STATE::CITIZEN;
  SetMove(vecTarget, 0.4f);
  // Starts the time limit that OnUpdate holds against kCitizenSeconds.
  _timer = 0;
}

void CharacterNpc::SetCustomer(const Vec3& vecTarget, int iOrder, Action<int> actionWaitCallback,
                               int iAttribute, int iOrder2) {
  _eState = E_CHARACTER_STATE::CUSTOMER;
  SetMove(vecTarget, 0.4f);
  _timer = 0;
  _iAttribute = iAttribute;
  _actionWaitCallback = std::move(actionWaitCallback);
  // Armed here and cleared on the first arrival. SetRealign leaves it alone, so a customer moved
  // up before it arrived still reports once, from its new place.
  _bWaitCallback = true;
  if (_scrCharacterOrder) {
    _scrCharacterOrder->Enable(vecTarget, iOrder, iOrder2, iAttribute);
    // This customer's patience is gone already.
    if (iAttribute == 1) _scrCharacterOrder->SetAnimOrderInteger(4);
  }
  if (_scrCharacterTalk) _scrCharacterTalk->Disable();
  if (_imageResult) _imageResult->Self().SetActive(false);
}

void CharacterNpc::SetRealign(const Vec3& vecTarget) {
  _eState = E_CHARACTER_STATE::REALIGN;
  SetMove(vecTarget, 0.4f);
  _timer = 0;
}

void CharacterNpc::SetResult(const Vec3& vecTarget, SellCustomerManager::E_RESULT eResult) {
  _eResult = eResult;
  _eState = E_CHARACTER_STATE::RESULT;
  // Arrival is looser here than in the queue, 1 instead of 0.4.
  SetMove(vecTarget, 1);
  _timer = 0;
  if (_scrCharacterOrder) _scrCharacterOrder->Disable();
  if (_scrCharacterTalk) _scrCharacterTalk->Disable();
  if (const SellCustomerManager* queue = SellCustomerManager::_this.Get(); queue && _imageResult) {
    _imageResult->SetPicture(queue->GetResultSprite(static_cast<int>(eResult)));
    Object& shown = _imageResult->Self();
    shown.SetActive(true);
    // TweenScale starts from the current scale, so the picture has to be at 0 to grow in.
    shown.SetLocalScale(Vec3(0));
    TweenScale(shown, 1);
  }
  // A customer served while angry would otherwise walk off still blinking, with the mark over it.
  SetAngry(false, 0);
  if (eResult == SellCustomerManager::E_RESULT::COOL)
    if (EffectManager* effects = EffectManager::_this.Get()) effects->EffectSuccess(Self());
}

void CharacterNpc::SetItem(int iItemID, const Vec3& vecTarget) {
  if (EffectManager* effects = EffectManager::_this.Get())
    effects->EffectItemGet(iItemID, Self().Position(), vecTarget);
}

// Enabling again restarts the blink with the new wait and replaces the mark, so blinks and marks
// do not pile up. Disabling ignores fWaitTime.
void CharacterNpc::SetAngry(bool bEnable, float fWaitTime) {
  if (bEnable) {
    _fWaitTime = fWaitTime;
    _coAngry.Stop();
    _coAngry = Run(IE_Angry());
    if (_goEffectAngry) _goEffectAngry->Destroy();
    if (EffectManager* effects = EffectManager::_this.Get()) _goEffectAngry = effects->EffectAngry(Self());
    return;
  }
  if (_coAngry) {
    // The blink can stop at any shade, so the plain tint is put back by hand.
    if (_renderer) _renderer->SetTint(Color{1, 1, 1, 1});
    _coAngry.Stop();
  }
  if (_goEffectAngry) _goEffectAngry->Destroy();
}

// Red stays at 1 while green and blue move together between 1 and 155/255, about 0.61. The shade
// moves once a step, by an amount that depends on the ratio and not on the length of the step.
Routine CharacterNpc::IE_Angry() {
  if (!_renderer) co_return;
  constexpr float kSpeed = 0.07f, kLeast = 155.0f / 255, kMostRatio = 0.8f;
  bool rising = false;
  float time = 0, ratio = 0;
  _renderer->SetTint(Color{1, 1, 1, 1});
  for (;;) {
    co_await NextStep();
    // A paused stand holds the blink too.
    const float delta = StandDelta();
    if (delta <= 0) continue;
    time += delta;
    // It reddens faster as the wait runs out, up to a point.
    ratio = ratio < kMostRatio && _fWaitTime > 0 ? time / _fWaitTime : kMostRatio;
    const Color tint = _renderer->Tint();
    const float g = tint.g + (rising ? kSpeed : -kSpeed) * ratio;
    _renderer->SetTint(Color{1, g, g, 1});
    if (!rising && g <= kLeast) rising = true;
    if (rising && g >= 1) rising = false;
  }
}

void CharacterNpc::SetOrder() {
  _eState = E_CHARACTER_STATE::ORDER;
  _timer = 0;
  // The bubble swells from the 0.8 it has on the walk to 1.1 once the customer stands in its
  // place.
  if (_scrCharacterOrder) _scrCharacterOrder->Tween(1.1f);
}

void CharacterNpc::SetCustomerOrderAnim(float fWaitTime) {
  // Attribute 1 was put on stage 4 by SetCustomer; running the stages would take it back to 1.
  if (_iAttribute != 1 && _scrCharacterOrder) _scrCharacterOrder->SetAnimOrder(fWaitTime);
}

// Read afresh from the bubble at each call, because the order shown can change while the customer
// waits. -1 means there is no bubble.
int CharacterNpc::GetOrder() {
  _iOrder = _scrCharacterOrder ? _scrCharacterOrder->GetOrder() : -1;
  return _iOrder;
}

void CharacterNpc::Focus(bool bFocus) {
  if (_scrCharacterOrder) _scrCharacterOrder->Focus(bFocus);
}

void CharacterNpc::Enable(bool bEnable) {
  _bEnable = bEnable;
  if (!bEnable) return;
  SetObstacle(false);
  // PositionInit does nothing while the agent is off, so the agent goes on here although no walk
  // starts. PositionInit turns it off again 0.03 seconds later.
  SetAgent(true);
  CallAfter(0.03f, &CharacterNpc::PositionInit);
}

void CharacterNpc::MoveEnd() {
  // Calls in other states change nothing, so a walk is ended only once.
  if (_eState != E_CHARACTER_STATE::MOVE) return;
  if (_iDirection >= 0) Direction(_iDirection);
  ResetIdle();
  _eState = E_CHARACTER_STATE::IDLE;
  SetAgent(false);
  // The obstacle comes on shortly after the agent has gone off, and the walk's callback runs right
  // after it. By then the character is already IDLE, so the callback may start the next walk.
  CallAfter(0.01f, &CharacterNpc::NavObstacleEnable);
}

void CharacterNpc::NavObstacleEnable() {
  SetObstacle(true);
  // Kept until the next walk or a reset: a later arrival reports again.
  _action(*this);
}

void CharacterNpc::MoveSet(const Vec2& vec2Position, int iDirection) {
  DisableUI();
  _iDirection = iDirection;
  _vec2Target = vec2Position;
  SetObstacle(false);
  CancelCall(&CharacterNpc::PositionInit);
}

void CharacterNpc::Move(Action<Character&> action) {
  SetObstacle(false);
  // The routine waits 0.05 seconds before it sets MOVE, so `_action` is in place before an arrival
  // can be noticed.
  Run(IE_Move());
  _action = std::move(action);
}

Routine CharacterNpc::IE_Move() {
  co_await Seconds(0.05f);
  SetAgent(true);
  const Vec3 local(_vec2Target.x, Self().LocalPosition().y, _vec2Target.y);
  EventCharacterManager* cast = EventCharacterManager::_this.Get();
  Object* marker = cast ? cast->_transformTarget.Get() : nullptr;
  // The marker turns the local target into a world point: it is placed by its local position and
  // read back by its world one. Without a marker the local numbers serve as the world point.
  if (marker) marker->SetLocalPosition(local);
  _vecTarget = marker ? marker->Position() : local;
  TalkRotation(_vecTarget);
  // No wait lies between this and SetDestination, so OnUpdate cannot meet MOVE with the old path
  // and take it for an arrival.
  _eState = E_CHARACTER_STATE::MOVE;
  const int index = GetCharacterIndex();
  SetAnimState(index == 26 || index == 6 ? 9 : 1);
  if (!_navigation) co_return;
  SetAgent(false);
  SetAgent(true);
  _navigation->SetStopped(false);
  _navigation->speed = GameDataDefine::_gCharacterSpeed;
  _navigation->stoppingDistance = 0.4f;
  _navigation->SetDestination(_vecTarget);
}

void CharacterNpc::Position(const Vec2& vec2Position, int iDirection) {
  SetObstacle(false);
  SetAgent(false);
  // The state drops to IDLE without going through MoveEnd, so an interrupted walk does not report
  // here.
  if (_eState != E_CHARACTER_STATE::IDLE) {
    ResetIdle();
    _eState = E_CHARACTER_STATE::IDLE;
  }
  // The parrot's index is neither moved nor turned, but it still goes through the home return
  // below.
  if (GetCharacterIndex() != kParrot) {
    // The height only gives PositionY's ray a start; the second ground coordinate becomes z.
    SetPosition({vec2Position.x, DropHeight(), vec2Position.y});
    Direction(iDirection);
  }
  SetAgent(true);
  CallAfter(0.03f, &CharacterNpc::PositionInit);
}

void CharacterNpc::SetPosition(const Vec3& vecPosition) {
  Self().SetPosition(vecPosition);
  PositionY();
}

void CharacterNpc::PositionY() {
  const EventCharacterManager* cast = EventCharacterManager::_this.Get();
  const LayerMask ground = cast ? cast->GetLayerMask() : 0;
  const Vec3 at = Self().Position();
  // The ray starts 10 above the figure, so one that sank below the surface by less than that is
  // lifted back. A figure at y 3 over ground at 0.5 is searched from 13 and lands at 0.5.
  const std::optional<RayHit> hit = Physics::Raycast({at + Vec3(0, 10, 0), Vec3(0, -1, 0)}, ground);
  // With no ground hit the figure stays where it was put, and the home point keeps its earlier
  // value.
  if (!hit) return;
  Self().SetPosition({at.x, hit->point.y, at.z});
  // This makes the grounded spot the home point that PositionInit returns to.
  _vec3FirstPos = Self().Position();
}

void CharacterNpc::PositionInit() {
  if (!_navigation || !_navigation->IsEnabled()) return;
  SetAgent(false);
  SetObstacle(true);
  Self().SetPosition(_vec3FirstPos);
  // Runs last because it may overrule the home point just restored.
  FixPosition();
}

void CharacterNpc::FixPosition() {
  const int index = GetCharacterIndex();
  // Going through SetPosition grounds the character on the cell and makes that its new home point.
  const auto toPlacedCell = [this] {
    const Vec2 cell = IslandGrid::Position(AreaIndex(), static_cast<float>(_info._iPositionX),
                                           static_cast<float>(_info._iPositionY));
    SetPosition({cell.x, Self().Position().y, cell.y});
  };
  switch (AreaIndex()) {
    case 0:
      if ((index == 34 || index == 10) && QuestOpen(158)) toPlacedCell();
      break;
    case 3: {
      const Vec3 at = Self().Position();
      // Set directly on the object, so the height of 0 does not enter the home point.
      Self().SetPosition({at.x, 0, at.z});
      break;
    }
    case 8:
      if (index >= 17 && index <= 23 && QuestOpen(36)) toPlacedCell();
      break;
    default:
      break;
  }
}

void CharacterNpc::NavigationEnableTrue() {
  if (_navigation && !_navigation->IsEnabled()) SetAgent(true);
}

void CharacterNpc::StateAnimation(int iAnimation, Action<> action) {
  if (_scrCharacterTalk) _scrCharacterTalk->Disable();
  _coAction = Run(IE_StateAnimation(iAnimation, std::move(action)));
}

// Action 2, for example, sets "iState" 9 after 0.1 seconds, holds it for 6.2, then returns to 0
// and runs the callback.
Routine CharacterNpc::IE_StateAnimation(int iAnimation, Action<> action) {
  const StateAnimationRow& row = kStateAnimation.at(CheckedIndex(iAnimation, kStateAnimation.size()));
  co_await Seconds(0.1f);
  if (HasStateAnimation(GetCharacterIndex())) {
    SetAnimState(row.iState);
    // Action 10 reports as its clip starts, and clearing the callback keeps it from running again
    // at the end. Characters without clips of their own report at the end, as with the other
    // actions.
    if (iAnimation == 10) {
      action();
      action = nullptr;
    }
  }
  co_await Seconds(row.fSeconds);
  DisableUI();
  SetAnimState(0);
  action();
}

void CharacterNpc::DisableCollider() {
  // Relies on the order of the children: the second one is switched off.
  if (Self().ChildCount() > 1) Self().Child(1).SetActive(false);
}

void CharacterNpc::SetCharacterAnimatorAction() {
  if (_scrCharacterAnimator) _scrCharacterAnimator->SetAnimatorAction({this, &CharacterNpc::SetState});
}

void CharacterNpc::SetState() {
  ResetIdle();
  _eState = E_CHARACTER_STATE::IDLE;
}

void CharacterNpc::SetStateIdleEtc(int iState) {
  SetAnimState(iState);
  _eState = E_CHARACTER_STATE::IDLE;
  SetAgent(false);
  SetObstacle(true);
}

void CharacterNpc::OnUpdate() {
  switch (_eState) {
    case E_CHARACTER_STATE::IDLE:
      if (_bBuildingUI) {
        // Clears the count while the buttons are open, so no fidget fires the moment they close.
        if (_bIdle) ResetIdle();
        return;
      }
      // Leaving "iState" 0 keeps IdleTime false until the clip's end event calls SetState, which
      // starts a new count.
      if (IdleTime(2, kIdleBound)) SetStateIdleEtc(10);
      break;
    case E_CHARACTER_STATE::ORDER:
      if (IdleTime(2, kOrderIdleBound)) SetStateIdleEtc(10);
      break;
    case E_CHARACTER_STATE::MOVE:
      if (_navigation && _navigation->IsEnabled() && HasArrived(*_navigation)) MoveEnd();
      break;
    case E_CHARACTER_STATE::CITIZEN:
      // A paused stand game holds the passer-by's clock too.
      if (_navigation && _navigation->IsStopped()) return;
      _timer += Time::Delta();
      // The time limit also removes a passer-by that is blocked and never gets near its target.
      if (_timer > kCitizenSeconds || glm::distance(Self().Position(), _vecTarget) < kCitizenArrival) {
        if (CitizenManager* street = CitizenManager::_this.Get())
          street->DestroyCitizen(*this);
        else
          Self().Destroy();
        // The character has been handed over for removal, so the height check below must not touch
        // it.
        return;
      }
      break;
    case E_CHARACTER_STATE::CUSTOMER:
    case E_CHARACTER_STATE::REALIGN:
      if (!_navigation || !_navigation->IsEnabled()) return;
      if (HasArrived(*_navigation)) {
        _navigation->SetStopped(true);
        SetAnimState(0);
        // Moves the state on to ORDER, so the same arrival is not handled again on the next step.
        SetOrder();
        if (const SellCustomerManager* queue = SellCustomerManager::_this.Get())
          if (const SellPlayer* seller = queue->GetSellPlayer()) TalkRotation(seller->Self().Position());
        if (_bWaitCallback) {
          // Cleared before the call, so a callback that sets this customer up anew keeps its
          // freshly armed flag.
          _bWaitCallback = false;
          _actionWaitCallback(_iAttribute);
        }
      }
      break;
    case E_CHARACTER_STATE::RESULT:
      if (!_navigation || !_navigation->IsEnabled() || !HasArrived(*_navigation)) break;
      if (SellCustomerManager* queue = SellCustomerManager::_this.Get())
        queue->DestroyCustomer(*this);
      else
        Self().Destroy();
      return;
    default:
      break;
  }
  // Lifts a figure that sank below world height 0; the cases that return early skip this.
  if (const Vec3 at = Self().Position(); at.y < 0) Self().SetPosition({at.x, 0, at.z});
}

}  // namespace squeeze
