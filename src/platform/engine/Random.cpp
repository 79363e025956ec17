#include "platform/engine/Random.h"

#include <chrono>

#include "platform/engine/Engine.h"

namespace plat {

namespace {

uint64_t ClockSeed() {
  static uint64_t made = 0;  // two sources made in the same clock tick still differ
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) +
         0x632be59bd9b4e019ULL * ++made;
}

RandomSource& Fallback() {
  static RandomSource source;
  return source;
}

}  // namespace

RandomSource::RandomSource() : state_(ClockSeed()) {}

// SplitMix64: a Weyl sequence through a fixed 64-bit mixing function.
uint64_t RandomSource::Next() {
  state_ += 0x9e3779b97f4a7c15ULL;
  uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // span is at most 2^32 - 1. The top 32 bits of an output times span, high word taken, with
  // the low words below (2^32 mod span) drawn again: every value of the range is equally likely.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  const uint64_t rest = (uint64_t{1} << 32) % span;
  uint64_t m = (Next() >> 32) * span;
  while ((m & 0xffffffffULL) < rest) m = (Next() >> 32) * span;
  return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(m >> 32));
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
  if (!(maxInclusive > minInclusive)) return minInclusive;
  const float u = static_cast<float>(Next() >> 40) / 16777215.0f;  // k / (2^24 - 1): 0 and 1 both reachable
  const float v = minInclusive + (maxInclusive - minInclusive) * u;
  return v > maxInclusive ? maxInclusive : (v < minInclusive ? minInclusive : v);
}

RandomSource& Random::Source() {
  return Engine::Exists() ? Engine::Current().Service<RandomSource>() : Fallback();
}

int Random::Range(int minInclusive, int maxExclusive) { return Source().Range(minInclusive, maxExclusive); }

float Random::Range(float minInclusive, float maxInclusive) { return Source().Range(minInclusive, maxInclusive); }

float Random::Value() { return Source().Value(); }

void Random::Seed(uint64_t seed) { Source().Seed(seed); }

}  // namespace plat
