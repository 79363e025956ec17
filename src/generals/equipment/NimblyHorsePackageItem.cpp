/*
 * Horse and soul records are turned into flat cells that copy the fields they need, so a later
 * change to a record does not reach a cell already made. The comparators work on those copies and
 * share one higher-first rule.
 */
#include "generals/equipment/NimblyHorsePackageItem.h"

#include <limits>

#include "core/DataUtils.h"
#include "generals/horses/HorseTables.h"
#include "records/Horses.h"

namespace {

// Higher first: negative when a is the higher.
template <class T>
int HigherFirst(T a, T b) {
  // Compares instead of subtracting, so values far apart cannot overflow: 30 against 12 gives -1,
  // 12 against 30 gives 1.
  return a > b ? -1 : (a < b ? 1 : 0);
}

// A cell's place on the readiness key: every cell that can make its horse shares the top place,
// the others follow by their surplus (count - needCount, below 0), taken in 64 bits.
int64_t Readiness(const NimblyHorsePackageItem& c) {
  // With needCount 10, a count of 7 gives -3 and sorts ahead of a count of 2 at -8, while counts
  // of 10 and 25 both become the maximum and tie.
  const int64_t surplus = static_cast<int64_t>(c.count) - c.needCount;
  return surplus >= 0 ? std::numeric_limits<int64_t>::max() : surplus;
}

}  // namespace

NimblyHorsePackageItemPtr NimblyHorsePackageItem::transHorse(const std::shared_ptr<NimblyHorseBase>& horse) {
  if (!horse) return nullptr;
  auto c = std::make_shared<NimblyHorsePackageItem>();
  c->isHorse = true;
  c->horseId = horse->horseId;
  c->horseName = horse->horseName;
  c->star = horse->star;
  c->level = horse->level;
  return c;
}

NimblyHorsePackageItemPtr NimblyHorsePackageItem::transHorseSoul(const std::shared_ptr<NimblyHorseSoul>& soul) {
  if (!soul) return nullptr;
  auto c = std::make_shared<NimblyHorsePackageItem>();
  c->isHorse = false;
  c->horseName = soul->horseName;
  c->count = soul->count;
  c->needCount = soul->needCount;
  // horseId and level keep their default 0 in a soul cell.
  c->star = LocalUtils::Utils::TryParse(NimblyHorseTbl::Get(soul->horseName, NimblyHorseTbl::color), int32_t{0});
  return c;
}

void NimblyHorsePackageItem::CopyFrom(const NimblyHorsePackageItem& source) {
  isHorse = source.isHorse;
  horseId = source.horseId;
  horseName = source.horseName;
  star = source.star;
  level = source.level;
  count = source.count;
  needCount = source.needCount;
}

bool NimblyHorsePackageItem::IsKnown() const { return NimblyHorseTbl::Has(horseName); }

// The four comparators dereference both cells unchecked, so a list sorted with them must hold no
// null pointers.
int NimblyHorsePackageItem::ByLevel(const Ptr& a, const Ptr& b) { return HigherFirst(a->level, b->level); }
int NimblyHorsePackageItem::ByReadiness(const Ptr& a, const Ptr& b) { return HigherFirst(Readiness(*a), Readiness(*b)); }
int NimblyHorsePackageItem::ByStar(const Ptr& a, const Ptr& b) { return HigherFirst(a->star, b->star); }
int NimblyHorsePackageItem::ByCount(const Ptr& a, const Ptr& b) { return HigherFirst(a->count, b->count); }
