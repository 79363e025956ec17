/*
 * Defines the map and lobby command records, plus the hand-written copies of the two that carry
 * run-time flags, the team and the city. Each copy lets the field rules move the wire data into
 * the existing object, then resets the flags, which those rules don't cover. Whoever holds the
 * object therefore sees the new state without swapping pointers.
 */
#include "records/CountryWarRequests.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(CountryWarCityBuff);
NIMBLY_RECORD_IMPL(CountryWarFormation);
NIMBLY_RECORD_IMPL(CountryWarCity);
NIMBLY_RECORD_IMPL(CountryWarRefreshFormationReq);
NIMBLY_RECORD_IMPL(CountryWarRefreshCityReq);
NIMBLY_RECORD_IMPL(CountryWarRefreshWorldEventResp);
NIMBLY_RECORD_IMPL(CountryWarPersonEvent);
NIMBLY_RECORD_IMPL(CountryWarRefreshResp);
NIMBLY_RECORD_IMPL(CountryWarCityDetail);
NIMBLY_RECORD_IMPL(CountryWarStartBattleResp);
NIMBLY_RECORD_IMPL(CountryWarStartPersonEventResp);
NIMBLY_RECORD_IMPL(CountryWarRankResp);
NIMBLY_RECORD_IMPL(CountryWarFightRecordResp);
NIMBLY_RECORD_IMPL(NimblyInitCountryDailyTask);
NIMBLY_RECORD_IMPL(NimblyInitCountryTaskVitalityBox);
NIMBLY_RECORD_IMPL(CountryWarCityReq);
NIMBLY_RECORD_IMPL(CountryWarAttackReq);
NIMBLY_RECORD_IMPL(CountryWarBattleEndResp);
NIMBLY_RECORD_IMPL(CountryWarAttackResp);
NIMBLY_RECORD_IMPL(CountryWarBattleEndReq);
NIMBLY_RECORD_IMPL(CountryWarStartPersonEventReq);
NIMBLY_RECORD_IMPL(CountryWarPersonEventEndReq);
NIMBLY_RECORD_IMPL(CountryWarRankReq);
NIMBLY_RECORD_IMPL(CountryWarFastReviveReq);
NIMBLY_RECORD_IMPL(CountryWarFastReviveResp);
NIMBLY_RECORD_IMPL(CountryWarOpenFightBoxResp);
NIMBLY_RECORD_IMPL(CountryDailyTaskResp);
NIMBLY_RECORD_IMPL(NimblyCountryDailyTaskVitalityRewardResp);
NIMBLY_RECORD_IMPL(NimblyCountryTaskRewardResp);
NIMBLY_RECORD_IMPL(NimblySingleTaskRewardResp);

void CountryWarFormation::CopyFrom(const CountryWarFormation& sou) {
  // Copying a team onto itself changes nothing, so a refresh mark already set survives it.
  if (this == &sou) return;
  plat::proto::CopyByRules(*this, sou);
  // Cleared whatever the source's flags say: a team marked InRefresh is free to be fetched again
  // once fresh data has been copied in.
  InRefresh = false;
  NeedRefresh = false;
  BHalfMoveTime = false;
}

void CountryWarCity::CopyFrom(const CountryWarCity& sou) {
  if (this == &sou) return;
  plat::proto::CopyByRules(*this, sou);
  // Both marks describe the data just replaced; a city has no half-way flag to reset.
  InRefresh = false;
  NeedRefresh = false;
}

namespace records {
NIMBLY_RECORD_UNIT(CountryWarRequestsRecords);
}  // namespace records
