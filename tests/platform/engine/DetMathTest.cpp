/*
 * Checks the float maths functions in three ways: against pinned bit patterns, against the C
 * library's double results within an error limit, and on special inputs such as signed zeros,
 * infinities and NaN. The pins catch a result that changes at all, while the sweep catches one
 * that is repeatable but inaccurate. Pins and special values are compared as raw bits, so a zero
 * of the wrong sign fails. The sweep keeps the worst error of each function and judges it once at
 * the end.
 */
#include "platform/engine/DetMath.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace dm = plat::detmath;

namespace {

std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// Distance of `got` from the exact value (the library's double result), in float ulps at the
// exact value.
double UlpError(float got, double exact) {
  float near = static_cast<float>(exact);
  float mag = std::fabs(near);
  // At 1.0 the spacing is 2^-23, so a result of 1 + 2^-23 scores 1. For a zero it is the smallest
  // denormal.
  double ulp = mag == 0 ? std::numeric_limits<float>::denorm_min()
                        : static_cast<double>(std::nextafter(mag, INFINITY)) - mag;
  return std::fabs(static_cast<double>(got) - exact) / ulp;
}

// A small fixed generator: the sweep is the same on every run.
struct Sweep {
  std::uint32_t state = 0x2545f491u;
  std::uint32_t Next() { return state = state * 1664525u + 1013904223u; }
  // The top 24 bits convert to float exactly, and dividing by 2^24 keeps the fraction below 1:
  // bits of 0x800000 with a range of -10 to 10 give 20 * 0.5 - 10 = 0.
  float Uniform(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Next() >> 8) / 16777216.0f; }
  // Any finite float, positive or negative, every exponent equally likely.
  float AnyFinite() {
    std::uint32_t b = Next();
    // An exponent field of 0xff means infinity or NaN; clearing its lowest bit makes it 0xfe, the
    // largest finite exponent.
    if (((b >> 23) & 0xff) == 0xff) b &= ~(1u << 23);
    return std::bit_cast<float>(b);
  }
};

}  // namespace

// The bits are what every build and machine must give: a change here changes every battle.
TEST(DetMath, GivesThePinnedBits) {
  struct Trig { float x; std::uint32_t sin, cos, tan; };
  // Hex float literals name each input exactly. 0x1.921fb6p+1f is the float nearest to pi and lies
  // slightly above it, so its sine is a tiny negative number, about -8.7e-8, and not zero.
  const Trig trig[] = {
      {0x1p-1f, 0x3ef57744u, 0x3f60a940u, 0x3f0bda7bu},
      {0x1p+0f, 0x3f576aa4u, 0x3f0a5140u, 0x3fc75923u},
      {-0x1.4p+1f, 0xbf193578u, 0xbf4d17bfu, 0x3f3f3cdau},
      {0x1.921fb6p+1f, 0xb3bbbd2eu, 0xbf800000u, 0x33bbbd2eu},
      {0x1.9p+6f, 0xbf01a12eu, 0x3f5cc0eeu, 0xbf1653a7u},
      {-0x1.34ap+10f, 0xbe14e299u, 0xbf7d4796u, 0x3e167bf8u},
      {0x1.e848p+19f, 0xbeb33259u, 0x3f6fcefdu, 0xbebf4bb4u},
      {0x1.93e594p+99f, 0xbf4a89b0u, 0xbf1c9222u, 0x3fa5943bu},
  };
  for (const Trig& c : trig) {
    EXPECT_EQ(Bits(dm::Sin(c.x)), c.sin) << "sin " << c.x;
    EXPECT_EQ(Bits(dm::Cos(c.x)), c.cos) << "cos " << c.x;
    EXPECT_EQ(Bits(dm::Tan(c.x)), c.tan) << "tan " << c.x;
  }
  struct Arc { float x; std::uint32_t asin, acos; };
  const Arc arcs[] = {
      {-0x1p+0f, 0xbfc90fdbu, 0x40490fdbu},        {-0x1.8p-1f, 0xbf591a99u, 0x401ace93u},
      {-0x1.99999ap-4f, 0xbdcd2494u, 0x3fd5e224u}, {0x0p+0f, 0x00000000u, 0x3fc90fdbu},
      {0x1.333334p-2f, 0x3e9c00adu, 0x3fa20fafu},  {0x1.fff2e4p-1f, 0x3fc74067u, 0x3c67b9d5u},
      {0x1p+0f, 0x3fc90fdbu, 0x00000000u},
  };
  for (const Arc& c : arcs) {
    EXPECT_EQ(Bits(dm::Asin(c.x)), c.asin) << "asin " << c.x;
    EXPECT_EQ(Bits(dm::Acos(c.x)), c.acos) << "acos " << c.x;
  }
  struct Two { float a, b; std::uint32_t bits; };
  // For atan2, a is y and b is x: 3 and -4 give about 2.498, in the second quadrant. The power
  // table reuses the struct with a as base and b as exponent: 2 and 10 give 1024.
  const Two atan2s[] = {
      {0x1p+0f, 0x1p+0f, 0x3f490fdbu},       {-0x1p+0f, 0x1p+1f, 0xbeed6338u},
      {0x1.8p+1f, -0x1p+2f, 0x401fe0bbu},    {-0x1p-1f, -0x1p-2f, 0xc0023454u},
      {0x1.79ca1p-67f, 0x1p+0f, 0x1e3ce508u}, {0x1.4p+2f, 0x1.b7cdfep-34f, 0x3fc90fdbu},
  };
  for (const Two& c : atan2s) { EXPECT_EQ(Bits(dm::Atan2(c.a, c.b)), c.bits) << "atan2 " << c.a << ", " << c.b; }
  const Two pows[] = {
      {0x1p+1f, 0x1.4p+3f, 0x44800000u},       {0x1p+1f, 0x1p-1f, 0x3fb504f3u},
      {0x1.4p+3f, -0x1.8p+1f, 0x3a83126fu},    {-0x1p+1f, 0x1.8p+1f, 0xc1000000u},
      {0x1.ccccccp-1f, 0x1.9p+6f, 0x37ded005u}, {0x1.8p+0f, -0x1.2p+1f, 0x3ecd9ea2u},
  };
  for (const Two& c : pows) { EXPECT_EQ(Bits(dm::Pow(c.a, c.b)), c.bits) << "pow " << c.a << ", " << c.b; }
  struct One { float x; std::uint32_t bits; };
  // exp(-100) is a denormal, 27 steps of 2^-149, so a build that flushes denormals to zero fails
  // here.
  const One exps[] = {{-0x1.9p+6f, 0x0000001bu}, {-0x1p+0f, 0x3ebc5ab2u}, {0x1.0624dep-10f, 0x3f8020c9u},
                      {0x1p+0f, 0x402df854u},    {0x1.4p+3f, 0x46ac14eeu}, {0x1.6p+6f, 0x7ef882b7u}};
  for (const One& c : exps) { EXPECT_EQ(Bits(dm::Exp(c.x)), c.bits) << "exp " << c.x; }
  const One logs[] = {{0x1.4484cp-100f, 0xc28a27b5u}, {0x1p-1f, 0xbf317218u},   {0x1p+1f, 0x3f317218u},
                      {0x1.5bf0a8p+1f, 0x3f7fffffu},  {0x1.f4p+9f, 0x40dd0c55u}, {0x1.c363ccp+127f, 0x42b13196u}};
  for (const One& c : logs) { EXPECT_EQ(Bits(dm::Log(c.x)), c.bits) << "log " << c.x; }
}

// Against the C library's double results over the whole float range, including the floats
// closest to multiples of pi/2 that a careless reduction gets wrong.
TEST(DetMath, StaysWithinOneFloatUlpOfTheExactValue) {
  Sweep s;
  double worst[9] = {};
  // Skips inputs whose true result is infinite, NaN or too large for a float. The limit lies just
  // under the largest float, 3.4028e38, so UlpError finds a finite next float.
  auto keep = [&](int i, float got, double exact) {
    if (std::isfinite(exact) && std::fabs(exact) < 3.4e38) worst[i] = std::max(worst[i], UlpError(got, exact));
  };
  for (int i = 0; i < 20000; ++i) {
    for (float x : {s.Uniform(-10, 10), s.Uniform(-1e6f, 1e6f), s.AnyFinite()}) {
      double d = x;
      keep(0, dm::Sin(x), std::sin(d));
      keep(1, dm::Cos(x), std::cos(d));
      keep(2, dm::Tan(x), std::tan(d));
    }
    float u = s.Uniform(-1, 1);
    keep(3, dm::Asin(u), std::asin(static_cast<double>(u)));
    keep(4, dm::Acos(u), std::acos(static_cast<double>(u)));
    float y = s.AnyFinite(), x = s.Uniform(-100, 100);
    keep(5, dm::Atan2(y, x), std::atan2(static_cast<double>(y), static_cast<double>(x)));
    keep(5, dm::Atan2(x, y), std::atan2(static_cast<double>(x), static_cast<double>(y)));
    // These ends keep the result a nonzero float: e^88 is about 1.65e38, and e^-103 is about
    // 1.9e-45, just above the smallest denormal.
    float e = s.Uniform(-103, 88);
    keep(6, dm::Exp(e), std::exp(static_cast<double>(e)));
    float l = std::fabs(s.AnyFinite());
    if (l > 0) keep(7, dm::Log(l), std::log(static_cast<double>(l)));
    float px = s.Uniform(0, 20), py = s.Uniform(-20, 20);
    keep(8, dm::Pow(px, py), std::pow(static_cast<double>(px), static_cast<double>(py)));
  }
  // The floats nearest to k * pi/2 (the worst cases of a reduction) for k up to a million.
  for (int k = 1; k <= 1000000; k += 7) {
    float x = static_cast<float>(k * 1.5707963267948966);
    // Near a million times pi/2 neighbouring floats are 0.125 apart, so the float on either side
    // is tried too.
    for (float v : {x, std::nextafter(x, 0.0f), std::nextafter(x, INFINITY)}) {
      keep(0, dm::Sin(v), std::sin(static_cast<double>(v)));
      keep(1, dm::Cos(v), std::cos(static_cast<double>(v)));
    }
  }
  const char* names[9] = {"sin", "cos", "tan", "asin", "acos", "atan2", "exp", "log", "pow"};
  // A correctly rounded result scores at most 0.5, since the error is measured from the unrounded
  // value.
  for (int i = 0; i < 9; ++i) { EXPECT_LE(worst[i], 1.0) << names[i]; }
}

TEST(DetMath, SpecialValuesFollowTheLibraryConventions) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float pi = 0x1.921fb6p+1f;
  struct Case { const char* what; float got, want; };
  // Odd integer exponents keep the sign of a negative base and even ones drop it; 2^25 is even, so
  // -2 to that power is +inf. exp(89) is past the largest float, and exp(-200) is below the
  // smallest denormal.
  const Case cases[] = {
      {"sin -0", dm::Sin(-0.0f), -0.0f},       {"tan -0", dm::Tan(-0.0f), -0.0f},
      {"cos 0", dm::Cos(0.0f), 1.0f},          {"asin -0", dm::Asin(-0.0f), -0.0f},
      {"acos 1", dm::Acos(1.0f), 0.0f},        {"acos -1", dm::Acos(-1.0f), pi},
      {"atan2 -0,+0", dm::Atan2(-0.0f, 0.0f), -0.0f}, {"atan2 +0,-0", dm::Atan2(0.0f, -0.0f), pi},
      {"atan2 -0,-1", dm::Atan2(-0.0f, -1.0f), -pi},  {"atan2 1,0", dm::Atan2(1.0f, 0.0f), pi / 2},
      {"atan2 inf,-inf", dm::Atan2(inf, -inf), 0x1.2d97c8p+1f}, {"atan2 -1,inf", dm::Atan2(-1.0f, inf), -0.0f},
      {"exp -inf", dm::Exp(-inf), 0.0f},       {"exp inf", dm::Exp(inf), inf},
      {"exp 89", dm::Exp(89.0f), inf},         {"exp -200", dm::Exp(-200.0f), 0.0f},
      {"log 0", dm::Log(0.0f), -inf},          {"log inf", dm::Log(inf), inf},
      {"log 1", dm::Log(1.0f), 0.0f},          {"pow nan,0", dm::Pow(nan, 0.0f), 1.0f},
      {"pow 1,nan", dm::Pow(1.0f, nan), 1.0f}, {"pow -1,inf", dm::Pow(-1.0f, inf), 1.0f},
      {"pow 0,-1", dm::Pow(0.0f, -1.0f), inf}, {"pow -0,-1", dm::Pow(-0.0f, -1.0f), -inf},
      {"pow -0,3", dm::Pow(-0.0f, 3.0f), -0.0f}, {"pow -0,2", dm::Pow(-0.0f, 2.0f), 0.0f},
      {"pow 0.5,inf", dm::Pow(0.5f, inf), 0.0f}, {"pow 2,-inf", dm::Pow(2.0f, -inf), 0.0f},
      {"pow -inf,-3", dm::Pow(-inf, -3.0f), -0.0f}, {"pow -inf,3", dm::Pow(-inf, 3.0f), -inf},
      {"pow -2,2^25", dm::Pow(-2.0f, 0x1p25f), inf}, {"pow 2,0.5", dm::Pow(2.0f, 0.5f), 0x1.6a09e6p+0f},
  };
  for (const Case& c : cases) { EXPECT_EQ(Bits(c.got), Bits(c.want)) << c.what; }
  // NaN has many bit patterns, so these are tested with isnan and not by bits. The float 1/3 is no
  // integer, so -8 to that power is NaN and not -2.
  const float nans[] = {dm::Sin(inf),          dm::Cos(-inf),          dm::Tan(nan),       dm::Asin(1.5f),
                        dm::Acos(-1.0001f),    dm::Atan2(nan, 1.0f),   dm::Log(-1.0f),     dm::Exp(nan),
                        dm::Pow(-8.0f, 1.0f / 3.0f), dm::Pow(nan, 1.0f)};
  for (float v : nans) { EXPECT_TRUE(std::isnan(v)); }
}
