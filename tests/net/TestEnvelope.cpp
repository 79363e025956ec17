/*
 * Instantiates the test envelope's record code for two reply types.
 */
#include "TestEnvelope.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_TEMPLATE_RECORD_IMPL(TestEnvelope<LuaResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(TestEnvelope<ZoneStatus>);
