#pragma once
// The battle's seeded generator: xorshift128+ (shifts 23, 17, 26) over a state derived from the seed
// by the 64-bit finaliser of MurmurHash3. Bit-exact, so that a battle's rolls follow from its seed.
// Only the battle's hit, critical, proc and chance rolls draw from it.
#include <cstdint>

class XSRandom {
 public:
  static constexpr double NORM_53 = 1.0 / 9007199254740992.0;  // 2^-53
  static constexpr double NORM_24 = 1.0 / 16777216.0;          // 2^-24

  // The battle passes its 32-bit seed sign-extended; a zero seed stands for 0x7fffffffffffffff.
  explicit XSRandom(int64_t seed);

  static constexpr uint64_t MurmurHash3(uint64_t y) {
    uint64_t x = y ^ (y >> 33);
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
  }

  // The next 64-bit output.
  uint64_t Randl() {
    uint64_t a = s[0];
    uint64_t b = s[1];
    s[0] = b;
    a ^= a << 23;
    s[1] = a ^ b ^ (a >> 17) ^ (b >> 26);
    return s[1] + b;
  }
  // The next float in [0, 1 - 2^-24], from the top 24 bits of the next output.
  float Randf() { return static_cast<float>(static_cast<double>(Randl() >> 40) * NORM_24); }
  // The next double in [0, 1 - 2^-53], from the top 53 bits of the next output.
  double Randd() { return static_cast<double>(Randl() >> 11) * NORM_53; }

  uint64_t s[2];
};
