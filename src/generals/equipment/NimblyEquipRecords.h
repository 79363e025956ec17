#pragma once
// The equipment slots and the status vocabularies of the six equipment commands, and what a
// general's full record carries for each slot: its piece, the piece's key in the table "equip",
// the two break-up needs and the general level that the next break-up needs. A material need is
// met when the bag holds at least its count of its item; a need with an empty name never is.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

struct NimblyWuJiang;
struct NimblyEquipment;
struct NimblyUseMaterial;

// The slots: every equipment command names one by this number (equipType).
struct NimblyEquipType {
  enum : int32_t { Equip_Weapon = 0, Equip_Cloth = 1, Equip_Accessory = 2 };
};

// The status of "LevelupEquip", and the vocabulary the panels apply to "AutoLevelupEquip" and
// "LevelUpAllEquip". Level1 to Level5 raised the piece by that many levels at once.
struct NimblyEquipLevelupStatus {
  enum : int32_t {
    Fail = 0,
    Level1 = 1,
    Level2 = 2,
    Level3 = 3,
    Level4 = 4,
    Level5 = 5,
    MaxLevel = 6,
    PlayerLevel = 7,
    NoMoney = 8,
    Success = 9
  };
  // Fail, MaxLevel, PlayerLevel and NoMoney refuse; every other value succeeds, values outside the
  // vocabulary included.
  static bool Succeeded(int32_t status);
};

// The status of "AutoLevelupAllEquip": only Success succeeds.
struct NimblyAutoLevelupAllEquipStatus {
  enum : int32_t { Success = 0, MaxLevel = 1, WuJiangLevel = 2, NoMoney = 3, NotWuJiang = 4 };
  static bool Succeeded(int32_t status) { return status == Success; }
};

// The status of "EquipBreakup" and "BreakUpAllEquip". WuJiangBreakUp succeeded and also raised the
// general's break level (the three pieces share it now); WuJiangLevel: the general's level is too
// low.
struct NimblyEquipBreakupStatus {
  enum : int32_t { Success = 0, MaxLevel = 1, NoMaterial = 2, WuJiangBreakUp = 3, WuJiangLevel = 4 };
  static bool Succeeded(int32_t status) { return status == Success || status == WuJiangBreakUp; }
};

// What the slot tabs are bound for: the weapon upgrade panel's break-up side or the equipment
// level-up panel.
struct NimblyEquipUpgradeType {
  enum : int32_t { BreakUp = 1, LevelUp = 2 };
};

namespace equipment {

// The piece of a slot (weapon, cloth, accessory); null for another slot number or a record
// without that piece.
std::shared_ptr<NimblyEquipment> Piece(const NimblyWuJiang& wuJiang, int32_t equipType);
// The slot's two break-up needs (weaponMat1/2, clothMat1/2, accMat1/2); nulls for another slot.
std::pair<std::shared_ptr<NimblyUseMaterial>, std::shared_ptr<NimblyUseMaterial>> Needs(const NimblyWuJiang& wuJiang,
                                                                                      int32_t equipType);
// The general level that the slot's next break-up needs (nextBreakWeaponLevel, nextBreakClothLevel,
// nextBreakAccLevel); 0 for another slot.
int32_t NextBreakUpLevel(const NimblyWuJiang& wuJiang, int32_t equipType);
// The piece's row key in the table "equip": the weapon's detail.modelName for slot 0, the piece's
// name for the others; empty without a piece (or the weapon's attribute block).
std::string EquipKey(const NimblyEquipment* piece, int32_t equipType);
// The level and break level of a piece; 0 without a piece or its attribute block.
int32_t LevelOf(const NimblyEquipment* piece);
int32_t BreakLevelOf(const NimblyEquipment* piece);

// How many of the need's item the bag holds; 0 for none, an absent need or an empty name.
int32_t HeldCount(const NimblyUseMaterial* need);
// The bag holds an item of the need's name, at least needCount of it; never for an empty name.
bool IsMet(const NimblyUseMaterial* need);

}  // namespace equipment
