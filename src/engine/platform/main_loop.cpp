#include "engine/platform/main_loop.h"

#include <SDL.h>

#include "engine/platform/application.h"
#include "engine/scene/time.h"

namespace squeeze {
namespace {

// After a stall (a slow load, a dragged window) the game takes up where it was rather than fast-forwarding.
constexpr int kMostStepsPerFrame = 4;
// A minimised window looks for events this often.
constexpr int kHiddenWaitMilliseconds = 100;

double SecondsNow() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency();
}

}  // namespace

void MainLoop::Run() {
  _startSeconds = SecondsNow();
  while (!Application::IsQuitting()) {
    _window.PumpEvents();
    if (Application::Get().TakeFullScreenAsk() && !_window.IsFullScreen()) _window.ToggleFullScreen();
    const int steps = DueSteps();
    for (int i = 0; i < steps && !Application::IsQuitting(); ++i) _engine.Step();

    if (!_window.IsVisible()) {
      SDL_WaitEventTimeout(nullptr, kHiddenWaitMilliseconds);
      continue;
    }
    if (steps > 0) {
      _renderer.Draw();
      _window.Present();
    }
    // Sleeps to the next step, which a display without vertical sync would not make us do.
    const double nextStep = _startSeconds + (_stepsTaken + 1) / Time::kStepsPerSecond;
    const double wait = nextStep - SecondsNow();
    if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
  }
}

int MainLoop::DueSteps() {
  const double due = (SecondsNow() - _startSeconds) * Time::kStepsPerSecond;
  int steps = static_cast<int>(due - _stepsTaken);
  if (steps > kMostStepsPerFrame) {
    _stepsTaken = due - kMostStepsPerFrame;
    steps = kMostStepsPerFrame;
  }
  steps = std::max(steps, 0);
  _stepsTaken += steps;
  return steps;
}

}  // namespace squeeze
