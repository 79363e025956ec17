/*
 * Keeps one run record that replies are copied into, so a pointer handed out earlier keeps
 * following the run. The chapter list is rebuilt from each reply, while the carried generals are
 * merged by name.
 */
#include "net/NimblyAlwaysAttackCache.h"

NimblyAlwaysAttackCache::NimblyAlwaysAttackCache() : alwaysAttackInfo(std::make_shared<NimblyAlwaysAttackInfo>()) {}

std::shared_ptr<NimblyAlwaysAttackInfo> NimblyAlwaysAttackCache::NimblyUpdateAlwaysAttackInfo(
    const std::shared_ptr<NimblyAlwaysAttackInfo>& info) {
  if (info) alwaysAttackInfo->CopyFrom(*info);
  return alwaysAttackInfo;
}

void NimblyAlwaysAttackCache::NimblyAddDaGuans(const std::vector<std::shared_ptr<NimblyAlwaysAttackDaGuanItem>>& list) {
  daGuans.clear();
  for (const auto& d : list)
    if (d) daGuans.push_back(d);
}

std::shared_ptr<NimblyAlwaysAttackWuJiang> NimblyAlwaysAttackCache::NimblyUpdateAlwaysAttackWuJiang(
    const std::shared_ptr<NimblyAlwaysAttackWuJiang>& state) {
  if (!state) return nullptr;
  // For an unknown name operator[] inserts a null slot, which the branch below fills at once; that
  // first record is then shared with the caller, not copied.
  auto& slot = bloodWuJiangs[state->name];
  if (slot) {
    slot->CopyFrom(*state);
  } else {
    slot = state;
  }
  return slot;
}

void NimblyAlwaysAttackCache::NimblyUpdateAlwaysAttackWuJiangs(
    const std::vector<std::shared_ptr<NimblyAlwaysAttackWuJiang>>& states) {
  for (const auto& s : states) NimblyUpdateAlwaysAttackWuJiang(s);
}

void NimblyAlwaysAttackCache::NimblyClearWuJiangs() {
  bloodWuJiangs.clear();
  alwaysAttackInfo->wuJiangs.clear();
}

void NimblyAlwaysAttackCache::NimblyClear() {
  daGuans.clear();
  bloodWuJiangs.clear();
}

void NimblyAlwaysAttackCache::ClearAtLogout() {
  NimblyClear();
  // Written through the same object, so alwaysAttackInfo stays non-null for the unchecked uses
  // above.
  alwaysAttackInfo->CopyFrom(NimblyAlwaysAttackInfo());
}
