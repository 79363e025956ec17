/*
 * Supplies the out-of-line half of the chat and friend records declared in Chat.h, then does the
 * same for the NimblyObjPackage envelopes that wrap ten of the replies. The constant holders
 * ChatGroup, ChatType and NimblyChatType have no line because they are not records.
 */
#include "records/Chat.h"

#include "platform/proto/RecordDefinitions.h"
#include "records/Envelope.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "records/WelfareRequests.h"

NIMBLY_RECORD_IMPL(ChatContent);
NIMBLY_RECORD_IMPL(ChatRecord);
NIMBLY_RECORD_IMPL(LoginChatReq);
NIMBLY_RECORD_IMPL(LoginChatResp);
NIMBLY_RECORD_IMPL(CheckChatContentReq);
NIMBLY_RECORD_IMPL(CheckChatContentResp);
NIMBLY_RECORD_IMPL(ChatZoneReq);
NIMBLY_RECORD_IMPL(ChatAllReq);
NIMBLY_RECORD_IMPL(ChatVipReq);
NIMBLY_RECORD_IMPL(ChatLegionReq);
NIMBLY_RECORD_IMPL(ChatPrivateReq);
NIMBLY_RECORD_IMPL(CheckChatReq);
NIMBLY_RECORD_IMPL(CheckChatResp);
NIMBLY_RECORD_IMPL(NimblyChatInitInfo);
NIMBLY_RECORD_IMPL(NimblySysSingleChatReq);
NIMBLY_RECORD_IMPL(NimblySingleChatReq);
NIMBLY_RECORD_IMPL(NimblySingleApplyResp);
NIMBLY_RECORD_IMPL(NimblyDeleteFriendReq);
NIMBLY_RECORD_IMPL(NimblyGainResp);
NIMBLY_RECORD_IMPL(NimblyRewardResp);
NIMBLY_RECORD_IMPL(NimblyPlayerRecord);
NIMBLY_RECORD_IMPL(NimblyInitApplyResp);
NIMBLY_RECORD_IMPL(NimblySingleAgreeResp);
NIMBLY_RECORD_IMPL(NimblyAllAgreeResp);
NIMBLY_RECORD_IMPL(NimblyInviteFriendReq);
NIMBLY_RECORD_IMPL(NimblyInviteFriendResp);
NIMBLY_RECORD_IMPL(NimblyRefreshFriendResp);
NIMBLY_RECORD_IMPL(NimblySearchResult);
NIMBLY_RECORD_IMPL(NimblyMultApply);
NIMBLY_RECORD_IMPL(NimblyMultApplyResp);
// The reply envelopes of the chat window's commands.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyChatInitInfo>);
// A template's instantiation is a type of its own, so the line for the plain record above does not
// cover its envelope.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblySingleApplyResp>);
// ... and of the friend windows'.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyGainResp>);
// A friend command whose reply travels in an envelope needs two lines, one for the record and one
// for its package. DeleteFriend has no package here because it is answered with a ServerAccept.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRewardResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyInitApplyResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblySingleAgreeResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyAllAgreeResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRefreshFriendResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblySearchResult>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyMultApplyResp>);

namespace records {
NIMBLY_RECORD_UNIT(ChatRecords);
}  // namespace records
