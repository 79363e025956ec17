/*
 * Finds the last reached box, then interpolates the bar's fill between the two stops around the
 * count.
 */
#include "ui/BoxProgress.h"

#include <algorithm>

#include "records/TimedModes.h"

std::optional<float> BoxProgressFill(std::span<const float> vals,
                                     const std::vector<std::shared_ptr<NimblyBoxRewardItem>>& boxes, int32_t count) {
  const int n = static_cast<int>(vals.size());
  int k = -1;
  // The highest reached index wins, even if an earlier box is still unreached.
  for (size_t i = 0; i < boxes.size(); ++i)
    if (boxes[i] && boxes[i]->status != 0) k = static_cast<int>(i);
  // This also catches empty vals (k = -1, n = 0) before vals[0] is read.
  if (k + 1 >= n) return std::nullopt;
  if (k + 2 == n) return 1.0f;
  const float c = static_cast<float>(count);
  auto need = [&boxes](size_t i) { return boxes[i] ? static_cast<float>(boxes[i]->needCount) : 0.0f; };
  float fill = 0;
  if (k == -1) {
    const float first = boxes.empty() ? 0 : need(0);
    fill = first != 0 && n > 1 ? vals[0] + vals[1] * c / first : vals[0];
  } else if (static_cast<size_t>(k) + 1 >= boxes.size()) {
    // The last box there is is reached: fill to its position.
    fill = vals[k + 1];
  } else {
    // With vals {0, 0.5, 1}, needs 10 and 20, the first box reached and count 15, the fill is 0.5
    // + 0.5 * 5 / 10 = 0.75.
    const float span = need(k + 1) - need(k);
    fill = span != 0 ? vals[k + 1] + (vals[k + 2] - vals[k + 1]) * (c - need(k)) / span : vals[k + 1];
  }
  return std::clamp(fill, 0.0f, 1.0f);
}
