#pragma once

#include <string_view>

#include "core/save/game_data.h"
#include "engine/animation/animator.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "stands/sell/sell_customer_manager.h"

namespace squeeze {

class CharacterAnimator;
class CharacterTalk;
class NavAgent;
class emoticon_00;
class QuestNotification;
namespace ui {
class Label;
class Sprite;
}  // namespace ui

enum class E_CHARACTER_STATE {
  NONE = -1,
  IDLE = 0,
  MOVE = 1,
  RUN = 2,
  CITIZEN = 3,
  CUSTOMER = 4,
  ORDER = 5,
  RESULT = 6,
  REALIGN = 7,
  MOVE_PARROT1 = 8,
  MOVE_PARROT2 = 9,
  MOVE_PARROT3 = 10,
};

// Every figure that stands or walks on an island: the avatar, islanders, customers, passers-by, the parrot,
// story props and special customers. The rest of the game drives any of them through these operations
// without knowing the kind; the base answers nearly all of them by doing nothing, so each kind overrides
// only what makes sense for it.
class Character : public Component {
 public:
  // ---- What every kind may answer
  virtual void DisableUI() {}
  virtual void Enable(bool /*bEnable*/) {}
  virtual void MoveEnd() {}
  virtual void MoveActionReset() {}
  virtual void MoveEndMaingamePause() {}
  // Records a scripted walk's target, in the island's local ground frame, and the heading to take on
  // arrival (-1 keeps the heading of the walk). Nothing moves yet.
  virtual void MoveSet(const Vec2& /*vec2Position*/, int /*iDirection*/) {}
  // Starts the recorded walk; the callback runs with the character on arrival.
  virtual void Move(Action<Character&> /*action*/) {}
  virtual void Move() {}
  virtual void MoveMaingamePlay() {}
  virtual void SetCitizen(const Vec3& /*vecTarget*/) {}
  virtual void Position(const Vec2& /*vec2Position*/, int /*iDirection*/) {}
  virtual void SetPosition(const Vec3& /*vecPosition*/) {}
  // Plays scripted action iAnimation, then runs the callback.
  virtual void StateAnimation(int /*iAnimation*/, Action<> /*action*/) {}
  virtual void SetCustomer(const Vec3& /*vecTarget*/, int /*iOrder*/, Action<int> /*actionWaitCallback*/,
                           int /*iAttribute*/, int /*iOrder2*/) {}
  virtual void SetRealign(const Vec3& /*vecTarget*/) {}
  virtual void SetResult(const Vec3& /*vecTarget*/, SellCustomerManager::E_RESULT /*eResult*/) {}
  virtual void SetItem(int /*iItemID*/, const Vec3& /*vecTarget*/) {}
  virtual void SetAngry(bool /*bEnable*/, float /*fWaitTime*/) {}
  virtual void Focus(bool /*bFocus*/) {}
  virtual void EnableBuildingUI(int /*iBuildingFunctionIndex*/) {}
  virtual void DisableBuildingUI() {}
  virtual void DisableNameTag() {}
  virtual bool IsNameTag() const { return false; }
  virtual void DisableCollider() {}
  virtual void EnableCollider() {}
  virtual void PositionY() {}
  virtual void SetCharacterAnimatorAction() {}
  virtual int GetOrder() { return _iOrder; }
  virtual void SetCustomerOrderAnim(float /*fWaitTime*/) {}

  // ---- Shared by all kinds
  // The number formed by the first two characters of the object's name, or -1.
  int GetCharacterIndex() const;
  static int CharacterIndexOfName(std::string_view name);
  // A walking agent has arrived: no path pending, within its stopping distance, and no path left or standing
  // still.
  static bool HasArrived(const NavAgent& agent);

  bool IsEnable() const { return _bEnable; }
  bool IsEnableTalk() const { return _bEnableTalk; }
  int GetScriptIndex() const { return _iScriptIndex; }
  int GetSceneIndex() const { return _iSceneIndex; }
  void SetInitInfo(const MapInfoCharacter& info) { _info = info; }
  const MapInfoCharacter& GetInitInfo() const { return _info; }
  E_CHARACTER_STATE GetState() const { return _eState; }

  // Heading in degrees about the vertical axis.
  void Direction(int iDirection);
  // Turns about the vertical axis to face the target.
  void TalkRotation(const Vec3& vecTarget);
  // Shows or hides the "..." bubble of a speaker; an inactive character only loses its overhead UI.
  void StateTalk(bool bEnable);
  // Shows an emoticon and runs the callback a second later; the bubble stays up. A new call replaces a
  // pending one, whose callback then never runs. Without a bubble the callback runs at once.
  void StateEmoticonIn(int iEmoticonIndex, Action<> action);
  void StateEmoticonOut(Action<> action);
  // The quest badge over the head goes.
  void QuestNotificationDisable();

  // Set on the template: the script, and the scene in it, that the avatar starts by bumping into or talking
  // to this character. 0 or less is none.
  int _iScriptIndex = 0;
  int _iSceneIndex = 0;

  Ref<Animator> _animator;
  Ref<NavAgent> _navigation;
  Ref<emoticon_00> _scrEmotiocon;
  Ref<QuestNotification> _scrQuestNotification;
  Ref<CharacterTalk> _scrCharacterTalk;
  Ref<CharacterAnimator> _scrCharacterAnimator;

 protected:
  // The int parameter that every clip of a character follows.
  void SetAnimState(int iState);
  int GetAnimState() const;
  // The idle-time variation, while "iState" is 0: true once a wait drawn from [fLeast, fMost] seconds has
  // passed, when the kind plays its fidget.
  bool IdleTime(float fLeast, float fMost);
  // Starts the count over and stands still.
  void ResetIdle();
  // The height to drop a placed character from before it is grounded: its own height plus 1, and on the
  // islands with raised ground something else.
  float DropHeight() const;

  bool _bIdle = false;
  float _fIdleTime = 0;
  float _fRandomTime = 0;

  E_CHARACTER_STATE _eState = E_CHARACTER_STATE::IDLE;
  MapInfoCharacter _info;
  bool _bEnable = false;
  Vec2 _vec2Target{};
  Vec3 _vecTarget{};
  int _iDirection = 0;
  Action<Character&> _action;
  bool _bNameTag = false;
  float _timer = 0;
  RoutineHandle _co;
  bool _bEnableTalk = false;
  int _iOrder = 0;

 private:
  Routine EmoticonIn(int iEmoticonIndex, Action<> action);
};

// A story prop that starts its script when the avatar bumps into it.
class CharacterAreaObject : public Character {};

// A special customer of a stand game.
class CharacterSpecialCustomer : public Character {};

// Relays the end event of the action clips, "ReturnIdle", to the kind's return to idle. Interrupted and
// looping clips never fire it.
class CharacterAnimator : public Component {
 public:
  void SetAnimatorAction(Action<> actionAnim) { _actionAnim = std::move(actionAnim); }
  void ReturnIdle() { _actionAnim(); }

 private:
  void OnCreated() override;

  Action<> _actionAnim;
};

// The "..." bubble over whoever is speaking; the dots count up for as long as it shows.
class CharacterTalk : public Component {
 public:
  void Enable();
  void Disable();

  Ref<ui::Sprite> _imageBackground;
  Ref<ui::Label> _textTalk;

 private:
  Routine Dots();

  RoutineHandle _co;
};

}  // namespace squeeze
