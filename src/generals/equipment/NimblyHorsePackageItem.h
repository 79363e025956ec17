#pragma once
// One cell of a horse grid (the bag's horse page and the horse bag window): a horse, or the souls
// of one horse kind, or an empty cell (no kind) that the grids add to fill their pages. Never sent.
//
// The kind is a row key of the table "horse"; a kind the table has no row for is drawn and treated
// as an empty cell by the panels that describe a cell, and no action is taken on it.
//
// The keys the two grids sort by, each a comparison of two cells (negative when the first comes
// first, 0 when they tie), so that each grid lists its own chain of them:
//   ByLevel     the level, higher first
//   ByReadiness souls that can make their horse (count at least needCount) tie with each other and
//               come before the others; among the others the smaller shortfall comes first (horse
//               cells have count and needCount 0, so they always tie on it)
//   ByStar      the star, higher first
//   ByCount     the count, higher first
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct NimblyHorseBase;
struct NimblyHorseSoul;

struct NimblyHorsePackageItem {
  bool isHorse = false;
  int32_t horseId = 0;  // horses only
  std::string horseName;  // empty for an empty cell
  int32_t star = 0;  // the horse's star, or the kind's "color" for souls
  int32_t level = 0;  // horses only
  int32_t count = 0;  // souls held (souls only)
  int32_t needCount = 0;  // souls one horse costs (souls only)

  // A horse cell; null for a null horse.
  static std::shared_ptr<NimblyHorsePackageItem> transHorse(const std::shared_ptr<NimblyHorseBase>& horse);
  // A soul cell whose star is the integer "color" of the kind's row (0 without one); null for null.
  static std::shared_ptr<NimblyHorsePackageItem> transHorseSoul(const std::shared_ptr<NimblyHorseSoul>& soul);
  void CopyFrom(const NimblyHorsePackageItem& source);

  bool IsEmpty() const { return horseName.empty(); }
  // Whether the table "horse" has the cell's kind.
  bool IsKnown() const;
  // Souls of a known kind with at least the souls one horse costs.
  bool CanCompound() const { return !isHorse && IsKnown() && count >= needCount; }

  using Ptr = std::shared_ptr<NimblyHorsePackageItem>;
  static int ByLevel(const Ptr& a, const Ptr& b);
  static int ByReadiness(const Ptr& a, const Ptr& b);
  static int ByStar(const Ptr& a, const Ptr& b);
  static int ByCount(const Ptr& a, const Ptr& b);
};

using NimblyHorsePackageItemPtr = std::shared_ptr<NimblyHorsePackageItem>;
using NimblyHorsePackageItems = std::vector<NimblyHorsePackageItemPtr>;
