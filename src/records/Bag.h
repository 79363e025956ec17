#pragma once
// The bag, the stores, the exclusive weapon forge and the bonuses the generals cache holds.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/SessionCore.h"

struct NimblyRewardItem;
struct StoreItem;
struct ExclusiveWeapon;
struct QuenchingMaterialItem;
struct ForgeMaterialItem;
struct ExclusiveAttributeItem;
struct ForgeMaterialItemInfo;
struct NimblyPackageItemInfo;
struct StoreResp;
struct StoreRefreshItem;
struct ExclusiveForgeResp;
struct LegionTechInfo;
struct PrestigeInfo;

// One bag item.
struct NimblyPackageItemInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyPackageItemInfo);
  std::string itemId;
  int32_t itemType = 0;  // the item kind, a NimblyEItemType value
  int32_t count = 0;  // how many the player holds
  int32_t price = 0;  // sale price of one unit, in silver
  // The choices of a pick-one box: when the list holds at least one entry.
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;
  static constexpr auto kFields = Fields(
      PBF(1, itemId), PBF(2, itemType), PBF(3, count), PBF(4, price), PBF(5, rewardItems));
};

// One store page.
struct StoreResp : plat::proto::Record {
  NIMBLY_RECORD(StoreResp);
  std::string typeId;  // the store type
  std::string refreshTypeId;  // the currency code whose icon the refresh cost shows
  int32_t refreshCount = 0;  // refreshes done (not shown)
  int32_t refreshMoney = 0;  // gold cost of the next bought refresh
  std::vector<std::shared_ptr<StoreItem>> items;  // the goods, in display order
  static constexpr auto kFields = Fields(
      PBF(1, typeId), PBF(2, refreshTypeId), PBF(3, refreshCount), PBF(4, refreshMoney), PBF(5, items));
};

// One good of a store page.
struct StoreItem : plat::proto::Record {
  NIMBLY_RECORD(StoreItem);
  int32_t id = 0;  // the item's id in the store (sent back to buy it)
  std::string typeId;  // the store type the item belongs to; its price is shown with that type's currency icon
  std::string itemId;  // the good, as a reward item name (prefix gives the kind,  NimblyDropHelper)
  int32_t price = 0;  // price of one unit
  int32_t count = 0;  // units sold together; the total price is price × count
  int32_t disCount = 0;  // above 0: the row shows the discount mark
  bool isBought = false;  // sold out
  int32_t levelId = 0;  // campaign stage number (0-based, chapter × 10 + stage − 11) that must be passed first
  static constexpr auto kFields = Fields(
      PBF(1, id), PBF(2, typeId), PBF(3, itemId), PBF(4, price), PBF(5, count), PBF(6, disCount),
      PBF(7, isBought), PBF(8, levelId));
};

// The next automatic refresh of one store.
struct StoreRefreshItem : plat::proto::Record {
  NIMBLY_RECORD(StoreRefreshItem);
  std::string typeId;  // the store type
  int64_t time = 0;  // milliseconds until this refresh
  std::string timeStr;  // the refresh time as display text
  static constexpr auto kFields = Fields(PBF(1, typeId), PBF(2, time), PBF(3, timeStr));
};

// The exclusive weapon forge state.
struct ExclusiveForgeResp : plat::proto::Record {
  NIMBLY_RECORD(ExclusiveForgeResp);
  std::vector<std::shared_ptr<ExclusiveWeapon>> exclusiveWeapons;  // every general's weapon
  std::vector<std::shared_ptr<QuenchingMaterialItem>> quenchingMaterials;  // the material kinds that can be fed
  std::vector<std::shared_ptr<ForgeMaterialItem>> forgeMaterials;  // forge costs by general and forge level
  int32_t limitNum = 0;  // the most material units a weapon can take (alreadyInputNum counts toward it)
  int32_t maxForgeLevel = 0;  // the highest forge level
  int32_t requireQuenchingExp = 0;  // quenching experience needed to finish quenching
  int32_t forgeTotalTime = 0;  // length of one forge in milliseconds, the unit of forgeRestTime
  static constexpr auto kFields = Fields(
      PBF(1, exclusiveWeapons), PBF(2, quenchingMaterials), PBF(3, forgeMaterials), PBF(4, limitNum),
      PBF(5, maxForgeLevel), PBF(6, requireQuenchingExp), PBF(7, forgeTotalTime));
};

// One general's exclusive weapon.
struct ExclusiveWeapon : plat::proto::Record {
  NIMBLY_RECORD(ExclusiveWeapon);
  std::string weaponName;  // row key of the weapon in the tables "equip" and "equip_mod"
  std::string wuJiangName;  // name of the owning general; the key by which the client finds a weapon
  // -2 not open, -1 not obtained, 0 quenching, 1 forge, 2 forging, 3 forge complete, 4 top level.
  int32_t weaponState = 0;
  int32_t currentQuenchingExp = 0;  // quenching experience gathered so far toward requireQuenchingExp
  int32_t alreadyInputNum = 0;  // number of quenching material units already fed, counted against limitNum
  int64_t forgeRestTime = 0;  // milliseconds left of a running forge
  // The weapon's attributes; an empty list when the record is made.
  std::vector<std::shared_ptr<ExclusiveAttributeItem>> exclusiveAttributes;
  int32_t forgeLevel = 0;  // forge level reached; 0 before the first completed forge
  int32_t breakLevel = 0;  // break level of the weapon
  static constexpr auto kFields = Fields(
      PBF(1, weaponName), PBF(2, wuJiangName), PBF(3, weaponState), PBF(4, currentQuenchingExp),
      PBF(5, alreadyInputNum), PBF(6, forgeRestTime), PBF(7, exclusiveAttributes), PBF(8, forgeLevel),
      PBF(9, breakLevel));
};

// One attribute of an exclusive weapon.
struct ExclusiveAttributeItem : plat::proto::Record {
  NIMBLY_RECORD(ExclusiveAttributeItem);
  std::string attributeName;  // attribute key from ExclusiveAttributeItemType
  float formerAttribute = 0;  // the current value
  float laterAttribute = 0;  // the value after the next forge level
  static constexpr auto kFields = Fields(PBF(1, attributeName), PBF(2, formerAttribute), PBF(3, laterAttribute));
};

// A material kind that quenching can feed.
struct QuenchingMaterialItem : plat::proto::Record {
  NIMBLY_RECORD(QuenchingMaterialItem);
  std::string itemId;  // bag item id of the material
  int32_t expAddition = 0;  // quenching experience added per unit fed
  int32_t cost = 0;  // silver paid per unit fed
  static constexpr auto kFields = Fields(PBF(1, itemId), PBF(2, expAddition), PBF(3, cost));
};

// What forging costs for one weapon at one forge level.
struct ForgeMaterialItem : plat::proto::Record {
  NIMBLY_RECORD(ForgeMaterialItem);
  // Materials consumed when the forge starts; an empty list when the record is made.
  std::vector<std::shared_ptr<ForgeMaterialItemInfo>> itemsInfo;
  int32_t forgeLevel = 0;  // the forge level the entry applies to
  int32_t goldConsume = 0;  // gold price of finishing a running forge, per started minute of time left
  std::string wujiangName;  // the general whose weapon the entry applies to
  static constexpr auto kFields = Fields(
      PBF(1, itemsInfo), PBF(2, forgeLevel), PBF(3, goldConsume), PBF(4, wujiangName));
};

// One material of a forge.
struct ForgeMaterialItemInfo : plat::proto::Record {
  NIMBLY_RECORD(ForgeMaterialItemInfo);
  std::string itemId;
  int32_t requireNum = 0;
  static constexpr auto kFields = Fields(PBF(1, itemId), PBF(2, requireNum));
};

// One legion research bonus of the player.
struct LegionTechInfo : plat::proto::Record {
  NIMBLY_RECORD(LegionTechInfo);
  std::string type;  // technology type (row key of table "legiontech")
  int32_t level = 0;  // researched level
  double addVal = 0;  // current bonus value
  static constexpr auto kFields = Fields(PBF(1, type), PBF(2, level), PBF(3, addVal));

  void CopyFrom(const std::string& techType, int32_t techLevel, double value);
};

// The prestige of the player's generals.
struct PrestigeInfo : plat::proto::Record {
  NIMBLY_RECORD(PrestigeInfo);
  int32_t prestige = 0;
  int32_t crit = 0;
  int32_t defCrit = 0;
  static constexpr auto kFields = Fields(PBF(1, prestige), PBF(2, crit), PBF(3, defCrit));

  // Nothing happens when the source is absent.
  void CopyFrom(const std::shared_ptr<PrestigeInfo>& sou);
};
