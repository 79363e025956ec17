#include "records/Validation.h"

#include "platform/proto/RecordImpl.h"
#include "records/Generals.h"

NIMBLY_RECORD_IMPL(NimblyValidationPB);
NIMBLY_RECORD_IMPL(TestFightSoulResp);
NIMBLY_RECORD_IMPL(TestWuJiangReq);
