/*
 * Holds the macro lines that go with the battle-start requests and the FightRateResp reply, one
 * for each record struct of the header.
 */
#include "records/BattleStarts.h"

#include "platform/proto/RecordDefinitions.h"

// These lines stand at global scope, where the header declares the structs, and each argument must
// match the struct's spelling there, odd capitals included.
NIMBLY_RECORD_IMPL(TiaozhanShouchengData);
NIMBLY_RECORD_IMPL(TiaozhanGuajiData);
NIMBLY_RECORD_IMPL(NimblyAlwaysAttackBattleReq);
NIMBLY_RECORD_IMPL(NimblyGuoGuanBattleReq);
NIMBLY_RECORD_IMPL(NimblyStartHengSaoReq);
NIMBLY_RECORD_IMPL(NimblyStartLieZhuanReq);
NIMBLY_RECORD_IMPL(StartActivityPveReq);
NIMBLY_RECORD_IMPL(NimblyStartMoWangReq);
NIMBLY_RECORD_IMPL(NimblyStartPVEPB);
NIMBLY_RECORD_IMPL(NimblyStartQunXiongReq);
NIMBLY_RECORD_IMPL(NimblyStartGlobalPVEPB);
NIMBLY_RECORD_IMPL(StartXianRenReq);
NIMBLY_RECORD_IMPL(NimblyStartLegionBossReq);
NIMBLY_RECORD_IMPL(NimblySingleReq);
NIMBLY_RECORD_IMPL(NimblyHuBaoBattleReq);
NIMBLY_RECORD_IMPL(NimblyStartPVPReq);
NIMBLY_RECORD_IMPL(NimblyMeleeStartBattleReq);
NIMBLY_RECORD_IMPL(NimblyStartLegionWarReq);
NIMBLY_RECORD_IMPL(NimblyreqConquerBattleBegin);
NIMBLY_RECORD_IMPL(NimblyTongTianBattleReq);
NIMBLY_RECORD_IMPL(NimblyStartLimitBossReq);
NIMBLY_RECORD_IMPL(NimlbyBaZhenTuFightReq);
NIMBLY_RECORD_IMPL(PVPReq);
NIMBLY_RECORD_IMPL(FightRateResp);

namespace records {
// Unlike the lines above, this one belongs inside namespace records.
NIMBLY_RECORD_UNIT(BattleStartsRecords);
}  // namespace records
