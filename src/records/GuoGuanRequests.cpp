/*
 * Supplies the out-of-class part of the GuoGuan gift, reset and battle-end records declared in the
 * header.
 */
#include "records/GuoGuanRequests.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(NimblyRewardGuoGuanResp);
NIMBLY_RECORD_IMPL(ResetGuoGuanGuanQiaReq);
NIMBLY_RECORD_IMPL(NimblyGuoGuanBattleEndReq);
NIMBLY_RECORD_IMPL(NimblyGuoGuanBattleEndResp);

namespace records {
NIMBLY_RECORD_UNIT(GuoGuanRequestsRecords);
}  // namespace records
