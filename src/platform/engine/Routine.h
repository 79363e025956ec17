#pragma once
// Frame-stepped tasks as C++20 coroutines. A routine body `co_yield`s a wait; the frame driver
// resumes it once the wait is over. A routine can also be stepped by hand with Step().
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace plat {

class Routine;
struct RoutineState;

// Handle to a routine started on a component; reads as not running once it has ended or stopped.
class RoutineRef {
 public:
  RoutineRef() = default;
  explicit RoutineRef(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool Running() const;
  const std::string& name() const;
  explicit operator bool() const { return Running(); }
  bool operator==(const RoutineRef& o) const { return state_.lock() == o.state_.lock(); }

 private:
  std::weak_ptr<RoutineState> state_;
  friend class RoutineScheduler;
  friend class Component;
};

// What a routine waits for before its next step. The common waits are two words; the rare ones
// (another routine, a condition) keep their parts in a separate block.
// The plain "next frame" wait, as a tag so that yielding it costs nothing but a store.
struct NextFrameWait {};

struct Wait {
  enum class Kind : uint8_t { NextFrame, GameSeconds, RealSeconds, EndOfFrame, RoutineEnd, Until };
  struct Extra {
    RoutineRef other;                 // RoutineEnd: a started routine
    std::shared_ptr<Routine> nested;  // RoutineEnd: a routine to start under the same owner first
    std::function<bool()> until;      // Until: checked in the routine pass (RoutineScheduler.h)
  };
  Kind kind = Kind::NextFrame;
  double seconds = 0;
  std::shared_ptr<Extra> extra;
  Wait() = default;
  Wait(NextFrameWait) {}
  Wait(Kind k, double s, std::shared_ptr<Extra> e) : kind(k), seconds(s), extra(std::move(e)) {}
};

// The waits a routine body yields.
inline constexpr NextFrameWait NextFrame() { return {}; }
inline Wait WaitSeconds(double s) { return Wait{Wait::Kind::GameSeconds, s, nullptr}; }
inline Wait WaitRealSeconds(double s) { return Wait{Wait::Kind::RealSeconds, s, nullptr}; }
inline Wait WaitEndOfFrame() { return Wait{Wait::Kind::EndOfFrame, 0, nullptr}; }
inline Wait WaitFor(RoutineRef other) {
  auto e = std::make_shared<Wait::Extra>();
  e->other = std::move(other);
  return Wait{Wait::Kind::RoutineEnd, 0, std::move(e)};
}
inline Wait WaitUntil(std::function<bool()> pred) {
  auto e = std::make_shared<Wait::Extra>();
  e->until = std::move(pred);
  return Wait{Wait::Kind::Until, 0, std::move(e)};
}

class Routine {
 public:
  struct promise_type {
    Wait current;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Wait&& w) {
      current.kind = w.kind;
      current.seconds = w.seconds;
      if (w.extra || current.extra) current.extra = std::move(w.extra);
      return {};
    }
    std::suspend_always yield_value(NextFrameWait) {
      current.kind = Wait::Kind::NextFrame;
      if (current.extra) [[unlikely]]
        current.extra.reset();
      return {};
    }
    std::suspend_always yield_value(std::nullptr_t) { return yield_value(NextFrameWait{}); }
    // Yielding a fresh routine runs it to its end (under the same owner) before going on.
    std::suspend_always yield_value(Routine&& r);
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      h_ = o.h_;
      o.h_ = nullptr;
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  // Runs the body to its next wait. True while the body has more steps; false once it has returned.
  // An exception thrown by the body is rethrown here, and the routine counts as finished.
  bool Step() {
    if (!h_ || h_.done()) return false;
    h_.resume();
    if (h_.promise().error) [[unlikely]]
      RethrowError();
    return !h_.done();
  }
  bool Done() const { return !h_ || h_.done(); }
  bool Valid() const { return static_cast<bool>(h_); }
  // The wait yielded by the last step.
  const Wait& Current() const;
  // Only valid while the routine has a body (Valid()).
  Wait& MutableCurrent() { return h_.promise().current; }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
  [[noreturn]] void RethrowError();
  void Destroy() {
    if (h_) h_.destroy();
    h_ = nullptr;
  }
  std::coroutine_handle<promise_type> h_;
};

inline std::suspend_always Routine::promise_type::yield_value(Routine&& r) {
  current.kind = Wait::Kind::RoutineEnd;
  current.extra = std::make_shared<Wait::Extra>();
  current.extra->nested = std::make_shared<Routine>(std::move(r));
  return {};
}

}  // namespace plat
