// Envelope instances of the reply types the session tests send.
#include "platform/proto/RecordDefinitions.h"
#include "records/AllRecords.h"
#include "records/Session.h"

NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<ZoneStatus>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyPlayerMailDetail>);
