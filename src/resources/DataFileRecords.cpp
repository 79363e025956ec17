// The record types of the table file and of the typed data files this library reads.
#include "platform/proto/RecordDefinitions.h"
#include "resources/ResTableRecords.h"

NIMBLY_RECORD_IMPL(ResItem);
NIMBLY_RECORD_IMPL(ResFile);
NIMBLY_RECORD_IMPL(ResRoot);

namespace resources {
NIMBLY_RECORD_UNIT(DataFileRecords);
}  // namespace resources
