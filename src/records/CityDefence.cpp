/*
 * Supplies the out-of-line part of each city-defence record, then of the NimblyObjPackage
 * envelopes around the four that are replies. Requests and the nested general and ranking rows get
 * no envelope here.
 */
#include "records/CityDefence.h"

#include "platform/proto/RecordDefinitions.h"
#include "records/Envelope.h"

NIMBLY_RECORD_IMPL(ShouChengwujiangInfo);
NIMBLY_RECORD_IMPL(ShouChengPlayersInfo);
NIMBLY_RECORD_IMPL(ShouChengEnterSceneReq);
NIMBLY_RECORD_IMPL(ShouChengEnterSceneRes);
NIMBLY_RECORD_IMPL(ShouchengLevelData);
NIMBLY_RECORD_IMPL(ShouchengPlayerData);
NIMBLY_RECORD_IMPL(ShouchengBattleEndReq);
NIMBLY_RECORD_IMPL(ShouchengBattleEndResp);
NIMBLY_RECORD_IMPL(XiehcengReq);
NIMBLY_RECORD_IMPL(XiehcengResp);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<ShouChengEnterSceneRes>);
// A reply despite its name; the matching request is ShouchengLevelData.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<ShouchengPlayerData>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<ShouchengBattleEndResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<XiehcengResp>);

namespace records {
NIMBLY_RECORD_UNIT(CityDefenceRecords);
}  // namespace records
