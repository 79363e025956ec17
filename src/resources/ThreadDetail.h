#pragma once
#include <atomic>
#include <functional>
#include <utility>

#include "platform/io/BackgroundThread.h"

// One worker thread and its flags.
class ThreadDetail {
 public:
  plat::BackgroundThread thread;
  std::atomic<bool> toEnd{false};    // end once the queue is empty
  std::atomic<bool> toAbort{false};  // stop at the next test
  std::atomic<bool> jobed{false};    // at least one task was handed to this worker

  bool Running() const { return !toAbort.load(); }
  bool Finished() const { return toEnd.load(); }
  void Start(std::function<void()> body) { thread.Start(std::move(body)); }
  // Sets toAbort and breaks off the worker's wait.
  void Abort();
  void Jobed() { jobed.store(true); }
  // A worker that never got a task is aborted; any other ends once its queue is empty.
  void End();
};
