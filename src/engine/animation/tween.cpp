/*
 * Advances a reusable tween and hands the eased progress to Show, which each subclass turns into a
 * change of its object. Progress is counted in cycles, not seconds, so a new duration leaves the
 * value reached so far alone.
 */
#include "engine/animation/tween.h"

#include "engine/scene/time.h"

namespace squeeze {

float Tween::Progress() const {
  switch (loop) {
    case Loop::Repeat:
      return std::fmod(_cycles, 1);
    case Loop::BackAndForth:
      // Folds two cycles into there and back: 0.25 gives 0.25, and 1.25 gives 0.75.
      return 1 - std::abs(1 - std::fmod(_cycles, 2));
    default:
      return Clamp01(_cycles);
  }
}

void Tween::Reset() {
  _cycles = 0;
  _waited = 0;
  _finished = false;
  Show(0);
}

void Tween::Restart() {
  Reset();
  SetEnabled(true);
}

void Tween::OnAnimate() {
  if (_finished) return SetEnabled(false);
  if (Time::Delta() == 0) return;

  // Only the part of the step that the delay still needs is spent on it; the rest already counts
  // as progress.
  const float waiting = std::clamp(delay - _waited, 0.f, Time::Delta());
  _waited += waiting;
  const float length = std::max(duration, Time::kTolerance);
  _cycles += (Time::Delta() - waiting) / length;
  _finished = loop == Loop::Once && _cycles > 0 && (1 - _cycles) * length < Time::kTolerance;
  if (_finished) _cycles = 1;
  Show(Eased(ease, Progress()));

  if (!_finished) return;
  // Disabled before the callback, so that a Restart from inside it stays in force.
  SetEnabled(false);
  onFinished();
}

void PoseTween::Show(float eased) {
  Self().SetPosition(Mix(from->Position(), to->Position(), eased));
  Self().SetLocalRotation(glm::slerp(from->LocalRotation(), to->LocalRotation(), eased));
  Self().SetLocalScale(Mix(from->LocalScale(), to->LocalScale(), eased));
}

}  // namespace squeeze
