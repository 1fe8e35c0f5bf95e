/*
 * Drives the player's avatar: its walks and runs, the timed actions of its own, and whom it meets
 * through its capsule. GoTo starts every walk and run, OnUpdate watches for arrival, and MoveEnd
 * settles the avatar and runs the stored callback. A scripted walk needs MoveSet before Move,
 * since MoveSet holds the target and the final facing. Timed actions raise a flag that keeps
 * trigger meetings out, then switch the capsule off and on to have the surroundings reported anew.
 * The people, stand and props met are remembered, so that their tags and menus can be dropped or
 * shown again later.
 */
#include "field/characters/character_player.h"

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/game_data_define.h"
#include "core/util/utility.h"
#include "engine/animation/motion.h"
#include "engine/animation/particles.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "field/characters/character_npc.h"
#include "field/characters/character_parrot.h"
#include "field/control/camera_follow_manager.h"
#include "field/control/player_effect.h"
#include "field/objects/area_object_information_board.h"
#include "field/stand/area_sell_point.h"
#include "server/ads/ad_manager.h"
#include "server/analytics/apps_flyer_manger.h"
#include "server/services/torvane_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/hud/main_00.h"
#include "shell/hud/user_ui_effect_manager.h"
#include "shell/menus/game_menu_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/scene/game_field_manager.h"
#include "shell/scene/game_loader.h"
#include "shell/scene/game_manager.h"
#include "story/quests/quest_manager.h"
#include "story/script/game_event_manager.h"
#include "story/stage/emoticon_00.h"
#include "story/stage/event_screen_effect_manager.h"

namespace squeeze {

// References that are already set are kept; only empty ones are looked up on the object.
void CharacterPlayer::OnCreated() {
  if (!_navigation) _navigation = Self().Find<NavAgent>();
  if (!_rigidbodyPlayer) _rigidbodyPlayer = Self().Find<Body>();
  if (!_capsuleCollider) _capsuleCollider = Self().Find<CapsuleCollider>();
  _eState = E_CHARACTER_STATE::IDLE;
  if (_navigation) {
    _navigation->speed = GameDataDefine::_gCharacterSpeed;
    _navigation->acceleration = 100;
    _navigation->braking = false;
    _navigation->SetEnabled(true);
  }
  if (_scrCharacterTalk) _scrCharacterTalk->Disable();
  _bPlayAnimation = false;
}

void CharacterPlayer::OnEnabled() {
  StopMoveParticle();
  if (_navigation) _navigation->SetEnabled(true);
}

void CharacterPlayer::OnStart() {
  StopMoveParticle();
  SetCharacterAnimatorAction();
}

void CharacterPlayer::DisableUI() {
  if (_scrCharacterTalk) _scrCharacterTalk->Disable();
  if (_scrEmotiocon) _scrEmotiocon->Disable();
}

// The state, the clip and the agent are settled before the callback runs, so a new walk started by
// the callback isn't undone here.
void CharacterPlayer::MoveEnd() {
  if (_eState == E_CHARACTER_STATE::MOVE || _eState == E_CHARACTER_STATE::RUN) {
    StopMoveParticle();
    // A direction of -1, as a player's own walk or run sets, leaves the avatar facing the way it
    // came.
    if (_iDirection >= 0) Direction(_iDirection);
    ResetIdle();
    _eState = E_CHARACTER_STATE::IDLE;
    if (_navigation) _navigation->SetStopped(true);
  }
  // Kept: a scripted walk's callback hears every later arrival too, until a walk, a run or a reset.
  _action(*this);
}

// Only prepares the walk: nothing moves until Move with a callback reads this target, and MoveEnd
// turns to this direction.
void CharacterPlayer::MoveSet(const Vec2& vec2Position, int iDirection) {
  DisableUI();
  _iDirection = iDirection;
  _vec2Target = vec2Position;
  if (_navigation) _navigation->stoppingDistance = kWalkStoppingDistance;
}

void CharacterPlayer::Move(Action<Character&> action) {
  // The flat target's y is the world's z; the height is the avatar's present one.
  const Vec3 target(_vec2Target.x, Self().LocalPosition().y, _vec2Target.y);
  TalkRotation(target);
  GoTo(target, E_CHARACTER_STATE::MOVE, 1, GameDataDefine::_gCharacterSpeed, kWalkStoppingDistance);
  _action = std::move(action);
}

void CharacterPlayer::Move(const Vec3& vecPosition) {
  // A walk sent by the player drops a script's pending callback, so that this arrival doesn't
  // answer for the scripted one.
  _action = nullptr;
  _iDirection = -1;
  GoTo(vecPosition, E_CHARACTER_STATE::MOVE, 1, GameDataDefine::_gCharacterSpeed, kWalkStoppingDistance);
}

void CharacterPlayer::Run(const Vec3& vecPosition) {
  _action = nullptr;
  _iDirection = -1;
  // A run stops 0.8 from its goal where a walk stops at 0.3, and uses animator state 2 instead of
  // 1.
  GoTo(vecPosition, E_CHARACTER_STATE::RUN, 2, kRunSpeed, kRunStoppingDistance);
}

void CharacterPlayer::GoTo(const Vec3& vecPosition, E_CHARACTER_STATE eState, int iState, float fSpeed,
                           float fStoppingDistance) {
  PlayMoveParticle();
  _vecTarget = vecPosition;
  // A new goal during the same kind of movement only changes the destination; the clip is not set
  // again. Going from walk to run does change it.
  if (_eState != eState) {
    _eState = eState;
    SetAnimState(iState);
  }
  if (!_navigation) return;
  // Undoes the stop that MoveEnd left on the agent.
  _navigation->SetStopped(false);
  _navigation->speed = fSpeed;
  _navigation->stoppingDistance = fStoppingDistance;
  _navigation->SetDestination(vecPosition);
}

void CharacterPlayer::Position(const Vec2& vec2Position, int iDirection) {
  StopMoveParticle();
  ResetIdle();
  _eState = E_CHARACTER_STATE::IDLE;
  SetPosition({vec2Position.x, DropHeight(), vec2Position.y});
  Direction(iDirection);
}

// The agent is off while the object jumps, so it isn't steering during the move. It is on
// afterwards, even if it was off before the call.
void CharacterPlayer::SetPosition(const Vec3& vecPosition) {
  if (_navigation) _navigation->SetEnabled(false);
  Self().SetPosition(vecPosition);
  if (_navigation) _navigation->SetEnabled(true);
}

void CharacterPlayer::StateAnimation(int iAnimation, Action<> action) {
  DisableUI();
  // The base class has to be named, because the avatar's own Run, which takes a position, hides
  // the one that starts routines.
  Component::Run(IE_StateAnimation(iAnimation, std::move(action)));
}

// An action of the avatar's own, the field held while it plays: the wake-up after a night, the level-up
// with its fireworks and banner, or a gesture of a script.
Routine CharacterPlayer::IE_StateAnimation(int iAnimation, Action<> action) {
  // The endings of states 5 and 6 give the joystick and the game UI back. For other states this
  // routine leaves them off.
  if (GameFieldManager::_this) GameFieldManager::_this->DisableJoystick();
  if (GameMenuManager::_this) GameMenuManager::_this->DisableGameUI();
  _bPlayAnimation = true;
  if (CameraFollowManager::_this) CameraFollowManager::_this->SetTargetMain(&Self(), true);
  // Number 10 plays as state 4; the other numbers are animator states as they are.
  const int iState = iAnimation == 10 ? 4 : iAnimation;
  // The banner is up from the first moment, so that a toast arriving now waits for it to go.
  if (iState == 5 && UserUiEffectManager::_this)
    UserUiEffectManager::_this->Enable(UserUiEffectManager::kLevelUp);
  co_await Seconds(0.1f);
  SetAnimState(iState);
  if (_scrPlayerEffect) _scrPlayerEffect->Enable(iState);
  switch (iState) {
    case 6:
      if (CameraFollowManager::_this) CameraFollowManager::_this->EventZoomIn();
      Direction(180);
      co_await Seconds(3.3f);
      // With a callback something follows the night, so the save and the island's music are left
      // out; without one both happen.
      WakeUpEnd(!action);
      break;
    case 5:
      AudioManager::This().StopMusic();
      AudioManager::This().PlaySound(GameSound::LevelUp);
      if (CameraFollowManager::_this) CameraFollowManager::_this->EventZoomIn();
      Direction(180);
      co_await Seconds(3.4f);
      LevelUpEnd();
      break;
    case 4:
      // This gesture reports at its start, not its end. Clearing the callback keeps the call at
      // the bottom from running it a second time.
      action();
      action = nullptr;
      co_await Seconds(6);
      if (_scrPlayerEffect) _scrPlayerEffect->Disable();
      SetAnimState(0);
      break;
    default:
      // The clip's end sends the avatar back to standing.
      break;
  }
  // The flag drops before the capsule is cycled, because the trigger handlers turn away while it
  // is set. The callback comes last, once the avatar is free again.
  _bPlayAnimation = false;
  TriggerEnter();
  action();
}

// After the level-up: the banner goes, the camera draws back and the island's music plays again.
void CharacterPlayer::LevelUpEnd() {
  if (UserUiEffectManager::_this) UserUiEffectManager::_this->Disable();
  if (CameraFollowManager::_this) CameraFollowManager::_this->EventZoomOut();
  // The area index is used directly as a music number, so the first entries of the music list must
  // stay in the order of the areas.
  if (GameDataManager::_this)
    AudioManager::This().PlaySoundCoercion(static_cast<GameMusic>(GameDataManager::_this->GetAreaIndex()));
  if (TorvaneManager::_bReview && GameDataManager::_this) {
    const int level = GameDataManager::_this ? GameDataManager::_this->GetPlayerLevel() : 0;
    // Asked at exactly these levels: reaching 5 opens the question, reaching 6 doesn't.
    if ((level == 5 || level == 10) && TorvaneManager::_this && PopupManager::_this) {
      const ExcelDataManager& texts = ExcelDataManager::Get();
      PopupManager::_this->PopupYesNo(texts.GetGameText("review_title"), texts.GetGameText("review_text"),
                                      {TorvaneManager::_this.Get(), &TorvaneManager::Review});
    }
  }
  if (_scrPlayerEffect) _scrPlayerEffect->Disable();
  SetAnimState(0);
  if (GameFieldManager::_this) GameFieldManager::_this->EnableJoystick();
  if (GameMenuManager::_this) GameMenuManager::_this->EnableGameUI();
  AppsFlyerManger::_this().af_level_achieve(
      std::to_string(UserInfoManager::_this ? UserInfoManager::_this->GetLevel() : 0),
      std::to_string(InventoryManager::_this ? InventoryManager::_this->GetCp() : 0));
}

// Awake again: the field is the player's, and a night that leads nowhere else is saved.
void CharacterPlayer::WakeUpEnd(bool bSave) {
  // Comes before the remaining days are read below, so that the count shown is the one after this
  // call.
  if (QuestManager::_this) QuestManager::_this->PushLimitQuestDay();
  if (CameraFollowManager::_this) CameraFollowManager::_this->EventZoomOut();
  if (bSave) {
    if (GameDataManager::_this)
      AudioManager::This().PlaySoundCoercion(static_cast<GameMusic>(GameDataManager::_this->GetAreaIndex()));
    if (GameDataManager::_this) GameDataManager::_this->SaveDataToServer();
  }
  if (_scrPlayerEffect) _scrPlayerEffect->Disable();
  SetAnimState(0);
  if (GameFieldManager::_this) GameFieldManager::_this->EnableJoystick();
  if (GameMenuManager::_this) GameMenuManager::_this->EnableGameUI();
  if (QuestManager::_this && EventScreenEffectManager::_this) {
    const int days = QuestManager::_this->GetLimitQuestDay();
    // Counts from 0 to 99 are shown; -1 or 100 shows nothing.
    if (days >= 0 && days <= 99) EventScreenEffectManager::_this->DdayAnimation(days, {});
  }
}

void CharacterPlayer::DisableCollider() {
  if (_capsuleCollider) _capsuleCollider->SetEnabled(false);
}

void CharacterPlayer::EnableCollider() {
  if (_capsuleCollider) _capsuleCollider->SetEnabled(true);
}

void CharacterPlayer::SetCharacterAnimatorAction() {
  // The default case of IE_StateAnimation counts on this callback to bring the avatar back to
  // standing.
  if (_scrCharacterAnimator) _scrCharacterAnimator->SetAnimatorAction({this, &CharacterPlayer::SetStateIdle});
}

void CharacterPlayer::Jump(const Vec3& vec3Position) {
  // Only x and z of the argument matter, each times 25; the upward push is a fixed 25. An argument
  // of (1, 0, 0) gives (25, 25, 0).
  if (_rigidbodyPlayer) _rigidbodyPlayer->AddImpulse({vec3Position.x * 25, 25, vec3Position.z * 25});
  // Ends a walk under way, and runs the stored callback even when the avatar was standing.
  MoveEnd();
}

// Unlike MoveEnd this neither stops the agent nor runs the callback.
void CharacterPlayer::SetStateIdle() {
  StopMoveParticle();
  ResetIdle();
  _eState = E_CHARACTER_STATE::IDLE;
}

void CharacterPlayer::SetStateIdleEtc(int iState) {
  StopMoveParticle();
  SetAnimState(iState);
  // Still counted as idle whatever clip plays, so OnUpdate goes on checking for a fall and for the
  // next fidget.
  _eState = E_CHARACTER_STATE::IDLE;
}

void CharacterPlayer::TriggerEnter() {
  DisableCollider();
  CallAfter(GameDataDefine::_gEnableNameTag, &CharacterPlayer::TriggerEnterDelay);
}

void CharacterPlayer::TriggerEnterDelay() { EnableCollider(); }

void CharacterPlayer::EnablePlayerUI(int iBuildingFunctionIndex) {
  if (_scrPlayerUI) _scrPlayerUI->EnablePlayerUI(iBuildingFunctionIndex);
}

// Compares the whole object name, so renaming the avatar's object means changing kObjectName with
// it.
bool CharacterPlayer::IsAvatar(const Collider& other) { return other.Self().Name() == kObjectName; }

bool CharacterPlayer::IsPlayerUIShown() const { return _scrPlayerUI && _scrPlayerUI->IsShown(); }

void CharacterPlayer::DisablePlayerUI() {
  if (_scrPlayerUI) _scrPlayerUI->DisablePlayerUI();
}

namespace {

// The colliders met sit on a child object, with the character or stand component on its parent. A
// collider without a parent gives null.
template <class T>
Ref<T> OnParentOf(const Collider& other) {
  const Ref<Object> parent = other.Self().Parent();
  return parent ? parent->Find<T>() : nullptr;
}

}  // namespace

// Nobody is met during an event or a stand game, nor while the avatar's own level-up or waking plays: the
// stand's menu would open under the banner, and the animation's end meets whoever stands there.
void CharacterPlayer::OnTriggerEnter(Collider& other) {
  if (GameEventManager::Running() || GameLoader::Loaded() || _bPlayAnimation) return;
  const Ref<CharacterNpc> npc = OnParentOf<CharacterNpc>(other);
  if (npc && !npc->IsEnableTalk()) {
    npc->EnableNameTag();
    // OnTriggerStay calls this again for someone still in reach, so the list is checked to keep
    // each islander in it once.
    if (std::ranges::find(_listTriggerEnterNPC, npc) == _listTriggerEnterNPC.end())
      _listTriggerEnterNPC.push_back(npc);
  } else if (const Ref<CharacterParrot> parrot = OnParentOf<CharacterParrot>(other)) {
    parrot->EnableNameTag();
    _parrotMet = parrot;
  } else if (const Ref<AreaSellPoint> stand = OnParentOf<AreaSellPoint>(other)) {
    if (stand->IsSellPointEnable() || stand->IsZavizodoStore()) {
      stand->EnableUiMenu();
      _sellPoint = stand;
    }
  }
  // Behind the popup the tag stays down.
  if (npc && PopupManager::_this && PopupManager::_this->IsEnable()) npc->DisableNameTag();
  // The parrot stays remembered with its tag down, and OnTriggerStay raises the tag again when the
  // popup has gone.
  if (_parrotMet && PopupManager::_this && PopupManager::_this->IsEnable()) _parrotMet->DisableNameTag();
}

// Someone met while the way was blocked (an event, a popup, the avatar's own animation) shows their tag as
// soon as it is clear, without the player having to step out and back in.
void CharacterPlayer::OnTriggerStay(Collider& other) {
  if (GameEventManager::Running() || GameLoader::Loaded() || _bPlayAnimation) return;
  if (PopupManager::_this && PopupManager::_this->IsEnable()) return;
  const Ref<CharacterNpc> npc = OnParentOf<CharacterNpc>(other);
  const Ref<CharacterParrot> parrot = npc ? nullptr : OnParentOf<CharacterParrot>(other);
  // Only a missing tag leads back to OnTriggerEnter, so a tag already up isn't raised at each
  // report. Stands are not retried here.
  if ((npc && !npc->IsNameTag() && !npc->IsEnableTalk()) || (parrot && !parrot->IsNameTag()))
    OnTriggerEnter(other);
}

void CharacterPlayer::OnTriggerExit(Collider& other) {
  // No check for events or popups here: leaving must clear tags, menus and memory whatever else is
  // going on.
  if (const Ref<CharacterParrot> parrot = OnParentOf<CharacterParrot>(other)) {
    parrot->DisableNameTag();
    if (_parrotMet == parrot) _parrotMet = nullptr;
  }
  if (const Ref<CharacterNpc> npc = OnParentOf<CharacterNpc>(other)) {
    npc->DisableNameTag();
    std::erase(_listTriggerEnterNPC, npc);
  }
  if (const Ref<AreaSellPoint> stand = OnParentOf<AreaSellPoint>(other)) {
    stand->DisableUiMenu();
    if (_sellPoint == stand) _sellPoint = nullptr;
  }
}

// A second bump without leaving in between forgets the prop again rather than starting its script twice.
void CharacterPlayer::OnCollision(Collider& other) {
  if (GameEventManager::Running() || GameLoader::Loaded()) return;
  const Ref<CharacterAreaObject> prop = other.Self().Find<CharacterAreaObject>();
  if (!prop) return;
  if (std::ranges::find(_listAreaobject, prop) != _listAreaobject.end()) {
    std::erase(_listAreaobject, prop);
    return;
  }
  // Remembered even when it has no script, and before a script starts, so the next bump finds it
  // in the list.
  _listAreaobject.push_back(prop);
  if (prop->GetScriptIndex() > 0 && GameManager::_this) {
    const int scene = prop->GetSceneIndex();
    // A scene index of 0 or less is passed as -1.
    GameManager::_this->EventStartScriptIndex(prop->GetScriptIndex(), scene > 0 ? scene : -1);
  }
}

void CharacterPlayer::OnCollisionExit(Collider& other) {
  if (const Ref<CharacterAreaObject> prop = other.Self().Find<CharacterAreaObject>())
    std::erase(_listAreaobject, prop);
}

void CharacterPlayer::SetAreaObjectInformationBoard(AreaObjectInformationBoard* board) {
  if (!_scrBoard) _scrBoard = board;
}

void CharacterPlayer::SetActiveAreaObjectInformationBoard(bool bActive) {
  if (_scrBoard) _scrBoard->ButtonSetActive(bActive);
}

void CharacterPlayer::EnableSellPointUIMenu(bool bEnable) {
  // The stand stays remembered while its menu is hidden, which lets a later call bring the menu
  // back.
  if (!_sellPoint) return;
  if (bEnable)
    _sellPoint->EnableUiMenu();
  else
    _sellPoint->DisableUiMenu();
}

void CharacterPlayer::DeleteAreaObjectInformationBoard() { _scrBoard = {}; }

// Forgets everyone as well as hiding their tags and menu. After this EnableSellPointUIMenu does
// nothing until a stand is met again.
void CharacterPlayer::TriggerOut() {
  for (const Ref<CharacterNpc>& npc : _listTriggerEnterNPC)
    if (npc) npc->DisableNameTag();
  _listTriggerEnterNPC.clear();
  if (_parrotMet) _parrotMet->DisableNameTag();
  _parrotMet = nullptr;
  if (_sellPoint) _sellPoint->DisableUiMenu();
  _sellPoint = nullptr;
}

void CharacterPlayer::EnableTextBalloon() {
  constexpr float kHeight = 3.3f, kPixelsPerMetre = 55, kShownFor = 1.4f;
  // A balloon still showing is replaced, so repeated calls don't stack them.
  if (_goTextBalloon) _goTextBalloon->Destroy();
  Object& balloon = Self().AddChild("balloon", {0, kHeight, 0});
  // At 55 pixels to the metre the 96 pixel wide back is about 1.75 metres across at full scale.
  balloon.Add<ui::Canvas>(ui::Canvas::Space::World).pixelsPerMetre = kPixelsPerMetre;
  balloon.AddChild("back").Add<ui::Sprite>("ui/talk").SetSize({96, 86});
  ui::Sprite& lock = balloon.AddChild("lock", {0, 6, 0}).Add<ui::Sprite>("field/lock");
  lock.SetSize({52, 52});
  // Draws the lock over the balloon's back.
  lock.SetDepth(1);
  // Starts at 0.4 and grows to full size in a quarter of a second, overshooting a little; the 1.4
  // seconds of showing include this.
  balloon.SetLocalScale(0.4f);
  Motion::Scale(balloon, 1, 0.25f, Ease::OutBack);
  balloon.DestroyAfter(kShownFor);
  _goTextBalloon = balloon;
}

void CharacterPlayer::EnableGravity(bool bGravity) {
  if (_rigidbodyPlayer) _rigidbodyPlayer->SetGravity(bGravity);
}

void CharacterPlayer::SetTalkRotationNpc(CharacterNpc* characterNpc) { _characterNpc = characterNpc; }

void CharacterPlayer::TalkRotationNpc() {
  if (_characterNpc) _characterNpc->TalkRotation(Self().Position());
}

// Ends what SetTalkRotationNpc began: the partner faces 180 again and is forgotten, so a later
// TalkRotationNpc turns nobody.
void CharacterPlayer::InitTalkRotationNpc() {
  if (_characterNpc) _characterNpc->Direction(180);
  _characterNpc = nullptr;
}

void CharacterPlayer::PlayMoveParticle() {
  if (_particleMove) _particleMove->Play();
}

void CharacterPlayer::StopMoveParticle() {
  if (_particleMove) _particleMove->Stop();
}

void CharacterPlayer::OnUpdate() {
  switch (_eState) {
    case E_CHARACTER_STATE::MOVE:
    case E_CHARACTER_STATE::RUN:
      // Frame time is reported only while the avatar walks or runs, not while it stands.
      if (AdManager::_this) AdManager::_this->SetMoveTime(Time::Delta());
      if (_navigation && _navigation->IsEnabled() && HasArrived(*_navigation)) MoveEnd();
      break;
    case E_CHARACTER_STATE::IDLE:
      // Checked only when idle. At a height of -5 or lower the avatar goes to height 0 at the same
      // x and z.
      if (const Vec3 at = Self().Position(); at.y <= kFallHeight) Self().SetPosition({at.x, 0, at.z});
      if (IdleTime(kIdleLeast, kIdleMost)) SetStateIdleEtc(10);
      break;
    default:
      break;
  }
}

}  // namespace squeeze
