/*
 * Turns weights into running sums once, so that each draw is a search for the interval that holds
 * a random number.
 */
#include "core/Pond.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace LocalUtils {

Pond::Pond(const std::vector<float>& weights) {
  items.reserve(weights.size() + 1);
  items.push_back(0.0f);
  for (size_t k = 0; k < weights.size(); ++k) {
    if (weights[k] < 0) plat::EngineLog::Error("weight " + std::to_string(k) + " < 0");
    items.push_back(items.back() + weights[k]);
  }
}

int32_t Pond::Draw() const { return IndexOf(plat::Random::Range(0.0f, items.back())); }

int32_t Pond::IndexOf(float r) const {
  // Weights 1, 0, 3 give the sums 0, 1, 1, 4: r = 1 yields index 2, because a zero weight leaves
  // an empty interval, and r = 4 yields -1.
  for (size_t k = 0; k + 1 < items.size(); ++k)
    if (items[k] <= r && r < items[k + 1]) return static_cast<int32_t>(k);
  return -1;
}

}  // namespace LocalUtils
