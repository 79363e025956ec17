/*
 * Supplies the out-of-line part of the records declared in the header, for both the eight-trigram
 * array and the arena. It holds no logic of its own: each record gets one implementation macro,
 * and a single unit macro in namespace records closes the list.
 */
#include "records/WangZheRequests.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(NimblyBaZhenTuBattleEndReq);
NIMBLY_RECORD_IMPL(NimblyBaZhenTuSaoDangReq);
NIMBLY_RECORD_IMPL(NimblyWangZheChangeFormationReq);
NIMBLY_RECORD_IMPL(NimblyWangZheChangeFormationResp);
NIMBLY_RECORD_IMPL(NimblyWangZheRank);
NIMBLY_RECORD_IMPL(NimblyBuyWangZheResp);
NIMBLY_RECORD_IMPL(NimblyWangZheResetCDResp);
NIMBLY_RECORD_IMPL(NimblyWangZheSelectOppReq);
NIMBLY_RECORD_IMPL(NimblyWangZheOpp);
NIMBLY_RECORD_IMPL(NimblyWangZheHositility);
NIMBLY_RECORD_IMPL(NimblySelectWangZheOppResp);
NIMBLY_RECORD_IMPL(NimblyWangZheBattleReq);
NIMBLY_RECORD_IMPL(NimblyWangZheBattleResp);
NIMBLY_RECORD_IMPL(NimblyWangZheBattleEndReq);
NIMBLY_RECORD_IMPL(NimblyWangZheBattleEndResp);

namespace records {
NIMBLY_RECORD_UNIT(WangZheRequestsRecords);
}  // namespace records
