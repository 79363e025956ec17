/*
 * Implements the claim and donate records of the three donation events, one line per record
 * declared in the header.
 */
#include "records/DonationRequests.h"

#include "platform/proto/RecordDefinitions.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

NIMBLY_RECORD_IMPL(SnowManTargertRewardReq);
NIMBLY_RECORD_IMPL(SnowManTarfgerRewardResp);
// Here rewards is tag 4 and holds what the donation gave; in the claim reply rewards is tag 3 and
// holds the targets.
NIMBLY_RECORD_IMPL(BuildSnowManResp);
NIMBLY_RECORD_IMPL(CaoChuanJieJianTargertRewardReq);
NIMBLY_RECORD_IMPL(CaoChuanJieJianTarfgerRewardResp);
NIMBLY_RECORD_IMPL(BuildCaoChuanJieJianResp);
NIMBLY_RECORD_IMPL(DaYanSanJunTargertRewardReq);
NIMBLY_RECORD_IMPL(DaYanSanJunTarfgerRewardResp);
NIMBLY_RECORD_IMPL(BuildDaYanSanJunResp);

namespace records {
NIMBLY_RECORD_UNIT(DonationRequestsRecords);
}  // namespace records
