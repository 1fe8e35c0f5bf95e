#pragma once

#include <coroutine>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/routine.h"

namespace squeeze {

// A running routine, the routines it has entered, and what the innermost of them waits for.
class Fiber : public Referable {
 public:
  explicit Fiber(Routine routine) { Enter(std::move(routine)); }

  // Runs to the next wait.
  void Resume();
  // Resumes if the wait is over. Once a step.
  void Advance();
  void Stop() { Retire(); }

 private:
  friend class Routine::promise_type;

  // Both give the frame to go on in.
  std::coroutine_handle<> Enter(Routine routine);
  std::coroutine_handle<> Leave();
  std::coroutine_handle<> Innermost() const;

  bool IsWaitOver();

  std::vector<Routine> _calls;  // outermost first; a finished one stays until its place is needed
  size_t _depth = 0;
  int64_t _lastStep = 0;
  std::optional<double> _secondsLeft;
  double _overshoot = 0;
  std::function<bool()> _isDone;
};

}  // namespace squeeze
