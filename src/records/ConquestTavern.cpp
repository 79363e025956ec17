/*
 * Supplies the out-of-line part of the records declared in the matching header, with one
 * NIMBLY_RECORD_IMPL line for each struct that carries NIMBLY_RECORD there. The fields and their
 * numbers stay in the header's kFields lists, so a new record needs both its struct there and its
 * line here. The one hand-written body is a constructor that creates a nested record up front.
 */
#include "records/ConquestTavern.h"

#include "platform/proto/RecordDefinitions.h"
#include "records/Conquest.h"

// The lines need not follow the header's order, since the include has already defined these
// structs: InitGiftResp stands before GiftItem, which it holds.
NIMBLY_RECORD_IMPL(NimblyWujiangTeamInfoResp);
NIMBLY_RECORD_IMPL(NimblyInitConquerLookFor);
NIMBLY_RECORD_IMPL(NimblyrespTianziLookFor);
NIMBLY_RECORD_IMPL(NimblyRespLingDiLookForReward);
NIMBLY_RECORD_IMPL(NimblyReqRandomEventQuestion);
NIMBLY_RECORD_IMPL(NimblyRespRandomEventQuestion);
NIMBLY_RECORD_IMPL(NimblyReqRandomEventReward);
NIMBLY_RECORD_IMPL(NimblyRespRandomEventReward);
NIMBLY_RECORD_IMPL(SwornTeamAddValue);
NIMBLY_RECORD_IMPL(WuJiangDetailAddAttribute);
NIMBLY_RECORD_IMPL(InitGiftResp);
NIMBLY_RECORD_IMPL(UseGiftReq);
NIMBLY_RECORD_IMPL(UseGiftResp);
NIMBLY_RECORD_IMPL(SwornResp);
NIMBLY_RECORD_IMPL(SwornTalkResp);
NIMBLY_RECORD_IMPL(SwornDrinkOrSleepReq);
NIMBLY_RECORD_IMPL(DescendantDetail);
NIMBLY_RECORD_IMPL(SwornDrinkOrSleepResp);
NIMBLY_RECORD_IMPL(PrestigeLevelUpResp);
NIMBLY_RECORD_IMPL(GiftItem);
NIMBLY_RECORD_IMPL(BiographyReq);
NIMBLY_RECORD_IMPL(BiographyResp);
NIMBLY_RECORD_IMPL(TavernItem);
NIMBLY_RECORD_IMPL(NimblyTavernInviteResp);
NIMBLY_RECORD_IMPL(TavernRefreshReq);
NIMBLY_RECORD_IMPL(TavernRefreshResp);
NIMBLY_RECORD_IMPL(TavernReq);
NIMBLY_RECORD_IMPL(NimblyRewardTavernResp);
NIMBLY_RECORD_IMPL(NimblyBuyTavernCountResp);
NIMBLY_RECORD_IMPL(NimblyBaGuaYinYangInitResp);
NIMBLY_RECORD_IMPL(NimblyBaGuaLevelUpReq);
NIMBLY_RECORD_IMPL(NimblyBaGuaLevelUpResp);
NIMBLY_RECORD_IMPL(NimblyBaZhenTuResp);
NIMBLY_RECORD_IMPL(NimblyBaZhenTuReq);
NIMBLY_RECORD_IMPL(NimblyChangeGateLimitInfoResp);
NIMBLY_RECORD_IMPL(NimblyBaZhenTuRewardResp);
NIMBLY_RECORD_IMPL(NimblyConditionGiftReq);
NIMBLY_RECORD_IMPL(ConditionalRewardResp);
NIMBLY_RECORD_IMPL(NimblyDayPayLittleReq);
NIMBLY_RECORD_IMPL(DayPayLittleRewardResp);
NIMBLY_RECORD_IMPL(NimblyLeiJiLoginGiftReq);
NIMBLY_RECORD_IMPL(LeiJiLoginGiftRewardResp);
NIMBLY_RECORD_IMPL(NimblyHorseTalentRefreshReq);
NIMBLY_RECORD_IMPL(NimblyHorseTalentRefreshResp);
NIMBLY_RECORD_IMPL(NimblyHorseTalentRefreshSureReq);
NIMBLY_RECORD_IMPL(NimblyHorseTalentRefreshSureResp);
NIMBLY_RECORD_IMPL(NimblyHorseTalentCustomGetReq);
NIMBLY_RECORD_IMPL(NimblyHorseTalentCustomGetResp);
NIMBLY_RECORD_IMPL(NimblyOptimizeFormation);
NIMBLY_RECORD_IMPL(NimblyOptimizeFormationReq);
NIMBLY_RECORD_IMPL(NimblyOptimizeFormationResp);
NIMBLY_RECORD_IMPL(NimblyLockWuJiangResp);
NIMBLY_RECORD_IMPL(NimblyInitHorseResp);
// The spelling must match the struct in the header, extra "l" included.
NIMBLY_RECORD_IMPL(UpdatelHorsesResp);
NIMBLY_RECORD_IMPL(WuJiangTalentLevelUpReq);
NIMBLY_RECORD_IMPL(WuJiangTalentLevelUpResp);

// The formation field is marked Into, so a copy fills the object already held; creating it here
// gives that copy a target and each reply its own formation. The other members keep their in-class
// defaults, and the layer list starts empty.
NimblyBaZhenTuResp::NimblyBaZhenTuResp() : formation(std::make_shared<NimblyFormation>()) {}

namespace records {
// Stands inside namespace records, whereas the structs above are global.
NIMBLY_RECORD_UNIT(ConquestTavernRecords);
}  // namespace records
