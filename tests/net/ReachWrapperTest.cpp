/*
 * Runs the ReachWrapper component on the simulated engine, with a fake host class behind it that
 * records its calls. The component contacts the host on its first frame, so the tests step the
 * engine once before expecting real answers. Without the class, or before that frame, every read
 * tested gives false and the log says why.
 */
#include <gtest/gtest.h>

#include <memory>

#include "net/ReachWrapper.h"
#include "platform/engine/SceneObject.h"
#include "platform/host/FakeHost.h"
#include "support/EngineFixture.h"

using testing_support::EngineTest;

namespace {

class ReachWrapperTest : public EngineTest {
 protected:
  void TearDown() override {
    // The instance is dropped while the engine still exists, so the next test starts without one.
    ReachWrapper::ResetInstance();
    EngineTest::TearDown();
  }
  static constexpr const char* kClass = ReachWrapper::kHelperClass;
};

}  // namespace

TEST_F(ReachWrapperTest, StartsTheHelperOnItsFirstFrameAndAsksItOnEveryRead) {
  auto host = std::make_shared<plat::FakeHost>();
  // Captured by reference, so the test can change the host's answer between reads. Taken together
  // the answers show that only positive numbers count as true: 1 and 2 do, 0 and -1 do not.
  int32_t reachable = 1;
  host->Define(kClass, "Init");
  host->Define(kClass, "Broadcast");
  host->Define(kClass, "IsInternetReachable", [&](const plat::ValueArray&) { return plat::Value(reachable); });
  host->Define(kClass, "IsWiFi", [](const plat::ValueArray&) { return plat::Value(int32_t{0}); });
  host->Define(kClass, "IsMobile", [](const plat::ValueArray&) { return plat::Value(int32_t{2}); });
  plat::Host::Of(engine()).Install(host);

  auto* r = plat::SceneObject::Create("reach")->AddComponent<ReachWrapper>();
  // Must be set before the first frame, which passes it to Init.
  r->probeHost = "probe.test";
  EXPECT_EQ(ReachWrapper::instance(), r);
  EXPECT_TRUE(r->sceneObject()->keptAcrossScenes());
  // before the first frame no class is loaded
  EXPECT_FALSE(r->IsInternetReachable());
  EXPECT_TRUE(log().Contains("IsInternetReachable read without the host class"));
  EXPECT_TRUE(host->calls().empty());

  Step();
  auto calls = host->calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].method, "Init");
  ASSERT_EQ(calls[0].args.size(), 1u);
  EXPECT_EQ(calls[0].args[0].AsText(), "probe.test");
  EXPECT_EQ(calls[1].method, "Broadcast");
  EXPECT_TRUE(calls[1].args.empty());

  EXPECT_TRUE(r->IsInternetReachable());
  EXPECT_FALSE(r->IsWiFi());
  EXPECT_TRUE(r->IsMobile());
  reachable = -1;
  EXPECT_FALSE(r->IsInternetReachable());
  // Two reads since the first frame gave two calls, so the answer is not cached; the earlier read
  // never reached the host.
  EXPECT_EQ(host->CountCalls(kClass, "IsInternetReachable"), 2u);
  Step(3);
  EXPECT_EQ(host->CountCalls(kClass, "Init"), 1u);
}

TEST_F(ReachWrapperTest, WithoutTheHostClassEveryAnswerIsFalse) {
  auto* r = plat::SceneObject::Create("reach")->AddComponent<ReachWrapper>();
  Step();
  EXPECT_TRUE(log().Contains("the host has no class com.Kelpmoor.Reachability.ReachHelper"));
  EXPECT_FALSE(r->IsInternetReachable());
  EXPECT_FALSE(r->IsWiFi());
  EXPECT_FALSE(r->IsMobile());
}
