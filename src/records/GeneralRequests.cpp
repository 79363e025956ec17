/*
 * Applies the record macro to the request and reply types of the general commands, then names the
 * unit inside namespace records. No other logic lives here; the fields and their numbers come from
 * each struct's kFields.
 */
#include "records/GeneralRequests.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(NimblyWuJiangReq);
NIMBLY_RECORD_IMPL(NimblyWuJiangInitResp);
NIMBLY_RECORD_IMPL(InitSwornResp);
NIMBLY_RECORD_IMPL(NimblyWuJiangBreakupReq);
NIMBLY_RECORD_IMPL(NimblyWuJiangBreakupResp);
NIMBLY_RECORD_IMPL(NimblyDestinyUpReq);
NIMBLY_RECORD_IMPL(NimblyDestinyUpResp);
NIMBLY_RECORD_IMPL(NimblyWuJiangLevelupReq);
NIMBLY_RECORD_IMPL(NimblyWuJiangLevelupResp);
NIMBLY_RECORD_IMPL(NimblyWuJiangAutoLevelupReq);
NIMBLY_RECORD_IMPL(NimblyWuJiangAutoLevelupResp);
NIMBLY_RECORD_IMPL(NimblyUpgradeWuJiangKillReq);
NIMBLY_RECORD_IMPL(NimblyUpgradeWuJiangKillResp);
NIMBLY_RECORD_IMPL(NimblyUseWuJiangKillItemReq);
NIMBLY_RECORD_IMPL(NimblyUseWuJiangKillItemResp);
NIMBLY_RECORD_IMPL(NimblyEquipBreakupReq);
NIMBLY_RECORD_IMPL(NimblyEquipBreakupResp);
// The doubled prefix is part of the struct's declared name, so the macro argument has to repeat it
// exactly.
NIMBLY_RECORD_IMPL(NimblyNimblyEquipLevelupReq);
NIMBLY_RECORD_IMPL(NimblyEquipLevelupResp);
NIMBLY_RECORD_IMPL(NimblyEquipAutoLevelupResp);
// Wraps the step counts of NimblyEquipAutoLevelupResp together with the general and the player.
NIMBLY_RECORD_IMPL(NimblyEquipAutoLevelupRespExt);
NIMBLY_RECORD_IMPL(NimblySkillBreakupReq);
NIMBLY_RECORD_IMPL(NimblySkillBreakupResp);
NIMBLY_RECORD_IMPL(NimblySkillLevelupReq);
NIMBLY_RECORD_IMPL(NimblySkillLevelupResp);
NIMBLY_RECORD_IMPL(NimblyResetSkillNumResp);
NIMBLY_RECORD_IMPL(WuJiangMaxResp);
NIMBLY_RECORD_IMPL(AddWuJiangMatResp);
NIMBLY_RECORD_IMPL(NimblyWuJiangTradeCount);

namespace records {
NIMBLY_RECORD_UNIT(GeneralRequestsRecords);
}  // namespace records
