/*
 * Ranks an item type for the bag's sort; the id matters to CAILIAO alone, so a "skill_" prefix on
 * another type changes nothing.
 */
#include "generals/equipment/NimblyEItemType.h"

int32_t NimblyPackageItemKind::TypeRank(int32_t itemType, std::string_view id) {
  switch (static_cast<NimblyEItemType>(itemType)) {
    case NimblyEItemType::LOOKFOR: return -2;
    case NimblyEItemType::BOX: return -1;
    case NimblyEItemType::JINGYAN: return 1;
    case NimblyEItemType::TILI: return 2;
    case NimblyEItemType::CANNOTUSE: return 3;
    case NimblyEItemType::CAILIAO: return IsSkillBook(id) ? 5 : 4;
    default: return 0;
  }
}
