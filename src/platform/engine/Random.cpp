#include "platform/engine/Random.h"

#include <chrono>
#include <random>

namespace plat {

namespace {
std::mt19937_64& Gen() {
  static std::mt19937_64 g(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return g;
}
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Gen());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
  return d(Gen());
}

float Random::Value() { return Range(0.0f, 1.0f); }

void Random::Seed(uint64_t seed) { Gen().seed(seed); }

}  // namespace plat
