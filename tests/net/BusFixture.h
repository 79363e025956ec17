#pragma once
// A fresh engine and a started loopback chat bus per test, with helpers that step frames in
// simulated time while waiting by wall time for the socket threads.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "ChatBus.h"
#include "net/VertxBehaviour.h"
#include "platform/engine/SceneObject.h"
#include "support/EngineFixture.h"

namespace testing_support {

class BusTest : public EngineTest {
 protected:
  // Long enough that no ping falls due in a test that does not step for it.
  static constexpr int32_t kQuietTimeoutMs = 600000;

  void SetUp() override {
    EngineTest::SetUp();
    std::string why;
    ASSERT_TRUE(bus.Start(&why)) << why;
  }
  void TearDown() override {
    engine().DestroyAll();  // the clients close before the bus goes
    bus.Stop();
    EngineTest::TearDown();
  }

  VertxBehaviour* NewClient(const std::string& name = "chatManager") {
    return plat::SceneObject::Create(name)->AddComponent<VertxBehaviour>();
  }
  // Connects to the bus and steps until connected and the connection's first ping has gone out
  // (so the client has taken the connection in).
  VertxBehaviour* ConnectedClient(int32_t timeoutMs = kQuietTimeoutMs, int32_t retryCnt = 3) {
    VertxBehaviour* v = NewClient();
    int pings = bus.pingCount();
    EXPECT_EQ(v->Connect(bus.host(), bus.port(), 4096, timeoutMs, 100, retryCnt, nullptr),
              VertxBehaviour::ConnectResult::ok);
    EXPECT_TRUE(StepUntil([&] { return v->isConnected() && bus.pingCount() > pings; }));
    return v;
  }

  // Steps frames (sleeping a little between them) until pred holds; false after the wall limit.
  bool StepUntil(const std::function<bool()>& pred, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!pred()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
  }
  // Steps frames for a stretch of wall time (to show that something does not happen).
  void StepFor(std::chrono::milliseconds wall) {
    auto deadline = std::chrono::steady_clock::now() + wall;
    while (std::chrono::steady_clock::now() < deadline) {
      Step();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
  }
  // Waits until the bus holds these registrations on open connections.
  bool BusRegistered(const std::multiset<std::string>& want) {
    return sample::ChatBus::WaitFor([&] { return bus.registrations() == want; });
  }

  sample::ChatBus bus;
};

}  // namespace testing_support
