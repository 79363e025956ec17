// Envelope instance of the reply type the scene-initialisation tests send.
#include "platform/proto/RecordDefinitions.h"
#include "records/AllRecords.h"

NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyPlayerMailDetail>);
