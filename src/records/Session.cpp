#include "records/Session.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(LoginRequestEncode);
NIMBLY_RECORD_IMPL(LoginRequest);
NIMBLY_RECORD_IMPL(ConnectServer);
NIMBLY_RECORD_IMPL(LoginResponse);
NIMBLY_RECORD_IMPL(UserLoginRequest);
NIMBLY_RECORD_IMPL(ZoneStatus);
NIMBLY_RECORD_IMPL(UserLoginResponse);
NIMBLY_RECORD_IMPL(NoPBRequest);
NIMBLY_RECORD_IMPL(ByteRequest);
NIMBLY_RECORD_IMPL(LuaResp);

namespace records {
NIMBLY_RECORD_UNIT(SessionRecords);
}  // namespace records
