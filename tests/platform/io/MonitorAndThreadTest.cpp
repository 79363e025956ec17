/*
 * Checks how threads block on a Monitor and how interrupting a BackgroundThread breaks such a wait
 * off. Workers report through atomics that the test thread reads, often by polling with
 * Eventually, so few results hang on how fast a worker starts. The monitor and the flags are
 * declared before the threads that capture them by reference, so the threads are destroyed first.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/io/BackgroundThread.h"
#include "platform/io/Monitor.h"

using namespace std::chrono_literals;
using plat::BackgroundThread;
using plat::Monitor;

namespace {

// Waits (really) until pred holds, for at most two seconds.
template <class P>
bool Eventually(P pred) {
  for (int i = 0; i < 2000; ++i) {
    if (pred()) return true;
    std::this_thread::sleep_for(1ms);
  }
  // One more look, for a condition that came true during the last sleep.
  return pred();
}

TEST(MonitorTest, PulseAllWakesEveryWaiterAndOnlyThen) {
  Monitor m;
  bool go = false;
  std::atomic<int> waiting{0}, woken{0};
  std::vector<std::unique_ptr<BackgroundThread>> threads;
  for (int i = 0; i < 3; ++i) {
    threads.push_back(std::make_unique<BackgroundThread>());
    threads.back()->Start([&] {
      Monitor::Lock l(m);
      ++waiting;
      // The flag is checked again after each wake, under the lock. A false Wait is an
      // interruption: the worker leaves without counting itself in woken.
      while (!go)
        if (!m.Wait()) return;
      ++woken;
    });
  }
  ASSERT_TRUE(Eventually([&] { return waiting.load() == 3; }));
  // Gives a worker that wakes too early the time to show up in woken.
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(woken.load(), 0);
  {
    // A worker counts itself in waiting under the lock and gives the lock up only in Wait, so once
    // this lock is held all three are waiting and none misses the pulse.
    Monitor::Lock l(m);
    go = true;
    m.PulseAll();
  }
  ASSERT_TRUE(Eventually([&] { return woken.load() == 3; }));
  for (auto& t : threads) t->Join();
}

TEST(MonitorTest, InterruptBreaksOffAWaitAndAPendingOneTheNextWait) {
  Monitor m;
  std::atomic<int> results{0};
  std::atomic<bool> firstBroken{false}, secondBroken{false}, started{false};
  BackgroundThread t;
  t.Start([&] {
    Monitor::Lock l(m);
    started = true;
    firstBroken = !m.Wait();  // broken off while waiting
    ++results;
    // an interruption that arrives while not waiting breaks off the next wait at once
    while (!BackgroundThread::CurrentInterruptPending()) {
      // The monitor is free during the sleep and held again before the pending state is looked at
      // and WaitFor is called.
      m.Exit();
      std::this_thread::sleep_for(1ms);
      m.Enter();
    }
    // Interrupted, and not TimedOut after ten seconds, shows that the pending interruption was
    // used.
    secondBroken = m.WaitFor(10s) == Monitor::WaitResult::Interrupted;
    ++results;
  });
  ASSERT_TRUE(Eventually([&] { return started.load(); }));
  // started is set just before the wait; the pause lets the worker get into it.
  std::this_thread::sleep_for(10ms);
  t.Interrupt();
  ASSERT_TRUE(Eventually([&] { return results.load() == 1; }));
  EXPECT_TRUE(firstBroken);
  t.Interrupt();
  ASSERT_TRUE(Eventually([&] { return results.load() == 2; }));
  EXPECT_TRUE(secondBroken);
  t.Join();
  EXPECT_FALSE(t.IsAlive());
}

TEST(MonitorTest, TimedWaitTimesOutAndThreadsNotStartedHereAreNotInterruptible) {
  Monitor m;
  Monitor::Lock l(m);
  EXPECT_FALSE(BackgroundThread::CurrentInterruptPending());
  EXPECT_EQ(m.WaitFor(5ms), Monitor::WaitResult::TimedOut);
}

TEST(BackgroundThreadTest, DestroyingABackgroundThreadInterruptsItsWaitAForegroundOneIsAwaited) {
  Monitor m;
  std::atomic<bool> broken{false};
  {
    BackgroundThread t;  // background by default
    t.Start([&] {
      Monitor::Lock l(m);
      broken = !m.Wait();
    });
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_TRUE(broken);

  std::atomic<bool> finished{false};
  {
    BackgroundThread t;
    t.SetBackground(false);
    t.Start([&] {
      std::this_thread::sleep_for(30ms);
      finished = true;
    });
    EXPECT_FALSE(t.Start([] {}));  // already started
  }
  // Holds only if the destructor waited out the worker's 30 ms sleep.
  EXPECT_TRUE(finished);
}

}  // namespace
