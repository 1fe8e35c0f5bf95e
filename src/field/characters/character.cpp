/*
 * Gives the figures on an island their shared helpers for facing, talking, emoticons and idling,
 * and runs the dots of the speech bubble. Helpers that drive an optional part check for it first.
 * Emoticon calls share the handle `_co`, so each new one stops the pending one. IdleTime and
 * ResetIdle work as a pair on the idle fields, one polled and the other clearing the count.
 */
#include "field/characters/character.h"

#include <cctype>

#include "core/game_data_manager.h"
#include "core/util/utility.h"
#include "engine/navigation/nav_agent.h"
#include "engine/platform/random.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "story/quests/quest_notification.h"
#include "story/stage/emoticon_00.h"

namespace squeeze {

// "07abc" gives 7 and "39" gives 39. The cast keeps isdigit defined for bytes above 127.
int Character::CharacterIndexOfName(std::string_view name) {
  if (name.size() < 2 || !std::isdigit(static_cast<unsigned char>(name[0])) ||
      !std::isdigit(static_cast<unsigned char>(name[1])))
    return -1;
  return (name[0] - '0') * 10 + (name[1] - '0');
}

bool Character::HasArrived(const NavAgent& agent) {
  // A path still being worked out never counts as arrived, however short the remaining distance
  // reads.
  return !agent.IsPathPending() && agent.RemainingDistance() <= agent.stoppingDistance &&
         (!agent.HasPath() || agent.Velocity() == Vec3());
}

int Character::GetCharacterIndex() const { return CharacterIndexOfName(Self().Name()); }

void Character::Direction(int iDirection) { Self().SetLocalAngles({0, static_cast<float>(iDirection), 0}); }

void Character::TalkRotation(const Vec3& vecTarget) {
  const Vec3 at = Self().Position();
  Self().SetLocalAngles({0, Utility::GetAngle({at.x, at.z}, {vecTarget.x, vecTarget.z}), 0});
}

void Character::StateTalk(bool bEnable) {
  DisableUI();
  if (!Self().IsActiveInScene()) return;
  _bEnableTalk = bEnable;
  if (!_scrCharacterTalk) return;
  if (bEnable)
    _scrCharacterTalk->Enable();
  else
    _scrCharacterTalk->Disable();
}

void Character::StateEmoticonIn(int iEmoticonIndex, Action<> action) {
  _co.Stop();
  if (!_scrEmotiocon) {
    action();
    return;
  }
  _co = Run(EmoticonIn(iEmoticonIndex, std::move(action)));
}

Routine Character::EmoticonIn(int iEmoticonIndex, Action<> action) {
  _scrEmotiocon->Enable(iEmoticonIndex);
  co_await Seconds(1);
  action();
}

void Character::StateEmoticonOut(Action<> action) {
  _co.Stop();
  if (_scrEmotiocon) _scrEmotiocon->Disable();
  action();
}

void Character::SetAnimState(int iState) {
  if (_animator) _animator->SetInt("iState", iState);
}

int Character::GetAnimState() const { return _animator ? _animator->GetInt("iState") : 0; }

// The first call at "iState" 0 only draws the wait, and later calls add the step time. With a draw
// of 3 it turns true after 3 seconds of steps and stays so until ResetIdle or another "iState".
bool Character::IdleTime(float fLeast, float fMost) {
  if (GetAnimState() != 0) return false;
  if (!_bIdle) {
    _bIdle = true;
    _fRandomTime = Random::Range(fLeast, fMost);
    return false;
  }
  _fIdleTime += Time::Delta();
  return _fRandomTime <= _fIdleTime;
}

void Character::ResetIdle() {
  _fIdleTime = 0;
  _bIdle = false;
  SetAnimState(0);
}

void Character::QuestNotificationDisable() {
  if (_scrQuestNotification) _scrQuestNotification->Disable();
}

float Character::DropHeight() const {
  const GameDataManager* data = GameDataManager::_this.Get();
  const float height = Self().LocalPosition().y + 1;
  switch (data ? data->GetAreaIndex() : 0) {
    case 5:
      // A local y of 0.5 gives 1.5, then 4.5 with the extra 3; a y of 2 gives 3 and stays there.
      return height <= 2 && GetCharacterIndex() != 1 ? height + 3 : height;
    case 8:
      return 1;
    default:
      return height;
  }
}

void CharacterAnimator::OnCreated() {
  if (const Ref<Animator> animator = Self().Find<Animator>())
    animator->On("ReturnIdle", {this, &CharacterAnimator::ReturnIdle});
}

void CharacterTalk::Enable() {
  Self().SetActive(true);
  _co.Stop();
  _co = Run(Dots());
}

void CharacterTalk::Disable() {
  _co.Stop();
  Self().SetActive(false);
}

// Never ends by itself: Enable and Disable stop it through `_co`.
Routine CharacterTalk::Dots() {
  if (_textTalk) _textTalk->SetText("");
  co_await Seconds(0.1f);
  for (;;) {
    for (const char* dots : {".", "..", "..."}) {
      if (_textTalk) _textTalk->SetText(dots);
      co_await Seconds(0.2f);
    }
  }
}

}  // namespace squeeze
