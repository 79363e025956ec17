#pragma once
// The engine's unseeded random source (everything outside the seeded battle generator).
#include <cstdint>

namespace plat {

class Random {
 public:
  // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  static float Value();
  // Fixes the sequence (tests); the process starts from a seed taken from the clock.
  static void Seed(uint64_t seed);
};

}  // namespace plat
