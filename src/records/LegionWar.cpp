/*
 * Supplies the out-of-line side of the legion war records: the macro line for each record type and
 * the few methods that compute on their fields. Lane totals and a team's fight are summed anew on
 * each call and cached nowhere, so after UpdateLegionDetail swaps the lane list the next total
 * already follows it. Both sums run in 64 bits and narrow through one clamp.
 */
#include "records/LegionWar.h"

#include <algorithm>
#include <limits>

#include "platform/proto/RecordDefinitions.h"
#include "records/BattleStarts.h"
#include "records/Envelope.h"
#include "records/LevelInfo.h"

NIMBLY_RECORD_IMPL(NimblyLegionWarBattleWuJiang);
NIMBLY_RECORD_IMPL(NimblyLegionWarBattleEndReq);
NIMBLY_RECORD_IMPL(NimblyLegionWarBattleEndResp);
NIMBLY_RECORD_IMPL(NimblyLegionWarReq);
NIMBLY_RECORD_IMPL(NimblyInitLegionWarResp);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyInitLegionWarResp>);
NIMBLY_RECORD_IMPL(NimblyLegionWarSchedule);
NIMBLY_RECORD_IMPL(NimblyLegionWarStepTime);
NIMBLY_RECORD_IMPL(NimblyLegionWarScheduleResp);
NIMBLY_RECORD_IMPL(NimblyLegionWarPosDetail);
NIMBLY_RECORD_IMPL(NimblyLegionWarLegionDetail);
NIMBLY_RECORD_IMPL(NimblyLegionWarFormation);
NIMBLY_RECORD_IMPL(NimblyLegionWarWuJiangBase);
NIMBLY_RECORD_IMPL(NimblyLegionWarMemberFormation);
NIMBLY_RECORD_IMPL(NimblyLegionWarAllFormation);
NIMBLY_RECORD_IMPL(NimblyLegionWarRegisterResp);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyLegionWarRegisterResp>);
NIMBLY_RECORD_IMPL(NimblyLegionWarChangeFormationReq);
NIMBLY_RECORD_IMPL(NimblyLegionWarChangeFormationResp);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyLegionWarChangeFormationResp>);
NIMBLY_RECORD_IMPL(NimblyLegionWarTeamWuJiang);
NIMBLY_RECORD_IMPL(NimblyLegionWarTeam);
NIMBLY_RECORD_IMPL(NimblyLegionWarAllTeam);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyLegionWarAllTeam>);
NIMBLY_RECORD_IMPL(NimblyRefreshLegionDetailResp);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRefreshLegionDetailResp>);
NIMBLY_RECORD_IMPL(NimblyStartLegionWarResp);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyStartLegionWarResp>);
NIMBLY_RECORD_IMPL(LegionWarRankItem);
NIMBLY_RECORD_IMPL(NimblyLegionWarRankResp);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyLegionWarRankResp>);
NIMBLY_RECORD_IMPL(NimblyLegionWarFightRecordPlayer);
NIMBLY_RECORD_IMPL(NimblyLegionWarFightRecord);
NIMBLY_RECORD_IMPL(NimblyLegionWarFightRecordResp);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyLegionWarFightRecordResp>);
NIMBLY_RECORD_IMPL(NimblyLegionWarRewardItem);
NIMBLY_RECORD_IMPL(NimblyLegionWarRewardResp);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyLegionWarRewardResp>);

namespace {

// The clamp comes before the cast, so 3000000000 gives 2147483647 where a bare cast would turn
// negative.
int32_t Clamp32(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The getter picks which count to add; it receives a reference, so null lanes are skipped before
// it is called.
template <class Get>
int32_t SumLanes(const std::vector<std::shared_ptr<NimblyLegionWarPosDetail>>& lanes, Get get) {
  // Two lanes of 2000000000 would overflow a 32-bit sum; here they reach 4000000000 and are
  // clamped once, after the loop.
  int64_t sum = 0;
  for (const auto& lane : lanes)
    if (lane) sum += get(*lane);
  return Clamp32(sum);
}

}  // namespace

int32_t NimblyLegionWarLegionDetail::allAttackTeamCount() const {
  return SumLanes(posDetails, [](const NimblyLegionWarPosDetail& d) { return d.totalAttackCount; });
}

int32_t NimblyLegionWarLegionDetail::allDefenseTeamCount() const {
  return SumLanes(posDetails, [](const NimblyLegionWarPosDetail& d) { return d.totalDefenseCount; });
}

void NimblyLegionWarLegionDetail::UpdateLegionDetail(const std::shared_ptr<NimblyLegionWarLegionDetail>& detail) {
  if (!detail) return;
  score = detail->score;
  // Copies the list but not the records in it: a later edit to a lane record shows in both
  // details, while adding or removing a lane does not. An empty list clears the lanes, and the
  // totals drop to 0.
  posDetails = detail->posDetails;
}

std::string NimblyLegionWarBattleWuJiang::ToString() const {
  return name + "--" + (isDead ? "True" : "False") + "--" + std::to_string(bloodLoss);
}

std::string NimblyLegionWarTeamWuJiang::ToString() const {
  // A living general with 350 of 1000 life gives name--False--350--1000.
  return name + "--" + (isDead ? "True" : "False") + "--" + std::to_string(life) + "--" + std::to_string(totalLife);
}

int32_t NimblyLegionWarTeam::Fight() const {
  int64_t sum = 0;
  // Dead generals count too, so the total does not fall during a fight.
  for (const auto& w : wuJiangs)
    if (w) sum += w->fight;
  return Clamp32(sum);
}

bool NimblyLegionWarTeam::AllDead() const {
  // Goes by the isDead flag alone: a general with life 0 and the flag unset still counts as
  // living.
  return std::all_of(wuJiangs.begin(), wuJiangs.end(), [](const auto& w) { return !w || w->isDead; });
}

std::shared_ptr<NimblyLegionWarTeamWuJiang> NimblyLegionWarTeam::FirstWuJiang() const {
  // The emptiness test must come first, since front() on an empty vector is undefined. A null
  // first entry is returned as it is, so null does not prove the team empty.
  return wuJiangs.empty() ? nullptr : wuJiangs.front();
}

namespace records {
NIMBLY_RECORD_UNIT(LegionWarRecords);
}  // namespace records
