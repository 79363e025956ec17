#include "net/RecordTypes.h"

#include "platform/proto/Registry.h"

namespace net {

// The record files of this library: each ends with NIMBLY_RECORD_UNIT(<file>Records).
const plat::proto::RecordUnitEntry* NimblySysNoticeRecords();
const plat::proto::RecordUnitEntry* NimblyCenterNoticeRecords();
const plat::proto::RecordUnitEntry* NimblyHttpWrapperLookupsRecords();
const plat::proto::RecordUnitEntry* NimblyHttpWrapperSyncRecords();

void RegisterRecordTypes() {
  plat::proto::RegisterRecordTypes(
      "net", {&NimblySysNoticeRecords, &NimblyCenterNoticeRecords, &NimblyHttpWrapperLookupsRecords,
              &NimblyHttpWrapperSyncRecords});
}

}  // namespace net
