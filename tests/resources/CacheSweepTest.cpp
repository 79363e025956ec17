// The asset cache's periodic sweep at its thresholds, under the simulated clock. Frames last
// 1/32 s here, so that every time involved is exact in single precision and a threshold is met
// exactly, not nearly: a tick every 5 s is 160 frames, 300 s is frame 9600.
#include <gtest/gtest.h>

#include "ResourcesFixture.h"
#include "platform/assets/BundleSystem.h"

namespace {

constexpr int kFramesPerSecond = 32;

class CacheSweepTest : public ResourcesTest {
 protected:
  void SetUp() override {
    ResourcesTest::SetUp();
    clock().SetSimulatedFrameSeconds(1.0 / kFramesPerSecond);
  }
  // Packs `bundles` bundles of `perBundle` items and starts the managers at time 0.
  std::vector<std::string> Start(int bundles, int perBundle) {
    BaseSources();
    auto names = ItemSources(bundles, perBundle);
    Pack();
    StartManagers();
    return names;
  }
  static std::vector<std::string> First(const std::vector<std::string>& all, size_t n) {
    return std::vector<std::string>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n));
  }
  static int64_t FrameAt(float seconds) { return static_cast<int64_t>(seconds * kFramesPerSecond); }
  // Steps until a sweep pass gets past its size test (it moves lastClearTime); that frame.
  int64_t StepToNextPass(int maxFrames = 400) {
    const float last = cache->lastClearTime;
    for (int i = 0; i < maxFrames && cache->lastClearTime == last; ++i) Step();
    EXPECT_NE(cache->lastClearTime, last) << "no sweep pass";
    return frame();
  }
};

struct NamesCase {
  size_t cached;
  bool gc;
  float lastClear;
};
class SweepStartTest : public CacheSweepTest, public ::testing::WithParamInterface<NamesCase> {};

TEST_P(SweepStartTest, MoreThan200CachedNamesStartAPassAtTheNextTick) {
  const NamesCase c = GetParam();
  auto names = Start(41, 5);
  cache->EnableGC(c.gc);
  ASSERT_GE(CacheAndWait("A", First(names, c.cached)), 1);
  ASSERT_LT(frame(), FrameAt(5));
  StepTo(FrameAt(5) + 1);
  EXPECT_EQ(cache->lastClearTime, c.lastClear);
  EXPECT_EQ(cache->cachedNameCount(), c.cached);  // held by their group: nothing freed
}
INSTANTIATE_TEST_SUITE_P(Counts, SweepStartTest,
                         ::testing::Values(NamesCase{200, true, 0.0f}, NamesCase{201, true, 5.0f}, NamesCase{201, false, 0.0f}));

TEST_F(CacheSweepTest, APassRunsOnceMoreThan300SecondsHavePassedSinceTheLastOne) {
  auto names = Start(20, 5);
  ASSERT_GE(CacheAndWait("A", names), 1);
  auto& sys = plat::BundleSystem::Get();
  StepTo(FrameAt(300) + 1);  // the tick at exactly 300 s: not more than 300
  EXPECT_EQ(cache->lastClearTime, 0.0f);
  EXPECT_EQ(sys.unusedAssetSweeps(), 0u);
  StepTo(FrameAt(305) + 1);
  EXPECT_EQ(cache->lastClearTime, 305.0f);
  EXPECT_EQ(sys.unusedAssetSweeps(), 1u);  // the frame after the pass
}

class SweepSizeTest : public CacheSweepTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(SweepSizeTest, APassFreesNothingWhileFewerThan80NamesAreCached) {
  const size_t count = GetParam();
  auto names = Start(16, 5);
  ASSERT_GE(CacheAndWait("A", First(names, count)), 1);
  cache->ClearGroup("A", false);
  StepTo(FrameAt(305) + 2);
  auto& sys = plat::BundleSystem::Get();
  if (count < 80) {
    EXPECT_EQ(cache->cachedNameCount(), count);
    EXPECT_EQ(cache->lastClearTime, 0.0f);   // the pass ended at its size test
    EXPECT_EQ(sys.unusedAssetSweeps(), 1u);  // the unload after it still ran
    StepTo(FrameAt(310) + 2);
    EXPECT_EQ(sys.unusedAssetSweeps(), 2u);  // and runs at every tick from now on
  } else {
    EXPECT_EQ(cache->cachedNameCount(), 0u);
    EXPECT_EQ(cache->lastClearTime, 305.0f);
  }
}
INSTANTIATE_TEST_SUITE_P(Counts, SweepSizeTest, ::testing::Values(79u, 80u));

TEST_F(CacheSweepTest, ANameIsFreedOnlyMoreThan120SecondsAfterItsLastGroupTookIt) {
  auto names = Start(41, 5);  // 205 names: a pass at every tick
  ASSERT_GE(CacheAndWait("A", names), 1);
  const int64_t first = StepToNextPass();
  const int64_t second = StepToNextPass();
  const int64_t period = second - first;
  // the group takes its names again at a frame exactly 120 s before a later pass
  int64_t k = 1;
  while (period * k < 120 * kFramesPerSecond + 2) ++k;
  const int64_t passAt = second + period * k;
  StepTo(passAt - 120 * kFramesPerSecond);
  ASSERT_EQ(CacheAndWait("A", names), 1);  // all cached: a group addition stamps them now
  const float stamp = cache->Records("item0_0")->front().timeStamp;
  cache->ClearGroup("A", false);
  const size_t held = cache->cachedNameCount();
  ASSERT_EQ(held, names.size());

  StepTo(passAt);
  ASSERT_EQ(cache->lastClearTime, clock().realtimeSinceStartup()) << "a pass runs at this frame";
  ASSERT_EQ(cache->lastClearTime - stamp, 120.0f);
  // Freed only once their last group addition lies more than 120 s back: at exactly 120 s they stay.
  EXPECT_EQ(cache->cachedNameCount(), held);
  StepTo(passAt + period);
  EXPECT_GT(cache->lastClearTime - stamp, 120.0f);
  EXPECT_EQ(cache->cachedNameCount(), 0u);
}

class SweepBundlesTest : public CacheSweepTest, public ::testing::WithParamInterface<int> {};

TEST_P(SweepBundlesTest, IdleBundlesAreUnloadedOnlyWhile40OrMoreAreLoaded) {
  const int loaded = GetParam();
  // the start-up bundles (global configuration, scripts, schemas) count too
  const int contentBundles = loaded - 3;
  auto names = Start(contentBundles, 3);
  ASSERT_GE(names.size(), 80u);
  ASSERT_GE(CacheAndWait("A", names), 1);
  ASSERT_EQ(res->bundleCount(), loaded);
  // nobody holds the item bundles any more (no release path leaves a loaded bundle so; this
  // stands in for one)
  for (int i = 0; i < contentBundles; ++i) res->LoadedBundle("sources/product/set" + std::to_string(i))->RemoveModule("A");
  cache->ClearGroup("A", false);
  StepTo(FrameAt(305) + 2);
  EXPECT_EQ(cache->cachedNameCount(), 0u);
  EXPECT_EQ(res->bundleCount(), loaded >= 40 ? 3 : loaded);
}
INSTANTIATE_TEST_SUITE_P(Counts, SweepBundlesTest, ::testing::Values(39, 40));

TEST_F(CacheSweepTest, APermanentAssetSurvivesTheSweep) {
  auto names = Start(17, 5);
  ASSERT_GE(CacheAndWait("A", First(names, 80)), 1);
  ASSERT_GE(CacheAndWait("P", {"item16_0", "item16_1"}, true), 1);
  cache->ClearGroup("A", false);
  cache->ClearGroup("P", true);
  StepTo(FrameAt(305) + 2);
  EXPECT_EQ(cache->lastClearTime, 305.0f);
  EXPECT_EQ(cache->cachedNameCount(), 2u);
  EXPECT_TRUE(cache->SharedTextAsset("item16_0"));
  EXPECT_TRUE(res->LoadedBundle("sources/product/set16"));
}

}  // namespace
