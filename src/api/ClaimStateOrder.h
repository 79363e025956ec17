#pragma once
// The order of reward rows by claim state, shared by every status-ordered list of the catalogue:
// claimable rows (status 1) first, then rows not yet reached (0), then claimed rows (2, or 3 for
// goal tasks), then rows of any other status the server sends, each group by its row key
// ascending. Written as a rank and a key so that it is a strict weak ordering for every status
// value: an unknown status ranks after the claimed rows instead of comparing by key against some
// groups and by state against others (which is not transitive and lets a sort read past the ends
// of the list). Null rows go last. The sort is unstable: rows that compare equal keep no order.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace api {

inline constexpr int32_t kClaimedStatus = 2;
inline constexpr int32_t kGoalTaskClaimedStatus = 3;

// 1 -> 0, 0 -> 1, claimed -> 2, any other status -> 3.
constexpr int ClaimRank(int32_t status, int32_t claimed) {
  if (status == 1) return 0;
  if (status == 0) return 1;
  if (status == claimed) return 2;
  return 3;
}

// Goal-task ids: ASCII letters compared without case, then ordinal (byte) order as the tie-break,
// so that ids differing only in case still have a fixed order.
inline bool TaskIdLess(std::string_view a, std::string_view b) {
  auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; };
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const unsigned char ca = lower(static_cast<unsigned char>(a[i]));
    const unsigned char cb = lower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

// Sorts rows in place by rank(row) (an int, lower first), then keyLess(row, row); null rows last.
template <class Row, class Rank, class KeyLess>
void SortRows(std::vector<std::shared_ptr<Row>>& rows, Rank rank, KeyLess keyLess) {
  std::sort(rows.begin(), rows.end(), [&](const std::shared_ptr<Row>& a, const std::shared_ptr<Row>& b) {
    if (!a || !b) return a != nullptr && b == nullptr;
    const int ra = rank(*a);
    const int rb = rank(*b);
    if (ra != rb) return ra < rb;
    return keyLess(*a, *b);
  });
}

// Sorts rows by claim state (status(row), with `claimed` as the claimed value), then key(row)
// ascending.
template <class Row, class Status, class Key>
void SortByClaimState(std::vector<std::shared_ptr<Row>>& rows, int32_t claimed, Status status, Key key) {
  SortRows(
      rows, [&](const Row& r) { return ClaimRank(status(r), claimed); },
      [&](const Row& a, const Row& b) { return key(a) < key(b); });
}

}  // namespace api
