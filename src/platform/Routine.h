#pragma once
#include <coroutine>
#include <exception>
#include <utility>

#include "platform/Assert.h"

namespace tn {

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, NextFrame, GameSeconds, RealSeconds } kind = Kind::None;
  float remaining = 0;
};

// A timed sequence written as a C++20 coroutine:
//   Routine Blink() { co_await WaitSeconds(0.8f); ...; co_await WaitRealtime(0.8f); }
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool Done() const { return !h_ || h_.done(); }
  RoutineWait& Wait() {
    TN_ASSERT(h_, "routine handle used empty");
    return h_.promise().wait;
  }
  // Runs the routine to its next wait.
  void Resume() {
    if (!Done()) h_.resume();
  }
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }

 private:
  Handle h_;
};

// Awaitable that sets the routine's wait.
struct RoutineAwait {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = wait; }
  void await_resume() const noexcept {}
};

// Waits this many seconds of game time (stalls at time scale 0).
inline RoutineAwait WaitSeconds(float s) { return {{RoutineWait::Kind::GameSeconds, s}}; }
// Waits this many seconds of real time.
inline RoutineAwait WaitRealtime(float s) { return {{RoutineWait::Kind::RealSeconds, s}}; }
// Waits until the next frame.
inline RoutineAwait NextFrame() { return {{RoutineWait::Kind::NextFrame, 0}}; }

}  // namespace tn
