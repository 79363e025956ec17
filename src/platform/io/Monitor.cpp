#include "platform/io/Monitor.h"

#include <atomic>

namespace plat {

namespace detail {

struct InterruptState {
  std::atomic<bool> pending{false};
  std::mutex mu;                           // guards waitingOn
  std::shared_ptr<MonitorCore> waitingOn;  // the monitor the thread now waits on
};

namespace {
// Kept alive by the thread itself, so a state outlives neither its thread nor its object.
thread_local std::shared_ptr<InterruptState> tCurrent;
}  // namespace

std::shared_ptr<InterruptState> NewInterruptState() { return std::make_shared<InterruptState>(); }

void BindInterruptState(const std::shared_ptr<InterruptState>& state) { tCurrent = state; }

InterruptState* CurrentInterruptState() { return tCurrent.get(); }

bool InterruptPending(const InterruptState& state) { return state.pending.load(); }

void Interrupt(InterruptState& state) {
  state.pending.store(true);
  std::shared_ptr<MonitorCore> m;
  {
    std::lock_guard<std::mutex> g(state.mu);
    m = state.waitingOn;
  }
  // The waiter holds the monitor's lock from registering itself until it sleeps, so taking that
  // lock here means the waiter is asleep (and will be woken) or has already seen the flag.
  if (m) {
    std::lock_guard<std::mutex> g(m->mu);
    m->cv.notify_all();
  }
}

}  // namespace detail

Monitor::Monitor() : core_(std::make_shared<detail::MonitorCore>()) {}
Monitor::~Monitor() = default;

void Monitor::Enter() { core_->mu.lock(); }
void Monitor::Exit() { core_->mu.unlock(); }

void Monitor::PulseAll() {
  ++core_->generation;
  core_->cv.notify_all();
}

bool Monitor::Wait() { return WaitCore(nullptr) == WaitResult::Woken; }

Monitor::WaitResult Monitor::WaitFor(std::chrono::milliseconds limit) { return WaitCore(&limit); }

Monitor::WaitResult Monitor::WaitCore(const std::chrono::milliseconds* limit) {
  detail::MonitorCore& c = *core_;
  detail::InterruptState* st = detail::CurrentInterruptState();
  // The caller holds c.mu; the lock object only borrows it for the wait.
  std::unique_lock<std::mutex> lk(c.mu, std::adopt_lock);
  if (st) {
    if (st->pending.exchange(false)) {
      lk.release();
      return WaitResult::Interrupted;
    }
    std::lock_guard<std::mutex> g(st->mu);
    st->waitingOn = core_;
  }
  const uint64_t gen = c.generation;
  auto over = [&] { return c.generation != gen || (st && st->pending.load()); };
  bool woke = true;
  if (limit) woke = c.cv.wait_for(lk, *limit, over);
  else c.cv.wait(lk, over);
  WaitResult result = WaitResult::Woken;
  if (st) {
    {
      std::lock_guard<std::mutex> g(st->mu);
      st->waitingOn.reset();
    }
    // Woken and interrupted at once: the wake counts, the interruption stays for the next wait.
    if (c.generation == gen && st->pending.exchange(false)) result = WaitResult::Interrupted;
  }
  if (result == WaitResult::Woken && !woke) result = WaitResult::TimedOut;
  lk.release();
  return result;
}

}  // namespace plat
