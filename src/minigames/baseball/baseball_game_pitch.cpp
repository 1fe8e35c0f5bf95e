/*
 * Runs the pitches as a loop between monkey, ball and batter. The monkey's IEWait holds until the
 * ball is back, and ThrowBall then starts the judgement windows and the ball's flight in the same
 * step. The batter's HitTime asks the judgement manager, which may turn the flight into a hit
 * through SetDirectionPoul. A strike, a foul and a home run lead on to ReturnHand, the home run by
 * way of its panel; it gives the ball back through _bBallReturnHand or finishes the game when
 * nothing is left to pitch.
 */
#include "minigames/baseball/baseball_game_pitch.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/platform/resources.h"
#include "engine/scene/time.h"
#include "minigames/baseball/baseball_game_data_manager.h"
#include "minigames/baseball/baseball_game_item_manager.h"
#include "minigames/baseball/baseball_game_judgement_manager.h"
#include "minigames/baseball/baseball_game_scenery.h"
#include "minigames/baseball/baseball_game_ui_manager.h"
#include "shell/audio/audio_manager.h"

namespace squeeze {
namespace {

BaseballGameDataManager* Data() { return BaseballGameDataManager::_this.Get(); }
BaseballGameUIManager* Screen() { return BaseballGameUIManager::_this.Get(); }
bool NothingLeftToPitch() { return !Data() || Data()->_listThrowOrder.empty(); }

Vec3 At(const Ref<Object>& marker) { return marker ? marker->Position() : Vec3(0); }

// How each kind spins and which way it curves.
struct Spin {
  int direction;
  // Degrees a second: 1440 is four turns a second, 2160 is six.
  int power;
  bool sideways;
};
// Indexed by DIRECTION, so the rows must keep the order of that enum.
constexpr Spin kSpins[BaseballGameDataManager::kThrowKinds] = {
    {-1, 1440, false}, {-1, 2160, false}, {+1, 1440, true},
    {-1, 1440, true},  {+1, 2160, true},  {-1, 2160, true},
};

}  // namespace

// ---- The ball

void BaseballGameBall::OnDestroyed() {
  if (_this.Get() == this) _this = {};
}

Vec3 BaseballGameBall::Curve(const Vec3& p0, const Vec3& p1, const Vec3& p2, float t) {
  return Mix(Mix(p0, p1, t), Mix(p1, p2, t), t);
}

void BaseballGameBall::InitGame() {
  _fBallSpeed = kBallSpeed;
  _eState = IDLE;
  _fTime = _fHitTime = _fRotation = 0;
  Self().SetPosition(At(_transMonkeyRight));
  ShowFruit(Data() && !Data()->_listThrowOrder.empty() ? Data()->_listThrowOrder.front() : 0);
}

void BaseballGameBall::ShowFruit(int iKind) {
  for (int kind = 0; kind < static_cast<int>(_goFruit.size()); ++kind)
    if (_goFruit[kind]) _goFruit[kind]->SetActive(kind == iKind);
}

void BaseballGameBall::SetDirection(int iKind) {
  const BaseballGameDataManager::SwingTime* row = Data() ? Data()->GetSwingTime(iKind) : nullptr;
  // OnUpdate divides by this time, so a missing row or a time of zero or less becomes one second.
  _fStrikeTime = row && row->_fStrikeTime > 0 ? row->_fStrikeTime : 1;
  // Clamped because the value indexes kSpins below.
  _eDirection = static_cast<DIRECTION>(std::clamp(iKind, 0, BaseballGameDataManager::kThrowKinds - 1));
  _vec3Start = Self().Position();
  _vec3End = At(_transEnd);
  _fTime = 0;
  _fRotation = 0;
  _eState = THROW;
  const Spin& spin = kSpins[_eDirection];
  _iRotationDir = spin.direction;
  _iRotationPower = spin.power;
  _vec3RotationAxis = spin.sideways ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
  switch (_eDirection) {
    case RIGHTSLOW:
    case RIGHTFAST:
      _vec3Center = At(_transRight);
      break;
    case LEFTSLOW:
    case LEFTFAST:
      _vec3Center = At(_transLeft);
      break;
    default:
      _vec3Center = At(_transMid);
      break;
  }
  ShowFruit(_eDirection);
}

void BaseballGameBall::SetDirectionPoul(DIRECTIONHIT eDirection) {
  _fTime = 0;
  _fHitTime = 0;
  // The hit's curve begins where the bat met the ball, so the flight doesn't jump.
  _vec3Start = Self().Position();
  _eState = HIT;
  _eDirectionHit = eDirection;
  if (_effectHit) {
    _effectHit->Self().SetPosition(_vec3Start);
    _effectHit->Play();
  }
  const std::array<Ref<Object>, 2>& markers = eDirection == LEFT    ? _transLeftPoul
                                              : eDirection == RIGHT ? _transRightPoul
                                                                    : _transMidPoul;
  _vec3Center = At(markers[0]);
  _vec3End = At(markers[1]);
  if (eDirection == STRAIGHT) {
    // Counted before AcquireItem, which looks up the quest reward by the new count.
    if (Data()) ++Data()->_iHomeRunCount;
    if (BaseballGameItemManager::_this) BaseballGameItemManager::_this->AcquireItem();
  } else if (Screen()) {
    Screen()->CallFoul();
  }
  AudioManager::This().PlaySound(GameSound::BaseballHit);
}

void BaseballGameBall::OnUpdate() {
  const float step = Time::Delta();
  switch (_eState) {
    case IDLE:
      Self().SetPosition(At(_transMonkeyRight));
      break;
    case THROW:
      // _fTime is a share of the strike time, not seconds: with a strike time of 0.8 the pitch is
      // called a strike after about 1.2 seconds. Until then the state stays THROW and a late swing
      // can still be judged.
      if (_fTime >= kStrikeEnd) {
        if (Screen()) Screen()->CallStrike();
        ReturnHand();
        break;
      }
      _fTime += step / _fStrikeTime;
      _fRotation += step;
      Self().SetRotation(glm::angleAxis(
          glm::radians(_fRotation * static_cast<float>(_iRotationPower * _iRotationDir)), _vec3RotationAxis));
      Self().SetPosition(Curve(_vec3Start, _vec3Center, _vec3End, _fTime));
      break;
    case HIT:
      // At 0.75 a second the flight takes about 1.33 seconds. The min below stops the ball exactly
      // on its landing point, and the step that gets there goes straight on to Ended.
      if (_fHitTime < 1) {
        _fHitTime += step * _fBallSpeed;
        Self().SetPosition(Curve(_vec3Start, _vec3Center, _vec3End, std::min(_fHitTime, 1.f)));
        if (_fHitTime < 1) break;
      }
      Ended();
      break;
    case END:
      break;
  }
}

// The hit's flight is over: a home run sits in the tree until its panel closes, a foul comes back.
void BaseballGameBall::Ended() {
  // END keeps OnUpdate from moving the ball or ending the flight twice; a home run stays in it
  // until HomeRunUIClose calls ReturnHand.
  _eState = END;
  if (_eDirectionHit != STRAIGHT) {
    ReturnHand();
    AudioManager::This().PlaySound(GameSound::Serve_bad);
    return;
  }
  if (_meshRenderer) _meshRenderer->SetActive(false);
  if (BaseballGameTree::_this) BaseballGameTree::_this->PlayEffect();
  if (Screen()) {
    // The board shows the new home run when the ball lands, though it was counted at the hit.
    Screen()->UpdateProgress();
    Screen()->HomeRunUIOpen();
  }
  AudioManager::This().PlaySound(GameSound::CoinAppear);
}

void BaseballGameBall::ReturnHand() {
  if (_meshRenderer) _meshRenderer->SetActive(true);
  _fTime = _fHitTime = _fRotation = 0;
  _eState = IDLE;
  Self().SetPosition(At(_transMonkeyRight));
  // Clears the batter's _bSwing, without which he could not swing at the next pitch.
  if (_actionPlayerIdle) _actionPlayerIdle();
  if (NothingLeftToPitch()) {
    if (Screen()) Screen()->FinishGame();
    return;
  }
  // Data() needs no check here, as NothingLeftToPitch has already returned true for a null one.
  ShowFruit(Data()->_listThrowOrder.front());
  if (BaseballGameCharacterManager::_this && BaseballGameCharacterManager::_this->_scrMonkey)
    BaseballGameCharacterManager::_this->_scrMonkey->_bBallReturnHand = true;
}

void BaseballGameBall::ReturnHandThrow() {
  if (_eState != THROW) return;
  if (_meshRenderer) _meshRenderer->SetActive(true);
  _fTime = _fRotation = 0;
  _eState = IDLE;
  if (_actionPlayerIdle) _actionPlayerIdle();
  if (NothingLeftToPitch() && Screen()) Screen()->FinishGame();
}

// ---- The monkey

void BaseballGameMonkey::PlayAnim(STATE eState) {
  if (eState == THROW) {
    if (_animator) _animator->SetInt("iState", 1);
    // Cleared with the throw, so that the next IEWait waits for this ball to come back and not for
    // the one before.
    _bBallReturnHand = false;
    _bThrow = true;
    return;
  }
  // A state other than THROW counts as the throw's end: it drops _bThrow and starts the wait for
  // the next pitch.
  if (_animator) _animator->SetInt("iState", 0);
  _bThrow = false;
  ThrowStart();
}

void BaseballGameMonkey::ThrowStart() {
  // One wait at a time, however often the throw's end is heard.
  StopRoutines();
  Run(IEWait());
}

// Needs both the ball back and the throw animation over, in whichever order they come. The idle
// time starts after the later of the two.
Routine BaseballGameMonkey::IEWait() {
  while (!_bBallReturnHand || _bThrow) co_await NextStep();
  co_await Seconds(_fIdleTime);
  // Asked again after the pause, since the order may be empty by now.
  if (!NothingLeftToPitch()) PlayAnim(THROW);
}

void BaseballGameMonkey::ThrowBall() {
  if (NothingLeftToPitch()) return;
  _bBallReturnHand = false;
  // Read before Data()->Throw() moves the game on, so that the windows and the flight use the same
  // kind.
  const int kind = Data()->_listThrowOrder.front();
  if (BaseballGameJudgementManager::_this) BaseballGameJudgementManager::_this->ThrowBall(kind);
  if (BaseballGameBall::_this) BaseballGameBall::_this->SetDirection(kind);
  Data()->Throw();
  if (Screen()) Screen()->UpdateProgress();
  AudioManager::This().PlaySound(GameSound::Throw);
}

// ---- The batter

void BaseballGamePlayer::Swing() {
  const BaseballGameBall* ball = BaseballGameBall::_this.Get();
  // _bSwing stays set from the swing until the ball's return calls SwingFalse, which allows one
  // swing a pitch.
  if (!ball || ball->_eState != BaseballGameBall::THROW || _bSwing) return;
  PlayAnim(SWING);
}

void BaseballGamePlayer::PlayAnim(STATE eState) {
  const bool swing = eState == SWING;
  if (_animator) _animator->speed = 1;
  if (_animatorCamera) _animatorCamera->SetBool("bState", swing);
  if (swing) {
    if (_particleSwing) _particleSwing->Play();
    _bSwing = true;
  }
  if (_animator) _animator->SetInt("iState", swing ? 1 : 0);
}

float BaseballGamePlayer::ContactSeconds() {
  const auto clips = Resources::Load<ClipSet>("Clips/derby_batter");
  // The first event named HitTime in the clip set decides; with none the contact time is 0.
  for (const Clip& clip : *clips)
    for (const Clip::Event& event : clip.events)
      if (event.name == "HitTime") return event.time;
  return 0;
}

void BaseballGamePlayer::HitTime() {
  if (BaseballGameJudgementManager::_this) BaseballGameJudgementManager::_this->Judgement();
}

// ---- Both of them

void BaseballGameCharacterManager::OnDestroyed() {
  if (_this.Get() == this) _this = {};
}

void BaseballGameCharacterManager::InitGame() {
  if (_scrPlayer) {
    if (BaseballGameUIManager::_this)
      BaseballGameUIManager::_this->_actionPlayerSwing = {_scrPlayer.Get(), &BaseballGamePlayer::Swing};
    // The ball knows the batter through this action alone, so until it is set ReturnHand leaves
    // _bSwing as it is.
    if (BaseballGameBall::_this)
      BaseballGameBall::_this->_actionPlayerIdle = {_scrPlayer.Get(), &BaseballGamePlayer::SwingFalse};
  }
  if (_scrMonkey) {
    const BaseballGameDataManager* data = Data();
    _scrMonkey->_fIdleTime = data && data->_baseballLv ? data->_baseballLv->_fIdleTime : 1;
    // Holds the monkey back until PlayGame sets the flag and starts the first wait.
    _scrMonkey->_bBallReturnHand = false;
  }
}

}  // namespace squeeze
