#pragma once
// The extraction pool: a fixed number of background workers, each taking tasks from its own queue
// guarded by a monitor. Tasks are handed out round robin. A pool lives for one extraction run:
// it is disposed as soon as every task has been handed over, and its workers end once their
// queues are empty.
#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/io/Monitor.h"
#include "resources/ThreadDetail.h"

// One task: an action and the object it is called with.
struct ThreadInfo {
  std::function<void(const std::any&)> action;
  std::any param;
};

// One archive read into memory: its file name and all of its bytes.
struct DownInfo {
  std::string fileName;
  std::vector<uint8_t> bytes;
};

class ThreadPool {
 public:
  // One worker's queue and the monitor that guards it.
  struct Queue {
    plat::Monitor monitor;
    std::deque<ThreadInfo> items;
  };

  explicit ThreadPool(int32_t threadCnt);
  // Aborts the workers that are still going and waits for every worker to end.
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // Hands a task to worker nowId and moves nowId on to the next worker.
  void Run(std::function<void(const std::any&)> action, std::any param);
  // End() on every worker, and wakes those waiting on an empty queue so that they see it.
  void Dispose();
  // Abort() on every worker.
  void Terminate();
  // Waits until every worker has ended.
  void Join();

  std::vector<std::unique_ptr<Queue>> ques;
  std::vector<std::unique_ptr<ThreadDetail>> threads;
  int32_t threadCnt = 0;
  int32_t nowId = 0;

 private:
  void WorkerLoop(int32_t i);
};
