/*
 * Supplies the out-of-line half of the 28 record types declared in ChallengeRequests.h, one
 * NIMBLY_RECORD_IMPL line for each, in the header's order. AlwaysAttackWuJiangEx has no line
 * because it is not a Record and is not serialised. The closing NIMBLY_RECORD_UNIT names the whole
 * group inside namespace records, while the record types themselves stay in the global namespace.
 * A record added to the header needs its own line here.
 */
#include "records/ChallengeRequests.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(NimblyAlwaysAttackInitResp);
NIMBLY_RECORD_IMPL(NimblyAlwaysAttackResultWuJiang);
NIMBLY_RECORD_IMPL(NimblyAlwaysAttackResultEnemy);
NIMBLY_RECORD_IMPL(NimblyAlwaysAttackBattleEndReq);
NIMBLY_RECORD_IMPL(NimblyAlwaysAttackBattleEndResp);
NIMBLY_RECORD_IMPL(NimblyAlwaysAttackBattleEndRespEx);
NIMBLY_RECORD_IMPL(NimblyAlwaysAttackSaoDangReq);
NIMBLY_RECORD_IMPL(NimblyAlwaysAttackSaoDangResp);
NIMBLY_RECORD_IMPL(NimblyAlwaysAttackRestartResp);
NIMBLY_RECORD_IMPL(NimblyHengSaoSaoDangReq);
NIMBLY_RECORD_IMPL(NimblyHengSaoSaoDangResp);
NIMBLY_RECORD_IMPL(NimblyHengSaoEndPB);
NIMBLY_RECORD_IMPL(NimblyHengSaoBattleEnd);
NIMBLY_RECORD_IMPL(NimblyHengSaoBattleEndResp);
NIMBLY_RECORD_IMPL(NimblyQunXiongEndPB);
NIMBLY_RECORD_IMPL(NimblyGlobalPVEEndReq);
NIMBLY_RECORD_IMPL(NimblyMoWangReq);
NIMBLY_RECORD_IMPL(NimblyMoWangBattleEndReq);
NIMBLY_RECORD_IMPL(NimblyMoWangBattleEndResp);
NIMBLY_RECORD_IMPL(NimblyMoWangBuffReq);
NIMBLY_RECORD_IMPL(NimblyMoWangBuffResp);
NIMBLY_RECORD_IMPL(NimblySingleRankReq);
NIMBLY_RECORD_IMPL(XianRenReq);
NIMBLY_RECORD_IMPL(XianRenBattleEndReq);
NIMBLY_RECORD_IMPL(XianRenBattleEndResp);
NIMBLY_RECORD_IMPL(XianRenBuffReq);
NIMBLY_RECORD_IMPL(XianRenBuffResp);
NIMBLY_RECORD_IMPL(XianRenSaoDangReq);

namespace records {
NIMBLY_RECORD_UNIT(ChallengeRequestsRecords);
}  // namespace records
