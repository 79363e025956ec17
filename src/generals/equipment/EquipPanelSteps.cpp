/*
 * Free functions without state of their own: the gate questions call Now() afresh, so a changed
 * player level or stage counts at the next call. CheckSlotLevelUp chains the tests, the player's
 * gate first and the piece against its general second, and ends at the first refusal, so one click
 * raises at most one toast. The plain queries beside it stay silent and suit drawing.
 */
#include "generals/equipment/EquipPanelSteps.h"

#include "generals/DetailSteps.h"
#include "generals/equipment/NimblyEquipWidgets.h"
#include "login/GenSDKHelper.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"

namespace equipment {

using generals_detail::Gate;
using generals_detail::L;
using generals_detail::Now;
using generals_detail::Toast;

int32_t GeneralLevel(const NimblyWuJiang* wuJiang) {
  return wuJiang && wuJiang->detail ? wuJiang->detail->level : 0;
}

// Costs of 300, 120 and 500 give 120; with one slot empty the result is 0, because the missing
// piece wins the minimum.
int32_t LowestNextLevelMoney(const NimblyWuJiang* wuJiang) {
  return LowestOfSlots(wuJiang, [](const NimblyWuJiang& g, int32_t slot) {
    auto piece = Piece(g, slot);
    return piece ? piece->nextLevelMoney : 0;
  });
}

bool LevelUpUnlocked() {
  const Gate g = Now();
  return g && g.level >= g.sys->equipupLevel;
}

bool LevelUpStageReached() {
  const Gate g = Now();
  return g && g.stage >= g.sys->equipupLevelId;
}

bool PassLevelUpGate() {
  const Gate g = Now();
  // Without gate data the answer is no, and no toast explains it.
  if (!g) return false;
  const std::string refusal = g.Refusal("equipup", g.sys->equipupLevel, g.sys->equipupLevelId);
  if (refusal.empty()) return true;
  Toast(refusal);
  return false;
}

bool BelowGeneralLevel(const NimblyWuJiang* wuJiang, int32_t slot) {
  auto piece = wuJiang ? Piece(*wuJiang, slot) : nullptr;
  // The comparison is strict: a piece at 39 under a general at 40 passes, one at 40 does not.
  return piece && piece->detail && piece->detail->level < GeneralLevel(wuJiang);
}

bool CheckSlotLevelUp(const NimblyWuJiang* wuJiang, int32_t slot) {
  if (!wuJiang || !PassLevelUpGate()) return false;
  // A record without the slot's piece has nothing to raise.
  auto piece = Piece(*wuJiang, slot);
  if (!piece || !piece->detail) return false;
  // The piece is known to exist here, so a no can only mean the cap and the toast below fits.
  if (BelowGeneralLevel(wuJiang, slot)) return true;
  Toast(L("equipupmaxlevel"));
  return false;
}

void ReadSlotTabs(const plat::ui::WidgetLists& lists, plat::LiveRef<NimblyEquipItemProp>& weapon,
                  plat::LiveRef<NimblyEquipItemProp>& cloth, plat::LiveRef<NimblyEquipItemProp>& accessory) {
  plat::LiveRef<NimblyEquipItemProp>* tabs[] = {&weapon, &cloth, &accessory};
  for (size_t i = 0; i < kSlots; ++i) {
    plat::SceneObject* o = lists.ObjectAt("objects", i);
    *tabs[i] = o ? o->GetOrAddComponent<NimblyEquipItemProp>() : nullptr;
  }
}

void ReadLabels(const plat::ui::WidgetLists& lists, std::initializer_list<plat::LiveRef<plat::ui::Label>*> fields) {
  size_t i = 0;
  // A field's place in the list is its label index, so reordering the list rebinds the labels.
  for (plat::LiveRef<plat::ui::Label>* field : fields) *field = lists.At<plat::ui::Label>("labels", i++);
}

void BindSlotTabs(const plat::LiveRef<NimblyEquipItemProp>* const (&tabs)[kSlots],
                  const std::shared_ptr<NimblyWuJiang>& wuJiang, int32_t upgradeType, int32_t selected) {
  for (int32_t slot = 0; slot < kSlots; ++slot)
    if (NimblyEquipItemProp* t = tabs[slot]->get()) t->NimblyBindValue(wuJiang, upgradeType, slot, selected);
}

void ReportSilver() {
  if (GenSDKHelper* sdk = GenSDKHelper::instance()) sdk->useItem();
}

}  // namespace equipment
