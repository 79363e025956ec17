#include "records/LightmapInfo.h"

#include "platform/proto/RecordImpl.h"

NIMBLY_RECORD_IMPL(LightmapInfo);
NIMBLY_RECORD_IMPL(LightmapInfos);
