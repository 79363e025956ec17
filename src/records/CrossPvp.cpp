/*
 * Holds the out-of-line code of the cross-server arena records: a constructor that fills in the
 * nested standing, and the helper that joins zone number and nickname.
 */
#include "records/CrossPvp.h"

#include "platform/proto/RecordDefinitions.h"
#include "records/Challenge.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

NIMBLY_RECORD_IMPL(NimblyCrossPvpRemoteInfo);
NIMBLY_RECORD_IMPL(NimblyCrossPvpInfo);
NIMBLY_RECORD_IMPL(NimblyCrossRank);
NIMBLY_RECORD_IMPL(NimblyInitCrossPvpInfo);
NIMBLY_RECORD_IMPL(NimblySelectCrossPvpOppResp);
NIMBLY_RECORD_IMPL(NimblyCrossFormationPB);
NIMBLY_RECORD_IMPL(NimblyCrossFormationResp);
NIMBLY_RECORD_IMPL(NimblyCrossPvpBuyResp);
NIMBLY_RECORD_IMPL(NimblyCrossPvpRewardItem);
NIMBLY_RECORD_IMPL(NimblyCrossPvpRewardResp);
NIMBLY_RECORD_IMPL(NimblyCrossRevengeReq);

// The standing exists from construction, so a copy, which writes into the held record, has a
// target.
NimblyCrossPvpInfo::NimblyCrossPvpInfo() : pvpInfo(std::make_shared<NimblyCrossPvpRemoteInfo>()) {}

std::string CrossPvpDisplayName(const std::string& zoneNum, const std::string& nickName) {
  // Zone "12" and nickname "Ann" give "12.Ann"; without a zone the dot is dropped too.
  if (zoneNum.empty()) return nickName;
  return zoneNum + "." + nickName;
}

namespace records {
NIMBLY_RECORD_UNIT(CrossPvpRecords);
}  // namespace records
