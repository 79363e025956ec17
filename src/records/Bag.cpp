/*
 * Implements the bag, store, forge and bonus records, plus two hand-written copy helpers that
 * overwrite a record in place.
 */
#include "records/Bag.h"

#include <algorithm>

#include "platform/proto/RecordDefinitions.h"
#include "records/RecordCopy.h"

NIMBLY_RECORD_IMPL(NimblyPackageItemInfo);
NIMBLY_RECORD_IMPL(StoreResp);
NIMBLY_RECORD_IMPL(StoreItem);
NIMBLY_RECORD_IMPL(StoreRefreshItem);
NIMBLY_RECORD_IMPL(ExclusiveForgeResp);
NIMBLY_RECORD_IMPL(ExclusiveWeapon);
NIMBLY_RECORD_IMPL(ExclusiveAttributeItem);
NIMBLY_RECORD_IMPL(QuenchingMaterialItem);
NIMBLY_RECORD_IMPL(ForgeMaterialItem);
NIMBLY_RECORD_IMPL(ForgeMaterialItemInfo);
NIMBLY_RECORD_IMPL(LegionTechInfo);
NIMBLY_RECORD_IMPL(PrestigeInfo);

// Replaces all three fields unconditionally, so nothing of an earlier technology remains.
void LegionTechInfo::CopyFrom(const std::string& techType, int32_t techLevel, double value) {
  type = techType;
  level = techLevel;
  addVal = value;
}

// Dereferencing selects the overload taking a record, so this does not recurse; with a null source
// the old values stay instead of becoming zero.
void PrestigeInfo::CopyFrom(const std::shared_ptr<PrestigeInfo>& sou) {
  if (sou) CopyFrom(*sou);
}

namespace records {
NIMBLY_RECORD_UNIT(BagRecords);
}  // namespace records
