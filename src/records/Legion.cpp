/*
 * Holds the out-of-line part of the legion records: the macro for each record, the macros for the
 * reply envelopes, and the three methods that keep received data current. One method derives a
 * join-list flag from the player's applied ids; the other two merge a single fresh boss or
 * technology into a list already held. Both merges write into the existing entry, so holders of
 * its pointer see the new values. The header only forward-declares several nested types, and the
 * includes here complete them.
 */
#include "records/Legion.h"

#include <algorithm>

#include "platform/proto/RecordDefinitions.h"
#include "records/BossForgeWiseRequests.h"
#include "records/Envelope.h"
#include "records/LevelInfo.h"
#include "records/MailTasks.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

NIMBLY_RECORD_IMPL(NimblyLegionInfo);
NIMBLY_RECORD_IMPL(NimblySelfInfo);
NIMBLY_RECORD_IMPL(NimblyPacket);
NIMBLY_RECORD_IMPL(NimblyLegionMember);
NIMBLY_RECORD_IMPL(NimblyInitLegionInfo);
NIMBLY_RECORD_IMPL(NimblyLegion);
NIMBLY_RECORD_IMPL(NimblyLegionDetail);
NIMBLY_RECORD_IMPL(NimblyAddLegionInfo);
NIMBLY_RECORD_IMPL(NimblyAddLegionResp);
NIMBLY_RECORD_IMPL(NimblyInitLegionResp);
NIMBLY_RECORD_IMPL(IsInLegionResp);
NIMBLY_RECORD_IMPL(NimblyCreateLegionReq);
NIMBLY_RECORD_IMPL(NimblyCreateLegionResp);
NIMBLY_RECORD_IMPL(NimblyLegionDetailReq);
NIMBLY_RECORD_IMPL(NimblyLegionDetailResp);
NIMBLY_RECORD_IMPL(LegionAddReq);
NIMBLY_RECORD_IMPL(NimblyLegionAddResp);
NIMBLY_RECORD_IMPL(NimblyLegionLogVal);
NIMBLY_RECORD_IMPL(NimblyLegionLogReq);
NIMBLY_RECORD_IMPL(NimblyLegionLogResp);
NIMBLY_RECORD_IMPL(NimblyApplyRecord);
NIMBLY_RECORD_IMPL(NimblyLegionApplyReq);
NIMBLY_RECORD_IMPL(NimblyLegionApplyResp);
NIMBLY_RECORD_IMPL(NimblyApprovalApplyReq);
NIMBLY_RECORD_IMPL(NimblyApprovalApplyResp);
NIMBLY_RECORD_IMPL(NimblyLegionBattleReq);
NIMBLY_RECORD_IMPL(NimblyLegionBattleResp);
NIMBLY_RECORD_IMPL(NimblyLegionPacketReq);
NIMBLY_RECORD_IMPL(NimblyLegionPacketLog);
NIMBLY_RECORD_IMPL(NimblyLegionPacketResp);
NIMBLY_RECORD_IMPL(NimblyLegionBossItem);
NIMBLY_RECORD_IMPL(NimblyLegionBoss);
NIMBLY_RECORD_IMPL(NimblyReloadLegionBossItemReq);
NIMBLY_RECORD_IMPL(NimblyActiveLegionBossReq);
NIMBLY_RECORD_IMPL(NimblyActiveLegionBossResp);
NIMBLY_RECORD_IMPL(NimblyLegionTechResp);
NIMBLY_RECORD_IMPL(NimblyDonateReq);
NIMBLY_RECORD_IMPL(NimblyDonateResp);
NIMBLY_RECORD_IMPL(NimblyAppointReq);
NIMBLY_RECORD_IMPL(NimblyAppointResp);
NIMBLY_RECORD_IMPL(NimblyDemoteReq);
NIMBLY_RECORD_IMPL(NimblyDemoteResp);
NIMBLY_RECORD_IMPL(NimblyDimissReq);
NIMBLY_RECORD_IMPL(NimblyDimissResp);
NIMBLY_RECORD_IMPL(NimblyQuitReq);
NIMBLY_RECORD_IMPL(NimblyQuitResp);
NIMBLY_RECORD_IMPL(LegionSetReq);
NIMBLY_RECORD_IMPL(LegionSetResp);
NIMBLY_RECORD_IMPL(NimblyChangeDecReq);
NIMBLY_RECORD_IMPL(NimblyChangeDecResp);
// The reply envelopes of the commands the legion's windows send.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyInitLegionResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyAppointResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyDemoteResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyDimissResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyQuitResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<LegionSetResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyChangeDecResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyLegionLogResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyLegionApplyResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyApprovalApplyResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyLegionPacketResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyLegionBattleResp>);
// The plain record macro for this type is not among those above; only its envelope belongs to this
// unit, as with NimblySendMailResp below.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyPlayerBaseInfo>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyLegionBoss>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyLegionBossItem>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyActiveLegionBossResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyLegionTechResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyLegionDetailResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyLegionAddResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyAddLegionInfo>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyCreateLegionResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyDonateResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblySendMailResp>);

void NimblyLegion::checkIsApplied(const std::vector<int32_t>& appliedIds) {
  // Assigned on each call, so an earlier true is cleared too: id 7 gives true with {3, 7} and
  // false with {3} or an empty list. The flag doesn't follow the list by itself; call again once
  // the applied ids change.
  isApplied = std::find(appliedIds.begin(), appliedIds.end(), id) != appliedIds.end();
}

void NimblyLegionBoss::UpdateBossItem(const std::shared_ptr<NimblyLegionBossItem>& item) {
  if (!item) return;
  for (const auto& boss : bosses) {
    if (boss && boss->bossId == item->bossId) {
      // The pointers are equal when the caller passes the listed object itself, which then already
      // holds its values, so the copy onto itself is skipped.
      if (boss != item) boss->CopyFrom(*item);
      // Stops at the first match, so a later entry with the same bossId stays as it was. Without a
      // match the loop just ends and, unlike UpdateTech, adds nothing.
      return;
    }
  }
}

void NimblyLegionTechResp::UpdateTech(const std::shared_ptr<NimblyLegionTech>& tech) {
  if (!tech) return;
  for (const auto& entry : techs) {
    // Null entries are passed over, and techType alone decides the match.
    if (entry && entry->techType == tech->techType) {
      if (entry != tech) entry->CopyFrom(*tech);
      return;
    }
  }
  // Reached only when no entry has this type. The list shares the caller's object rather than a
  // copy, so later changes to it show here, and passing it again meets the identity check above.
  techs.push_back(tech);
}

namespace records {
NIMBLY_RECORD_UNIT(LegionRecords);
}  // namespace records
