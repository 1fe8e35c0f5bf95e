/*
 * Keeps the juice level of one container in units and shows it as the fill fraction of a sprite.
 * Bursts, draws and the refrigerator's refill go through Fill, which refuses to drop below zero
 * and caps at the maximum. StartGame empties the container through Init before that refill,
 * because Fill adds to the level already there; SaveJuice hands the level back to the data
 * manager.
 */
#include "stands/juice/juice_game_container.h"

#include <cmath>

#include "stands/juice/juice_game_juice_machine_top_manager.h"
#include "stands/juice/juice_kinds.h"
#include "stands/juice/juice_motion.h"
#include "stands/main_game_data_manager.h"

namespace squeeze {

void JuiceGameContainer::Init() {
  Show(_goWarning, false);
  _coWarning.Stop();
  if (_tweenPosition) {
    _tweenPosition->SetEnabled(false);
    _tweenPosition->Reset();
    // The raised place is the tween's `to`; Init jumps there without playing the climb.
    _goParent->SetLocalPosition({_goParent->LocalPosition().x, _tweenPosition->to.y, 0});
  }
  _iAnimState = kRest;
  for (const Ref<Particles>& effect : _particleFull) {
    if (effect && effect->IsPlaying()) effect->Stop();
  }
  ContainerClear();
  SetBoxCol(true);
}

void JuiceGameContainer::StartGame() {
  Init();
  _fMaxSize = _uiSprJuice->Size().y;
  SetJuiceAmount();
}

void JuiceGameContainer::StartTutorial() {
  Init();
  _fMaxSize = _uiSprJuice->Size().y;
}

void JuiceGameContainer::ShowLevel() {
  _uiSprJuice->SetFillAmount(_fFillAmountMax > 0 ? _fFillAmount / _fFillAmountMax : 0);
}

// A refused draw leaves the level as it was: with 6 units, taking 7 gives -1 and only raises the
// warning. bAnim set to true suppresses the wobble and the particles, as for the refrigerator's
// refill.
void JuiceGameContainer::Fill(int iFillAmount, bool bAnim) {
  const float next = _fFillAmount + static_cast<float>(iFillAmount);
  JuiceGameJuiceMachineTopManager* top = JuiceGameJuiceMachineTopManager::_this.Get();
  if (next < 0) {
    if (!_coWarning) StartWarning();
    return;
  }
  // A level of exactly zero is reported to the machine here, before _fFillAmount is updated.
  if (next == 0 && top) {
    top->ContainerUp(_iContainerType);
    top->ContainerInsertCheck();
  }
  if (_coWarning) {
    _coWarning.Stop();
    Show(_goWarning, false);
  }
  // Read before the clamp: with the default maximum of 24, adding 6 to 20 stops at 24 with the
  // small wobble, and only the next burst, finding it full, plays the particles and the large one.
  const bool wasFull = IsFull();
  if (next < _fFillAmountMax) {
    _fFillAmount = next;
    ShowLevel();
    if (!bAnim && _iAnimState != kFilling) SetAnim(kFilling);
    return;
  }
  _fFillAmount = _fFillAmountMax;
  ShowLevel();
  if (wasFull) {
    if (!bAnim && _iAnimState != kFull) {
      for (const Ref<Particles>& effect : _particleFull) {
        if (effect) effect->Play();
      }
      SetAnim(kFull);
    }
  } else if (!bAnim && _iAnimState != kFilling) {
    SetAnim(kFilling);
  }
}

void JuiceGameContainer::ContainerClear() {
  _fFillAmount = 0;
  if (_uiSprJuice) ShowLevel();
}

void JuiceGameContainer::SetJuiceAmount() {
  const MainGameDataManager* data = MainGameDataManager::_this.Get();
  if (juice::Upgrade(StandItem::Refrigerator) && data) {
    const int kept = MainGameDataManager::_this->GetMainGameData()._iJuiceRefrigerator[_iContainerType];
    if (kept != 0) return Fill(kept, true);
  }
  ContainerClear();
}

void JuiceGameContainer::SaveJuice() {
  const auto fridge = juice::Upgrade(StandItem::Refrigerator);
  if (!fridge || !MainGameDataManager::_this) return;
  // _fFunc counts cups: at 2 the refrigerator keeps at most two cups' worth. A smaller level is
  // stored in whole units, its fraction dropped.
  const float keeps = fridge->_fFunc * juice::kCupUnits;
  const int stored = _fFillAmount >= keeps ? static_cast<int>(fridge->_fFunc) * juice::kCupUnits
                                           : static_cast<int>(_fFillAmount);
  MainGameDataManager::_this->SetJuice(_iContainerType, stored);
}

void JuiceGameContainer::StartWarning() {
  Show(_goWarning, true);
  if (!_coWarning) _coWarning = Run(IE_Warning());
}

Routine JuiceGameContainer::IE_Warning() {
  co_await Seconds(kWarningSeconds);
  Show(_goWarning, false);
}

// Lowering is a jump to `from`, while Up plays the tween back to `to`.
void JuiceGameContainer::Down() {
  if (!_tweenPosition) return;
  _tweenPosition->SetEnabled(false);
  _goParent->SetLocalPosition(_tweenPosition->from);
  _tweenPosition->Reset();
}

void JuiceGameContainer::Up() {
  if (!_tweenPosition) return;
  _tweenPosition->Reset();
  _tweenPosition->SetEnabled(true);
}

void JuiceGameContainer::SetAnim(int iState) {
  _iAnimState = iState;
  if (!_animContainer || iState == kRest) return;
  _animContainer->_amplitude = iState == kFull ? .12f : .07f;
  _animContainer->onFinished = {this, &JuiceGameContainer::AnimStop};
  _animContainer->Restart();
  _animContainer->SetEnabled(true);
}

void JuiceGameContainer::SetBoxCol(bool bEnable) {
  if (_boxCol) _boxCol->SetTouchable(bEnable);
}

}  // namespace squeeze
