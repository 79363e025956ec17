#include "records/LegionWar.h"

#include "platform/proto/RecordDefinitions.h"
#include "records/BattleStarts.h"
#include "records/Envelope.h"

NIMBLY_RECORD_IMPL(NimblyLegionWarBattleWuJiang);
NIMBLY_RECORD_IMPL(NimblyLegionWarBattleEndReq);
NIMBLY_RECORD_IMPL(NimblyLegionWarBattleEndResp);
NIMBLY_RECORD_IMPL(NimblyLegionWarReq);
NIMBLY_RECORD_IMPL(NimblyInitLegionWarResp);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyInitLegionWarResp>);

namespace records {
NIMBLY_RECORD_UNIT(LegionWarRecords);
}  // namespace records
