/*
 * Supplies the out-of-line half of the ten polled-chat and mail records declared in ChatMail.h; a
 * record added there needs its own line here.
 */
#include "records/ChatMail.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(NimblySysChatReq);
NIMBLY_RECORD_IMPL(NimblyDoChatReq);
NIMBLY_RECORD_IMPL(NimblyChatInfo);
NIMBLY_RECORD_IMPL(NimblyChatDetail);
NIMBLY_RECORD_IMPL(NimblyMailReq);
NIMBLY_RECORD_IMPL(NimblyAllMailReq);
NIMBLY_RECORD_IMPL(NimblyMailResult);
NIMBLY_RECORD_IMPL(NimblyGetAllMailItemResp);
NIMBLY_RECORD_IMPL(NimblyClickMailAttachementResp);
NIMBLY_RECORD_IMPL(NimblyListPlayerMail);

namespace records {
NIMBLY_RECORD_UNIT(ChatMailRecords);
}  // namespace records
