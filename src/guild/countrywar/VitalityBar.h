#pragma once
// The fill of a task progress bar with reward boxes (the country task window's two bars and the
// country daily-task window's bar). With n boxes in list order as rising thresholds t0, t1, ...,
// box i sits at (i + 1) / n of the bar; k is the last box whose status is not 2 (unreached):
//   k = n - 1 (every box reached)   1
//   k = -1 (none reached)           (1 / n) x v / t0
//   otherwise                       (k + 1) / n + (1 / n) x (v - tk) / (t(k+1) - tk)
// in floating point. A segment whose threshold gap is 0 or negative (a threshold of 0, two equal
// neighbours, thresholds out of order) counts as a full segment, the fill is held to 0..1, and no
// box fills 0. A null box counts as unreached with threshold 0.
#include <cstdint>
#include <memory>
#include <vector>

struct VitalityBar {
  struct Box {
    int64_t threshold = 0;
    int32_t status = 2;
  };
  static float Fill(const std::vector<Box>& boxes, int64_t vitality);

  // Over a list of box records (a vitality threshold and a status each).
  template <class B>
  static float Fill(const std::vector<std::shared_ptr<B>>& boxes, int64_t vitality) {
    std::vector<Box> plain;
    plain.reserve(boxes.size());
    for (const auto& b : boxes) plain.push_back(b ? Box{static_cast<int64_t>(b->vitality), b->status} : Box{});
    return Fill(plain, vitality);
  }
};
