/*
 * Supplies the out-of-line record macros for the one-integer record.
 */
#include "records/IntInfo.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(IntInfo);

namespace records {
NIMBLY_RECORD_UNIT(IntInfoRecords);
}  // namespace records
