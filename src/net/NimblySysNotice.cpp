/*
 * Supplies the out-of-line parts of the notice poll's records through the record macros.
 */
#include "net/NimblySysNotice.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(NimblySysNotice);
NIMBLY_RECORD_IMPL(NimblySysNoticeEx);

namespace net {
NIMBLY_RECORD_UNIT(NimblySysNoticeRecords);
}  // namespace net
