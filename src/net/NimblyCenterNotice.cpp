#include "net/NimblyCenterNotice.h"

#include "platform/proto/RecordDefinitions.h"
#include "records/Envelope.h"
#include "records/MailTasks.h"

NIMBLY_RECORD_IMPL(NimblyCenterNoticeItem);
NIMBLY_RECORD_IMPL(NimblyCenterNotice);
// The reply envelope of the queued poll.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyCenterNotice>);

namespace net {
NIMBLY_RECORD_UNIT(NimblyCenterNoticeRecords);
}  // namespace net
