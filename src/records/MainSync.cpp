/*
 * Gives each record declared in MainSync.h its NIMBLY_RECORD_IMPL line, and the sync reply's
 * envelope its template counterpart.
 */
#include "records/MainSync.h"

#include <algorithm>

#include "platform/proto/RecordDefinitions.h"
#include "records/AllRecords.h"
#include "records/RecordCopy.h"

NIMBLY_RECORD_IMPL(NimblyMainPBReq);
NIMBLY_RECORD_IMPL(NimblyMainPBResponse);
// Field numbers do not follow member order: isTest is 75, yet it is declared before isMSPay, 71.
NIMBLY_RECORD_IMPL(NimblyMainPBRespExt);
NIMBLY_RECORD_IMPL(UpdataCacheResp);
NIMBLY_RECORD_IMPL(NimblyMainChatReq);
NIMBLY_RECORD_IMPL(NimblyMainChatInfo);
NIMBLY_RECORD_IMPL(NimblyMainChatDetail);
NIMBLY_RECORD_IMPL(SubmitTypeInfo);
// The envelope of the main sync reply.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyMainPBRespExt>);

namespace records {
NIMBLY_RECORD_UNIT(MainSyncRecords);
}  // namespace records
