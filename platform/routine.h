// Cooperative timed routines, written as C++20 coroutines:
//
//   ds::Routine Blink() {
//     co_await ds::WaitForSeconds{1.0f};   // game time (scaled)
//     co_await ds::NextFrame{};
//     co_await ds::WaitUntil{[this] { return ready; }};  // re-checked once per frame
//     co_await OtherRoutine();             // runs the other one to its end first
//   }
//
// Started with Component::StartRoutine, a routine runs at once up to its first wait,
// then the runtime resumes it: frame waits after Update, fixed-step waits after the
// physics step. All waits use the runtime's clock, never the wall clock.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace ds {

enum class WaitKind : uint8_t { Ready, NextFrame, NextFixedStep, Seconds, RealSeconds, Until, While };

struct RoutineWait {
  WaitKind kind = WaitKind::Ready;
  double until = 0;        // Seconds / RealSeconds: absolute time to wake
  uint64_t set_frame = 0;  // frame or fixed-step count when the wait began
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineWait wait;
    Handle child;   // the routine this one is awaiting, if any
    Handle parent;  // the routine awaiting this one, if any
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Awaiting a routine from another one: the child starts at once.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept {
    handle_.promise().parent = parent;
    parent.promise().child = handle_;
    return handle_;
  }
  void await_resume() noexcept {
    if (handle_ && handle_.promise().parent) handle_.promise().parent.promise().child = {};
  }

  Handle Release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Identifies a started routine; stopping a finished one does nothing.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

namespace routine_detail {
// The runtime's clocks as the awaiters need them (defined in runtime.cpp).
double ScaledTime();
double RealTime();
uint64_t FrameCount();
uint64_t FixedStepCount();
}  // namespace routine_detail

struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {WaitKind::Seconds, routine_detail::ScaledTime() + seconds, routine_detail::FrameCount(), {}};
  }
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {WaitKind::RealSeconds, routine_detail::RealTime() + seconds, routine_detail::FrameCount(), {}};
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {WaitKind::NextFrame, 0, routine_detail::FrameCount(), {}};
  }
  void await_resume() const noexcept {}
};

struct NextFixedStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {WaitKind::NextFixedStep, 0, routine_detail::FixedStepCount(), {}};
  }
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) {
    h.promise().wait = {WaitKind::Until, 0, routine_detail::FrameCount(), std::move(condition)};
  }
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> condition;
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) {
    h.promise().wait = {WaitKind::While, 0, routine_detail::FrameCount(), std::move(condition)};
  }
  void await_resume() const noexcept {}
};

}  // namespace ds
