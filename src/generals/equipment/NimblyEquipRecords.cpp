/*
 * Maps a slot number to the fields that a general's record keeps for that slot, and reads levels,
 * table keys and material needs from them, with a neutral answer for whatever is absent. The three
 * switches over the slot must stay in step, since a caller combines their results for one slot.
 */
#include "generals/equipment/NimblyEquipRecords.h"

#include "generals/GeneralListViews.h"
#include "net/NimblyHttpWrapper.h"
#include "records/Bag.h"
#include "records/Generals.h"

bool NimblyEquipLevelupStatus::Succeeded(int32_t status) {
  return status != Fail && status != MaxLevel && status != PlayerLevel && status != NoMoney;
}

namespace equipment {

std::shared_ptr<NimblyEquipment> Piece(const NimblyWuJiang& wuJiang, int32_t equipType) {
  switch (equipType) {
    case NimblyEquipType::Equip_Weapon:
      return wuJiang.weapon;
    case NimblyEquipType::Equip_Cloth:
      return wuJiang.cloth;
    case NimblyEquipType::Equip_Accessory:
      return wuJiang.accessory;
    default:
      return nullptr;
  }
}

std::pair<std::shared_ptr<NimblyUseMaterial>, std::shared_ptr<NimblyUseMaterial>> Needs(const NimblyWuJiang& wuJiang,
                                                                                      int32_t equipType) {
  switch (equipType) {
    case NimblyEquipType::Equip_Weapon:
      return {wuJiang.weaponMat1, wuJiang.weaponMat2};
    case NimblyEquipType::Equip_Cloth:
      return {wuJiang.clothMat1, wuJiang.clothMat2};
    case NimblyEquipType::Equip_Accessory:
      return {wuJiang.accMat1, wuJiang.accMat2};
    default:
      // The empty braces make a pair of null pointers, so a caller can read both parts without
      // testing the slot number first.
      return {};
  }
}

int32_t NextBreakUpLevel(const NimblyWuJiang& wuJiang, int32_t equipType) {
  switch (equipType) {
    case NimblyEquipType::Equip_Weapon:
      return wuJiang.nextBreakWeaponLevel;
    case NimblyEquipType::Equip_Cloth:
      return wuJiang.nextBreakClothLevel;
    case NimblyEquipType::Equip_Accessory:
      return wuJiang.nextBreakAccLevel;
    default:
      return 0;
  }
}

std::string EquipKey(const NimblyEquipment* piece, int32_t equipType) {
  if (!piece) return std::string();
  // The weapon's key comes from its attribute block, so a weapon without one has no key even when
  // its name is set.
  if (equipType == NimblyEquipType::Equip_Weapon) return piece->detail ? piece->detail->modelName : std::string();
  return piece->name;
}

int32_t LevelOf(const NimblyEquipment* piece) { return piece && piece->detail ? piece->detail->level : 0; }
int32_t BreakLevelOf(const NimblyEquipment* piece) { return piece && piece->detail ? piece->detail->breakLevel : 0; }

int32_t HeldCount(const NimblyUseMaterial* need) {
  if (!need || need->name.empty()) return 0;
  return generals_views::HeldCount(need->name);
}

bool IsMet(const NimblyUseMaterial* need) {
  if (!need || need->name.empty()) return false;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Without the wrapper there is no item and the need counts as unmet. A needCount of 5 is met by
  // 5 held but not by 4, and a needCount of 0 still requires the bag to return an item.
  auto item = h ? h->NimblyGetPackageItem(need->name) : nullptr;
  return item && item->count >= need->needCount;
}

}  // namespace equipment
