#include "records/BattleEnd.h"

#include "platform/proto/RecordDefinitions.h"
#include "records/AllRecords.h"

NIMBLY_RECORD_IMPL(KillWuJiangItem);
NIMBLY_RECORD_IMPL(NimblyBattleEndWuJiang);
NIMBLY_RECORD_IMPL(NimblyBattleEndResp);
NIMBLY_RECORD_IMPL(NimblyBattleEndRespExt);

namespace records {
NIMBLY_RECORD_UNIT(BattleEndRecords);
}  // namespace records
