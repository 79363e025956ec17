// The claim-state order of reward rows: the cases of the order itself, rows with statuses the
// server may send beyond 0, 1 and the claimed value, and the ordering's soundness under a sort.
#include "api/ClaimStateOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

struct Row {
  int32_t status = 0;
  int32_t key = 0;
};

std::vector<std::shared_ptr<Row>> Rows(const std::vector<int32_t>& statuses, const std::vector<int32_t>& keys) {
  std::vector<std::shared_ptr<Row>> rows;
  for (size_t i = 0; i < statuses.size(); ++i) rows.push_back(std::make_shared<Row>(Row{statuses[i], keys[i]}));
  return rows;
}

std::vector<int32_t> SortedKeys(std::vector<std::shared_ptr<Row>> rows, int32_t claimed) {
  api::SortByClaimState(
      rows, claimed, [](const Row& r) { return r.status; }, [](const Row& r) { return r.key; });
  std::vector<int32_t> keys;
  for (const auto& r : rows) keys.push_back(r ? r->key : -1);
  return keys;
}

TEST(ClaimStateOrder, ClaimableThenNotReachedThenClaimedThenOthersEachByKey) {
  struct Case {
    const char* name;
    std::vector<int32_t> statuses;
    std::vector<int32_t> keys;
    int32_t claimed;
    std::vector<int32_t> expected;
  };
  const std::vector<Case> cases = {
      {"VIP levels: statuses 2, 0, 1", {2, 0, 1}, {1, 2, 3}, api::kClaimedStatus, {3, 2, 1}},
      {"goal tasks: statuses 3, 1, 0", {3, 1, 0}, {1, 2, 3}, api::kGoalTaskClaimedStatus, {2, 3, 1}},
      {"each group by key", {0, 1, 2, 0, 1, 2}, {6, 5, 4, 3, 2, 1}, api::kClaimedStatus, {2, 5, 3, 6, 1, 4}},
      {"unknown statuses after the claimed rows, by key", {5, 2, 9, 1, 0, -1}, {1, 2, 3, 4, 5, 6},
       api::kClaimedStatus, {4, 5, 2, 1, 3, 6}},
      {"for goal tasks 2 is an unknown status", {2, 3, 0}, {1, 2, 3}, api::kGoalTaskClaimedStatus, {3, 2, 1}},
      // The rows that compare A < C, C < B, B < A under a by-key fallback for unknown statuses.
      {"a cycle under a by-key fallback has one order here", {0, 5, 2}, {2, 1, 0}, api::kClaimedStatus, {2, 0, 1}},
      {"empty", {}, {}, api::kClaimedStatus, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SortedKeys(Rows(c.statuses, c.keys), c.claimed), c.expected);
  }
  auto withNull = Rows({1, 0}, {1, 2});
  withNull.insert(withNull.begin(), nullptr);
  EXPECT_EQ(SortedKeys(withNull, api::kClaimedStatus), (std::vector<int32_t>{1, 2, -1}));
}

TEST(ClaimStateOrder, IsAStrictWeakOrderingForAnyStatus) {
  // Every triple of rows over statuses -1..9 and keys 0..2: irreflexive, asymmetric, transitive,
  // and incomparability transitive.
  std::vector<Row> all;
  for (int32_t s = -1; s <= 9; ++s)
    for (int32_t k = 0; k <= 2; ++k) all.push_back(Row{s, k});
  auto less = [](const Row& a, const Row& b) {
    const int ra = api::ClaimRank(a.status, api::kClaimedStatus);
    const int rb = api::ClaimRank(b.status, api::kClaimedStatus);
    return ra != rb ? ra < rb : a.key < b.key;
  };
  for (const Row& a : all) {
    EXPECT_FALSE(less(a, a));
    for (const Row& b : all) {
      if (less(a, b)) { EXPECT_FALSE(less(b, a)); }
      for (const Row& c : all) {
        if (less(a, b) && less(b, c)) { EXPECT_TRUE(less(a, c)); }
        const bool ab = !less(a, b) && !less(b, a);
        const bool bc = !less(b, c) && !less(c, b);
        const bool ac = !less(a, c) && !less(c, a);
        if (ab && bc) { EXPECT_TRUE(ac); }
      }
    }
  }
}

TEST(ClaimStateOrder, TwoHundredRowsOfRandomStatusesSortIntoGroups) {
  std::mt19937 rng(20261227);
  for (int round = 0; round < 20; ++round) {
    std::vector<std::shared_ptr<Row>> rows;
    for (int i = 0; i < 200; ++i)
      rows.push_back(std::make_shared<Row>(Row{static_cast<int32_t>(rng() % 10), static_cast<int32_t>(rng() % 50)}));
    const auto before = rows;
    api::SortByClaimState(
        rows, api::kClaimedStatus, [](const Row& r) { return r.status; }, [](const Row& r) { return r.key; });
    ASSERT_EQ(rows.size(), 200u);
    EXPECT_TRUE(std::is_permutation(rows.begin(), rows.end(), before.begin()));
    for (size_t i = 1; i < rows.size(); ++i) {
      const int ra = api::ClaimRank(rows[i - 1]->status, api::kClaimedStatus);
      const int rb = api::ClaimRank(rows[i]->status, api::kClaimedStatus);
      ASSERT_LE(ra, rb) << "at " << i;
      if (ra == rb) { ASSERT_LE(rows[i - 1]->key, rows[i]->key) << "at " << i; }
    }
  }
}

TEST(ClaimStateOrder, TaskIdsCompareWithoutCaseThenByBytes) {
  std::vector<std::string> ids = {"b2", "B10", "a", "b", "A", "task_\xC3\xA9", "task_Z"};
  std::sort(ids.begin(), ids.end(), [](const std::string& x, const std::string& y) { return api::TaskIdLess(x, y); });
  EXPECT_EQ(ids, (std::vector<std::string>{"A", "a", "b", "B10", "b2", "task_Z", "task_\xC3\xA9"}));
  EXPECT_FALSE(api::TaskIdLess("same", "same"));
}

}  // namespace
