/*
 * Turns presses on the bellows into a gauge and passes the gauge to the pans as a shorter bake.
 * The fill of _uiSprEnergyBG is the gauge itself, with no copy kept elsewhere. Press raises it,
 * IEDecreaseGage lowers it, and both go through SetGage, which updates the pans at the same time.
 */
#include "stands/waffle/waffle_game_pump.h"

#include "engine/animation/motion.h"
#include "engine/animation/particles.h"
#include "engine/ui/sprite.h"
#include "shell/audio/audio_manager.h"
#include "stands/frame/main_game_item_manager.h"
#include "stands/frame/main_game_ui_manager.h"
#include "stands/frame/stand_clock.h"
#include "stands/waffle/waffle_game_machine.h"

namespace squeeze {

namespace {

struct PumpTier {
  // The wait between two decay steps, so a higher value makes the gauge fall more slowly.
  float decreaseSpeed;
  const char* cover;
};
constexpr std::array<PumpTier, 3> kTiers{{
    {2.8f, "waffle/icon_pump_cover_nomal_00"},
    {4.f, "waffle/icon_pump_cover_turbo_00"},
    {6.f, "waffle/icon_pump_cover_max_00"},
}};

}  // namespace

float WaffleGamePump::GetGage() const { return _uiSprEnergyBG ? _uiSprEnergyBG->FillAmount() : 0; }

void WaffleGamePump::SetGage(float fGage) {
  if (_uiSprEnergyBG) _uiSprEnergyBG->SetFillAmount(fGage);
  for (const auto& pan : _scrWaffleGameWaffleMaker) {
    // The fill is read back, so the pans follow what the sprite holds; without a sprite they get
    // 0.
    if (pan) pan->SetWaffleBakeDuration(GetGage());
  }
}

void WaffleGamePump::StartGame() {
  // The old routine must go first, or two would run and share one timer, draining the gauge
  // faster.
  _coDecrease.Stop();
  _coDecrease = Run(IEDecreaseGage());
  SetItem();
}

void WaffleGamePump::SetItem() {
  const auto pump =
      MainGameItemManager::_this ? MainGameItemManager::_this->GetItem(StandItem::Bellows) : std::nullopt;
  if (pump)
    SetPumpSpeed(pump->_fFunc, pump->_iTier);
  else
    SetPumpSpeed(1, 1);
}

void WaffleGamePump::SetPumpSpeed(float fPumpSpeed, int iTier) {
  // Becomes the share of the gauge added by one press: 1 gives 0.1, so ten presses without decay
  // fill it.
  _fPumpSpeed = fPumpSpeed / 10;
  if (iTier < 1 || iTier > 3) return;
  const PumpTier& tier = kTiers[iTier - 1];
  _fDecreaseSpeed = tier.decreaseSpeed;
  if (_uiSprPump) _uiSprPump->SetPicture(tier.cover);
  if (_uiSprDeco) {
    // Hidden and shown again, so that its sparkle starts afresh.
    _uiSprDeco->Self().SetActive(false);
    _uiSprDeco->Self().SetActive(iTier == 3);
  }
}

void WaffleGamePump::StartTest(float fPumpSpeed) {
  _coDecrease.Stop();
  _coDecrease = Run(IEDecreaseGage());
  SetPumpSpeed(fPumpSpeed, 1);
}

void WaffleGamePump::Press() {
  // A press restarts the wait, so pressing more often than _fDecreaseSpeed keeps the gauge from
  // falling.
  _fDecreaseGageTime = 0;
  if (_particleWaffleMachine) _particleWaffleMachine->Play();
  SetGage(GetGage() + _fPumpSpeed);
  if (_uiSprPump) {
    // The bellows squash down and spring back up.
    Object& cover = _uiSprPump->Self();
    cover.SetLocalScale(Vec3(1.08f, 0.8f, 1));
    Motion::Scale(cover, Vec3(1), 0.25f, Ease::OutBack);
  }
  AudioManager::This().PlaySound(GameSound::WaffleBellows);
}

Routine WaffleGamePump::IEDecreaseGage() {
  co_await NextStep();
  while (true) {
    co_await NextStep();
    _fDecreaseGageTime += StandDelta();
    if (_fDecreaseGageTime < _fDecreaseSpeed) continue;
    _fDecreaseGageTime = 0;
    SetGage(GetGage() - kDecayStep);
  }
}

void WaffleGamePump::EnableBoxCol(bool bEnable) {
  if (_boxCol) _boxCol->SetTouchable(bEnable);
}

}  // namespace squeeze
