#include "records/Orders.h"

#include "platform/proto/RecordDefinitions.h"
#include "records/AllRecords.h"

NIMBLY_RECORD_IMPL(ABOrderReq);
NIMBLY_RECORD_IMPL(ABOrderResp);
NIMBLY_RECORD_IMPL(BFBOrderReq);
NIMBLY_RECORD_IMPL(BFBOrderResp);
NIMBLY_RECORD_IMPL(checkUnionPayTNReq);
NIMBLY_RECORD_IMPL(checkUnionPayTNResp);
NIMBLY_RECORD_IMPL(WCOrderReq);
NIMBLY_RECORD_IMPL(WCOrderResp);
NIMBLY_RECORD_IMPL(APOrderReq);
NIMBLY_RECORD_IMPL(APOrderResp);
NIMBLY_RECORD_IMPL(NimblyIosBuyItemReq);
NIMBLY_RECORD_IMPL(NimblyIosBuyItemResp);
NIMBLY_RECORD_IMPL(GetCreateRoleRewardResp);

namespace records {
NIMBLY_RECORD_UNIT(OrdersRecords);
}  // namespace records
