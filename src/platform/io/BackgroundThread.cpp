/*
 * Runs one body on a std::thread and ties it to an interrupt state that monitor waits can find.
 */
#include "platform/io/BackgroundThread.h"

#include <exception>
#include <string>

#include "platform/engine/Log.h"
#include "platform/io/Monitor.h"

namespace plat {

BackgroundThread::BackgroundThread() : state_(detail::NewInterruptState()) {}

BackgroundThread::~BackgroundThread() {
  if (background_) Interrupt();
  Join();
}

bool BackgroundThread::Start(std::function<void()> body) {
  if (thread_.joinable()) return false;
  // Set before the thread exists, so that the store of false at its end comes last even for a very
  // short body.
  alive_.store(true);
  thread_ = std::thread([this, state = state_, body = std::move(body)] {
    detail::BindInterruptState(state);
    // An exception that left the thread function would terminate the process.
    try {
      body();
    } catch (const std::exception& e) {
      EngineLog::Error(std::string("A background thread ended with an exception: ") + e.what());
    } catch (...) {
      EngineLog::Error("A background thread ended with an exception");
    }
    alive_.store(false);
  });
  return true;
}

void BackgroundThread::Interrupt() { detail::Interrupt(*state_); }

void BackgroundThread::Join() {
  // A thread cannot join itself, so a call from the body returns at once.
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

bool BackgroundThread::CurrentInterruptPending() {
  auto* st = detail::CurrentInterruptState();
  return st && detail::InterruptPending(*st);
}

}  // namespace plat
