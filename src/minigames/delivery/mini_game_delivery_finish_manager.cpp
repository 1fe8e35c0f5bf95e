/*
 * Keeps the game's clock and closes the game when it runs out. InitGame takes the limit from the
 * level row, StartGame runs the countdown, and FinishGame settles the result and shows it. Houses,
 * trucks and the order loop ask this manager whether the game is over.
 */
#include "minigames/delivery/mini_game_delivery_finish_manager.h"

#include "engine/scene/time.h"
#include "minigames/delivery/mini_game_delivery_car.h"
#include "minigames/delivery/mini_game_delivery_data_manager.h"
#include "minigames/delivery/mini_game_delivery_ui_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/scene/game_manager.h"

namespace squeeze {

void MiniGameDeliveryFinishManager::OnDestroyed() {
  if (_this.Get() == this) _this = {};
}

void MiniGameDeliveryFinishManager::InitGame() {
  _bFinish = false;
  _fLimitTime =
      MiniGameDeliveryDataManager::_this ? MiniGameDeliveryDataManager::_this->GetData()._fLimitTime : 60.f;
}

void MiniGameDeliveryFinishManager::StartGame() { Run(IELimitTime()); }

Routine MiniGameDeliveryFinishManager::IELimitTime() {
  // Counted from the step after play began, one frame time a step.
  while (_fLimitTime > 0) {
    co_await NextStep();
    const float dt = Time::Delta();
    // The clock and the gauge get the same dt, so they cannot drift apart.
    _fLimitTime -= dt;
    if (_actionGage) _actionGage(dt);
  }
  FinishGame();
}

void MiniGameDeliveryFinishManager::FinishGame() {
  // A repeated call must not show the result or play the sound again.
  if (_bFinish) return;
  _bFinish = true;
  if (MiniGameDeliveryCarManager::_this) MiniGameDeliveryCarManager::_this->FinishGame();
  MiniGameDeliveryDataManager* data = MiniGameDeliveryDataManager::_this.Get();
  // Closes the running chain before the result is read; otherwise a best chain still unbroken at
  // the end would be missing from the screen.
  if (data) data->FinishCombo();
  if (MiniGameDeliveryUIManager::_this && data) {
    const MiniGameDeliveryDataManager::DataResult& result = data->GetResultData();
    MiniGameDeliveryUIManager::_this->Finish(result._iCoolCount, result._iMaxComboCount, result._iGold);
  }
  if (GameManager::_this) {
    AudioManager& audio = AudioManager::This();
    audio.StopMusic();
    audio.PlaySound(GameSound::CoinAppear);
  }
}

}  // namespace squeeze
