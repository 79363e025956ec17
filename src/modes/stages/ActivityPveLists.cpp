/*
 * Answers the stage window's questions about level, bag and stage chain from the session holder,
 * asked afresh on each call, with a fallback when it has no data.
 */
#include "modes/stages/ActivityPveLists.h"

#include "net/NimblyHttpWrapper.h"
#include "records/Bag.h"
#include "records/SessionCore.h"

namespace activity_pve {

int32_t PlayerLevel() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const NimblyPlayerInfo* p = h ? h->NimblyPlayerInfo().get() : nullptr;
  return p ? p->Level : 0;
}

std::optional<int32_t> HeldCount(const std::string& itemId) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  std::shared_ptr<NimblyPackageItemInfo> item = h ? h->NimblyGetPackageItem(itemId) : nullptr;
  // An absent item is kept apart from a count of 0, as the window answers the two differently.
  if (!item) return std::nullopt;
  return item->count;
}

bool PredecessorBlocks(const ActivityXiaoGuan& stage) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  std::shared_ptr<ActivityXiaoGuan> before = h ? h->FindLastActivityPveXiaoGuan(stage.wuJiang, stage.guanqiaId) : nullptr;
  // A stage without a predecessor, such as the first of a chain, is not blocked.
  return before && !before->isPassed;
}

}  // namespace activity_pve
