#pragma once

#include <memory>
#include <vector>

#include "engine/base/service.h"
#include "engine/scene/action.h"
#include "engine/scene/fiber.h"

namespace squeeze {

// Keeps the running routines and the delayed calls. Components are the way in: Run() and CallAfter().
class Scheduler : public Service<Scheduler> {
 public:
  // The caller resumes it for the first time.
  Fiber& Add(Routine routine);

  void Schedule(const Referable& owner, MethodId method, float seconds, Action<> action);
  // The empty id stands for all of the owner's calls.
  void Cancel(const Referable& owner, MethodId method);
  bool IsPending(const Referable& owner, MethodId method) const;

  void Step();
  // Frees the routines that have ended. None of them may be executing.
  void FreeEnded();

 private:
  struct Call {
    Lifeline owner;
    MethodId method;
    double due;
    int64_t scheduledInStep;
    Action<> action;

    bool Matches(const Referable& who, MethodId what) const;
  };

  void FireDueCalls();

  std::vector<std::unique_ptr<Fiber>> _fibers;
  std::vector<Call> _calls;  // in due order
};

}  // namespace squeeze
