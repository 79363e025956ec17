/*
 * Holds the rules that go with the challenge records: what an endless-attack run allows, which
 * item picture stands for a random reward, and who has fallen or which gate is current in the
 * tower and GuoGuan runs. The methods only read the record, and the run checks all build on
 * LeaveCount.
 */
#include "records/Challenge.h"

#include <algorithm>
#include <cstdint>

#include "platform/proto/RecordDefinitions.h"
#include "records/Generals.h"
#include "records/RecordCopy.h"

NIMBLY_RECORD_IMPL(NimblyAlwaysAttackInfo);
NIMBLY_RECORD_IMPL(NimblyAlwaysAttackDaGuanItem);
NIMBLY_RECORD_IMPL(BattleDropItem);
NIMBLY_RECORD_IMPL(NimblyAlwaysAttackWuJiang);
NIMBLY_RECORD_IMPL(NimblyTongTianInitResp);
NIMBLY_RECORD_IMPL(NimblyTongTianInfo);
NIMBLY_RECORD_IMPL(NimblyTongTianWuJiangItem);
NIMBLY_RECORD_IMPL(NimblyTongTianFloorItem);
NIMBLY_RECORD_IMPL(NimblyNimblyTongTianGuardWuJiang);
NIMBLY_RECORD_IMPL(NimblyGuoGuanInitInfo);
NIMBLY_RECORD_IMPL(NimblyGuoGuanInfo);
NIMBLY_RECORD_IMPL(NimblyGuoGuanGuanQiaInfo);
NIMBLY_RECORD_IMPL(NimblyGuoGuanEnemy);
NIMBLY_RECORD_IMPL(GuoGuanPlayerInfo);
NIMBLY_RECORD_IMPL(BuffOrDebuffEffect);
NIMBLY_RECORD_IMPL(BaZhenTuOppWuJiang);
NIMBLY_RECORD_IMPL(NimblyBaZhenTuArray);
NIMBLY_RECORD_IMPL(NimblyBaZhenTuLayer);
NIMBLY_RECORD_IMPL(NimblyBaGuaItem);
NIMBLY_RECORD_IMPL(NimblyBaGuaYaoShui);

int32_t NimblyAlwaysAttackInfo::LeaveCount(int32_t allowance) const {
  // Widened and held within 32 bits: a count near the ends must not wrap into runs left.
  const int64_t left = static_cast<int64_t>(allowance) - todayCount;
  // With allowance 3 and todayCount 5 this gives -2; INT32_MIN less 1 is held at INT32_MIN.
  return static_cast<int32_t>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
}

bool NimblyAlwaysAttackInfo::CanFight(int32_t allowance) const {
  int32_t left = LeaveCount(allowance);
  // With 0 left, status 1 may fight and status 0 may not; status 2 fails both halves.
  return (left >= 0 && status == 1) || (left >= 1 && status == 0);
}

bool NimblyAlwaysAttackInfo::CanSaoDang(int32_t allowance) const {
  return LeaveCount(allowance) >= 1 && status == 0 && passed;
}

bool NimblyAlwaysAttackInfo::CanChongFeng(int32_t allowance) const {
  return LeaveCount(allowance) >= 1 && chongFengCount >= 1 && status == 0 && !passed;
}

// Any nonzero status qualifies, so a run under way can be restarted as well as a finished one.
bool NimblyAlwaysAttackInfo::CanRestart(int32_t allowance) const { return LeaveCount(allowance) >= 1 && status != 0; }

std::string NimblyAlwaysAttackDaGuanItem::ConvertDropItem(const std::string& rewardName) {
  if (rewardName.find('[') == std::string::npos) return rewardName;
  // A name such as "[wujiang]" gives the first item, and any other name with a bracket the second.
  return rewardName.find("wujiang") != std::string::npos ? "item_suijiwujiang1" : "item_tongyongcailiao1";
}

// Gives a new record a formation at once, so it does not start out null like the other shared
// pointers.
NimblyTongTianInfo::NimblyTongTianInfo()
    : formation(std::make_shared<NimblyFormation>()) {}

bool NimblyTongTianInfo::isDead(const std::string& wuJiangName) const {
  for (const auto& g : wuJiangs)
    if (g && g->name == wuJiangName) return g->isDead;
  return false;
}

std::shared_ptr<NimblyGuoGuanInfo> NimblyGuoGuanInitInfo::checkGuoGuanInfo(int32_t current) const {
  // 999 picks normal and 1000 picks hard; the result is null if that progress is not set.
  return current < 1000 ? normal : hard;
}

bool NimblyGuoGuanInfo::IsNormal() const { return current < 1000; }

std::shared_ptr<NimblyGuoGuanGuanQiaInfo> NimblyGuoGuanInfo::CurretGuanQianInfo() const {
  // Null entries are skipped, and the returned pointer shares the gate with the list, so edits
  // show in both.
  for (const auto& g : guanQias)
    if (g && g->GuanQia == current) return g;
  return nullptr;
}

bool NimblyGuoGuanInfo::isDead(const std::string& wuJ) const {
  return std::find(deadWuJs.begin(), deadWuJs.end(), wuJ) != deadWuJs.end();
}

namespace records {
NIMBLY_RECORD_UNIT(ChallengeRecords);
}  // namespace records
