#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/scene/ref.h"

namespace squeeze {

class Fiber;

// Waits for scaled time to pass: one step at the least. What it overshoots, up to one step, is taken off the
// same routine's next timed wait, so that a chain of short waits keeps time.
struct Seconds {
  explicit Seconds(float seconds) : value(seconds) {}
  float value;
};

// Waits for one step, also while the game is paused.
struct NextStep {};

// A step function: a coroutine that a component starts with Run().
//
//   Routine Door::IE_Open() {
//     co_await Seconds(0.5f);
//     co_await IE_Swing();  // another routine, to its end
//     const SceneLoad load = Scenes::Load("Scenes/Cellar");
//     co_await load;        // anything with IsDone()
//   }
//
// Take parameters by value. GCC 12 frees lambdas and aggregates made inside a co_await expression twice, so
// name them first, and give co_await a statement of its own.
class [[nodiscard]] Routine {
 public:
  class promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  ~Routine() {
    if (_frame) _frame.destroy();
  }

 private:
  friend class Fiber;
  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

class Routine::promise_type {
 public:
  // Suspends the routine and goes on in another frame.
  struct Jump : std::suspend_always {
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return to; }
    std::coroutine_handle<> to;
  };

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  Jump final_suspend() noexcept;
  void return_void() {}
  void unhandled_exception();

  std::suspend_always await_transform(Seconds seconds);
  std::suspend_always await_transform(NextStep);
  Jump await_transform(Routine&& inner);
  template <class Task>
  requires requires(const Task& task) { task.IsDone(); }
  std::suspend_always await_transform(const Task& task) {
    return WaitUntil([task] { return task.IsDone(); });
  }

 private:
  std::suspend_always WaitUntil(std::function<bool()> isDone);

  friend class Fiber;
  Fiber* _fiber = nullptr;
};

// One run of a routine. It tests true until the routine ends or is stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<Fiber> fiber) : _fiber(fiber) {}

  explicit operator bool() const { return static_cast<bool>(_fiber); }
  bool IsDone() const { return !_fiber; }
  // A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  Ref<Fiber> _fiber;
};

}  // namespace squeeze
