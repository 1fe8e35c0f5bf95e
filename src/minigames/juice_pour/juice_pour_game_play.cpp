/*
 * Runs one timed round in which cups ride a belt and the player pulls levers to fill each with the
 * colour its sticker asks for. The managers find one another through their static _this, and the
 * round's settings and both scores live in JuicePourGameDataManager. Each InitGame reads those
 * settings and has to come before StartGame. A pull goes from lever to stream to the cup under it,
 * and a cup that reaches the belt's end reports to the cup manager, which scores it and shows the
 * icon. The top manager's clock ends the round through the exit manager, whose stopped flag then
 * turns away levers, turbo and pause.
 */
#include "minigames/juice_pour/juice_pour_game_play.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/platform/random.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "minigames/frame/minigame_pause.h"
#include "minigames/juice_pour/juice_pour_game_data_manager.h"
#include "minigames/juice_pour/juice_pour_game_start_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/back_manager.h"

namespace squeeze {
namespace {

// iCode indexes kColourWords unchecked, so ShowJuice calls this only after ruling out kEmpty.
std::string JuicePicture(const char* part, int iCode) {
  return fmt::format("juice/box_juice_{}_color_{}", part, juice_pour::kColourWords[iCode]);
}

JuicePourGameDataManager* Round() { return JuicePourGameDataManager::_this.Get(); }

// Null both when there is no data manager and when it holds no round, so callers need one test.
// The pointer looks into the manager's own record and is good only while that record stays put.
const JuicePourGameRoundMenu::PourGame* RoundRecord() {
  JuicePourGameDataManager* round = Round();
  return round && round->_clPourGame ? &*round->_clPourGame : nullptr;
}

}  // namespace

void EnableButtons(const std::vector<Ref<ui::Widget>>& buttons, bool bEnable) {
  for (const Ref<ui::Widget>& button : buttons)
    if (button) button->SetTouchable(bEnable);
}

// ---- A cup

void JuicePourGameCup::SetJuiceType(int iJuiceType) {
  // The poured flags in _bType are not touched here: ResetCup has cleared them before the cup is
  // handed out again.
  _iStartJuiceType = iJuiceType;
  _iEndJuiceType = juice_pour::kEmpty;
  if (_uiSprJuiceIcon)
    _uiSprJuiceIcon->SetPicture(
        fmt::format("contest/icon_sticker_{}_00", juice_pour::kColourWords[iJuiceType]));
  ShowJuice();
  Self().SetActive(true);
}

// Pours add up. Each one sets its lever's flag and the code is worked out afresh from all the
// flags, so the order of pours does not matter and pouring the same juice twice changes nothing.
void JuicePourGameCup::SetCupType(int iLineNum) {
  if (iLineNum < 0 || iLineNum >= juice_pour::kLevers) return;
  _bType[iLineNum] = true;
  _iEndJuiceType = juice_pour::PouredCode(_bType);
  ShowJuice();
  AudioManager::This().PlaySound(GameSound::JuiceFillStartFast);
}

void JuicePourGameCup::ShowJuice() {
  const bool filled = _iEndJuiceType != juice_pour::kEmpty;
  if (_uiSprJuice) {
    _uiSprJuice->Self().SetActive(filled);
    if (filled) _uiSprJuice->SetPicture(JuicePicture("in", _iEndJuiceType));
  }
  if (_uiSprJuiceTop) {
    _uiSprJuiceTop->Self().SetActive(filled);
    if (filled) _uiSprJuiceTop->SetPicture(JuicePicture("head", _iEndJuiceType));
  }
  // The filled test matters: a cup not yet given a sticker holds kEmpty in both types, and
  // equality alone would call it done.
  const bool done = filled && _iEndJuiceType == _iStartJuiceType;
  if (_uiSprDeco) {
    _uiSprDeco->Self().SetActive(done);
    if (done) _uiSprDeco->SetPicture(JuicePicture("deco", _iEndJuiceType));
  }
}

// Both rims count as inside: with rims at 100 and 160, a stream at 100 or 160 hits and one at 161
// misses.
bool JuicePourGameCup::CollisionLine(float fX) const {
  if (!_transOffset[0] || !_transOffset[1]) return false;
  return _transOffset[0]->Position().x <= fX && fX <= _transOffset[1]->Position().x;
}

// Sends the cup back to the pool. Being inactive is what marks it free for CreateCup, so the
// juice, the flags and the position are all put back before that.
void JuicePourGameCup::ResetCup() {
  _iEndJuiceType = juice_pour::kEmpty;
  ShowJuice();
  if (_transStart) Self().SetPosition(_transStart->Position());
  _bType = {};
  Self().SetActive(false);
}

void JuicePourGameCup::OnUpdate() {
  if (_bStop || !_transStop) return;
  Vec3 at = Self().Position();
  at.x += Time::Delta() * _fSpeed;
  Self().SetPosition(at);
  if (at.x < _transStop->Position().x) return;
  // Read before the reset, which empties _iEndJuiceType. A cup that arrives with nothing in it
  // counts as a miss.
  const bool ok = _iEndJuiceType == _iStartJuiceType;
  // Judged, the cup goes back to the pool before the judgement is told, which may stop everything.
  ResetCup();
  _action(ok);
}

// ---- The cups

void JuicePourGameCupManager::OnDestroyed() {
  // Clears the shared reference only if it still points here; a newer manager may have taken it
  // over before this one went.
  if (_this.Get() == this) _this = {};
}

void JuicePourGameCupManager::InitGame() {
  const JuicePourGameRoundMenu::PourGame* game = RoundRecord();
  if (!game || !_transStart || !_transStop) return;
  // _fCupMoveSpeed is the seconds a cup takes to cross, not a speed. A belt 600 long with a value
  // of 6 gives 100 units a second.
  _fCupSpeed = (_transStop->Position().x - _transStart->Position().x) / game->_fCupMoveSpeed;
  // The original interval is kept apart because turbo halves the working one and later has to
  // restore it.
  _fOriCreateTime = _fPreCreateTime = game->_fCupCreateTime;
  _fMixJuicePercent = game->_fMixJuicePercent;
  _listJuiceCup.clear();
  for (int i = 0; i < kPool; ++i) {
    // Cups are made once and reused for the whole round. A spawned object without the cup
    // component is left out of the pool, which may then hold fewer than kPool.
    Object& object = Self().Spawn(fmt::format("cup{}", i), _goJuiceCup);
    JuicePourGameCup* cup = object.Find<JuicePourGameCup>().Get();
    if (!cup) continue;
    object.SetPosition(_transStart->Position());
    cup->_transStart = _transStart;
    cup->_transStop = _transStop;
    cup->_action = {this, &JuicePourGameCupManager::CupMoveStop};
    cup->_fSpeed = _fCupSpeed;
    object.SetActive(false);
    _listJuiceCup.push_back(cup);
  }
}

// The first cup leaves at once, and the wait for the second is counted from here.
void JuicePourGameCupManager::StartGame() {
  CreateCup();
  _fTime = 0;
  _bRunning = true;
}

void JuicePourGameCupManager::OnUpdate() {
  if (!_bRunning) return;
  _fTime += Time::Delta();
  // The tolerance lets a frame that lands a hair short of the interval still count, rather than
  // waiting one frame more.
  if (_fTime + Time::kTolerance < _fPreCreateTime) return;
  _fTime = 0;
  CreateCup();
}

void JuicePourGameCupManager::CreateCup() {
  if (_bStop) return;
  JuicePourGameCup* free = nullptr;
  for (const Ref<JuicePourGameCup>& cup : _listJuiceCup)
    if (cup && !cup->Self().IsActive()) {
      // The first idle cup in pool order is taken.
      free = cup.Get();
      break;
    }
  // A full belt skips this cup; the next comes on time.
  if (!free) return;
  const int roll = Random::Range(1, 100);
  // A mix percent of 30 makes rolls 1 to 30 mixed and the rest plain; 0 never mixes, since the
  // roll starts at 1. TargetCode is given the same roll, and the pick's upper bound has to suit
  // the kind that roll chose.
  const bool mixed = _fMixJuicePercent >= static_cast<float>(roll);
  const int pick = Random::Range(0, mixed ? 4 : 3);
  free->SetJuiceType(juice_pour::TargetCode(_fMixJuicePercent, roll, pick));
}

// Idle cups have to be skipped, since they rest at the belt's start and could otherwise catch a
// stream there.
JuicePourGameCup* JuicePourGameCupManager::FindColCup(float fX) const {
  for (const Ref<JuicePourGameCup>& cup : _listJuiceCup)
    if (cup && cup->Self().IsActive() && cup->CollisionLine(fX)) return cup.Get();
  return nullptr;
}

// Called by a cup through the _action set in InitGame, after the cup has already reset itself. The
// count goes into the round's data first and the label is then set from it. Without a data manager
// nothing is counted and no icon shows.
void JuicePourGameCupManager::CupMoveStop(bool bOk) {
  JuicePourGameDataManager* round = Round();
  if (!round) return;
  if (bOk) {
    ++round->_clGameInfo._iScore;
    if (JuicePourGameTopManager::_this)
      JuicePourGameTopManager::_this->SetPlayerScore(round->_clGameInfo._iScore);
    AudioManager::This().PlaySound(GameSound::Serve_cool);
  } else {
    ++round->_iBadCount;
    AudioManager::This().PlaySound(GameSound::Serve_bad);
  }
  if (JuicePourGameMiddleManager::_this) JuicePourGameMiddleManager::_this->ResultIcon(bOk);
}

// Idle cups are sped up too, so one sent out during turbo already rides at the right pace. Twice
// the speed at half the interval leaves the gap between cups unchanged: 100 units a second every 4
// seconds and 200 every 2 both space them 400 apart.
void JuicePourGameCupManager::TurboLeverDown() {
  for (const Ref<JuicePourGameCup>& cup : _listJuiceCup)
    if (cup) cup->_fSpeed = 2 * _fCupSpeed;
  _fPreCreateTime = 0.5f * _fOriCreateTime;
  // Scales the wait already served along with the interval, so the same share of it remains: 3 of
  // 4 seconds becomes 1.5 of 2. This compounds if repeated, so turbo down and up have to
  // alternate, which the middle manager's swapped action sees to.
  _fTime *= 0.5f;
}

void JuicePourGameCupManager::TurboLeverUp() {
  for (const Ref<JuicePourGameCup>& cup : _listJuiceCup)
    if (cup) cup->_fSpeed = _fCupSpeed;
  _fPreCreateTime = _fOriCreateTime;
  _fTime *= 2;
}

// Freezes the cups where they stand. The manager's own _bStop also makes CreateCup refuse a direct
// call, not just the timed one.
void JuicePourGameCupManager::StopGame() {
  _bStop = true;
  _bRunning = false;
  for (const Ref<JuicePourGameCup>& cup : _listJuiceCup)
    if (cup) cup->_bStop = true;
}

// ---- Levers and streams

void JuicePourGameBottomManager::OnDestroyed() {
  if (_this.Get() == this) _this = {};
}

void JuicePourGameLever::LeverDown() {
  // True here means the lever is busy, whatever the name suggests. It stays so until the stream's
  // ResetLine calls LeverUp, so one pull gives one pour.
  if (_bPossibleLeverTouch) return;
  if (JuicePourGameExitManager::_this && JuicePourGameExitManager::_this->IsStopped()) return;
  if (_animLever) {
    _animLever->SetEnabled(true);
    _animLever->SetTrigger("trigger");
  }
  _bPossibleLeverTouch = true;
  AudioManager::This().PlaySound(GameSound::JuiceSelect);
  if (JuicePourGameMiddleManager* middle = JuicePourGameMiddleManager::_this.Get()) {
    middle->TankDown(_iLeverNum, true);
    if (_iLeverNum >= 0 && _iLeverNum < juice_pour::kLevers && middle->_scrLIne[_iLeverNum])
      middle->_scrLIne[_iLeverNum]->LineDown();
  }
}

void JuicePourGameLine::LineDown() {
  if (_bLineDown) return;
  _bLineDown = true;
  if (_uiSprLine) {
    _uiSprLine->Self().SetActive(true);
    _uiSprLine->SetAlpha(1);
  }
  // The cup is looked up once, at the instant the stream starts. One that slides under it a moment
  // later gets nothing.
  JuicePourGameCup* cup = JuicePourGameCupManager::_this
                              ? JuicePourGameCupManager::_this->FindColCup(Self().Position().x)
                              : nullptr;
  if (cup) cup->SetCupType(_iLineNum);
  if (_goLineFailEffect) _goLineFailEffect->SetActive(!cup);
  // Over a cup the stream is drawn to about half its length, so it ends there; on a miss it runs
  // in full, with the splash.
  if (_uiSprLine) _uiSprLine->SetFillAmount(cup ? kIntoCup : 1);
  CallAfter(kPourSeconds, &JuicePourGameLine::ResetLine);
}

void JuicePourGameLine::ResetLine() {
  _bLineDown = false;
  if (_uiSprLine) _uiSprLine->Self().SetActive(false);
  if (_uiSprTrail && _uiSprLine) {
    // The trail takes the stream's length, so what fades is as long as what fell: 0.51 after a
    // hit, 1 after a miss.
    _uiSprTrail->SetFillAmount(_uiSprLine->FillAmount());
    _uiSprTrail->Self().SetActive(true);
    if (_taTrail) _taTrail->Restart();
  }
  // Frees the lever for its next pull. The lever and its stream are paired by number, so _iLineNum
  // has to match the index in _scrLever.
  if (JuicePourGameBottomManager* bottom = JuicePourGameBottomManager::_this.Get())
    if (_iLineNum >= 0 && _iLineNum < juice_pour::kLevers && bottom->_scrLever[_iLineNum])
      bottom->_scrLever[_iLineNum]->LeverUp();
  if (JuicePourGameMiddleManager::_this) JuicePourGameMiddleManager::_this->TankDown(_iLineNum, false);
}

// ---- The middle

void JuicePourGameMiddleManager::OnDestroyed() {
  if (_this.Get() == this) _this = {};
}

void JuicePourGameMiddleManager::InitGame() {
  // _actionTurbo holds what the next click will do. Turbo starts off, so the first click switches
  // it on.
  _actionTurbo = {this, &JuicePourGameMiddleManager::TurboLeverDown};
}

void JuicePourGameMiddleManager::TankDown(int iLineNum, bool bDown) {
  if (iLineNum < 0 || iLineNum >= juice_pour::kLevers || !_transJuiceContainer[iLineNum]) return;
  Object& tank = *_transJuiceContainer[iLineNum];
  tank.SetLocalPosition({tank.LocalPosition().x, bDown ? kTankPour : kTankRest, 0});
}

void JuicePourGameMiddleManager::ClickTurbo() {
  if (JuicePourGameExitManager::_this && JuicePourGameExitManager::_this->IsStopped()) return;
  // Called through a copy, because the handler assigns a new action to _actionTurbo while it is
  // still running.
  const Action<> turbo = _actionTurbo;
  turbo();
}

void JuicePourGameMiddleManager::TurboLeverDown() {
  _bTurbo = true;
  if (_uiLabelTurbo) _uiLabelTurbo->SetText("2");
  if (_uiSprTurboStick) _uiSprTurboStick->Self().SetLocalAngles({0, 0, -49});
  _actionTurbo = {this, &JuicePourGameMiddleManager::TurboLeverUp};
  if (JuicePourGameCupManager::_this) JuicePourGameCupManager::_this->TurboLeverDown();
  if (JuicePourGameRailManager::_this) JuicePourGameRailManager::_this->SpeedUp();
  AudioManager::This().PlaySound(GameSound::MenuSelect);
}

void JuicePourGameMiddleManager::TurboLeverUp() {
  _bTurbo = false;
  if (_uiLabelTurbo) _uiLabelTurbo->SetText("1");
  if (_uiSprTurboStick) _uiSprTurboStick->Self().SetLocalAngles({0, 0, 0});
  _actionTurbo = {this, &JuicePourGameMiddleManager::TurboLeverDown};
  if (JuicePourGameCupManager::_this) JuicePourGameCupManager::_this->TurboLeverUp();
  if (JuicePourGameRailManager::_this) JuicePourGameRailManager::_this->SpeedDown();
  AudioManager::This().PlaySound(GameSound::MenuSelect);
}

// One handler for both ways: it hands itself to Pause as the action, and when it runs again while
// paused it resumes. Once the round has stopped it does neither.
void JuicePourGameMiddleManager::ClickMenu() {
  MinigamePause* pause = _goPause ? _goPause->Find<MinigamePause>().Get() : nullptr;
  if (!pause) return;
  if (JuicePourGameExitManager::_this && JuicePourGameExitManager::_this->IsStopped()) return;
  if (MinigamePause::IsPaused())
    pause->Resume();
  else
    pause->Pause({this, &JuicePourGameMiddleManager::ClickMenu});
}

void JuicePourGameMiddleManager::ResultIcon(bool bOk) {
  if (!_uiSprResult) return;
  Object& icon = _uiSprResult->Self();
  // Cups can arrive close together. An icon still showing from the last one has its tweens reset
  // and is hidden, so the new judgement plays from its beginning.
  if (icon.IsActive()) {
    if (_taResult) _taResult->Reset();
    if (_tpResult) _tpResult->Reset();
    icon.SetActive(false);
  }
  _uiSprResult->SetPicture(bOk ? "contest/icon_juice_success_00" : "contest/icon_juice_fail_00");
  icon.SetActive(true);
  if (_taResult) _taResult->Restart();
  if (_tpResult) _tpResult->Restart();
}

// ---- The belt

void JuicePourGameRailManager::OnDestroyed() {
  if (_this.Get() == this) _this = {};
}

void JuicePourGameRailManager::StartGame() {
  const JuicePourGameRoundMenu::PourGame* game = RoundRecord();
  if (!game || !_transCupStartPoint || !_transCupEndPoint) return;
  _fDis = _transCupEndPoint->Position().x - _transCupStartPoint->Position().x;
  // As with the cups, this is the seconds for one crossing, which is why it serves directly as the
  // wheels' duration and turbo halves it.
  _fRailSpeed = game->_fCupMoveSpeed;
  // Set once: the belt runs at the cups' turbo pace, and turbo only spins the wheels.
  _fBeltSpeed = _fDis / _fRailSpeed * 2;
  _bRunning = true;
  for (const Ref<Tween>& wheel : _ttWheel)
    if (wheel) {
      wheel->duration = _fRailSpeed;
      wheel->SetEnabled(true);
    }
}

void JuicePourGameRailManager::SpeedUp() {
  for (const Ref<Tween>& wheel : _ttWheel)
    if (wheel) wheel->duration = _fRailSpeed * 0.5f;
}

void JuicePourGameRailManager::SpeedDown() {
  for (const Ref<Tween>& wheel : _ttWheel)
    if (wheel) wheel->duration = _fRailSpeed;
}

void JuicePourGameRailManager::StopGame() {
  _bRunning = false;
  _fBeltSpeed = 0;
  for (const Ref<Tween>& wheel : _ttWheel)
    if (wheel) wheel->SetEnabled(false);
}

void JuicePourGameRailManager::OnUpdate() {
  if (!_bRunning || !_animRail || _fSlatStep <= 0) return;
  // Wraps the offset within one slat, so evenly spaced slats seem to run on without end: with a
  // step of 50, 48 plus 4 becomes 2. The test above for a step of zero or less keeps fmod from
  // dividing by zero.
  _fBeltOffset = std::fmod(_fBeltOffset + Time::Delta() * _fBeltSpeed, _fSlatStep);
  _animRail->SetLocalPosition({_fBeltOffset, _animRail->LocalPosition().y, 0});
}

// ---- The top

void JuicePourGameTopManager::OnDestroyed() {
  if (_this.Get() == this) _this = {};
}

void JuicePourGameTopManager::InitGame() {
  const JuicePourGameRoundMenu::PourGame* game = RoundRecord();
  if (!game) return;
  _iRound = game->_iRound;
  // Rounds count from 1 and the rivals from 0, so round 2 shows _goNPC[1] and hides the others.
  for (size_t i = 0; i < _goNPC.size(); ++i)
    if (_goNPC[i]) _goNPC[i]->SetActive(static_cast<int>(i) == _iRound - 1);
  if (_uiSprNPC) _uiSprNPC->SetPicture(game->_strNPCImage);
  if (_uiLabelPlayerName) _uiLabelPlayerName->SetText("◀ " + game->_strPlayerName);
  if (_uiSprNPCName) _uiSprNPCName->SetText(game->_strNPCName + " ▶");
  _fLimitTime = game->_fLimitTime;
  // Splits the round into one more wait than the rival's record: 60 seconds and a record of 9 give
  // a point about every 6 seconds. The extra one also keeps the divisor from being zero when the
  // record is 0.
  _fNpcScoreAddTime = _fLimitTime / static_cast<float>(game->_iNPCRecord + 1);
  if (_uiSprGage) _fOriGageWidth = _uiSprGage->Size().x;
  _fTime = _fRecordTime = _fGage = 0;
  if (_uiLabelPlayerScore) _uiLabelPlayerScore->SetText("0");
  if (_uiLabelNPCScore) _uiLabelNPCScore->SetText("0");
  if (_uiLabelRound)
    _uiLabelRound->SetText(
        fmt::format("{} · {}", JuicePourGameRoundMenu::RoundName(_iRound), game->_strChampionshipName));
}

void JuicePourGameTopManager::StartGame() { _bRunning = true; }

void JuicePourGameTopManager::SetPlayerScore(int iScore) {
  if (_uiLabelPlayerScore) _uiLabelPlayerScore->SetText(std::to_string(iScore));
}

void JuicePourGameTopManager::OnUpdate() {
  if (!_bRunning) return;
  const float dt = Time::Delta();
  _fTime += dt;
  // _fGage starts at 0 and goes negative, counting the width used up. A gauge 300 wide over 60
  // seconds loses 5 a second, so after 12 seconds it stands at -60 and the fill is 1 - 60/300 =
  // 0.8. Truncating makes the gauge shrink in whole units.
  if (_fLimitTime > 0) _fGage -= _fOriGageWidth / _fLimitTime * dt;
  if (_uiSprGage) _uiSprGage->SetFillAmount(_fOriGageWidth > 0 ? 1 + std::trunc(_fGage) / _fOriGageWidth : 0);
  _fRecordTime += dt;
  if (_fRecordTime + Time::kTolerance >= _fNpcScoreAddTime) {
    _fRecordTime = 0;
    if (JuicePourGameDataManager* round = Round()) {
      ++round->_clGameInfo._iNpcScore;
      if (_uiLabelNPCScore) _uiLabelNPCScore->SetText(std::to_string(round->_clGameInfo._iNpcScore));
    }
    // Only the round's own rival is active, so the others are passed over.
    for (const Ref<Object>& rival : _goNPC)
      if (rival && rival->IsActive())
        if (Animator* clip = rival->Find<Animator>().Get()) clip->SetTrigger("cheer");
  }
  if (_fTime + Time::kTolerance < _fLimitTime) return;
  // Cleared before the stop is told, so the clock cannot run out twice.
  _bRunning = false;
  if (JuicePourGameExitManager::_this) JuicePourGameExitManager::_this->StopGame();
}

// ---- The end

void JuicePourGameExitManager::OnDestroyed() {
  if (_this.Get() == this) _this = {};
}

// The flag goes up first and a second call returns at once, so the result opens a single time.
void JuicePourGameExitManager::StopGame() {
  if (_bStopped) return;
  _bStopped = true;
  EnableButtons(_boxColButton, false);
  if (JuicePourGameCupManager::_this) JuicePourGameCupManager::_this->StopGame();
  if (JuicePourGameRailManager::_this) JuicePourGameRailManager::_this->StopGame();
  // The pause's back action is gone with the play's: the result pushes its own.
  if (BackManager::_this) BackManager::_this->ResetAction();
  if (_goResult) _goResult->SetActive(true);
}

}  // namespace squeeze
