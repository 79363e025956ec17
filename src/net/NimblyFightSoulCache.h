#pragma once
// The fight souls the player owns, keyed by id, merged from the replies in place.
#include <cstdint>
#include <memory>
#include <vector>

#include "records/Generals.h"

class NimblyFightSoulCache {
 public:
  using SoulPtr = std::shared_ptr<FightSoulItem>;
  // The experience soul kind.
  static constexpr int32_t kExpSoulType = 6;

  std::vector<SoulPtr> soulItems;

  // The first soul with that id, or null.
  SoulPtr NimblyfindFightSoul(int32_t id) const;
  // Copies the soul into the cached soul of the same id, or appends it; null changes nothing.
  void NimblyUpdateFightSoul(const SoulPtr& item);
  // Into an empty cache every element is appended unchanged; otherwise NimblyUpdateFightSoul each.
  void NimblyUpdateFightSouls(const std::vector<SoulPtr>& items);
  // Removes the last soul in list order with that id.
  void NimblyremoveFightSoul(int32_t id);
  // The number of cached souls that are not experience souls.
  int32_t Nimblysize() const;
  // Sorts the cache in place (experience souls first, then higher star, higher level, lower total
  // experience) and answers its elements in the new order.
  std::vector<SoulPtr> NimblygetFightSoulItems();
  void Nimblyclear();
};
