#include "platform/engine/DetMath.h"

#include <bit>
#include <cstdint>
#include <limits>

// Everything here is evaluated in double and rounded to float once at the end. The series are cut
// where the next term is below 2^-60 of the result, so the double result is within a few double
// ulps and the float rounding within half a float ulp plus a hair.

namespace plat::detmath {

namespace {

using u32 = std::uint32_t;
using u64 = std::uint64_t;
using u128 = unsigned __int128;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kPi = 0x1.921fb54442d18p+1;
constexpr double kPiOver2 = 0x1.921fb54442d18p+0;
constexpr double kPiOver4 = 0x1.921fb54442d18p-1;
constexpr double kThreePiOver4 = 0x1.2d97c7f3321d2p+1;
constexpr double kLn2Hi = 0x1.62e42fee00000p-1;  // 32 significant bits: k * kLn2Hi is exact
constexpr double kLn2Lo = 0x1.a39ef35793c76p-33;
constexpr double kInvLn2 = 0x1.71547652b82fep+0;
constexpr double kSqrt2 = 0x1.6a09e667f3bcdp+0;

bool IsNaN(double v) { return v != v; }
bool SignBit(double v) { return (std::bit_cast<u64>(v) >> 63) != 0; }
double Abs(double v) { return std::bit_cast<double>(std::bit_cast<u64>(v) & ~(u64{1} << 63)); }
double CopySign(double magnitude, double sign) {
  return std::bit_cast<double>((std::bit_cast<u64>(magnitude) & ~(u64{1} << 63)) |
                               (std::bit_cast<u64>(sign) & (u64{1} << 63)));
}

// Nearest integer, ties to even, of |v| < 2^51 (the default rounding mode does the work).
double RoundNearest(double v) {
  constexpr double kShift = 0x1.8p52;
  return (v + kShift) - kShift;
}

// 2^k for -1022 <= k <= 1023.
double Pow2(int k) { return std::bit_cast<double>(static_cast<u64>(k + 1023) << 52); }

// --- sine and cosine ---------------------------------------------------------------------------

// The bits of 2/pi after the binary point, most significant first (384 of them).
constexpr u64 kTwoOverPi[6] = {0xa2f9836e4e441529, 0xfc2757d1f534ddc0, 0xdb6295993c439041,
                               0xfe5163abdebbc561, 0xb7246e3a424dd2e0, 0x06492eea09d1921c};

// 64 bits of 2/pi from bit `start` on (bit 1 is the first after the point; bits 0 and before are
// the zeros of its integer part).
u64 TwoOverPiBits(int start) {
  if (start < 1) {
    int zeros = 1 - start;
    return zeros >= 64 ? 0 : TwoOverPiBits(1) >> zeros;
  }
  int idx = start - 1;
  int w = idx / 64, sh = idx % 64;
  u64 v = kTwoOverPi[w] << sh;
  if (sh != 0) v |= kTwoOverPi[w + 1] >> (64 - sh);
  return v;
}

struct Reduced {
  int quadrant = 0;  // |x| = quadrant * pi/2 + r (mod 2 pi)
  double r = 0;      // |r| <= pi/4
};

// Exact reduction of a finite float magnitude by pi/2 in integer arithmetic: x = m * 2^e with a
// 24-bit m, and x * 2/pi mod 4 is m times a 128-bit window of 2/pi's bits, taken mod 2^128. The
// window drops only bits worth less than 2^-100, so even the floats closest to a multiple of pi/2
// keep far more than float precision.
Reduced Reduce(float ax) {
  if (static_cast<double>(ax) < kPiOver4) return {0, static_cast<double>(ax)};
  u32 bits = std::bit_cast<u32>(ax);
  int biased = static_cast<int>((bits >> 23) & 0xff);
  u64 m = (bits & 0x7fffffu) | 0x800000u;
  int e = biased - 150;  // ax = m * 2^e, and ax >= pi/4 means a normal float
  int first = e - 1;     // earlier bits of 2/pi add multiples of 4 to x * 2/pi
  u64 wHi = TwoOverPiBits(first);
  u64 wLo = TwoOverPiBits(first + 64);
  u128 p = (static_cast<u128>(m) * wHi) << 64;
  p += static_cast<u128>(m) * wLo;  // x * 2/pi mod 4, scaled by 2^126
  int q = static_cast<int>(p >> 126);
  const u128 kOne = static_cast<u128>(1) << 126;
  u128 frac = p & (kOne - 1);
  double sign = 1.0;
  if ((frac >> 125) & 1) {  // nearer the next quadrant: r is negative
    q = (q + 1) & 3;
    frac = kOne - frac;
    sign = -1.0;
  }
  double f = static_cast<double>(static_cast<u64>(frac >> 64)) * 0x1p64 +
             static_cast<double>(static_cast<u64>(frac));
  return {q, sign * (f * 0x1p-126) * kPiOver2};
}

// Taylor series of sin and cos on |r| <= pi/4, to r^17 and r^18.
double SinPoly(double r) {
  double z = r * r;
  double p = 1.0 / 355687428096000.0;
  p = -1.0 / 1307674368000.0 + z * p;
  p = 1.0 / 6227020800.0 + z * p;
  p = -1.0 / 39916800.0 + z * p;
  p = 1.0 / 362880.0 + z * p;
  p = -1.0 / 5040.0 + z * p;
  p = 1.0 / 120.0 + z * p;
  p = -1.0 / 6.0 + z * p;
  return r + r * z * p;
}

double CosPoly(double r) {
  double z = r * r;
  double p = -1.0 / 6402373705728000.0;
  p = 1.0 / 20922789888000.0 + z * p;
  p = -1.0 / 87178291200.0 + z * p;
  p = 1.0 / 479001600.0 + z * p;
  p = -1.0 / 3628800.0 + z * p;
  p = 1.0 / 40320.0 + z * p;
  p = -1.0 / 720.0 + z * p;
  p = 1.0 / 24.0 + z * p;
  p = -0.5 + z * p;
  return 1.0 + z * p;
}

// --- arc tangent -------------------------------------------------------------------------------

// Series of atan on |u| <= 0.2, to u^25.
double AtanPoly(double u) {
  double z = u * u;
  double p = 1.0 / 25.0;
  for (int n = 23; n >= 3; n -= 2) {  // the term of u^n has the sign (-1)^((n - 1) / 2)
    double c = 1.0 / static_cast<double>(n);
    p = ((n / 2) % 2 == 0 ? c : -c) + z * p;
  }
  return u + u * z * p;
}

// atan(a) for 0 <= a <= 1: above tan(pi/8) it moves to atan((a - 1) / (a + 1)) + pi/4, and one
// half-angle step brings the argument under 0.2.
double AtanUnit(double a) {
  double base = 0.0;
  if (a > 0.41421356237309503) {
    a = (a - 1.0) / (a + 1.0);
    base = kPiOver4;
  }
  double u = a / (1.0 + __builtin_sqrt(1.0 + a * a));
  return base + 2.0 * AtanPoly(u);
}

// atan2 of finite values, not both zero; signed zeros as the C library gives them.
double Atan2Finite(double y, double x) {
  double ay = Abs(y), ax = Abs(x);
  double t;
  if (ay == 0.0) {
    t = SignBit(x) ? kPi : 0.0;
  } else if (ax == 0.0) {
    t = kPiOver2;
  } else {
    t = ay <= ax ? AtanUnit(ay / ax) : kPiOver2 - AtanUnit(ax / ay);
    if (SignBit(x)) t = kPi - t;
  }
  return CopySign(t, y);
}

// --- exponential and logarithm -----------------------------------------------------------------

// e^v for a v whose result matters in float: beyond the float range it saturates early.
double ExpD(double v) {
  if (IsNaN(v)) return kNaN;
  if (v > 89.0) return kInf;
  if (v < -110.0) return 0.0;
  double k = RoundNearest(v * kInvLn2);
  double r = (v - k * kLn2Hi) - k * kLn2Lo;  // |r| <= ln2/2 and a hair
  double p = 1.0 / 87178291200.0;
  p = 1.0 / 6227020800.0 + r * p;
  p = 1.0 / 479001600.0 + r * p;
  p = 1.0 / 39916800.0 + r * p;
  p = 1.0 / 3628800.0 + r * p;
  p = 1.0 / 362880.0 + r * p;
  p = 1.0 / 40320.0 + r * p;
  p = 1.0 / 5040.0 + r * p;
  p = 1.0 / 720.0 + r * p;
  p = 1.0 / 120.0 + r * p;
  p = 1.0 / 24.0 + r * p;
  p = 1.0 / 6.0 + r * p;
  p = 0.5 + r * p;
  p = 1.0 + r * p;
  p = 1.0 + r * p;
  return p * Pow2(static_cast<int>(k));
}

// ln(v) for a positive, finite, normal v.
double LogD(double v) {
  u64 bits = std::bit_cast<u64>(v);
  int e = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
  double m = std::bit_cast<double>((bits & ((u64{1} << 52) - 1)) | (u64{1023} << 52));  // [1, 2)
  if (m > kSqrt2) {
    m *= 0.5;
    e += 1;
  }
  double s = (m - 1.0) / (m + 1.0);  // |s| <= 0.1716
  double z = s * s;
  double p = 1.0 / 23.0;
  for (int n = 21; n >= 1; n -= 2) p = 1.0 / static_cast<double>(n) + z * p;
  double logM = 2.0 * s * p;
  double de = static_cast<double>(e);
  return de * kLn2Hi + (de * kLn2Lo + logM);
}

float ToFloat(double v) { return static_cast<float>(v); }

}  // namespace

float Sin(float x) {
  double dx = x;
  if (IsNaN(dx) || Abs(dx) == kInf) return ToFloat(kNaN);
  Reduced red = Reduce(static_cast<float>(Abs(dx)));
  double v;
  switch (red.quadrant) {
    case 0: v = SinPoly(red.r); break;
    case 1: v = CosPoly(red.r); break;
    case 2: v = -SinPoly(red.r); break;
    default: v = -CosPoly(red.r); break;
  }
  return ToFloat(SignBit(dx) ? -v : v);
}

float Cos(float x) {
  double dx = x;
  if (IsNaN(dx) || Abs(dx) == kInf) return ToFloat(kNaN);
  Reduced red = Reduce(static_cast<float>(Abs(dx)));
  switch (red.quadrant) {
    case 0: return ToFloat(CosPoly(red.r));
    case 1: return ToFloat(-SinPoly(red.r));
    case 2: return ToFloat(-CosPoly(red.r));
    default: return ToFloat(SinPoly(red.r));
  }
}

float Tan(float x) {
  double dx = x;
  if (IsNaN(dx) || Abs(dx) == kInf) return ToFloat(kNaN);
  Reduced red = Reduce(static_cast<float>(Abs(dx)));
  double s = SinPoly(red.r), c = CosPoly(red.r);
  double v = (red.quadrant & 1) ? -c / s : s / c;
  return ToFloat(SignBit(dx) ? -v : v);
}

float Asin(float x) {
  double d = x;
  if (IsNaN(d) || Abs(d) > 1.0) return ToFloat(kNaN);
  return ToFloat(Atan2Finite(d, __builtin_sqrt((1.0 - d) * (1.0 + d))));
}

float Acos(float x) {
  double d = x;
  if (IsNaN(d) || Abs(d) > 1.0) return ToFloat(kNaN);
  return ToFloat(Atan2Finite(__builtin_sqrt((1.0 - d) * (1.0 + d)), d));
}

float Atan2(float y, float x) {
  double dy = y, dx = x;
  if (IsNaN(dy) || IsNaN(dx)) return ToFloat(kNaN);
  bool yInf = Abs(dy) == kInf, xInf = Abs(dx) == kInf;
  if (yInf && xInf) return ToFloat(CopySign(SignBit(dx) ? kThreePiOver4 : kPiOver4, dy));
  if (xInf) return ToFloat(CopySign(SignBit(dx) ? kPi : 0.0, dy));
  if (yInf) return ToFloat(CopySign(kPiOver2, dy));
  return ToFloat(Atan2Finite(dy, dx));
}

float Exp(float x) { return ToFloat(ExpD(x)); }

float Log(float x) {
  double d = x;
  if (IsNaN(d) || d < 0.0) return ToFloat(kNaN);
  if (d == 0.0) return ToFloat(-kInf);
  if (d == kInf) return ToFloat(kInf);
  return ToFloat(LogD(d));
}

float Pow(float x, float y) {
  double dx = x, dy = y;
  if (dy == 0.0 || dx == 1.0) return 1.0f;
  if (IsNaN(dx) || IsNaN(dy)) return ToFloat(kNaN);

  // Integer exponents: every float from 2^24 on is an even integer.
  bool isInt = false, isOdd = false;
  double ay = Abs(dy);
  if (ay >= 0x1p24) {
    isInt = ay != kInf;
  } else {
    auto n = static_cast<std::int64_t>(dy);
    isInt = static_cast<double>(n) == dy;
    isOdd = isInt && (n & 1) != 0;
  }

  if (ay == kInf) {
    double ax = Abs(dx);
    if (ax == 1.0) return 1.0f;
    bool grows = (ax > 1.0) == (dy > 0.0);
    return grows ? ToFloat(kInf) : 0.0f;
  }
  if (dx == 0.0) {
    double mag = dy < 0.0 ? kInf : 0.0;
    return ToFloat(isOdd ? CopySign(mag, dx) : mag);
  }
  if (Abs(dx) == kInf) {
    double mag = (dy < 0.0) ? 0.0 : kInf;
    return ToFloat(isOdd && SignBit(dx) ? -mag : mag);
  }
  if (dx < 0.0 && !isInt) return ToFloat(kNaN);

  double v = ExpD(dy * LogD(Abs(dx)));
  return ToFloat(dx < 0.0 && isOdd ? -v : v);
}

}  // namespace plat::detmath
