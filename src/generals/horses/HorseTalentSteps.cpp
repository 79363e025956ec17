/*
 * Looks up the price row for a number of locks, and sends the player's choice of a refresh
 * outcome, updating the general once the reply confirms it.
 */
#include "generals/horses/HorseTalentSteps.h"

#include <string>
#include <utility>

#include "net/NimblyHttpWrapper.h"
#include "records/ConquestTavern.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

namespace horse_talents {

const HorseTalentLockInfo* LockRow(const NimblySysInfo* sys, size_t count) {
  if (!sys) return nullptr;
  for (const auto& row : sys->horseLockInfos)
    if (row && row->lockNum == static_cast<int32_t>(count)) return row.get();
  return nullptr;
}

void KeepOutcome(int32_t talentResultId, std::shared_ptr<NimblyWuJiang> general, std::function<void()> onKept) {
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  if (!w || !general) return;
  // Copied before the call because the lambda moves general away, and arguments are evaluated in
  // no fixed order.
  const std::string name = general->name;
  w->NimblySureGetHorseTalent(
      talentResultId, name,
      [general = std::move(general), onKept = std::move(onKept)](std::shared_ptr<NimblyHorseTalentRefreshSureResp> resp) {
        if (!resp || !resp->success) return;
        // Copying in place lets every holder of this general see the new talents; onKept runs
        // afterwards and so reads the updated record.
        if (resp->wuJiang && resp->wuJiang != general) general->CopyFrom(*resp->wuJiang);
        if (onKept) onKept();
      },
      nullptr);
}

}  // namespace horse_talents
