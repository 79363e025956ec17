/*
 * Applies the record macros to the login flow's messages and holds no logic of its own. Each
 * record type declared in the header has its line here, while its fields and their numbers stand
 * in the type's kFields there, so both places matter when a message is added.
 */
#include "records/Login.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(RegisterRequest);
NIMBLY_RECORD_IMPL(NimblyAnonLoginReq);
NIMBLY_RECORD_IMPL(NimblyAnonLoginResp);
NIMBLY_RECORD_IMPL(NimblyQuilloLoginRequest);
NIMBLY_RECORD_IMPL(NimblyGameZephLoginReq);
NIMBLY_RECORD_IMPL(NimblyTolvarLoginRequest);
NIMBLY_RECORD_IMPL(NimblyPIMLOLoginReq);
NIMBLY_RECORD_IMPL(NimblyLoginZoneRequest);
NIMBLY_RECORD_IMPL(NimblyLoginZoneResponse);
NIMBLY_RECORD_IMPL(VornkPLayerZoneLoginResponse);
NIMBLY_RECORD_IMPL(ServerAccept2);
NIMBLY_RECORD_IMPL(ServerAccept3);
NIMBLY_RECORD_IMPL(WujiangInfo);
NIMBLY_RECORD_IMPL(FirstWuJiangList);
NIMBLY_RECORD_IMPL(NimblyBindUserReq);
NIMBLY_RECORD_IMPL(NimblyBindUserResp);
NIMBLY_RECORD_IMPL(NimblySetNicknameResponse);
NIMBLY_RECORD_IMPL(NimblyEnterCreateRoleReq);
NIMBLY_RECORD_IMPL(NimblyEnterCreateRoleResp);

namespace records {
NIMBLY_RECORD_UNIT(LoginRecords);
}  // namespace records
