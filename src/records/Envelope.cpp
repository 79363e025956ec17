/*
 * Implements the envelope's side records; NimblyObjPackage is a template and has no line here.
 */
#include "records/Envelope.h"

#include <algorithm>

#include "platform/proto/RecordDefinitions.h"
#include "records/RecordCopy.h"

NIMBLY_RECORD_IMPL(ActiveConditionGiftResp);
NIMBLY_RECORD_IMPL(CountryWarTask);
NIMBLY_RECORD_IMPL(NimblyConditionGiftResp);
NIMBLY_RECORD_IMPL(NimblyConditionGiftTab);

// Stores any value unchecked and touches only this tier: 1 makes it claimable, 2 marks it claimed.
void NimblyConditionGiftTab::NimblyUpdateStatus(int32_t newStatus) { status = newStatus; }

namespace records {
NIMBLY_RECORD_UNIT(EnvelopeRecords);
}  // namespace records
