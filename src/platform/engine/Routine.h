#pragma once
// Frame-stepped tasks as C++20 coroutines. A routine body `co_yield`s a wait; the frame driver
// resumes it once the wait is over. A routine can also be stepped by hand with Step().
#include <coroutine>
#include <cstddef>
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

// A next-frame wait that passes over the frames in which a counter still reads what it read when
// the wait was made: the routine resumes, in its place in the next-frame pass, in the first frame
// whose pass finds the counter moved. The counter must outlive the wait.
struct NextChangeWait {
  const uint64_t* counter = nullptr;
  uint64_t seen = 0;
  bool Unchanged() const { return *counter == seen; }
};

// The waits a routine body yields.
inline constexpr NextFrameWait NextFrame() { return {}; }
inline NextChangeWait NextChangeOf(const uint64_t& counter) { return NextChangeWait{&counter, counter}; }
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

// The block in front of every routine body's frame: what the scheduler's next-frame pass reads and
// writes, so that a resume touches the frame's own memory and nothing else (a small body's header
// and frame fill one cache line). Frames come from a pool of their own (Routine.cpp), one after
// the other in the order they are made, so that routines started together lie together.
struct RoutineFrameHeader {
  enum Flag : uint16_t {
    kQueued = 1,    // a next-frame queue holds this frame
    kReleased = 2,  // the body was destroyed while queued: the block waits for the queue to drop it
    kRunning = 4,   // the body is executing (it may be further down the call stack)
    kStopped = 8,   // stopped; the scheduler finishes it once it is not running
    kEnded = 16,    // the body has returned or thrown
    kFailed = 32,   // the body has thrown: its exception waits in the pool's error table
    kWatching = 64, // the next-frame wait is a NextChangeWait (the promise's pending one); cleared
                    // when the body resumes
  };
  // The kind of the last wait yielded; kYieldedRoutine for a fresh routine yielded to be run.
  static constexpr uint8_t kYieldedRoutine = 0xff;
  RoutineState* state = nullptr;  // the scheduler's record of the routine; null when stepped by hand
  uint32_t size = 0;              // of the whole block, header included
  uint16_t flags = 0;
  uint8_t kind = static_cast<uint8_t>(Wait::Kind::NextFrame);
};
static_assert(sizeof(RoutineFrameHeader) == 16);

namespace routine_frames {
void* Allocate(std::size_t frameSize);
// Called when a body is destroyed: frees the block, or, while a queue still holds it, marks it
// released for the queue to free.
void Release(void* frame) noexcept;
// Frees a released block (the queue's side).
void FreeBlock(RoutineFrameHeader* h) noexcept;
// A body's exception, kept beside its frame (not in it, which keeps small frames to one cache
// line) until the routine's owner takes it.
void KeepError(void* frame, std::exception_ptr e);
std::exception_ptr TakeError(void* frame);
// The block lies in front of the frame, in the pool's memory: outside the frame as the compiler
// sees it (the coroutine's state is the object its allocation made). Reached straight from the
// frame's address, the block reads to the compiler as memory outside any object, and an
// optimiser may drop the writes through it (clang 14 at -O2 drops a yield's write of its wait's
// kind). The address first goes through an empty asm statement, after which the compiler knows
// nothing of where it points.
inline RoutineFrameHeader* HeaderOf(void* frame) {
  asm("" : "+r"(frame));
  return static_cast<RoutineFrameHeader*>(frame) - 1;
}
}  // namespace routine_frames

class Routine {
 public:
  struct promise_type {
    static void* operator new(std::size_t n) { return routine_frames::Allocate(n); }
    static void operator delete(void* p) noexcept { routine_frames::Release(p); }
    // The yielded wait (a Wait, or the Routine for a yielded routine): the operand of the co_yield,
    // which lives in the frame until the body resumes. The kind is in the header.
    void* pending = nullptr;
    RoutineFrameHeader& header() {
      return *routine_frames::HeaderOf(std::coroutine_handle<promise_type>::from_promise(*this).address());
    }
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Wait&& w) {
      header().kind = static_cast<uint8_t>(w.kind);
      pending = &w;
      return {};
    }
    std::suspend_always yield_value(NextFrameWait) {
      header().kind = static_cast<uint8_t>(Wait::Kind::NextFrame);
      return {};
    }
    std::suspend_always yield_value(std::nullptr_t) { return yield_value(NextFrameWait{}); }
    std::suspend_always yield_value(const NextChangeWait& w) {
      RoutineFrameHeader& h = header();
      h.kind = static_cast<uint8_t>(Wait::Kind::NextFrame);
      h.flags |= RoutineFrameHeader::kWatching;
      pending = const_cast<NextChangeWait*>(&w);
      return {};
    }
    // Yielding a fresh routine runs it to its end (under the same owner) before going on.
    std::suspend_always yield_value(Routine&& r) {
      header().kind = RoutineFrameHeader::kYieldedRoutine;
      pending = &r;
      return {};
    }
    void return_void() { header().flags |= RoutineFrameHeader::kEnded; }
    void unhandled_exception() {
      routine_frames::KeepError(std::coroutine_handle<promise_type>::from_promise(*this).address(),
                                std::current_exception());
      header().flags |= RoutineFrameHeader::kEnded | RoutineFrameHeader::kFailed;
    }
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
    Header()->flags &= static_cast<uint16_t>(~RoutineFrameHeader::kWatching);
    h_.resume();
    if (Header()->flags & RoutineFrameHeader::kFailed) [[unlikely]]
      RethrowError();
    return !h_.done();
  }
  bool Done() const { return !h_ || h_.done(); }
  bool Valid() const { return static_cast<bool>(h_); }
  // The wait yielded by the last step (a yielded routine reads as a routine-end wait without
  // parts; nothing once the body has returned).
  Wait Current() const;
  // The wait yielded by the last step, for the scheduler: a yielded routine is moved into the
  // wait's parts. Only valid while the routine has a body and is suspended at a wait.
  Wait TakeCurrent();
  Wait::Kind CurrentKind() const;
  // The block in front of the body's frame; only valid while the routine has a body.
  RoutineFrameHeader* Header() const { return routine_frames::HeaderOf(h_.address()); }
  static std::coroutine_handle<promise_type> HandleOf(RoutineFrameHeader* h) {
    return std::coroutine_handle<promise_type>::from_address(h + 1);
  }
  // The same for a frame the scheduler holds by its header.
  static Wait TakeCurrent(RoutineFrameHeader* h);

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
  [[noreturn]] void RethrowError();
  void Destroy() {
    if (h_) h_.destroy();
    h_ = nullptr;
  }
  std::coroutine_handle<promise_type> h_;
};

}  // namespace plat
