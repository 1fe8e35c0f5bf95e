#include "stands/frame/stand_clock.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "stands/frame/main_game_ui_manager.h"

namespace squeeze {

float StandDelta() { return MainGameUIManager::_bPause ? 0.f : Time::Delta(); }

void StandProgress::Restart(float fSeconds) {
  _fSeconds = std::max(fSeconds, 0.f);
  _fElapsed = 0;
}

bool StandProgress::Step() {
  if (IsDone()) return true;
  _fElapsed = std::min(_fSeconds, _fElapsed + StandDelta());
  // Sums of steps miss the end by a hair: close enough is the end itself.
  if (IsDone()) _fElapsed = _fSeconds;
  return IsDone();
}

bool StandProgress::IsDone() const { return _fElapsed >= _fSeconds - Time::kTolerance; }

float StandProgress::Fraction() const {
  return _fSeconds > 0 ? std::clamp(_fElapsed / _fSeconds, 0.f, 1.f) : 1.f;
}

Routine StandSeconds(float fSeconds) {
  StandProgress wait(fSeconds);
  do {
    co_await NextStep();
  } while (!wait.Step());
}

}  // namespace squeeze
