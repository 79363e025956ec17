/*
 * Turns limit ids, grades and general names into cells of resource tables, all through one lookup
 * that answers a missing value with an empty string.
 */
#include "modes/arena/NimblyMeleeLimitTbl.h"

#include <optional>

#include "resources/ResTableFullNameWrapper.h"

namespace {

std::string Cell(const char* table, const std::string& key, const char* column) {
  // An empty key, possible only for a general's name, is answered without a table lookup; numeric
  // ids always give a key, as 11 gives "11".
  if (key.empty()) return {};
  return ResTableFullNameWrapper::GetItem(table, std::optional<std::string>(key), column).value_or(std::string());
}

}  // namespace

std::string NimblyMeleeLimitTbl::GetMeleeIcon(int32_t limitId) { return Cell(tblName, std::to_string(limitId), icon); }
std::string NimblyMeleeLimitTbl::GetMeleAtls(int32_t limitId) { return Cell(tblName, std::to_string(limitId), atlas); }
std::string NimblyMeleeLimitTbl::GetMeleLimitDecs(int32_t limitId) { return Cell(tblName, std::to_string(limitId), decs); }

namespace melee {
std::string GradeIcon(int32_t grade) { return Cell(kGradeTable, std::to_string(grade), "icon"); }
std::string ActorTitle(const std::string& wuJiangName) { return Cell("actor", wuJiangName, "title"); }
}  // namespace melee
