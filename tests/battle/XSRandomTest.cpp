#include "battle/XSRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct SeedCase {
  int64_t seed;
  uint64_t s0, s1;
  std::vector<uint64_t> outputs;
};

// Values worked out by hand from the algorithm (finaliser twice, then xorshift128+).
TEST(XSRandomTest, RegressionTable) {
  const SeedCase cases[] = {
      {1, 0xb456bcfc34c2cb2cULL, 0x7d6e4ac38b2b1be2ULL,
       {0x34913d26a7e2cd2fULL, 0x62ac15b85e3ec0caULL, 0xd8aeece78eacc5f8ULL}},
      {0, 0xabb93df0a930edeaULL, 0xe72306068b6e596aULL,
       {0x9bf1905658ca74a4ULL, 0x0576d3cb6561e9ceULL, 0x14286e35887071faULL}},
      {0x7fffffffffffffffLL, 0xabb93df0a930edeaULL, 0xe72306068b6e596aULL, {0x9bf1905658ca74a4ULL}},
      {12345, 0x17d2abfbf90baef9ULL, 0xfc80cd1860e28208ULL, {0x132f6335332eaa34ULL, 0x7ccca8351573c78dULL}},
      // a negative 32-bit seed arrives sign-extended: -1 hashes 0xffffffffffffffff
      {int64_t{int32_t{-1}}, 0x64b5720b4b825f21ULL, 0xfa605f44aea3667dULL, {0x95d13c1b62c7ec73ULL}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seed);
    XSRandom r(c.seed);
    EXPECT_EQ(r.s[0], c.s0);
    EXPECT_EQ(r.s[1], c.s1);
    for (uint64_t out : c.outputs) { EXPECT_EQ(r.Randl(), out); }
  }
  EXPECT_EQ(XSRandom::MurmurHash3(0xffffffffffffffffULL), 0x64b5720b4b825f21ULL);
}

TEST(XSRandomTest, FloatAndDoubleScaling) {
  XSRandom f(1);
  EXPECT_EQ(f.Randf(), 0.2053411602973938f);
  XSRandom d(1);
  EXPECT_EQ(d.Randd(), 0.20534116929764956);
  // The same first output, its top 24 and top 53 bits.
  EXPECT_EQ(static_cast<double>(0x34913d26a7e2cd2fULL >> 40) * XSRandom::NORM_24,
            static_cast<double>(0.2053411602973938f));
  EXPECT_EQ(XSRandom::NORM_24, 5.960464477539063e-08);
  EXPECT_EQ(XSRandom::NORM_53, 1.1102230246251565e-16);
}

TEST(XSRandomTest, EqualSeedsGiveEqualSequencesInRange) {
  XSRandom a(-123456789), b(-123456789);
  for (int i = 0; i < 10000; ++i) {
    float fa = a.Randf();
    ASSERT_EQ(fa, b.Randf());
    ASSERT_GE(fa, 0.0f);
    ASSERT_LT(fa, 1.0f);
    double da = a.Randd();
    ASSERT_EQ(da, b.Randd());
    ASSERT_GE(da, 0.0);
    ASSERT_LT(da, 1.0);
    ASSERT_EQ(a.Randl(), b.Randl());
  }
}

// A state whose next output is `out`: inverts the two xorshift steps of Randl.
void SetNextOutput(XSRandom& r, uint64_t out, uint64_t b) {
  uint64_t s1 = out - b;
  uint64_t y = s1 ^ b ^ (b >> 26);                   // = a' ^ (a' >> 17)
  uint64_t a1 = y ^ (y >> 17) ^ (y >> 34) ^ (y >> 51);  // a'
  uint64_t a = a1 ^ (a1 << 23) ^ (a1 << 46);            // a ^ (a << 23) = a'
  r.s[0] = a;
  r.s[1] = b;
}

// The largest output scales to just below 1, never to 1, in both widths (the float is the double
// product rounded to the nearest float, which must not reach 1.0f).
TEST(XSRandomTest, LargestOutputStaysBelowOne) {
  XSRandom r(1);
  SetNextOutput(r, 0xffffffffffffffffULL, 0x0123456789abcdefULL);
  XSRandom copy = r;
  EXPECT_EQ(copy.Randl(), 0xffffffffffffffffULL);
  XSRandom f = r;
  EXPECT_EQ(f.Randf(), 1.0f - 0x1p-24f);
  XSRandom d = r;
  EXPECT_EQ(d.Randd(), 1.0 - 0x1p-53);
  SetNextOutput(r, 0, 0x0123456789abcdefULL);
  EXPECT_EQ(r.Randf(), 0.0f);
}

}  // namespace
