#include "guild/countrywar/VitalityBar.h"

#include <algorithm>

namespace {

// The share of the segment from `from` to `to` that v has covered; a gap of 0 or less is full.
double Segment(int64_t v, int64_t from, int64_t to) {
  const double gap = static_cast<double>(to) - static_cast<double>(from);
  if (gap <= 0) return 1;
  return (static_cast<double>(v) - static_cast<double>(from)) / gap;
}

}  // namespace

float VitalityBar::Fill(const std::vector<Box>& boxes, int64_t vitality) {
  const size_t n = boxes.size();
  if (n == 0) return 0;
  int64_t k = -1;
  for (size_t i = 0; i < n; ++i)
    if (boxes[i].status != 2) k = static_cast<int64_t>(i);
  const double step = 1.0 / static_cast<double>(n);
  double fill = 0;
  if (k == static_cast<int64_t>(n) - 1) {
    fill = 1;
  } else if (k == -1) {
    fill = step * Segment(vitality, 0, boxes[0].threshold);
  } else {
    const size_t at = static_cast<size_t>(k);
    fill = static_cast<double>(k + 1) * step + step * Segment(vitality, boxes[at].threshold, boxes[at + 1].threshold);
  }
  return static_cast<float>(std::clamp(fill, 0.0, 1.0));
}
