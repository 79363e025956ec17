#include "net/NimblySysNotice.h"

#include "platform/proto/RecordImpl.h"

NIMBLY_RECORD_IMPL(NimblySysNotice);
NIMBLY_RECORD_IMPL(NimblySysNoticeEx);
