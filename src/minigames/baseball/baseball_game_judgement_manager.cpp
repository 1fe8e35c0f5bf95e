/*
 * Times a pitch against the swing. ThrowBall starts a routine that steps _eSwingTime through its
 * windows while the ball flies, and Judgement turns the value it finds at contact into a hit
 * direction on the ball.
 */
#include "minigames/baseball/baseball_game_judgement_manager.h"

#include <algorithm>

#include "minigames/baseball/baseball_game_data_manager.h"
#include "minigames/baseball/baseball_game_pitch.h"

namespace squeeze {

void BaseballGameJudgementManager::OnDestroyed() {
  if (_this.Get() == this) _this = {};
}

void BaseballGameJudgementManager::ThrowBall(int iKind) {
  _iThrowType = iKind;
  if (!_bRunning) Run(IESwingTime());
}

Routine BaseballGameJudgementManager::IESwingTime() {
  _bRunning = true;
  _eSwingTime = NOTHING;
  const BaseballGameDataManager* data = BaseballGameDataManager::_this.Get();
  const BaseballGameDataManager::SwingTime* row = data ? data->GetSwingTime(_iThrowType) : nullptr;
  if (row) {
    // Copied, so that the waits below don't depend on the table row staying in place.
    const BaseballGameDataManager::SwingTime times = *row;
    // The row's times count from the release, so each later wait is a difference: 0.5, 0.6, 0.8
    // and 0.9 give waits of 0.5, 0.1, 0.2 and 0.1 seconds. A negative difference counts as zero.
    co_await Seconds(std::max(times._fLeftPoulTime, 0.f));
    _eSwingTime = LEFTPOUL;
    co_await Seconds(std::max(times._fHomeRunTimeStart - times._fLeftPoulTime, 0.f));
    _eSwingTime = HOMERUNTIME;
    co_await Seconds(std::max(times._fHomeRunTimeEnd - times._fHomeRunTimeStart, 0.f));
    _eSwingTime = RIGHTPOULTIME;
    co_await Seconds(std::max(times._fRightPoulTime - times._fHomeRunTimeEnd, 0.f));
  }
  _eSwingTime = NOTHING;
  _bRunning = false;
}

void BaseballGameJudgementManager::Judgement() {
  BaseballGameBall* ball = BaseballGameBall::_this.Get();
  // Only a ball on its way to the bat can be hit.
  if (!ball || ball->_eState != BaseballGameBall::THROW) return;
  switch (_eSwingTime) {
    case LEFTPOUL:
      ball->SetDirectionPoul(BaseballGameBall::LEFT);
      break;
    case HOMERUNTIME:
      ball->SetDirectionPoul(BaseballGameBall::STRAIGHT);
      break;
    case RIGHTPOULTIME:
      ball->SetDirectionPoul(BaseballGameBall::RIGHT);
      break;
    case NOTHING:
      break;
  }
}

}  // namespace squeeze
