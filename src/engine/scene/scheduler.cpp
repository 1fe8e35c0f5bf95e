/*
 * Advances the routines and fires the delayed calls, routines first in each Step. The calls stay
 * sorted by due time, so only the front of the list needs looking at. Ended fibers and the calls
 * of dead owners stay in their lists until FreeEnded.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/base/fault.h"
#include "engine/scene/time.h"

namespace squeeze {

bool Scheduler::Call::Matches(const Referable& who, MethodId what) const {
  return owner == who.GetLifeline() && (what.IsEmpty() || method == what);
}

Fiber& Scheduler::Add(Routine routine) {
  return *_fibers.emplace_back(std::make_unique<Fiber>(std::move(routine)));
}

void Scheduler::Schedule(const Referable& owner, MethodId method, float seconds, Action<> action) {
  // A negative delay counts as 0. The upper bound puts a call behind those with the same due time,
  // so equals fire in the order in which they were scheduled.
  const double due = Time::Now() + std::max(0.f, seconds);
  _calls.insert(std::ranges::upper_bound(_calls, due, {}, &Call::due),
                {owner.GetLifeline(), method, due, Time::StepCount(), std::move(action)});
}

void Scheduler::Cancel(const Referable& owner, MethodId method) {
  std::erase_if(_calls, [&](const Call& call) { return call.Matches(owner, method); });
}

bool Scheduler::IsPending(const Referable& owner, MethodId method) const {
  return std::ranges::any_of(_calls, [&](const Call& call) { return call.Matches(owner, method); });
}

void Scheduler::Step() {
  // By index: routines start routines.
  for (size_t i = 0; i < _fibers.size(); ++i) Guarded([&] { _fibers[i]->Advance(); });
  // Game time stands still at a Delta of 0, and even calls that are already due wait.
  if (Time::Delta() > 0) FireDueCalls();
}

void Scheduler::FireDueCalls() {
  // A call waits for a later step even with a delay of 0; otherwise one that schedules itself
  // again at 0 would keep the loop below going forever.
  const auto fromEarlierStep = [](const Call& call) { return call.scheduledInStep != Time::StepCount(); };
  for (;;) {
    // Looked up afresh each time: calls schedule and cancel calls.
    const auto next = std::ranges::find_if(_calls, fromEarlierStep);
    if (next == _calls.end() || next->due > Time::Now() + Time::kTolerance) return;
    // Taken out of the list before it runs, because the action may change _calls and so invalidate
    // the iterator.
    const Action<> action = std::move(next->action);
    _calls.erase(next);
    Guarded(action);
  }
}

void Scheduler::FreeEnded() {
  std::erase_if(_fibers, [](const auto& fiber) { return !fiber->IsAlive(); });
  std::erase_if(_calls, [](const Call& call) { return !call.owner.IsAlive(); });
}

}  // namespace squeeze
