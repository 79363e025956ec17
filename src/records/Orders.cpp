/*
 * Gives each record declared in Orders.h its NIMBLY_RECORD_IMPL line, in the header's order.
 */
#include "records/Orders.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(ABOrderReq);
NIMBLY_RECORD_IMPL(ABOrderResp);
NIMBLY_RECORD_IMPL(BFBOrderReq);
// Here success is a string, so it cannot be tested like the bool in ABOrderResp.
NIMBLY_RECORD_IMPL(BFBOrderResp);
NIMBLY_RECORD_IMPL(checkUnionPayTNReq);
NIMBLY_RECORD_IMPL(checkUnionPayTNResp);
NIMBLY_RECORD_IMPL(WCOrderReq);
NIMBLY_RECORD_IMPL(WCOrderResp);
NIMBLY_RECORD_IMPL(APOrderReq);
NIMBLY_RECORD_IMPL(APOrderResp);
NIMBLY_RECORD_IMPL(NimblyBuyGiftItemReq);
NIMBLY_RECORD_IMPL(NimblyBuyGiftItemResp);
NIMBLY_RECORD_IMPL(NimblyIosBuyItemReq);
// The values of status come from NimblyIosBuyReceiptStatus, which holds only constants and so has
// no line here.
NIMBLY_RECORD_IMPL(NimblyIosBuyItemResp);
NIMBLY_RECORD_IMPL(GetCreateRoleRewardResp);
NIMBLY_RECORD_IMPL(NimblyCreateOrderReq);
NIMBLY_RECORD_IMPL(NimblyCreateOrderResp);
NIMBLY_RECORD_IMPL(NimblyCheckOrderReq);
NIMBLY_RECORD_IMPL(NimblyCheckOrderResp);
NIMBLY_RECORD_IMPL(NimblyCheckOrderIosReq);
// Nests a whole NimblyCheckOrderResp, so a field added there belongs to both order checks.
NIMBLY_RECORD_IMPL(NimblyCheckOrderIosResp);
NIMBLY_RECORD_IMPL(NimblyGenLoginReq);
NIMBLY_RECORD_IMPL(BuyReq);
NIMBLY_RECORD_IMPL(NimblyBuySilverResult);
NIMBLY_RECORD_IMPL(NimblyBuySilverResp);
NIMBLY_RECORD_IMPL(BuyPowerResp);
NIMBLY_RECORD_IMPL(NimblyBuySaodanglingReq);
NIMBLY_RECORD_IMPL(NimblyBuySaodanglingResp);
NIMBLY_RECORD_IMPL(BuyConsumeGoodReq);
NIMBLY_RECORD_IMPL(BuyConsumeGoodResp);
NIMBLY_RECORD_IMPL(NimblyChangeNickNameReq);
// A default-constructed reply already holds changenameStatus 0, the value for a changed name.
NIMBLY_RECORD_IMPL(NimblyChangeNicknameResp);

namespace records {
NIMBLY_RECORD_UNIT(OrdersRecords);
}  // namespace records
