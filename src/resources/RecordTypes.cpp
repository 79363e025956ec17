#include "resources/RecordTypes.h"

#include "platform/proto/Registry.h"

namespace resources {

// The record files of this library: each ends with NIMBLY_RECORD_UNIT(<file>Records).
const plat::proto::RecordUnitEntry* CheckResourceRecords();
const plat::proto::RecordUnitEntry* DataFileRecords();
const plat::proto::RecordUnitEntry* VersionRecords();

void RegisterRecordTypes() {
  plat::proto::RegisterRecordTypes("resources", {&CheckResourceRecords, &DataFileRecords, &VersionRecords});
}

}  // namespace resources
