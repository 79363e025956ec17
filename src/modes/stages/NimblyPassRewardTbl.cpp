/*
 * Reads cells of the pass reward table, using the level id in decimal as row key, so 1001 reads
 * row "1001"; an absent description stays distinguishable from an empty one.
 */
#include "modes/stages/NimblyPassRewardTbl.h"

#include "resources/ResTableFullNameWrapper.h"

int32_t NimblyPassRewardTbl::NimblygetColor(int32_t levelId) {
  return ResTableFullNameWrapper::GetIntItem(tableName, std::to_string(levelId), color);
}

int32_t NimblyPassRewardTbl::NimblygetStar(int32_t levelId) {
  return ResTableFullNameWrapper::GetIntItem(tableName, std::to_string(levelId), star);
}

std::optional<std::string> NimblyPassRewardTbl::NimblygetDesc(int32_t levelId) {
  return ResTableFullNameWrapper::GetItem(tableName, std::to_string(levelId), desc);
}
