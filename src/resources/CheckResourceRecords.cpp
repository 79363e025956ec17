#include "resources/CheckResourceRecords.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(SavedFileInfo);
NIMBLY_RECORD_IMPL(UrlInfoRecord);
NIMBLY_RECORD_IMPL(CheckResourceReq);
NIMBLY_RECORD_IMPL(CheckResourceResp);
NIMBLY_RECORD_IMPL(CheckDownloadReq);
NIMBLY_RECORD_IMPL(CheckDownloadResp);
NIMBLY_RECORD_IMPL(CheckDownloadBackReq);
NIMBLY_RECORD_IMPL(CheckDownloadBackResp);
NIMBLY_RECORD_IMPL(DownloadFileItem);

namespace resources {
NIMBLY_RECORD_UNIT(CheckResourceRecords);
}  // namespace resources
