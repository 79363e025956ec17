/*
 * Drives BundleCache directly with two real bundles and pins down when collection unloads them:
 * after more than 300 s without use, or at once when forced.
 */
#include <gtest/gtest.h>

#include "ResourcesFixture.h"
#include "platform/assets/BundleSystem.h"
#include "resources/BundleCache.h"

namespace {

using BundleCacheTest = ResourcesTest;

TEST_F(BundleCacheTest, RecordsUnusedForMoreThanFiveMinutesAreUnloaded) {
  // 1/32 s is exact in binary, so frame 300 * 32 = 9600 is exactly 300 s.
  clock().SetSimulatedFrameSeconds(1.0 / 32);
  BaseSources();
  ItemSources(2, 1);
  Pack();
  auto& sys = plat::BundleSystem::Get();
  auto a = sys.Open(BundleFile("sources/product/set0"));
  auto b = sys.Open(BundleFile("sources/product/set1"));
  ASSERT_TRUE(a && b);
  BundleCache cache;
  cache.AddCache("a", a);
  cache.AddCache("a", b);  // a known name keeps its bundle, only its time moves
  EXPECT_EQ(cache.FindBundle("a"), a);
  EXPECT_EQ(cache.FindBundle("b"), nullptr);
  Step(32);
  // "b" is stamped 1 s after "a" and is therefore only 299 s old at frame 9600.
  cache.AddCache("b", b);
  StepTo(300 * 32);
  cache.GarbageCollect(false);  // "a" is exactly 300 s old: kept
  EXPECT_EQ(cache.size(), 2u);
  Step();
  cache.UpdateBundle("unknown");
  cache.GarbageCollect(false);
  EXPECT_EQ(cache.FindBundle("a"), nullptr);
  EXPECT_FALSE(a->loaded());
  EXPECT_EQ(cache.FindBundle("b"), b);
  cache.GarbageCollect(true);
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_FALSE(b->loaded());
}

}  // namespace
