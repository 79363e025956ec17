/*
 * Defines the request and reply records that activate a general's technique with its book.
 */
#include "records/BookTechRecords.h"

#include "platform/proto/RecordDefinitions.h"
#include "records/Bag.h"
#include "records/Generals.h"

NIMBLY_RECORD_IMPL(NimblyBookTechActiveReq);
NIMBLY_RECORD_IMPL(NimblyBookTechActivrResp);

namespace records {
NIMBLY_RECORD_UNIT(BookTechRecords);
}  // namespace records
