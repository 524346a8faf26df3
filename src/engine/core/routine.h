#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/handle.h"

namespace Korvan {

class Fiber;

// A coroutine that runs across frames. It does nothing until it is given to Run or RunTask, or awaited by
// another. It outlives the call that made it: take parameters by value, and never make one from a
// capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Fiber* fiber = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) {
    frame.promise().fiber = caller.promise().fiber;
    frame.promise().caller = caller;
    return frame;
  }
  void await_resume() const {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
  }

 private:
  friend class Fiber;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

// The base of what a routine can wait for. Every wait yields at least until its queue's next turn.
class [[nodiscard]] Wait {
 public:
  enum class Queue { Frame, FixedStep, EndOfFrame };

  explicit Wait(Queue queue = Queue::Frame) : queue(queue) {}
  virtual ~Wait() = default;
  virtual bool Ready() { return true; }

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame);
  void await_resume() const {}

 private:
  Queue queue;
};

inline Wait NextFrame() { return Wait(); }
inline Wait NextFixedStep() { return Wait(Wait::Queue::FixedStep); }
// First in, first out. One begun at the end of a frame resumes at the end of the next.
inline Wait EndOfFrame() { return Wait(Wait::Queue::EndOfFrame); }

// Game time, which the time scale stretches.
class Seconds : public Wait {
 public:
  explicit Seconds(double seconds);
  bool Ready() override;

 private:
  double end;
};

class RealSeconds : public Wait {
 public:
  explicit RealSeconds(double seconds);
  bool Ready() override;

 private:
  double end;
};

// Does not yield when the predicate already holds.
template <class Predicate>
class Until : public Wait {
 public:
  explicit Until(Predicate predicate) : predicate(std::move(predicate)) {}
  bool Ready() override { return static_cast<bool>(predicate()); }
  bool await_ready() { return Ready(); }

 private:
  Predicate predicate;
};

// A started routine. It is false once that has ended, and another routine can await it.
class Running {
 public:
  Running() = default;
  explicit Running(Owner fiber) : fiber(fiber) {}

  void Stop() const;
  explicit operator bool() const { return fiber.Alive(); }
  auto operator co_await() const {
    return Until([fiber = fiber] { return !fiber.Alive(); });
  }

 private:
  Owner fiber = Owner::Nobody();
};

// Runs at once to its first wait, and ends with its owner. Components have their own Run and RunTask.
Running RunTask(Owner owner, Routine routine);

}  // namespace Korvan
