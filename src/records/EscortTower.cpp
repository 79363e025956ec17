/*
 * Implements the escort and tower records; TongTianWuJiangEx has no line because it is a window
 * row that is not serialised.
 */
#include "records/EscortTower.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(NimblyHuBaoReq);
NIMBLY_RECORD_IMPL(NimblyStartHuSongReq);
// Despite the End in its name, this answers "StartHuSong".
NIMBLY_RECORD_IMPL(NimblyEndHuSongResp);
NIMBLY_RECORD_IMPL(NimblyHuBaoRewardReq);
NIMBLY_RECORD_IMPL(NimblyHuBaoRewardResp);
NIMBLY_RECORD_IMPL(NimblyHuBaoSearchReq);
NIMBLY_RECORD_IMPL(NimblyHuBaoSearchResp);
NIMBLY_RECORD_IMPL(NimblyHuBaoBattleEndReq);
NIMBLY_RECORD_IMPL(NimblyHuBaoBattleEndResp);
// isWin is told from the robbed player's side: true means the robber lost.
NIMBLY_RECORD_IMPL(NimblyRobRecord);
NIMBLY_RECORD_IMPL(NimblyRobRecordReq);
NIMBLY_RECORD_IMPL(NimblyRobRecordResp);
NIMBLY_RECORD_IMPL(NimblyTongTianResetResp);
NIMBLY_RECORD_IMPL(NimblyTongTianResultWuJiang);
NIMBLY_RECORD_IMPL(NimblyTongTianBattleEndReq);
NIMBLY_RECORD_IMPL(NimblyTongTianBattleEndResp);
NIMBLY_RECORD_IMPL(TongTianBattleEndRespEx);
NIMBLY_RECORD_IMPL(NimblyTongTianSaoDangReq);
NIMBLY_RECORD_IMPL(NimblyTongTianSaoDangResp);
// Has the same five fields and tags as NimblyTongTianSaoDangResp, but is a separate type.
NIMBLY_RECORD_IMPL(NimblyTongTianChongFengResp);

namespace records {
NIMBLY_RECORD_UNIT(EscortTowerRecords);
}  // namespace records
