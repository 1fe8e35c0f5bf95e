#pragma once

#include <cstdint>

#include "engine/base/service.h"

namespace squeeze {

// Game time. It moves in fixed steps, whatever the display does.
class Time : public Service<Time> {
 public:
  static constexpr int kStepsPerSecond = 60;
  static constexpr float kStep = 1.f / kStepsPerSecond;
  // Sums of floats miss their mark by a hair; a time this close counts as reached.
  static constexpr float kTolerance = 1e-4f;

  // The frame time: this step's seconds, scaled. It is 0 while the game is paused.
  static float Delta() { return Get()._delta; }
  // Scaled seconds since launch.
  static double Now() { return Get()._now; }
  // Counts every step, paused or not.
  static int64_t StepCount() { return Get()._stepCount; }

  // A new scale applies from the next step on. At 0, updates and input go on, while timed waits, delayed
  // calls, physics, tweens and clips stand still.
  static float Scale() { return Get()._scale; }
  static void SetScale(float scale) { Get()._scale = scale > 0 ? scale : 0; }

  void BeginStep() {
    ++_stepCount;
    _delta = kStep * _scale;
    _now += static_cast<double>(_scale) / kStepsPerSecond;
  }

 private:
  int64_t _stepCount = 0;
  double _now = 0;
  float _delta = 0;
  float _scale = 1;
};

}  // namespace squeeze
