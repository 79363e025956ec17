#include "records/Bag.h"

#include <algorithm>

#include "platform/proto/RecordImpl.h"
#include "records/AllRecords.h"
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

void NimblyPackageItemInfo::CopyFrom(const NimblyPackageItemInfo& sou) {
  if (this == &sou) return;
  itemId = sou.itemId;
  itemType = sou.itemType;
  count = sou.count;
  price = sou.price;
  rewardItems = sou.rewardItems;
}

void StoreResp::CopyFrom(const StoreResp& sou) {
  if (this == &sou) return;
  typeId = sou.typeId;
  refreshTypeId = sou.refreshTypeId;
  refreshCount = sou.refreshCount;
  refreshMoney = sou.refreshMoney;
  items = sou.items;
}

void StoreItem::CopyFrom(const StoreItem& sou) {
  if (this == &sou) return;
  id = sou.id;
  typeId = sou.typeId;
  itemId = sou.itemId;
  price = sou.price;
  count = sou.count;
  disCount = sou.disCount;
  isBought = sou.isBought;
  levelId = sou.levelId;
}

void ExclusiveWeapon::CopyFrom(const ExclusiveWeapon& sou) {
  if (this == &sou) return;
  weaponName = sou.weaponName;
  wuJiangName = sou.wuJiangName;
  weaponState = sou.weaponState;
  currentQuenchingExp = sou.currentQuenchingExp;
  alreadyInputNum = sou.alreadyInputNum;
  forgeRestTime = sou.forgeRestTime;
  exclusiveAttributes = sou.exclusiveAttributes;
  forgeLevel = sou.forgeLevel;
  breakLevel = sou.breakLevel;
}

void LegionTechInfo::CopyFrom(const LegionTechInfo& sou) {
  if (this == &sou) return;
  type = sou.type;
  level = sou.level;
  addVal = sou.addVal;
}

void LegionTechInfo::CopyFrom(const std::string& techType, int32_t techLevel, double value) {
  type = techType;
  level = techLevel;
  addVal = value;
}

void PrestigeInfo::CopyFrom(const PrestigeInfo& sou) {
  if (this == &sou) return;
  prestige = sou.prestige;
  crit = sou.crit;
  defCrit = sou.defCrit;
}

void PrestigeInfo::CopyFrom(const std::shared_ptr<PrestigeInfo>& sou) {
  if (sou) CopyFrom(*sou);
}
