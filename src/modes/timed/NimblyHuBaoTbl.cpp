/*
 * Maps an escort's type and grade to a row key, and its type to a reward icon and item. The two
 * mappings have different fallbacks.
 */
#include "modes/timed/NimblyHuBaoTbl.h"

#include "core/Format.h"
#include "records/TimedModes.h"
#include "resources/ResTableFullNameWrapper.h"

std::string NimblyHuBaoTbl::GetKey(int32_t type, int32_t grade) { return StringFormatArgs("{0}_{1}", type, grade); }

std::string NimblyHuBaoTbl::GetIcon(int32_t type) {
  switch (static_cast<NimblyEHuBaoType>(type)) {
    case NimblyEHuBaoType::Silver: return Key_Silver;
    case NimblyEHuBaoType::Exp: return Key_Exp;
    // Item has no case of its own and lands here together with unknown types.
    default: return Key_Item;
  }
}

std::string NimblyHuBaoTbl::GetRewardName(int32_t type) {
  switch (static_cast<NimblyEHuBaoType>(type)) {
    case NimblyEHuBaoType::Item: return kItemReward;
    case NimblyEHuBaoType::Exp: return kExpReward;
    // Silver is the fallback here, so an unknown type gets the material icon from GetIcon but
    // silver as its reward.
    default: return kSilverReward;
  }
}

std::string NimblyHuBaoTbl::Cell(const std::string& key, const char* column) {
  return ResTableFullNameWrapper::GetItem(tblName, key, column).value_or(std::string());
}
