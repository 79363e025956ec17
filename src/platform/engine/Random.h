#pragma once
// The engine's unseeded random source (everything outside the seeded battle generator).
//
// One source per engine, so a run repeats on any machine given its seed: a 64-bit generator of
// fixed arithmetic (SplitMix64) and exact mappings of its outputs to the ranges below, written
// here rather than taken from the standard library's distributions, whose outputs differ between
// libraries. The static calls read the current engine's source; with no engine they read one
// process-wide fallback source. A source nobody seeded starts from the clock.
#include <cstdint>

namespace plat {

class Engine;

class RandomSource {
 public:
  RandomSource();  // seeded from the clock
  explicit RandomSource(Engine&) : RandomSource() {}

  void Seed(uint64_t seed) { state_ = seed; }
  // The next 64 bits of the sequence.
  uint64_t Next();
  // A whole number in [minInclusive, maxExclusive), every value equally likely; minInclusive
  // when the range is empty. Usually one output, rarely more (rejection of the uneven rest).
  int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive], both ends reachable; minInclusive when the range is
  // empty. One output: its top 24 bits over 2^24 - 1, scaled into the range.
  float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1], both ends reachable.
  float Value() { return Range(0.0f, 1.0f); }

 private:
  uint64_t state_;
};

class Random {
 public:
  // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  static float Value();
  // Fixes the sequence of the current engine's source (of the fallback source when no engine
  // runs); a source starts from a seed taken from the clock.
  static void Seed(uint64_t seed);
  // The source the calls above read now.
  static RandomSource& Source();
};

}  // namespace plat
