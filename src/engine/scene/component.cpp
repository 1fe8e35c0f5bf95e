/*
 * Turns changes of a component's switch and of its object's activity into callbacks, and passes
 * timed calls and destruction on to the scheduler and the world. Refresh works out whether the
 * component is live and tells it only of a change. Notify reports a std::exception thrown by a
 * callback, so that it does not reach the caller.
 */
#include "engine/scene/component.h"

#include "engine/base/text.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace squeeze {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Refresh();
}

void Component::RemoveFromObject() { World::Get().Destroy(*this); }

RoutineHandle Component::Run(Routine routine) {
  if (_doomed || !Self().IsActiveInScene()) return {};
  Fiber& fiber = Scheduler::Get().Add(std::move(routine));
  const RoutineHandle handle(fiber);
  std::erase_if(_routines, std::mem_fn(&RoutineHandle::IsDone));
  // Listed before its first step, so that a StopRoutines from inside the routine reaches it too.
  _routines.push_back(handle);
  fiber.Resume();
  return handle;
}

void Component::StopRoutines() {
  for (const RoutineHandle& routine : _routines) routine.Stop();
  _routines.clear();
}

void Component::Refresh() {
  const bool live = _created && _enabled && !_doomed && _object->IsActiveInScene();
  if (live == _live) return;
  // Stored before the callback runs: if OnEnabled calls SetEnabled(false), the nested Refresh
  // finds the component live and runs OnDisabled at once.
  _live = live;
  if (live) World::Get().Enlist(*this);
  Notify(live ? &Component::OnEnabled : &Component::OnDisabled);
}

void Component::Notify(void (Component::*callback)()) {
  try {
    (this->*callback)();
  } catch (const std::exception& fault) {
    ReportFault(fmt::format("{} ({} on {})", fault.what(), TypeName(typeid(*this)), _object->Path()));
  }
}

void Component::Notify(void (Component::*callback)(Collider&), Collider& other) {
  try {
    (this->*callback)(other);
  } catch (const std::exception& fault) {
    ReportFault(fmt::format("{} ({} on {})", fault.what(), TypeName(typeid(*this)), _object->Path()));
  }
}

void Component::Schedule(float seconds, MethodId method, Action<> action) {
  Scheduler::Get().Schedule(*this, method, seconds, std::move(action));
}

void Component::Cancel(MethodId method) { Scheduler::Get().Cancel(*this, method); }

bool Component::IsPending(MethodId method) const { return Scheduler::Get().IsPending(*this, method); }

}  // namespace squeeze
