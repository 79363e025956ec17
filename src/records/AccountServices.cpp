/*
 * Implements the records of the password change and the player feedback, together with the
 * envelope types that wrap the replies of both commands.
 */
#include "records/AccountServices.h"

#include "platform/proto/RecordDefinitions.h"
#include "records/Envelope.h"

NIMBLY_RECORD_IMPL(NimblyChangePasswordReq);
NIMBLY_RECORD_IMPL(NimblyChangePasswordResp);
NIMBLY_RECORD_IMPL(UpdateBugReq);
NIMBLY_RECORD_IMPL(UpdateBugRes);
// The reply envelopes of the two commands.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyChangePasswordResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<UpdateBugRes>);

namespace records {
NIMBLY_RECORD_UNIT(AccountServicesRecords);
}  // namespace records
