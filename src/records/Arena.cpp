#include "records/Arena.h"

#include <algorithm>

#include "platform/proto/RecordDefinitions.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "records/Horses.h"
#include "records/LevelInfo.h"

NIMBLY_RECORD_IMPL(NimblyFightRecord);

NimblyFightRecord::NimblyFightRecord()
    : oppInfo(std::make_shared<NimblyPlayerBaseInfo>()), wangzheInfo(std::make_shared<NimblyWangZheRankPlayerInfo>()) {}

NIMBLY_RECORD_IMPL(NimblyMeleePVPPlayerInfo);
NIMBLY_RECORD_IMPL(NimblyMeleePVPFightRecord);
NIMBLY_RECORD_IMPL(NimblyMeleePvpInfo);
NIMBLY_RECORD_IMPL(NimblyMeleePvpMode);
NIMBLY_RECORD_IMPL(NimblyMeleeLastSeasonInfo);
NIMBLY_RECORD_IMPL(NimblyMeleePvpRewardItem);
NIMBLY_RECORD_IMPL(NimblyMeleeRank);
NIMBLY_RECORD_IMPL(NimblyMeleeRankResp);
NIMBLY_RECORD_IMPL(NimblyInitMeleePvpInfo);
NIMBLY_RECORD_IMPL(NimblyMeleePVPJoinResp);
NIMBLY_RECORD_IMPL(NimblyMeleePVPRefreshOPPResp);
NIMBLY_RECORD_IMPL(NimblyMeleeStartBattleResp);
NIMBLY_RECORD_IMPL(NimblyMeleePvpBattleEndReq);
NIMBLY_RECORD_IMPL(NimblyMeleePvpBattleEndResp);
NIMBLY_RECORD_IMPL(NimblyGetBattleRewardResp);
NIMBLY_RECORD_IMPL(NimblyMeleePVPDeclarationReq);
NIMBLY_RECORD_IMPL(NimblyMeleePVPDeclarationResp);
NIMBLY_RECORD_IMPL(NimblyMeleePVPEquipInfo);
NIMBLY_RECORD_IMPL(NimblyMeleePVPAutoEquipReq);
NIMBLY_RECORD_IMPL(NimblyMeleePVPRefreshWuJiangResp);

NimblyMeleePVPPlayerInfo::NimblyMeleePVPPlayerInfo() : playerBaseInfo(std::make_shared<NimblyPlayerBaseInfo>()) {}

bool NimblyisTimeInvalid(const NimblyMeleePvpInfo& info) { return info.startTime <= 0 && info.endTime >= 0; }

NimblyInitMeleePvpInfo::Row NimblyInitMeleePvpInfo::GetDailyReward(int32_t grade, int32_t rank, float percent) const {
  return GetReward(dailyRewardItems, grade, rank, percent);
}

NimblyInitMeleePvpInfo::Row NimblyInitMeleePvpInfo::GetSeasonReward(int32_t grade, int32_t rank, float percent) const {
  return GetReward(seasonRewardItems, grade, rank, percent);
}

NimblyInitMeleePvpInfo::Row NimblyInitMeleePvpInfo::GetReward(const std::vector<Row>& rows, int32_t grade, int32_t rank,
                                                              float percent) const {
  for (const Row& row : rows) {
    if (!row || row->grade != grade) continue;
    if (grade < maxGrade) return row;
    if (grade > maxGrade) continue;
    // Comparisons with a NaN bound or position are false, so such a row never qualifies by them.
    const bool exactRank = row->rank >= 1 && row->start <= 0 && row->end <= 0 && rank == row->rank;
    const bool rankWithin = row->rank >= 1 && rank == row->rank && row->end > 0 && percent <= row->end;
    const bool positionWithin = row->rank < 1 && percent > row->start && percent <= row->end;
    if (exactRank || rankWithin || positionWithin) return row;
  }
  // A grade without rows of its own has no reward: another grade's row would show a chest and a
  // season reward that are not the player's. A grade with rows falls back to the list's first row
  // (as the server's rows are laid out).
  const bool gradeListed = std::any_of(rows.begin(), rows.end(), [grade](const Row& r) { return r && r->grade == grade; });
  return gradeListed ? rows.front() : nullptr;
}

namespace records {
NIMBLY_RECORD_UNIT(ArenaRecords);
}  // namespace records
