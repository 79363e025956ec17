#include "records/LegionWar.h"

#include "platform/proto/RecordDefinitions.h"
#include "records/BattleStarts.h"

NIMBLY_RECORD_IMPL(NimblyLegionWarBattleWuJiang);
NIMBLY_RECORD_IMPL(NimblyLegionWarBattleEndReq);
NIMBLY_RECORD_IMPL(NimblyLegionWarBattleEndResp);

namespace records {
NIMBLY_RECORD_UNIT(LegionWarRecords);
}  // namespace records
