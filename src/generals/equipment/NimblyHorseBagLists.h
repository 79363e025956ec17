#pragma once
// The horses and horse souls a horse grid's window keeps while it lives (the bag's horse page and
// the horse bag window): taken from the listing once, then edited by the replies of the window's
// own commands instead of listing again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "generals/equipment/NimblyHorsePackageItem.h"

struct NimblyHorseBase;
struct NimblyHorseSoul;
struct NimblyHorseCompoundResp;
struct NimblyHorseDecomposeResp;

struct NimblyHorseBagLists {
  using HorsePtr = std::shared_ptr<NimblyHorseBase>;
  using SoulPtr = std::shared_ptr<NimblyHorseSoul>;

  std::vector<HorsePtr> horseList;
  std::vector<SoulPtr> horseSoulList;

  // The listed horses kept: null entries skipped, of horses sharing an id the first kept.
  void KeepHorses(const std::vector<HorsePtr>& horses);
  // The listed souls kept, null entries skipped.
  void KeepSouls(const std::vector<SoulPtr>& souls);
  // A horse joins the kept ones unless it is null or its id is kept already.
  void AddHorse(const HorsePtr& horse);
  // A done compound of the kind: the kept souls of the kind take the reply's soul values and are
  // dropped once below 1; the reply's horse joins.
  void ApplyCompound(const std::string& kind, const NimblyHorseCompoundResp& resp);
  // A done decompose of one horse: it is dropped and, when it was kept and the reply gives horses
  // back, the first of them joins. False when the horse was not kept.
  bool ApplyDecompose(int32_t horseId, const NimblyHorseDecomposeResp& resp);
  // Drops every kept horse whose id is listed (ids not kept are passed over).
  void RemoveHorses(const std::vector<int32_t>& horseIds);

  // The cells of the kept horses and of the kept souls, in kept order.
  NimblyHorsePackageItems HorseCells() const;
  NimblyHorsePackageItems SoulCells() const;
};
