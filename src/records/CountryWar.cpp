/*
 * Defines the war's shared records and the few functions that need more than their field lists.
 * The map's reply merges fresh world events into the ones it holds, and the lobby's records answer
 * small questions by scanning their lists anew on each call. Entries may be null, so the scans
 * test a pointer before reading it.
 */
#include "records/CountryWar.h"

#include <iterator>
#include <utility>

#include "platform/proto/RecordDefinitions.h"
#include "records/CountryWarRequests.h"

NIMBLY_RECORD_IMPL(CountryWarNPCWuJiang);
NIMBLY_RECORD_IMPL(CountryWarWorldEvent);
NIMBLY_RECORD_IMPL(CountryWarCountry);
NIMBLY_RECORD_IMPL(CountryWarCitySituation);
NIMBLY_RECORD_IMPL(CountryWarTime);
NIMBLY_RECORD_IMPL(CountryWarPlayerFormation);
NIMBLY_RECORD_IMPL(InitCountryWarResp);
NIMBLY_RECORD_IMPL(CountryWarPlayerFormationResp);
NIMBLY_RECORD_IMPL(CountryWarMoveResp);
NIMBLY_RECORD_IMPL(CountryWarChangeFormationResp);
NIMBLY_RECORD_IMPL(CountryWarShowDefenderReq);
NIMBLY_RECORD_IMPL(CountryWarShowEnemyReq);
NIMBLY_RECORD_IMPL(CountryWarFightReq);
NIMBLY_RECORD_IMPL(CountryWarReport);
NIMBLY_RECORD_IMPL(CountryWarLog);
NIMBLY_RECORD_IMPL(CountryWarRankPlayer);
NIMBLY_RECORD_IMPL(CountryWarRank);
NIMBLY_RECORD_IMPL(CountryWarSituationReq);
NIMBLY_RECORD_IMPL(CountryWarSituation);
NIMBLY_RECORD_IMPL(CountryWarLikeReq);
NIMBLY_RECORD_IMPL(CountryWarLikeResp);
NIMBLY_RECORD_IMPL(CountryWarFightRecord);
NIMBLY_RECORD_IMPL(NimblyTaskVitalityBox);
NIMBLY_RECORD_IMPL(NimblyCountryTaskVitalityBox);
NIMBLY_RECORD_IMPL(NimblySingleTaskVitalityBox);

// Built here because make_shared needs the complete event type, which the header only
// forward-declares.
InitCountryWarResp::InitCountryWarResp() : personEvent(std::make_shared<CountryWarPersonEvent>()) {}

void InitCountryWarResp::UpdateWorldEvents(std::vector<std::shared_ptr<CountryWarWorldEvent>>& events) {
  // Walking backwards keeps the indices still to be visited valid after an erase. Held start times
  // 10, 20 merged with 20, 30 end as 20, 30: 20 is updated in place, 10 goes, 30 is appended.
  for (size_t i = worldEvents.size(); i-- > 0;) {
    const std::shared_ptr<CountryWarWorldEvent>& held = worldEvents[i];
    auto match = events.end();
    if (held)
      for (size_t j = events.size(); j-- > 0;)
        if (events[j] && events[j]->startTime == held->startTime) {
          match = events.begin() + static_cast<std::ptrdiff_t>(j);
          break;
        }
    // A null held entry never looked for a match, so it is erased here too.
    if (match == events.end()) {
      worldEvents.erase(worldEvents.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // Copy before erasing, since the erase invalidates match.
    held->CopyFrom(**match);
    events.erase(match);
  }
  for (auto& e : events)
    if (e) worldEvents.push_back(std::move(e));
  events.clear();
}

std::string CountryWarRankPlayer::PraisePlayerId() const {
  // Without base info the key still ends in "#", as in "5#" for zone "5".
  return zone + "#" + (playerBaseInfo ? playerBaseInfo->playerID : std::string());
}

CountryWarSituation::CountryWarSituation() : timeInfo(std::make_shared<CountryWarTime>()) {}

int32_t CountryWarSituation::OccupationCount(int32_t countryId) const {
  int32_t n = 0;
  for (const auto& c : citySituations)
    if (c && c->belongToCountry == countryId) ++n;
  return n;
}

std::optional<int64_t> MaxTargetNumOf(const std::vector<std::shared_ptr<NimblyTaskVitalityBox>>& boxes) {
  if (boxes.empty() || !boxes.back()) return std::nullopt;
  // Last by position, not the largest: thresholds 10, 50, 30 give 30.
  return boxes.back()->vitality;
}

std::optional<int64_t> NearTargetNumOf(const std::vector<std::shared_ptr<NimblyTaskVitalityBox>>& boxes) {
  for (const auto& b : boxes)
    if (b && b->status == 2) return b->vitality;
  return std::nullopt;
}

namespace records {
NIMBLY_RECORD_UNIT(CountryWarRecords);
}  // namespace records
