/*
 * Checks NimblySort, which chains several three-way comparisons into one order. Compare returns
 * the first non-zero result, and Less adapts the chain for std::sort.
 */
#include "core/NimblySort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Rec {
  int level;
  std::string name;
  int id;
};

// Positive when b has the higher level, which puts higher levels first. The difference must fit in
// an int, as it does for these small levels.
int ByLevelDesc(const Rec& a, const Rec& b) { return b.level - a.level; }
int ByName(const Rec& a, const Rec& b) { return a.name.compare(b.name); }

TEST(NimblySort, TheFirstComparisonDecidesAndTheLaterOnesBreakItsTies) {
  std::vector<Rec> v{{3, "b", 1}, {5, "c", 2}, {3, "a", 3}, {5, "a", 4}, {1, "z", 5}};
  auto s = NimblySort<Rec>::By(ByLevelDesc, ByName);
  std::sort(v.begin(), v.end(), s.Less());
  std::vector<int> ids;
  for (const Rec& r : v) ids.push_back(r.id);
  // Level 5 comes first with names a and c (ids 4, 2), then level 3 with a and b (ids 3, 1).
  EXPECT_EQ(ids, (std::vector<int>{4, 2, 3, 1, 5}));
}

TEST(NimblySort, CompareAnswersTheFirstNonZeroResultItself) {
  int calls = 0;
  auto counting = [&calls](const Rec&, const Rec&) {
    ++calls;
    return 0;
  };
  auto s = NimblySort<Rec>::By(counting, [](const Rec&, const Rec&) { return -7; },
                               [&calls](const Rec&, const Rec&) { return ++calls, 9; });
  EXPECT_EQ(s.Compare({1, "a", 1}, {1, "a", 2}), -7);
  EXPECT_EQ(calls, 1);  // the comparison after the deciding one is not called
  // all ties, no comparers at all, or an empty slot: 0
  EXPECT_EQ(NimblySort<Rec>::By(counting, counting).Compare({}, {}), 0);
  EXPECT_EQ(NimblySort<Rec>().Compare({}, {}), 0);
  NimblySort<Rec> holes;
  // The empty slot is skipped and ByName still decides.
  holes.Comparers = {nullptr, ByName};
  EXPECT_LT(holes.Compare({0, "a", 0}, {0, "b", 0}), 0);
}

TEST(NimblySort, IntegersSortByTheirArray) {
  std::vector<int> v{4, 1, 3, 2, 6, 5};
  // odd first, then ascending
  auto s = NimblySort<int>::By(std::vector<NimblySort<int>::Comparison>{
      [](const int& a, const int& b) { return (b % 2) - (a % 2); }, [](const int& a, const int& b) { return a - b; }});
  std::sort(v.begin(), v.end(), s.Less());
  EXPECT_EQ(v, (std::vector<int>{1, 3, 5, 2, 4, 6}));
}

}  // namespace
