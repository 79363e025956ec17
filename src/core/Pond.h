#pragma once
#include <cstdint>
#include <vector>

namespace LocalUtils {

// A weighted draw of an index.
class Pond {
 public:
  // Cumulative weights: items[0] = 0, items[k+1] = items[k] + weights[k]. A negative weight is
  // logged ("weight k < 0") and still added.
  explicit Pond(const std::vector<float>& weights);
  // The first k with items[k] <= r < items[k+1] for r drawn from [0, total]; -1 when none.
  int32_t Draw() const;
  // The same for a given draw.
  int32_t IndexOf(float r) const;
  std::vector<float> items;
};

}  // namespace LocalUtils
