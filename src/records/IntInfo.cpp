#include "records/IntInfo.h"

#include "platform/proto/RecordImpl.h"

NIMBLY_RECORD_IMPL(IntInfo);
