/*
 * Runs the waffle pans from dough to display and passes the machine's commands on to them. A pan's
 * state is mostly _eWaffleBake together with whether _goWaffle is active: Click fills an empty
 * pan, BakeFinish marks the waffle done, and IEBakeOverStart then counts towards shaking and
 * burning. ResetWaffle is the common way back to an empty pan, whether the waffle was served,
 * binned or removed. The machine's own methods hold no baking logic; they loop over the pans or
 * pick one by index.
 */
#include "stands/waffle/waffle_game_machine.h"

#include <fmt/format.h>

#include "engine/animation/motion.h"
#include "engine/animation/particles.h"
#include "engine/ui/sprite.h"
#include "shell/audio/audio_manager.h"
#include "shell/tutorial/tutorial_effect.h"
#include "stands/frame/main_game_item_manager.h"
#include "stands/frame/main_game_ui_manager.h"
#include "stands/frame/stand_clock.h"
#include "stands/waffle/waffle_game_display.h"
#include "stands/waffle/waffle_game_ingredient_manager.h"
#include "stands/waffle/waffle_game_pump.h"
#include "stands/waffle/waffle_game_tutorial_manager.h"

namespace squeeze {

namespace {

// Indexed by _iWaffleShape. The order is also the order in which dragging steps through the
// shapes.
constexpr std::array<std::string_view, 3> kShapeNames{"circle", "square", "hexagon"};

void Play(GameSound sound) { AudioManager::This().PlaySound(sound); }

}  // namespace

const Color WaffleGameWafflePan::kBurn{114 / 255.f, 98 / 255.f, 98 / 255.f, 1};

namespace {

// The ring's colours: baking, done, and about to burn.
const Color kTimerBaking{0x43 / 255.f, 0xB5 / 255.f, 0x2E / 255.f, 1};
const Color kTimerDone{1, 0xC9 / 255.f, 0x3E / 255.f, 1};
const Color kTimerBurning{0xF0 / 255.f, 0x3E / 255.f, 0x5A / 255.f, 1};

}  // namespace

// The shape must be 0 to 2, as it indexes the names directly. The 0 before the tier is literal:
// shape 1 at tier 2 gives "waffle/box_waffle_maker_square_02".
std::string WaffleGameWafflePan::PanPicture(int iShape, int iTier) {
  return fmt::format("waffle/box_waffle_maker_{}_0{}", kShapeNames[iShape], iTier);
}
std::string WaffleGameWafflePan::UnbakedPicture(int iShape) {
  return fmt::format("waffle/icon_waffle_{}_unbaked", kShapeNames[iShape]);
}
std::string WaffleGameWafflePan::BakedPicture(int iShape) {
  return fmt::format("waffle/icon_waffle_{}_00", kShapeNames[iShape]);
}

// ---- One pan

void WaffleGameWafflePan::OnCreated() { _vec3WaffleMakerOriPos = Self().LocalPosition(); }

void WaffleGameWafflePan::StartGame() {
  Show(_goWaffle, false);
  _eWaffleBake = WAFFLE_BAKE::BAKE_NONE;
  _colorWaffleBurn = kBurn;
  _vec3WaffleMakerOriPos = Self().LocalPosition();
  SetItem();
}

// Without a pan item the default duration and tier 1 apply. Auto take-off depends on a separate
// item, so either can be owned without the other.
void WaffleGameWafflePan::SetItem() {
  const auto pan =
      MainGameItemManager::_this ? MainGameItemManager::_this->GetItem(StandItem::WafflePan) : std::nullopt;
  if (pan)
    SetBakeSpeed(pan->_fFunc, pan->_iTier);
  else
    SetBakeSpeed(kDefaultBakeSpeed, 1);
  _bAutoBakeStop =
      MainGameItemManager::_this && MainGameItemManager::_this->GetItem(StandItem::AutoPan).has_value();
}

// Despite its name, fBakeSpeed is the duration of the bake: a larger value bakes more slowly.
void WaffleGameWafflePan::SetBakeSpeed(float fBakeSpeed, int iTier) {
  _iTier = iTier;
  _fBakeSpeed = fBakeSpeed;
  if (_taWaffleBaked) _taWaffleBaked->duration = fBakeSpeed;
  if (_uiSprWaffleMaker) _uiSprWaffleMaker->SetPicture(PanPicture(0, iTier));
}

void WaffleGameWafflePan::StartTest(bool bShapeChange, float fBakeSpeed) {
  Show(_goWaffle, false);
  _eWaffleBake = WAFFLE_BAKE::BAKE_NONE;
  _vec3WaffleMakerOriPos = Self().LocalPosition();
  if (bShapeChange) AddDrag();
  SetBakeSpeed(fBakeSpeed, 1);
}

bool WaffleGameWafflePan::HoldsWaffle() const { return _goWaffle && _goWaffle->IsActive(); }

bool WaffleGameWafflePan::IsShaking() const { return _ttWaffleMaker && _ttWaffleMaker->IsEnabled(); }

bool WaffleGameWafflePan::DisplayHasRoom() const {
  const Ref<WaffleGameDisplay>& display = WaffleGameDisplay::_this;
  return display && display->_fMaxCount > static_cast<float>(display->GetDisplayCount());
}

// Room is checked first, so a refusal changes nothing and the waffle stays in the pan. The picture
// is handed to the dummy before ResetWaffle clears the pan.
bool WaffleGameWafflePan::TakeOff() {
  if (!DisplayHasRoom()) return false;
  if (_scrWaffleGameDummy && _uiSprWaffleBaked)
    _scrWaffleGameDummy->MoveStart(_iWaffleShape, _uiSprWaffleBaked->Picture());
  ResetWaffle();
  WaffleGameDisplay::_this->DisplayCount(1);
  Play(GameSound::WaffleTakeOut);
  return true;
}

void WaffleGameWafflePan::Click() {
  // The lift that ends a drag is swallowed here, and the exchange clears the flag so that the next
  // tap counts again.
  if (std::exchange(_bDragged, false)) return;
  if (HoldsWaffle()) {
    if (_eWaffleBake == WAFFLE_BAKE::BAKE) {
      if (_bTutorial && TutorialEffect::_this) TutorialEffect::_this->RemoveHand(_goTutoEffect);
      // The result is ignored on purpose of the flow: with a full display the done waffle is
      // neither served nor binned, and its time in the pan runs on.
      TakeOff();
      return;
    }
    // Still raw, or burnt: either way it goes in the bin, and the dough with it.
    ResetWaffle();
    Play(GameSound::DoughDiscard);
    return;
  }
  if (_tsWaffleUnbaked) _tsWaffleUnbaked->Restart();
  Play(GameSound::DoughFill);
  if (_bTutorial) {
    // A lesson spends no dough. The pan takes no more taps until EnableBoxCol(true), so a second
    // tap cannot bin the raw waffle.
    EnableBoxCol(false);
    Show(_goWaffle, true);
    ShowSteam(true, false);
    if (TutorialEffect::_this) TutorialEffect::_this->RemoveHand(_goTutoEffect);
    return;
  }
  WaffleGameIngredientManager* ingredients = WaffleGameIngredientManager::_this.Get();
  if (ingredients && ingredients->_iDoughCount > 0) {
    // The test above keeps DeleteIngredient to its rule that the stand's count is above 0.
    ingredients->DeleteIngredient(WaffleGameIngredientManager::INGREDIENT::DOUGH);
    Show(_goWaffle, true);
    ShowSteam(true, false);
  } else if (ingredients) {
    ingredients->Shortage(WaffleGameIngredientManager::HudIcon::Dough, false);
  }
}

// Moves the waffle from raw to done. In a lesson it stops there: no burn watch starts, so the
// waffle can wait as long as the player needs.
void WaffleGameWafflePan::BakeFinish() {
  if (_uiSprWaffleBaked) _uiSprWaffleBaked->SetAlpha(1);
  _eWaffleBake = WAFFLE_BAKE::BAKE;
  // Done: the waffle puffs up and sparkles.
  if (_particleDone) _particleDone->Play();
  if (_goWaffle) {
    _goWaffle->SetLocalScale(Vec3(1.15f, 1.15f, 1));
    Motion::Scale(*_goWaffle, Vec3(1), 0.35f, Ease::OutBack);
  }
  if (_bTutorial) {
    if (WaffleGameTutorialManager::_this) WaffleGameTutorialManager::_this->QuestBake();
    return;
  }
  // The auto pan tries at once. If the display is full, the watch below tries again on each step
  // until the waffle burns.
  if (_bAutoBakeStop && TakeOff()) return;
  // One watch at a time; a second would add to _fBakeOverTime as well and burn the waffle too
  // early.
  if (_coBakeOverStart.IsDone()) _coBakeOverStart = Run(IEBakeOverStart());
}

// Lives only as long as the waffle is done but not burnt: the loop ends once OverBake or
// ResetWaffle changes the state.
Routine WaffleGameWafflePan::IEBakeOverStart() {
  while (_eWaffleBake == WAFFLE_BAKE::BAKE) {
    co_await NextStep();
    // A paused stand neither counts nor hands over.
    const float dt = StandDelta();
    if (dt <= 0) continue;
    _fBakeOverTime += dt;
    // The time is added before this test, so a step that reaches kBurnAfter goes to OverBake and
    // is no longer served.
    if (_bAutoBakeStop && _fBakeOverTime < kBurnAfter && TakeOff()) co_return;
    OverBake();
  }
}

// Works in two stages, with the shake tween itself as the marker between them. From 2 the pan
// shakes, and from 5 the waffle burns; the step that starts the shake returns, so burning takes at
// least one step more.
void WaffleGameWafflePan::OverBake() {
  if (!IsShaking()) {
    if (_fBakeOverTime >= kShakeAfter) {
      _ttWaffleMaker->Reset();
      _ttWaffleMaker->SetEnabled(true);
    }
    return;
  }
  if (_fBakeOverTime < kBurnAfter) return;
  _fBakeOverTime = 0;
  _ttWaffleMaker->SetEnabled(false);
  // Switching the tween off can leave the pan in mid-swing, so its place and angle are put back by
  // hand.
  Self().SetLocalPosition(_vec3WaffleMakerOriPos);
  Self().SetLocalAngles(Vec3(0));
  if (_uiSprWaffleBaked) _uiSprWaffleBaked->SetTint(_colorWaffleBurn);
  _eWaffleBake = WAFFLE_BAKE::BAKE_OVER;
  ShowSteam(false, true);
  Play(GameSound::DoughBurnout);
}

// The ring is worked out afresh each frame from the pan's state, so no other method has to keep it
// up to date. An empty pan and a burnt waffle show none.
void WaffleGameWafflePan::OnLateUpdate() {
  const bool bShown = HoldsWaffle() && _eWaffleBake != WAFFLE_BAKE::BAKE_OVER;
  Show(_goTimer, bShown);
  if (!bShown || !_uiSprTimer) return;
  if (_eWaffleBake == WAFFLE_BAKE::BAKE_NONE) {
    _uiSprTimer->SetFillAmount(_taWaffleBaked ? _taWaffleBaked->Progress() : 0);
    _uiSprTimer->SetTint(kTimerBaking);
    return;
  }
  // Counting down to the burn, from yellow to red.
  const float left = 1 - _fBakeOverTime / kBurnAfter;
  // With 2 of the 5 gone, left is 1 - 2 / 5 = 0.6, so three fifths of the ring remain.
  _uiSprTimer->SetFillAmount(left);
  _uiSprTimer->SetTint(Mix(kTimerBurning, kTimerDone, left));
}

// Clears everything a waffle can leave behind at any stage: overtime, shake, burnt tint, watch,
// steam and smoke. The dough is not given back.
void WaffleGameWafflePan::ResetWaffle() {
  _fBakeOverTime = 0;
  if (_ttWaffleMaker) {
    _ttWaffleMaker->SetEnabled(false);
    _ttWaffleMaker->Reset();
  }
  if (_uiSprWaffleBaked) {
    _uiSprWaffleBaked->SetTint(Color(1));
    // The baked picture starts invisible over the raw one; BakeFinish sets it to full.
    _uiSprWaffleBaked->SetAlpha(0);
  }
  _eWaffleBake = WAFFLE_BAKE::BAKE_NONE;
  _coBakeOverStart.Stop();
  if (_taWaffleBaked) {
    _taWaffleBaked->Reset();
    // Back to the full duration: a shortening from the pump belonged to the old waffle, and the
    // next one gets its own when the pump next sets its gauge.
    _taWaffleBaked->duration = _fBakeSpeed;
    // Made ready here because filling the pan in Click only shows the waffle and does not touch
    // this tween.
    _taWaffleBaked->SetEnabled(true);
  }
  if (_tsWaffleUnbaked) _tsWaffleUnbaked->Reset();
  Self().SetLocalPosition(_vec3WaffleMakerOriPos);
  Self().SetLocalAngles(Vec3(0));
  ShowSteam(false, false);
  Show(_goWaffle, false);
}

void WaffleGameWafflePan::SetWaffleBakeDuration(float fGageAmount) {
  if (!HoldsWaffle() || !_taWaffleBaked) return;
  // Worked out from _fBakeSpeed and not from the current duration, so repeated calls do not add
  // up. With 21, a gauge of 0.4 gives 21 - 4.2 = 16.8 and a full one gives 10.5.
  _taWaffleBaked->duration = _fBakeSpeed + _fBakeSpeed * fGageAmount * -0.5f;
}

void WaffleGameWafflePan::ShowSteam(bool bSteam, bool bSmoke) {
  if (_particleSteam) {
    if (bSteam)
      _particleSteam->Play();
    else
      _particleSteam->Stop();
  }
  if (_particleSmoke) {
    if (bSmoke)
      _particleSmoke->Play();
    else
      _particleSmoke->Stop();
  }
}

// ---- Shape change

void WaffleGameWafflePan::AddDrag() {
  // The handlers are bound once, however often SetShapeChange(true) is called.
  if (_bDragAdded || !_boxColWafflePan) return;
  _bDragAdded = true;
  _boxColWafflePan->OnDrag(this, &WaffleGameWafflePan::Drag);
  _boxColWafflePan->OnDragEnd(this, &WaffleGameWafflePan::DragEnd);
}

void WaffleGameWafflePan::Drag(Vec2 delta) {
  // A pan with a waffle in it cannot be dragged, so the shape cannot change under a waffle.
  if (HoldsWaffle() || !_uiSprWaffleMaker) return;
  _bDrag = true;
  _bDragged = true;
  // A fifth of the width is a little more than the sixth that DragEnd asks for, so a pan held at
  // its limit still counts as moved.
  const float reach = _uiSprWaffleMaker->Size().x / 5;
  Vec3 at = Self().LocalPosition();
  at.x = std::clamp(at.x + delta.x, _vec3WaffleMakerOriPos.x - reach, _vec3WaffleMakerOriPos.x + reach);
  Self().SetLocalPosition(at);
}

void WaffleGameWafflePan::DragEnd() {
  _bDrag = false;
  if (HoldsWaffle() || !_uiSprWaffleMaker) return;
  // For a width of 300 the pan changes shape from 50 off its place, and Drag lets it go up to 60.
  // To the left, adding 2 modulo 3 is one step back without going negative: shape 0 becomes 2.
  const float step = _uiSprWaffleMaker->Size().x / 6;
  const float x = Self().LocalPosition().x;
  if (x <= _vec3WaffleMakerOriPos.x - step)
    _iWaffleShape = (_iWaffleShape + 2) % 3;
  else if (x >= _vec3WaffleMakerOriPos.x + step)
    _iWaffleShape = (_iWaffleShape + 1) % 3;
  ChangeWafflePan(_iTier);
  Self().SetLocalPosition(_vec3WaffleMakerOriPos);
  Play(GameSound::FruitMove);
  // The mould clicks into place.
  Self().SetLocalScale(Vec3(1.12f, 0.9f, 1));
  Motion::Scale(Self(), Vec3(1), 0.25f, Ease::OutBack);
}

void WaffleGameWafflePan::Release() { _bDrag = false; }

void WaffleGameWafflePan::ChangeWafflePan(int iTier) {
  // Guards the name lookup in the three picture methods, which do not check the shape themselves.
  if (_iWaffleShape < 0 || _iWaffleShape > 2) return;
  if (_uiSprWaffleMaker) _uiSprWaffleMaker->SetPicture(PanPicture(_iWaffleShape, iTier));
  if (_uiSprWaffleUnbaked) _uiSprWaffleUnbaked->SetPicture(UnbakedPicture(_iWaffleShape));
  if (_uiSprWaffleBaked) _uiSprWaffleBaked->SetPicture(BakedPicture(_iWaffleShape));
}

void WaffleGameWafflePan::EnableBoxCol(bool bEnable) {
  if (_boxColWafflePan) _boxColWafflePan->SetTouchable(bEnable);
}

// ---- Pause

void WaffleGameWafflePan::WafflePanTweenTransEnable(bool bEnable) {
  // Only a pan that was due to shake is touched; otherwise resuming would set a freshly baked
  // waffle shaking before its time.
  if (!_ttWaffleMaker || !HoldsWaffle() || _fBakeOverTime < kShakeAfter) return;
  if (_eWaffleBake != WAFFLE_BAKE::BAKE) return;
  _ttWaffleMaker->SetEnabled(bEnable);
}

void WaffleGameWafflePan::WaffleTweenAlphaEnable(bool bEnable) {
  // A done or burnt waffle is not baked again on resuming.
  if (!_taWaffleBaked || !HoldsWaffle() || _eWaffleBake != WAFFLE_BAKE::BAKE_NONE) return;
  _taWaffleBaked->SetEnabled(bEnable);
}

// ---- The machine

void WaffleGameMachine::StartGame() {
  for (const auto& pan : _scrWafflePan) pan->StartGame();
}

void WaffleGameMachine::SetTutorial(bool bTuto) {
  for (const auto& pan : _scrWafflePan) pan->SetTutorial(bTuto);
}

void WaffleGameMachine::SetTutoEffect(Ref<Object> go, int iIndex) {
  _scrWafflePan[CheckedIndex(iIndex, 3)]->SetTutoEffect(std::move(go));
}

// Apart from -1, the index must name one of the three pans.
void WaffleGameMachine::EnableWafflePanBoxCol(int iIndex, bool bEnable) {
  if (iIndex == -1) {
    for (const auto& pan : _scrWafflePan) pan->EnableBoxCol(bEnable);
    return;
  }
  _scrWafflePan[CheckedIndex(iIndex, 3)]->EnableBoxCol(bEnable);
}

void WaffleGameMachine::EnableWafflePumpBoxCol(bool bEnable) { _scrWafflePump->EnableBoxCol(bEnable); }

void WaffleGameMachine::SetShapeChange(bool bShapeChange) {
  _bShapeChange = bShapeChange;
  if (!bShapeChange) return;
  for (const auto& pan : _scrWafflePan) pan->AddDrag();
}

// The two hooks apply to different states, done and raw, so at most one acts on a given pan. The
// burn time is not stopped here; it stands still through StandDelta in the pan's watch.
void WaffleGameMachine::WafflePanStop() {
  for (const auto& pan : _scrWafflePan) {
    pan->WafflePanTweenTransEnable(false);
    pan->WaffleTweenAlphaEnable(false);
  }
}

// Undoes WafflePanStop under the same conditions, so it starts nothing in empty pans or on burnt
// waffles.
void WaffleGameMachine::WafflePanPlay() {
  for (const auto& pan : _scrWafflePan) {
    pan->WafflePanTweenTransEnable(true);
    pan->WaffleTweenAlphaEnable(true);
  }
}

void WaffleGameMachine::WaffleRemove() {
  for (const auto& pan : _scrWafflePan) pan->ResetWaffle();
}

}  // namespace squeeze
