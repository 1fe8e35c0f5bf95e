/*
 * Places, poses and flies the story's parrot, and raises, drops and answers its name tag. A flight
 * runs on two clocks: Move starts a routine that carries the object along an arc and, beside it, a
 * clip on a second animator. The clip's "Landing" event ends the flight, stops the routine and
 * runs the callback that Move stored. A posed animation is one timed routine that returns to state
 * 0 before its callback. The name tag hangs on one flag, which showing, hiding and tapping check
 * first.
 */
#include "field/characters/character_parrot.h"

#include "core/tables/my_localization_manager.h"
#include "core/util/function_manager.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "field/characters/character_player.h"
#include "field/control/camera_follow_manager.h"
#include "field/objects/pop_in_button.h"
#include "field/services/character_building_ui.h"
#include "field/services/service_field.h"
#include "shell/audio/audio_manager.h"
#include "shell/scene/game_field_manager.h"
#include "shell/scene/game_loader.h"
#include "story/quests/quest_notification.h"
#include "story/script/game_event_manager.h"
#include "story/stage/emoticon_00.h"
#include "story/stage/event_character_manager.h"

namespace squeeze {
namespace {

// Length of the position routine only. A clip that lands sooner cuts the routine off, and one that
// lands later leaves the parrot waiting at the end point.
constexpr float kFlightSeconds = 3;
// How high above the straight line the flight arcs.
constexpr float kFlightArc = 3;

}  // namespace

void CharacterParrot::OnCreated() {
  if (!_navObstacle) _navObstacle = Self().Find<NavObstacle>();
  if (!_rigidbody) _rigidbody = Self().Find<Body>();
  if (_navObstacle) _navObstacle->SetEnabled(true);
}

// The landing hook is set once here, and the animator then stays off until Move needs it.
void CharacterParrot::OnStart() {
  if (_animatorLanding) {
    _animatorLanding->On("Landing", {this, &CharacterParrot::Landing});
    _animatorLanding->SetEnabled(false);
  }
  DisableUI();
}

void CharacterParrot::DisableUI() {
  if (_scrCharacterTalk) _scrCharacterTalk->Disable();
  if (_scrEmotiocon) _scrEmotiocon->Disable();
}

// The flight to the harbour post, the camera following the parrot close up.
void CharacterParrot::Move(Action<Character&> action) {
  _vec2Target = kFlightTarget;
  // The flat target's y becomes z, and the height stays the parrot's own for now.
  const Vec3 local(kFlightTarget.x, Self().LocalPosition().y, kFlightTarget.y);
  EventCharacterManager* cast = EventCharacterManager::_this.Get();
  Object* marker = cast ? cast->_transformTarget.Get() : nullptr;
  // Placing the marker locally and reading its world position back turns the island's frame into
  // world coordinates. Without a marker the local numbers serve as world ones.
  if (marker) marker->SetLocalPosition(local);
  _vecTarget = marker ? marker->Position() : local;
  TalkRotation(_vecTarget);
  SetAnimState(21);
  // Kinematic, so that physics doesn't pull at the body while the routine sets its position.
  if (_rigidbody) _rigidbody->SetKinematic(true);
  if (CameraFollowManager* camera = CameraFollowManager::_this.Get()) {
    camera->SetTarget(&Self());
    camera->EventZoomIn();
  }
  _action = std::move(action);
  const Object* parent = Self().Parent().Get();
  // Only the height comes through the parent's frame here; x and z are already world values.
  const Vec3 landing(_vecTarget.x, parent ? parent->ToWorld(Vec3(0, kLandingHeight, 0)).y : kLandingHeight,
                     _vecTarget.z);
  // An earlier flight must stop first, or two routines would both write the position.
  _coFlight.Stop();
  _coFlight = Run(IE_Flight(Self().Position(), landing, kFlightSeconds));
  if (_animatorLanding) {
    _animatorLanding->SetEnabled(true);
    _animatorLanding->Play("flight");
  }
}

Routine CharacterParrot::IE_Flight(Vec3 from, Vec3 to, float fSeconds) {
  for (float time = 0; time < fSeconds; time += Time::Delta()) {
    const float share = time / fSeconds;
    // The added height is 0 at both ends and greatest halfway: at 1.5 of 3 seconds share is 0.5,
    // so 3 * 4 * 0.5 * 0.5 gives 3; at a quarter it is 2.25.
    Self().SetPosition(glm::mix(from, to, share) + Vec3(0, kFlightArc * 4 * share * (1 - share), 0));
    co_await NextStep();
  }
  // The loop ends before share reaches 1, so the exact end point is set here.
  Self().SetPosition(to);
}

void CharacterParrot::Landing() {
  if (_animatorLanding) _animatorLanding->SetEnabled(false);
  _coFlight.Stop();
  SetAnimState(0);
  _eState = E_CHARACTER_STATE::IDLE;
  // Keeps the x and z the flight reached and settles only the height, in the parent's frame.
  const Vec3 at = Self().LocalPosition();
  Self().SetLocalPosition({at.x, kLandingHeight, at.z});
  _action(*this);
}

void CharacterParrot::Position(const Vec2& vec2Position, int /*iDirection*/) {
  const float height = Self().LocalPosition().y;
  // A local height of 1 is below 2 and becomes 6.5, while 3 is kept. It lasts only if the ray
  // below finds no ground.
  SetPosition({vec2Position.x, height < kLowestPerch ? kPerchHeight : height, vec2Position.y});
  // Our islands give the parrot no perch to sit on: it hops down to the ground under it, where the avatar
  // can come near and talk to it.
  const EventCharacterManager* cast = EventCharacterManager::_this.Get();
  // The ray starts 10 above the parrot, so ground somewhat higher than its feet is found too.
  const Vec3 at = Self().Position();
  if (const std::optional<RayHit> ground =
          Physics::Raycast({at + Vec3(0, 10, 0), Vec3(0, -1, 0)}, cast ? cast->GetLayerMask() : 0))
    Self().SetPosition({at.x, ground->point.y, at.z});
  Direction(180);
}

void CharacterParrot::SetPosition(const Vec3& vecPosition) {
  _eState = E_CHARACTER_STATE::IDLE;
  SetAnimState(0);
  Self().SetPosition(vecPosition);
}

void CharacterParrot::StateAnimation(int iAnimation, Action<> action) {
  if (_scrCharacterTalk) _scrCharacterTalk->Disable();
  Run(IE_StateAnimation(iAnimation, std::move(action)));
}

Routine CharacterParrot::IE_StateAnimation(int iAnimation, Action<> action) {
  // The argument picks a row, not an animator state: 5 plays state 21 for one second.
  const StateAnimationRow& row = kStateAnimation.at(CheckedIndex(iAnimation, kStateAnimation.size()));
  co_await Seconds(0.1f);
  SetAnimState(row.iState);
  co_await Seconds(row.fSeconds);
  DisableUI();
  // Back to state 0 before the callback, so that an animation the callback starts isn't
  // overwritten.
  SetAnimState(0);
  action();
}

// ---- Name tag

void CharacterParrot::EnableNameTag() {
  if (GameEventManager::Running() || GameLoader::Loaded() || _bNameTag || _listBuildingUI.empty()) return;
  const Ref<Object> tag = _listBuildingUI.back();
  if (!tag) return;
  service_field::ShowNameTag(*tag, GetCharacterIndex());
  QuestNotificationDisable();
  _bNameTag = true;
}

void CharacterParrot::DisableNameTag() {
  if (!_bNameTag) return;
  service_field::HideNameTag(_listBuildingUI);
  _bNameTag = false;
}

void CharacterParrot::ButtonBillboardUI(int /*iOption*/) {
  CharacterPlayer* avatar = service_field::Avatar();
  // The flag is tested before TriggerOut, which lowers this tag when the avatar has met the
  // parrot.
  if (!_bNameTag || GameEventManager::Running() || (avatar && avatar->IsPlayAnimation())) return;
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  if (avatar) avatar->TriggerOut();
  if (GameFieldManager::_this) GameFieldManager::_this->EventCharacterNpc(this);
}

}  // namespace squeeze
