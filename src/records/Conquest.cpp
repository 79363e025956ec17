/*
 * Supplies the out-of-line part of the conquest records, then of the NimblyObjPackage envelopes in
 * which the command replies arrive. Requests and purely nested rows have a plain line only. The
 * header's plain structs, such as NimblyStateItem and NimblyCityAwardItem, have no line because
 * they do not derive from Record. The header merely forward-declares the bag, player, reward and
 * general records that some replies point to.
 */
#include "records/Conquest.h"

#include "platform/proto/RecordDefinitions.h"
#include "records/Bag.h"
#include "records/Envelope.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

NIMBLY_RECORD_IMPL(NimblyZlzyFightLimit);
NIMBLY_RECORD_IMPL(NimblyBarrierDso);
NIMBLY_RECORD_IMPL(NimblyCityDso);
NIMBLY_RECORD_IMPL(NimblyStateDso);
NIMBLY_RECORD_IMPL(NimblyStateUp);
NIMBLY_RECORD_IMPL(NimblyStateAttribute);
NIMBLY_RECORD_IMPL(NimblyStateFull);
NIMBLY_RECORD_IMPL(NimblyConquerSummaryInfo);
NIMBLY_RECORD_IMPL(NimblySpendMat);
NIMBLY_RECORD_IMPL(NimblyReqZlzyStateShow);
NIMBLY_RECORD_IMPL(NimblyRespZlzyStateShow);
NIMBLY_RECORD_IMPL(NimblyReqStateUpLevel);
NIMBLY_RECORD_IMPL(NimblyRespStateUpLevel);
NIMBLY_RECORD_IMPL(NimblyReqStateGetAward);
NIMBLY_RECORD_IMPL(NimblyRespStateGetAward);
NIMBLY_RECORD_IMPL(NimblyQuickAppointReq);
NIMBLY_RECORD_IMPL(NimblyRespAppointedManager);
NIMBLY_RECORD_IMPL(NimblyBarrierInfoReq);
NIMBLY_RECORD_IMPL(NimblyBarrier);
NIMBLY_RECORD_IMPL(NimblyBarrierItem);
// This reply creates its own fight limit, so one that arrives without tag 4 shows zero counts and
// isCanBuy false instead of a null pointer.
NIMBLY_RECORD_IMPL(NimblyBarrierInfoResp);
NIMBLY_RECORD_IMPL(NimblyReqStatePassAwardInfo);
NIMBLY_RECORD_IMPL(NimblyStateAward);
NIMBLY_RECORD_IMPL(NimblyCityAward);
NIMBLY_RECORD_IMPL(NimblyDifficultyStateAward);
NIMBLY_RECORD_IMPL(NimblyRespStatePassAwardInfo);
NIMBLY_RECORD_IMPL(NimblyReqGetStatePassAward);
NIMBLY_RECORD_IMPL(NimblyRespGetStatePassAward);
NIMBLY_RECORD_IMPL(NimblyConquerRank);
NIMBLY_RECORD_IMPL(NimblyRespZlzyRankInfo);
NIMBLY_RECORD_IMPL(NimblyWuJiangTeamAttribute);
NIMBLY_RECORD_IMPL(NimblyWujiangTeamInfo);
NIMBLY_RECORD_IMPL(NimblyReqAppointedManager);
NIMBLY_RECORD_IMPL(NimblyReqWujiangUpTitle);
NIMBLY_RECORD_IMPL(NimblyRespWujiangUpTitle);
NIMBLY_RECORD_IMPL(NimblyGoldLookFor);
NIMBLY_RECORD_IMPL(NimblySilverLookFor);
NIMBLY_RECORD_IMPL(NimblyReqUpToSilverLookFor);
NIMBLY_RECORD_IMPL(NimblyRespUpToSilverLookFor);
NIMBLY_RECORD_IMPL(NimblyRandomEventItem);
NIMBLY_RECORD_IMPL(NimblyRespRandomEventItem);
// The reply envelopes of the commands the conquest windows send.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyConquerSummaryInfo>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRespZlzyStateShow>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRespStateUpLevel>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRespStateGetAward>);
// One envelope type serves two commands, "oneKeyAppointOrRemove" and "appointedManager", so a
// change to the record affects both.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRespAppointedManager>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyBarrierInfoResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRespStatePassAwardInfo>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRespGetStatePassAward>);
// Needs an envelope although it is also a nested record: it is the whole reply of "buyFightTimes",
// and a field of the summary and barrier replies.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyZlzyFightLimit>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRespZlzyRankInfo>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRespWujiangUpTitle>);
// Also used both ways: alone it answers "ZlzyLingDiLookForBegin", and nested it is tag 1 of
// NimblyRespUpToSilverLookFor.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblySilverLookFor>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRespUpToSilverLookFor>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRespRandomEventItem>);

namespace records {
// The records are global types, so their lines stand outside this namespace.
NIMBLY_RECORD_UNIT(ConquestRecords);
}  // namespace records
