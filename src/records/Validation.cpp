/*
 * Applies the record macros to the three records the header declares, then to their unit.
 */
#include "records/Validation.h"

#include "platform/proto/RecordDefinitions.h"
#include "records/Generals.h"

NIMBLY_RECORD_IMPL(NimblyValidationPB);
NIMBLY_RECORD_IMPL(TestFightSoulResp);
NIMBLY_RECORD_IMPL(TestWuJiangReq);

namespace records {
NIMBLY_RECORD_UNIT(ValidationRecords);
}  // namespace records
