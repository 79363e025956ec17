#pragma once
#include <deque>

#include "core/IFilter.h"

namespace LocalUtils::AdditionalMath {

// Moving average over the last maxCnt values. The running sum is kept, never recomputed; Clear and
// Prewarm reset it. A window below 1 counts as a window of 1.
template <class T>
class MeanFilter : public IFilter {
 public:
  explicit MeanFilter(int cnt) : maxCnt(cnt < 1 ? 1 : cnt) {}
  // Adds x (dropping the oldest value when the window is full) and returns the mean of the window.
  T Filter(T x) {
    if (static_cast<int>(his.size()) >= maxCnt) {
      acc -= his.front();
      his.pop_front();
    }
    his.push_back(x);
    acc += x;
    return acc / static_cast<float>(his.size());
  }
  // Fills the window with maxCnt copies of x.
  void Prewarm(T x) {
    Clear();
    for (int i = 0; i < maxCnt; ++i) {
      his.push_back(x);
      acc += x;
    }
  }
  void Clear() override {
    his.clear();
    acc = T{};
  }

  std::deque<T> his;
  int maxCnt;

 protected:
  T acc{};
};

}  // namespace LocalUtils::AdditionalMath
