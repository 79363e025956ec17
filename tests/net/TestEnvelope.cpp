#include "TestEnvelope.h"

#include "platform/proto/RecordImpl.h"

NIMBLY_TEMPLATE_RECORD_IMPL(TestEnvelope<LuaResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(TestEnvelope<ZoneStatus>);
