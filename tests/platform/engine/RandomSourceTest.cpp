/*
 * Pins the random source to exact outputs for a known seed, then checks which source the static
 * calls use and how ranges treat their ends. The static calls draw from the engine that is alive,
 * or from a fallback when there is none. Each draw moves its source on, so expected values depend
 * on the order of the calls since the last seeding.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"

namespace {

struct Draws {
  std::vector<int> ints;
  std::vector<float> floats;
  bool operator==(const Draws&) const = default;
};

Draws DrawFrom(uint64_t seed) {
  plat::Random::Seed(seed);
  Draws d;
  // Integer and float draws alternate on one sequence, so a mapping that used up a different
  // number of outputs would shift the draws after it.
  for (int i = 0; i < 20; ++i) {
    d.ints.push_back(plat::Random::Range(0, 1000));
    d.floats.push_back(plat::Random::Value());
  }
  return d;
}

TEST(RandomSourceTest, TheFirstOutputsForSeedOneAreFixed) {
  // SplitMix64, and our mappings of its outputs; a change of arithmetic or library shows here.
  plat::RandomSource r;
  r.Seed(1);
  EXPECT_EQ(r.Next(), 0x910a2dec89025cc1ULL);
  EXPECT_EQ(r.Next(), 0xbeeb8da1658eec67ULL);
  EXPECT_EQ(r.Next(), 0xf893a2eefb32555eULL);
  r.Seed(1);
  std::vector<int> ints;
  for (int i = 0; i < 6; ++i) ints.push_back(r.Range(0, 1000));
  EXPECT_EQ(ints, (std::vector<int>{566, 745, 971, 444, 444, 762}));
  r.Seed(1);
  EXPECT_EQ(r.Value(), 0.5665615797042847f);
  EXPECT_EQ(r.Value(), 0.7457817792892456f);
  EXPECT_EQ(r.Value(), 0.9710027575492859f);
  EXPECT_EQ(r.Value(), 0.4443592131137848f);
  r.Seed(1);
  // The same four outputs as above, now over ten values: 0.5665 * 10 gives 5, and -5 + 5 = 0.
  EXPECT_EQ(r.Range(-5, 5), 0);
  EXPECT_EQ(r.Range(-5, 5), 2);
  EXPECT_EQ(r.Range(-5, 5), 4);
  EXPECT_EQ(r.Range(-5, 5), -1);
  // These take the fifth and sixth outputs: -2 + 5 * 0.44426 is about 0.2213.
  EXPECT_EQ(r.Range(-2.0f, 3.0f), 0.22132349014282227f);
  EXPECT_EQ(r.Range(-2.0f, 3.0f), 1.814471960067749f);
}

TEST(RandomSourceTest, EachEngineHasItsSourceAndTheSameSeedRepeatsOnAnotherEngine) {
  Draws first, again, other;
  {
    plat::Engine e;
    first = DrawFrom(42);
  }
  {
    plat::Engine e;
    again = DrawFrom(42);
    other = DrawFrom(43);
  }
  EXPECT_EQ(again, first);
  EXPECT_NE(other, first);
  // Checked apart from the floats, which could make the structs differ on their own.
  EXPECT_NE(other.ints, first.ints);
  // Without an engine the calls read one fallback source, apart from any engine's.
  const Draws loose = DrawFrom(42);
  EXPECT_EQ(loose, first);
  plat::Random::Seed(42);
  const int a = plat::Random::Range(0, 1000);
  {
    plat::Engine e;
    plat::Random::Seed(7);
    plat::Random::Range(0, 1000);
  }
  plat::Random::Seed(42);
  EXPECT_EQ(plat::Random::Range(0, 1000), a);
  // Two sources nobody seeded start apart.
  plat::RandomSource x, y;
  EXPECT_NE(x.Next(), y.Next());
}

TEST(RandomSourceTest, RangesKeepTheirEndsAndSpreadEvenly) {
  plat::RandomSource r;
  r.Seed(9);
  // Empty ranges give their start.
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
  EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
  EXPECT_EQ(r.Range(2.5f, -1.0f), 2.5f);
  // A NaN end is treated like an empty range.
  EXPECT_EQ(r.Range(1.0f, NAN), 1.0f);
  int counts[3] = {0, 0, 0};
  bool wideInRange = true;
  for (int i = 0; i < 30000; ++i) {
    ++counts[r.Range(0, 3)];
    // This span is 2^32 - 1, too wide for an int, so the width has to be computed in a larger or
    // unsigned type.
    const int w = r.Range(INT_MIN, INT_MAX);
    wideInRange = wideInRange && w < INT_MAX;
    const float f = r.Range(0.1f, 0.3f);
    // Unlike the integer range, the float range may return its end.
    ASSERT_TRUE(f >= 0.1f && f <= 0.3f) << f;
  }
  EXPECT_TRUE(wideInRange);
  // The standard deviation is about 82, so 400 is nearly five of them; with the fixed seed the
  // counts repeat on every run.
  for (int c : counts) { EXPECT_NEAR(c, 10000, 400); }
}

}  // namespace
