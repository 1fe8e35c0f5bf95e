/*
 * Runs one cup from the start of its pour until it is served or discarded. IE_Fill raises the fill
 * on the stand's clock; a full cup is either completed at once by the auto stop or shakes while
 * IE_FillOver counts down to an overflow. Releases go through _actionRelease, bound to the game or
 * the lesson handler. Both read _bPouring, which is false during the pour and true once it has
 * ended, so one release stops the pour and a later one serves. Init must run while the cup stands
 * at its resting place.
 */
#include "stands/juice/juice_game_cup.h"

#include <fmt/format.h>

#include "engine/platform/input.h"
#include "engine/scene/time.h"
#include "shell/audio/audio_manager.h"
#include "stands/customers/juice_game_customer_manager.h"
#include "stands/frame/stand_clock.h"
#include "stands/juice/juice_game_juice_line.h"
#include "stands/juice/juice_game_juice_machine_bottom_manager.h"
#include "stands/juice/juice_game_tutorial_manager.h"
#include "stands/juice/juice_kinds.h"
#include "stands/juice/juice_motion.h"

namespace squeeze {
namespace {

void Play(GameSound sound) { AudioManager::This().PlaySound(sound); }
JuiceGameJuiceMachineBottomManager* Bottom() { return JuiceGameJuiceMachineBottomManager::_this.Get(); }

}  // namespace

void JuiceGameCup::InitSpriteName() {
  // The first name doubles as the mark that the tables are already built.
  if (!_strSpriteName[0].empty()) return;
  for (int k = 0; k < 7; ++k) {
    const char* word = juice::kKindWords[k];
    _strSpriteName[k] = juice::Picture(fmt::format("box_juice_in_color_{}", word));
    _strDecoSuccessName[k] = juice::Picture(fmt::format("box_juice_deco_color_{}", word));
    _strDecoFailName[k] = juice::Picture(fmt::format("box_juice_over_color_{}", word));
    _strJuiceTopName[k] = juice::Picture(fmt::format("box_juice_head_color_{}", word));
  }
  // Only six kinds have a bubble colour; InitParticle uses a separate set of bubbles for the
  // rainbow.
  for (int k = 0; k < 6; ++k) _colorBubble[k] = juice::kKindColours[k];
}

void JuiceGameCup::Init() {
  InitSpriteName();
  if (Bottom()) _fFillSpeed = Bottom()->GetFillSpeed();
  if (_ttJuiceCupTop) _ttJuiceCupTop->duration = _fFillSpeed;
  _vec3OriPos = Self().Position();
  // BackToRest returns the cup to this place, and CupMove takes it as the upper limit of a drag.
  _vec3OriLocal = Self().LocalPosition();
  _iTutoSettingNum = -1;
  if (_bounce) _bounce->onFinished = {this, &JuiceGameCup::StopTween};
  _actionRelease = {this, &JuiceGameCup::ReleaseGame};
}

// The cup must already be active in the scene, or StartFill starts no routine and the cup stays
// empty; the button swaps the cup in before calling this.
void JuiceGameCup::StartGame(int iJuiceType) {
  _actionRelease = {this, &JuiceGameCup::ReleaseGame};
  if (_ttJuiceCupTop) {
    _ttJuiceCupTop->duration = _fFillSpeed;
    _ttJuiceCupTop->Reset();
    _ttJuiceCupTop->SetEnabled(true);
  }
  InitParticle(iJuiceType);
  SetSpriteName(iJuiceType);
  _scrJuiceLine->Open(iJuiceType);
  StartFill();
  // The new cup hops into place under the nozzle.
  if (_bounce) {
    _bounce->_amplitude = kHop;
    _bounce->Restart();
    _bounce->SetEnabled(true);
  }
}

void JuiceGameCup::StartTutorial(int iJuiceType, int iTutoSettingNum) {
  _iTutoSettingNum = iTutoSettingNum;
  if (_ttJuiceCupTop) {
    _ttJuiceCupTop->duration = _fFillSpeed;
    _ttJuiceCupTop->Reset();
    _ttJuiceCupTop->SetEnabled(true);
  }
  _actionRelease = {this, &JuiceGameCup::ReleaseTutorial};
  SetSpriteName(iJuiceType);
  switch (iTutoSettingNum) {
    // Step 10 runs the tutorial action first and then pours like 9 and 35.
    case 10:
      Tutorial();
      [[fallthrough]];
    case 9:
    case 35:
      InitParticle(iJuiceType);
      _scrJuiceLine->Open(iJuiceType);
      if (!_coFill && Self().IsActiveInScene()) _coFill = Run(IE_Fill(true));
      break;
    // A full cup with no pour: _bPouring is set as if the pour had ended, so a release can serve
    // it at once. InitParticle comes before Bubbles because it chooses the bubbles that Bubbles
    // hides.
    case 41:
      InitParticle(juice::kYellow);
      if (_ttJuiceCupTop) _ttJuiceCupTop->SetEnabled(false);
      Bubbles(false);
      _bPouring = true;
      _bSuccess = true;
      SetFill(1);
      Show(_uiSprJuiceDecoSuccess->Self(), true);
      Show(_uiSprJuiceCupBottom->Self(), true);
      Show(_uiSprJuiceTop->Self(), false);
      break;
    default:
      break;
  }
}

void JuiceGameCup::Tutorial() const {
  if (JuiceGameTutorialManager::_this) JuiceGameTutorialManager::_this->RunAction();
}

// A correctly filled cup is at 1 too and gives Spilled, so the answer has meaning only when
// _bSuccess is false.
ServeFault JuiceGameCup::Flaw() const { return GetFill() < 1 ? ServeFault::NotFull : ServeFault::Spilled; }

void JuiceGameCup::SetFill(float fFill) { _uiSprJuice->SetFillAmount(fFill); }

void JuiceGameCup::StartFill() {
  if (!_coFill && Self().IsActiveInScene()) _coFill = Run(IE_Fill(false));
}

void JuiceGameCup::StartFillOver() {
  if (!_coFillOver && Self().IsActiveInScene()) _coFillOver = Run(IE_FillOver());
}

Routine JuiceGameCup::IE_Fill(bool bTutorial) {
  while (true) {
    co_await NextStep();
    if (StandDelta() <= 0) continue;
    SetFill(GetFill() + StandDelta() / _fFillSpeed);
    if (GetFill() < 1) continue;
    if (bTutorial) {
      // Only these two lesson steps let a full cup run over; at step 10 no countdown starts and
      // the cup stays full.
      if (_iTutoSettingNum == 9 || _iTutoSettingNum == 35) {
        StartFillOver();
        SetCupAnim(kShaking);
      } else if (_iTutoSettingNum == 10) {
        _boxColCup->SetTouchable(false);
        Tutorial();
      }
      co_return;
    }
    if (Bottom() && Bottom()->GetAutoStop()) {
      _bPouring = true;
      SetCupState(kCompleted);
    } else {
      StartFillOver();
      SetCupAnim(kShaking);
    }
    co_return;
  }
}

Routine JuiceGameCup::IE_FillOver() {
  float waited = 0;
  // The tolerance ends the wait when rounding leaves the sum of the steps a hair under three
  // seconds.
  while (waited + Time::kTolerance < kOverflowSeconds) {
    co_await NextStep();
    waited += StandDelta();
  }
  SetCupState(kOverflowed);
}

void JuiceGameCup::Bubbles(bool bShow) { Show(_goBubble1, bShow); }

// _bPouring is set by the caller for kStopped and kCompleted, but here for kOverflowed, which
// comes from the countdown and not from a release.
void JuiceGameCup::SetCupState(int iNum) {
  switch (iNum) {
    case kStopped:
      if (_ttJuiceCupTop) _ttJuiceCupTop->SetEnabled(false);
      _scrJuiceLine->Close();
      Bubbles(false);
      StopFill();
      Play(GameSound::JuiceFillStop);
      break;
    case kCompleted:
      StopFill();
      StopFillOver();
      _scrJuiceLine->Close();
      Bubbles(false);
      if (_particleComplete1) _particleComplete1->Play();
      _bSuccess = true;
      SetCupAnim(kDone);
      if (_ttJuiceCupTop) _ttJuiceCupTop->SetEnabled(false);
      Show(_uiSprJuiceDecoSuccess->Self(), true);
      Show(_uiSprJuiceCupBottom->Self(), true);
      Play(GameSound::JuiceFillStop);
      break;
    case kOverflowed:
      StopTween();
      _bPouring = true;
      _bSuccess = false;
      if (_ttJuiceCupTop) _ttJuiceCupTop->SetEnabled(false);
      Show(_uiSprJuiceDecoFail->Self(), true);
      _scrJuiceLine->Close();
      Bubbles(false);
      StopFillOver();
      Play(GameSound::JuiceOverflow);
      break;
    default:
      break;
  }
}

void JuiceGameCup::SetCupAnim(int iIndex) {
  _iAnimState = iIndex;
  if (_shake) _shake->SetEnabled(iIndex == kShaking);
  if (iIndex != kShaking && _goParent) _goParent->SetLocalAngles({});
  // The end of the bounce calls StopTween, which brings the state back to kRest.
  if (iIndex == kDone && _bounce) {
    _bounce->_amplitude = kBounce;
    _bounce->Restart();
    _bounce->SetEnabled(true);
  }
}

void JuiceGameCup::StopTween() {
  _iAnimState = kRest;
  if (_shake) _shake->SetEnabled(false);
  if (_goParent) _goParent->SetLocalAngles({});
  if (_bounce) {
    _bounce->SetEnabled(false);
    Self().SetLocalScale(1);
  }
}

void JuiceGameCup::InitParticle(int iJuiceType) {
  if (iJuiceType == juice::kNone) return;
  // Rainbow bubbles keep their own colours; the other set is tinted to the kind.
  if (iJuiceType == juice::kRainbow) {
    Show(_goBubble2[0], false);
    _goBubble1 = _goBubble2[1];
  } else {
    Show(_goBubble2[1], false);
    _goBubble1 = _goBubble2[0];
    for (const Ref<Particles>& bubbles : _goBubble1->FindAllBelow<Particles>()) {
      bubbles->SetStartColor(_colorBubble[iJuiceType]);
    }
  }
  Show(_goBubble1, true);
}

void JuiceGameCup::SetSpriteName(int iJuiceType) {
  if (iJuiceType < 0 || iJuiceType >= 7) return;
  _iJuiceType = iJuiceType;
  _uiSprJuice->SetPicture(_strSpriteName[iJuiceType]);
  _uiSprJuiceTop->SetPicture(_strJuiceTopName[iJuiceType]);
  _uiSprJuiceDecoSuccess->SetPicture(_strDecoSuccessName[iJuiceType]);
  _uiSprJuiceDecoFail->SetPicture(_strDecoFailName[iJuiceType]);
}

void JuiceGameCup::Trash(bool bOn) {
  if (Bottom()) Bottom()->EnableTranshCan(bOn);
}

// The cup follows the pointer only up and down, and not above its resting place. With the delete
// point at -200 and the return point at -100, say, a release at -220 discards the cup, one at -150
// serves it if its pour has ended, and one at -60 puts it back. The points are compared by local
// y, so they must share the cup's local space.
void JuiceGameCup::CupMove() {
  const Ref<Object> parent = Self().Parent();
  if (!parent) return;
  _vec3InputMousePos = Vec3(Input::Pointer(), 0);
  const float pointerY = parent->ToLocal(_vec3InputMousePos).y;
  if (Self().LocalPosition().y <= _vec3OriLocal.y) {
    Self().SetLocalPosition({Self().LocalPosition().x, pointerY, 0});
    if (Self().LocalPosition().y > _vec3OriLocal.y) Self().SetLocalPosition(_vec3OriLocal);
  }
  // The bin comes out while a cup is dragged.
  Trash(true);
  const float y = Self().LocalPosition().y;
  if (y <= _transDeletePoint->LocalPosition().y) {
    _bDelete = true;
  } else {
    _bReturn = y >= _transReturnPoint->LocalPosition().y;
    _bDelete = false;
  }
}

void JuiceGameCup::BackToRest() {
  Self().SetLocalPosition(_vec3OriLocal);
  Trash(false);
}

// Discarding is tested first, so it works during the pour too; the juice and the ingredients are
// not given back.
void JuiceGameCup::ReleaseGame() {
  if (_bDelete) {
    ResetCup();
    Play(GameSound::JuiceDiscard);
    return;
  }
  if (!_bPouring) {
    BackToRest();
    _bPouring = true;
    SetCupState(GetFill() >= 1 ? kCompleted : kStopped);
    return;
  }
  if (_bReturn) {
    _bReturn = false;
    BackToRest();
    return;
  }
  bool sold = false;
  const bool served = JuiceGameCustomerManager::_this &&
                      JuiceGameCustomerManager::_this->Sell(_iJuiceType, _bSuccess, sold, Flaw());
  // A refused cup keeps its juice and its state and can be offered again.
  if (!served) return BackToRest();
  if (sold && _particleSelling1) _particleSelling1->Play();
  ResetCup();
}

void JuiceGameCup::ReleaseTutorial() {
  JuiceGameTutorialManager* lesson = JuiceGameTutorialManager::_this.Get();
  JuiceGameCustomerManager* customers = JuiceGameCustomerManager::_this.Get();
  if (_bDelete) {
    ResetCup();
    Play(GameSound::JuiceDiscard);
    return;
  }
  if (_bPouring) {
    if (_iTutoSettingNum == 41) {
      if (lesson && lesson->_bCustomerComing && customers &&
          customers->TargetChangeTutorial(_iJuiceType, _bSuccess, Flaw())) {
        Tutorial();
        ResetCup();
        // ResetCup shows the button again, so hiding it has to come after.
        if (_goCupButton) _goCupButton->SetActive(false);
      }
      return;
    }
    if (_bReturn) {
      _bReturn = false;
      return BackToRest();
    }
    if (customers && customers->TargetChangeTutorial(_iJuiceType, _bSuccess, Flaw())) return ResetCup();
    return BackToRest();
  }
  BackToRest();
  if (_iTutoSettingNum != 10) {
    _bPouring = true;
    SetCupState(GetFill() >= 1 ? kCompleted : kStopped);
    return;
  }
  // At step 10 a release before the brim is ignored and the pour goes on.
  if (GetFill() < 1) return;
  _bPouring = true;
  _bSuccess = true;
  Show(_uiSprJuiceDecoSuccess->Self(), true);
  Show(_uiSprJuiceCupBottom->Self(), true);
  _scrJuiceLine->Close();
  Bubbles(false);
  if (_particleComplete1) _particleComplete1->Play();
  _boxColCup->SetTouchable(false);
  Tutorial();
  Play(GameSound::JuiceFillStop);
}

void JuiceGameCup::ResetCup() {
  // The serve that ends a lesson closes its stand at once, the cup's parts with it: nothing is left to reset.
  if (!_uiSprJuice) return;
  StopTween();
  SetFill(0);
  StopFill();
  StopFillOver();
  BackToRest();
  _bPouring = _bSuccess = _bDelete = _bReturn = false;
  Show(_uiSprJuiceDecoSuccess->Self(), false);
  Show(_uiSprJuiceCupBottom->Self(), false);
  Show(_uiSprJuiceDecoFail->Self(), false);
  Show(_uiSprJuiceTop->Self(), true);
  _scrJuiceLine->Close();
  Bubbles(false);
  if (_ttJuiceCupTop) {
    _ttJuiceCupTop->SetEnabled(false);
    _ttJuiceCupTop->Reset();
  }
  // Lesson step 10 switches the touch area off, so the next cup needs it back.
  _boxColCup->SetTouchable(true);
  Self().SetActive(false);
  Show(_goCupButton, true);
  Trash(false);
}

// The routines are left running: they add only what StandDelta gives, so a halted stand clock
// holds both the fill and the countdown.
void JuiceGameCup::StopCup() {
  if (_coFill && _ttJuiceCupTop) _ttJuiceCupTop->SetEnabled(false);
  // The bubbles of a pouring cup hold still with it.
  if (_coFill) Bubbles(false);
  if (_shake) _shake->SetEnabled(false);
  if (_bounce && _bounce->IsEnabled()) _bounce->SetEnabled(false);
}

void JuiceGameCup::PlayCup() {
  if (_coFill && _ttJuiceCupTop) _ttJuiceCupTop->SetEnabled(true);
  if (_coFill) Bubbles(true);
  // _iAnimState is left alone by StopCup and tells which tween to resume.
  if (_shake && _iAnimState == kShaking) _shake->SetEnabled(true);
  if (_bounce && _iAnimState == kDone) _bounce->SetEnabled(true);
}

}  // namespace squeeze
