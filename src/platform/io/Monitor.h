#pragma once
// A monitor: a lock with one wait set. A thread enters, may wait (which releases the lock until
// another thread wakes the waiters, then takes it again) and exits. Waits of threads started as
// plat::BackgroundThread can be broken off by interrupting that thread.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

namespace plat {

namespace detail {
// The lock and wait set of one monitor, shared with the interruption of a thread waiting on it so
// that the interrupter can still reach it while the waiter leaves.
struct MonitorCore {
  std::mutex mu;
  std::condition_variable cv;
  uint64_t generation = 0;  // raised by every wake-all
};
struct InterruptState;
// The interruption of threads (used by BackgroundThread).
std::shared_ptr<InterruptState> NewInterruptState();
// Makes the state the calling thread's own for the rest of its life.
void BindInterruptState(const std::shared_ptr<InterruptState>& state);
void Interrupt(InterruptState& state);
bool InterruptPending(const InterruptState& state);
// The calling thread's state; null on threads not started through BackgroundThread.
InterruptState* CurrentInterruptState();
}  // namespace detail

class Monitor {
 public:
  enum class WaitResult { Woken, TimedOut, Interrupted };

  Monitor();
  ~Monitor();
  Monitor(const Monitor&) = delete;
  Monitor& operator=(const Monitor&) = delete;

  void Enter();
  void Exit();

  // Releases the monitor, waits until another thread calls PulseAll, and enters it again. The
  // calling thread must have entered. False when the wait was broken off because the calling
  // thread was interrupted (before or during the wait); that interruption is then used up.
  [[nodiscard]] bool Wait();
  // The same with a limit on the waiting time.
  [[nodiscard]] WaitResult WaitFor(std::chrono::milliseconds limit);
  // Wakes every thread waiting on this monitor. The calling thread must have entered.
  void PulseAll();

  // Enters on construction and exits on destruction.
  class Lock {
   public:
    explicit Lock(Monitor& m) : m_(m) { m_.Enter(); }
    ~Lock() { m_.Exit(); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    Monitor& m_;
  };

 private:
  WaitResult WaitCore(const std::chrono::milliseconds* limit);
  std::shared_ptr<detail::MonitorCore> core_;
};

}  // namespace plat
