#pragma once
// A thread of its own with a background flag and interruption.
//  - Interrupt() breaks off the thread's current or next wait on a plat::Monitor (the wait returns
//    false); a thread that never waits is not affected, except that CurrentInterruptPending() says so.
//  - The background flag says whether the process may leave the thread behind: destroying a
//    background thread interrupts it and then waits for it to end; destroying a foreground thread
//    waits for it to end without interrupting it. Either way no thread outlives its object.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace plat {

namespace detail {
struct InterruptState;
}

class BackgroundThread {
 public:
  BackgroundThread();
  ~BackgroundThread();
  BackgroundThread(const BackgroundThread&) = delete;
  BackgroundThread& operator=(const BackgroundThread&) = delete;

  bool isBackground() const { return background_; }
  void SetBackground(bool on) { background_ = on; }

  // Runs body on a new thread. False when the thread was already started.
  bool Start(std::function<void()> body);
  // Breaks off the thread's current wait on a monitor, or its next one.
  void Interrupt();
  // Waits for the thread to end (at once when it never started or already ended).
  void Join();
  // Started and not yet ended.
  bool IsAlive() const { return alive_.load(); }
  std::thread::id id() const { return thread_.get_id(); }

  // For the calling thread: whether an interruption is waiting to be used up by a monitor wait.
  // False on threads not started through this class.
  static bool CurrentInterruptPending();

 private:
  std::shared_ptr<detail::InterruptState> state_;
  std::thread thread_;
  std::atomic<bool> alive_{false};
  bool background_ = true;
};

}  // namespace plat
