#include "records/LevelInfo.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(MapInfo);
NIMBLY_RECORD_IMPL(FlockData);
NIMBLY_RECORD_IMPL(RandomAttribute);
NIMBLY_RECORD_IMPL(LevelInfo);

namespace records {
NIMBLY_RECORD_UNIT(LevelInfoRecords);
}  // namespace records
