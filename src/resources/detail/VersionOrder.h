#pragma once
// The order of three-part versions, shared by Version and VersionItem.
#include <cstdint>

namespace version_detail {

// The three numbers as main, sub, macro.
template <class V>
int32_t Compare(const V& a, const V& b) {
  if (a.mainVersion != b.mainVersion) return a.mainVersion > b.mainVersion ? 1 : -1;
  if (a.subVersion != b.subVersion) return a.subVersion > b.subVersion ? 1 : -1;
  if (a.macroVersion != b.macroVersion) return a.macroVersion > b.macroVersion ? 1 : -1;
  return 0;
}

}  // namespace version_detail
