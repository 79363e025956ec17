/*
 * Orders, copies and prints three-part versions, and expands the record macros for this unit.
 */
#include "resources/Version.h"

#include "core/Format.h"
#include "platform/proto/RecordDefinitions.h"
#include "resources/detail/VersionOrder.h"

NIMBLY_RECORD_IMPL(Updata);

using version_detail::Compare;

// Equal versions give false; 1.2.0 is greater than 1.1.9, since sub decides before macro.
bool Version::isGreaterThan(const Version& other) const { return Compare(*this, other) > 0; }

void Version::copyFrom(const Version& other) {
  mainVersion = other.mainVersion;
  subVersion = other.subVersion;
  macroVersion = other.macroVersion;
}

std::string Version::ToString() const { return StringFormatArgs("{0}.{1}.{2}", mainVersion, subVersion, macroVersion); }

namespace resources {
NIMBLY_RECORD_UNIT(VersionRecords);
}  // namespace resources
