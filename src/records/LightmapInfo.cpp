/*
 * Applies the record macros to the lightmap types, without logic of its own.
 */
#include "records/LightmapInfo.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(LightmapInfo);
NIMBLY_RECORD_IMPL(LightmapInfos);

namespace records {
NIMBLY_RECORD_UNIT(LightmapInfoRecords);
}  // namespace records
