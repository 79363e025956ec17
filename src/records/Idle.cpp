/*
 * Pairs each idle record with its out-of-line macro, then does the same for the envelopes of the
 * three records that arrive as whole replies; request records and nested rows get no envelope
 * here.
 */
#include "records/Idle.h"

#include "platform/proto/RecordDefinitions.h"
#include "records/Envelope.h"

NIMBLY_RECORD_IMPL(GuajiPlayerInfo);
NIMBLY_RECORD_IMPL(GuajiwujiangInfo);
NIMBLY_RECORD_IMPL(GuajiPlayersInfo);
NIMBLY_RECORD_IMPL(PlayerData);
NIMBLY_RECORD_IMPL(GuajiResp);
NIMBLY_RECORD_IMPL(LevelData);
NIMBLY_RECORD_IMPL(GuajiReq);
NIMBLY_RECORD_IMPL(GuajiBossBattleEndReq);
NIMBLY_RECORD_IMPL(GuajiBossBattleEndResp);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<GuajiResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<PlayerData>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<GuajiBossBattleEndResp>);

namespace records {
NIMBLY_RECORD_UNIT(IdleRecords);
}  // namespace records
