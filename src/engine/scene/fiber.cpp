/*
 * Drives nested coroutines as one stack. An await records its wait in the fiber and suspends;
 * Advance tests that wait in a later step, and Resume clears it and goes on in the innermost
 * routine. Entering or finishing a routine jumps straight to the next frame, without a step
 * between.
 */
#include "engine/scene/fiber.h"

#include <algorithm>

#include "engine/base/fault.h"
#include "engine/scene/time.h"

namespace squeeze {

void Fiber::Resume() {
  _lastStep = Time::StepCount();
  _secondsLeft.reset();
  _isDone = nullptr;
  Innermost().resume();
}

void Fiber::Advance() {
  if (IsAlive() && _lastStep != Time::StepCount() && IsWaitOver()) Resume();
}

bool Fiber::IsWaitOver() {
  if (_isDone) return _isDone();
  if (!_secondsLeft) return true;
  if (Time::Delta() == 0) return false;
  *_secondsLeft -= Time::Delta();
  if (*_secondsLeft > Time::kTolerance) return false;
  // The excess shortens the next timed wait: with 0.01 s left and a step of 0.03, 0.02 is carried
  // over, and a wait of 1 s starts at 0.98.
  _overshoot = std::min<double>(-*_secondsLeft, Time::Delta());
  return true;
}

// Finished routines are dropped here and not in Leave, which runs inside the finished frame's own
// final_suspend.
std::coroutine_handle<> Fiber::Enter(Routine routine) {
  while (_calls.size() > _depth) _calls.pop_back();
  routine._frame.promise()._fiber = this;
  _calls.push_back(std::move(routine));
  ++_depth;
  return Innermost();
}

std::coroutine_handle<> Fiber::Leave() {
  if (--_depth == 0) Stop();
  return Innermost();
}

std::coroutine_handle<> Fiber::Innermost() const {
  if (!IsAlive()) return std::noop_coroutine();
  return _calls[_depth - 1]._frame;
}

Routine::promise_type::Jump Routine::promise_type::final_suspend() noexcept { return {{}, _fiber->Leave()}; }

// Ends the whole fiber, so an outer routine cannot catch what an inner one threw.
void Routine::promise_type::unhandled_exception() {
  _fiber->Stop();
  Guarded([] { throw; });
}

std::suspend_always Routine::promise_type::await_transform(Seconds seconds) {
  _fiber->_secondsLeft = seconds.value - _fiber->_overshoot;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(NextStep) { return {}; }

Routine::promise_type::Jump Routine::promise_type::await_transform(Routine&& inner) {
  return {{}, _fiber->Enter(std::move(inner))};
}

std::suspend_always Routine::promise_type::WaitUntil(std::function<bool()> isDone) {
  _fiber->_isDone = std::move(isDone);
  return {};
}

void RoutineHandle::Stop() const {
  if (_fiber) _fiber->Stop();
}

}  // namespace squeeze
