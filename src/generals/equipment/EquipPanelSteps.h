#pragma once
// Steps both equipment sub-panels share (the weapon upgrade panel and the equipment level-up
// panel): the level-up gate and cap of a slot, the lowest value over the three slots, the slot
// tabs' binding and the item-use report of silver spent.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "generals/equipment/NimblyEquipRecords.h"
#include "platform/engine/Object.h"

struct NimblyWuJiang;
class NimblyEquipItemProp;
namespace plat::ui {
class Label;
class WidgetLists;
}  // namespace plat::ui

namespace equipment {

constexpr int32_t kSlots = 3;

// The general's level; 0 without a record or its attribute block.
int32_t GeneralLevel(const NimblyWuJiang* wuJiang);

// The lowest value of the three slots; 0 without a record.
template <class F>
int32_t LowestOfSlots(const NimblyWuJiang* wuJiang, F valueOf) {
  if (!wuJiang) return 0;
  int32_t lowest = valueOf(*wuJiang, 0);
  for (int32_t slot = 1; slot < kSlots; ++slot) lowest = std::min(lowest, valueOf(*wuJiang, slot));
  return lowest;
}
// The cheapest next level of the three pieces (a missing piece counts 0).
int32_t LowestNextLevelMoney(const NimblyWuJiang* wuJiang);

// The level-up side's gate, read at the call: the player's level against equipupLevel and the
// stage reached against equipupLevelId.
bool LevelUpUnlocked();
bool LevelUpStageReached();
// The same gate as a precheck: its refusal ("equipupUnlock" with the level, then
// "equipupUnlockLevelId" with the stage title) is a toast and false.
bool PassLevelUpGate();
// The slot's piece is below the general's level (false without the piece).
bool BelowGeneralLevel(const NimblyWuJiang* wuJiang, int32_t slot);
// The level-up precheck of one slot: the gate, then "equipupmaxlevel" for a piece at the general's
// level (a toast and false); a slot without its piece refuses without a toast.
bool CheckSlotLevelUp(const NimblyWuJiang* wuJiang, int32_t slot);

// The asset's objects 0 to 2 as the slot tabs weapon, cloth and accessory (each component added
// when missing; a missing object leaves its tab empty).
void ReadSlotTabs(const plat::ui::WidgetLists& lists, plat::LiveRef<NimblyEquipItemProp>& weapon,
                  plat::LiveRef<NimblyEquipItemProp>& cloth, plat::LiveRef<NimblyEquipItemProp>& accessory);
// The asset's labels 0, 1, 2 ... into the fields given, in their order.
void ReadLabels(const plat::ui::WidgetLists& lists, std::initializer_list<plat::LiveRef<plat::ui::Label>*> fields);

// Binds the three tabs (weapon, cloth, accessory) for the upgrade type, the selected slot marked.
void BindSlotTabs(const plat::LiveRef<NimblyEquipItemProp>* const (&tabs)[kSlots],
                  const std::shared_ptr<NimblyWuJiang>& wuJiang, int32_t upgradeType, int32_t selected);

// The item-use report of silver spent (an operation that reports nothing on this platform).
void ReportSilver();

}  // namespace equipment
