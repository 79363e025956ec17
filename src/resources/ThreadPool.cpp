/*
 * Runs tasks on a fixed set of workers that sleep while their own queue is empty. Run wakes and
 * feeds one worker at a time, Dispose lets the queues drain and Terminate drops what is still
 * queued. nowId has no guard, so tasks must be handed over from one thread.
 */
#include "resources/ThreadPool.h"

#include <exception>

#include "platform/engine/Log.h"

namespace {
const char* Flag(bool b) { return b ? "True" : "False"; }
}  // namespace

ThreadPool::ThreadPool(int32_t cnt) : threadCnt(cnt < 1 ? 1 : cnt) {
  for (int32_t i = 0; i < threadCnt; ++i) {
    ques.push_back(std::make_unique<Queue>());
    auto d = std::make_unique<ThreadDetail>();
    d->thread.SetBackground(true);
    threads.push_back(std::move(d));
  }
  // Started only once both vectors are full, since WorkerLoop indexes them and growth would move
  // their elements.
  for (int32_t i = 0; i < threadCnt; ++i) threads[i]->Start([this, i] { WorkerLoop(i); });
}

ThreadPool::~ThreadPool() {
  for (auto& t : threads)
    if (!t->Finished()) t->Abort();
  Join();
}

void ThreadPool::Join() {
  for (auto& t : threads) t->thread.Join();
}

void ThreadPool::Run(std::function<void(const std::any&)> action, std::any param) {
  threads[nowId]->Jobed();
  Queue& q = *ques[nowId];
  {
    plat::Monitor::Lock lock(q.monitor);
    if (q.items.empty()) q.monitor.PulseAll();
    q.items.push_back(ThreadInfo{std::move(action), std::move(param)});
  }
  nowId = (nowId + 1) % threadCnt;
}

void ThreadPool::Dispose() {
  for (int32_t i = 0; i < threadCnt; ++i) {
    // toEnd is set before the lock is taken: a worker that has just missed it is already in Wait
    // when the pulse comes, so it cannot sleep on.
    threads[i]->End();
    Queue& q = *ques[i];
    plat::Monitor::Lock lock(q.monitor);
    if (q.items.empty()) q.monitor.PulseAll();
  }
}

void ThreadPool::Terminate() {
  for (auto& t : threads) t->Abort();
}

void ThreadPool::WorkerLoop(int32_t i) {
  ThreadDetail& d = *threads[i];
  Queue& q = *ques[i];
  while (!d.toAbort.load()) {
    ThreadInfo task;
    bool have = false;
    bool interrupted = false;
    q.monitor.Enter();
    // The queue is looked at before toEnd, so tasks already handed over still run after Dispose;
    // toAbort at the loop head skips them.
    if (!q.items.empty()) {
      task = std::move(q.items.front());
      q.items.pop_front();
      have = true;
    } else if (d.toEnd.load()) {
      q.monitor.Exit();
      break;
    } else {
      interrupted = !q.monitor.Wait();
    }
    q.monitor.Exit();
    if (interrupted) {
      plat::EngineLog::Info("Thread pool: the wait of worker " + std::to_string(i) + " was interrupted");
      continue;
    }
    if (!have) continue;
    try {
      if (task.action) task.action(task.param);
    } catch (const std::exception& e) {
      plat::EngineLog::Error("Thread pool: a task of worker " + std::to_string(i) + " failed: " + e.what());
    } catch (...) {
      plat::EngineLog::Error("Thread pool: a task of worker " + std::to_string(i) + " failed");
    }
  }
  plat::EngineLog::Info("线程池：线程" + std::to_string(i) + "结束, Running: " + Flag(d.Running()) +
                        ", Finished: " + Flag(d.Finished()));
}
