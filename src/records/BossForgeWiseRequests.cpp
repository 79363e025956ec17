/*
 * Defines the boss, research, dice, gift, forge, inheritance and wise-skill records as one record
 * unit. Nearly all of them are plain data whose defaults stand in the header. The three wise-skill
 * replies are the exception: their constructors are written here and allocate the skill state in
 * advance.
 */
#include "records/BossForgeWiseRequests.h"

#include "platform/proto/RecordDefinitions.h"
#include "records/Generals.h"
#include "records/Payment.h"
#include "records/TimedModes.h"
#include "records/SessionCore.h"

NIMBLY_RECORD_IMPL(NimblyLimitBossBattleEndReq);
NIMBLY_RECORD_IMPL(NimblyLimitBossBattleEndResp);
NIMBLY_RECORD_IMPL(NimblyLegionBossBattleEndReq);
NIMBLY_RECORD_IMPL(NimblyLegionBossBattleEndResp);
NIMBLY_RECORD_IMPL(NimblyLegionResearchReq);
NIMBLY_RECORD_IMPL(NimblyLegionResearchtenReq);
NIMBLY_RECORD_IMPL(NimblyLegionResearch);
NIMBLY_RECORD_IMPL(NimblyLegionTech);
NIMBLY_RECORD_IMPL(NimblyLegionResearchResp);
NIMBLY_RECORD_IMPL(NimblyLegionResearchResult);
NIMBLY_RECORD_IMPL(NimblyListLegionResearchResp);
NIMBLY_RECORD_IMPL(NimblyBookTechResearchReq);
NIMBLY_RECORD_IMPL(NimblyBookTechResearchResp);
NIMBLY_RECORD_IMPL(NimblyBookTechIntensifyRes);
NIMBLY_RECORD_IMPL(NimblyBookTechIntensifyResp);
NIMBLY_RECORD_IMPL(NimblyBookTechResearchTenReq);
NIMBLY_RECORD_IMPL(NimblyBookTechResearchResult);
NIMBLY_RECORD_IMPL(NimblyBookTechResearchTenResp);
NIMBLY_RECORD_IMPL(NimblyRewardDiceResp);
NIMBLY_RECORD_IMPL(NimblyStartDiceResp);
NIMBLY_RECORD_IMPL(NimblyBuyGiftResp);
NIMBLY_RECORD_IMPL(NimblyCheckBuyGiftResp);
NIMBLY_RECORD_IMPL(NimblyBuyGiftShowItem);
NIMBLY_RECORD_IMPL(NimblyBuyGiftInfo);
NIMBLY_RECORD_IMPL(ExclusiveWeaponsAttributeResp);
NIMBLY_RECORD_IMPL(QuenchingReq);
NIMBLY_RECORD_IMPL(QuenchingResp);
NIMBLY_RECORD_IMPL(ForgeReq);
NIMBLY_RECORD_IMPL(ForgeResp);
NIMBLY_RECORD_IMPL(FastForgeReq);
NIMBLY_RECORD_IMPL(FastForgeResp);
NIMBLY_RECORD_IMPL(ForgeCompleteReq);
NIMBLY_RECORD_IMPL(ForgeCompleteResp);
NIMBLY_RECORD_IMPL(WuJiangInheritReq);
NIMBLY_RECORD_IMPL(WuJiangInheritResp);
NIMBLY_RECORD_IMPL(NimblyActivateWiseSkillReq);
NIMBLY_RECORD_IMPL(NimblyActivateWiseSkillResp);
NIMBLY_RECORD_IMPL(NimblyIntensifyWiseSkillReq);
NIMBLY_RECORD_IMPL(NimblyIntensifyWiseSkillResp);
NIMBLY_RECORD_IMPL(NimblyAdvanceWiseSkillReq);
NIMBLY_RECORD_IMPL(NimblyAdvanceWiseSkillResp);

// A new reply already points to an empty skill state, so wiseSkillData is non-null before any
// field is filled in. That says nothing about success, since code also starts at 0.
// wiseSkillPassiveInfo gets no such object and stays null until it is set, so test it before use.
NimblyActivateWiseSkillResp::NimblyActivateWiseSkillResp() : wiseSkillData(std::make_shared<NimblyWiseSkillData>()) {}
// Starts like the activation reply: an empty skill state, a null wiseSkillPassiveInfo and a
// totalAddExp of 0.
NimblyIntensifyWiseSkillResp::NimblyIntensifyWiseSkillResp()
    : wiseSkillData(std::make_shared<NimblyWiseSkillData>()) {}
// Each reply allocates its own state, so filling one in doesn't alter another.
NimblyAdvanceWiseSkillResp::NimblyAdvanceWiseSkillResp() : wiseSkillData(std::make_shared<NimblyWiseSkillData>()) {}

namespace records {
NIMBLY_RECORD_UNIT(BossForgeWiseRequestsRecords);
}  // namespace records
