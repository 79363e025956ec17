#pragma once
// The progress bar under a row of threshold boxes: `vals` holds the fill of the empty bar and then
// one per box (vals[i + 1] for box i). With L the last box reached (any status but 0) the bar fills
// from vals[L + 1] towards vals[L + 2] as the count goes from box L's need to box L + 1's, and to 1
// once the last box is reached; nothing changes (nullopt) when L + 1 is past the values. A zero
// divisor (a first need of 0, two neighbouring boxes needing the same) keeps the segment at its
// start, a next box missing from the list fills to the last box reached, and the fill is clamped to
// [0, 1].
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct NimblyBoxRewardItem;

std::optional<float> BoxProgressFill(std::span<const float> vals,
                                     const std::vector<std::shared_ptr<NimblyBoxRewardItem>>& boxes, int32_t count);
