#pragma once
// A comparer over several keys: comparison functions tried in order, the first one that tells two
// values apart deciding, the later ones breaking its ties. Lists, caches and request operations
// sort with it:
//   std::sort(v.begin(), v.end(), NimblySort<Rec>::By(byLevel, byName).Less());
#include <functional>
#include <utility>
#include <vector>

template <class T>
class NimblySort {
 public:
  // Negative when x comes first, positive when y does, 0 when they tie.
  using Comparison = std::function<int(const T&, const T&)>;

  std::vector<Comparison> Comparers;

  NimblySort() = default;
  explicit NimblySort(std::vector<Comparison> comparers) : Comparers(std::move(comparers)) {}

  // The first non-zero answer in array order; 0 when every one answers 0 or there is none. An empty
  // function slot answers 0.
  int Compare(const T& x, const T& y) const {
    for (const Comparison& c : Comparers) {
      if (!c) continue;
      if (int r = c(x, y); r != 0) return r;
    }
    return 0;
  }
  int operator()(const T& x, const T& y) const { return Compare(x, y); }

  // A strict weak ordering for the standard sorts (as long as each comparison is one).
  auto Less() const {
    return [self = *this](const T& x, const T& y) { return self.Compare(x, y) < 0; };
  }

  template <class... C>
  static NimblySort By(C&&... comparers) {
    return NimblySort(std::vector<Comparison>{Comparison(std::forward<C>(comparers))...});
  }
  static NimblySort By(std::vector<Comparison> comparers) { return NimblySort(std::move(comparers)); }
};
