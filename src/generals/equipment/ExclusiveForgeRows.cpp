/*
 * Fills the forge window's weapon, attribute and quenching material rows and its forge material
 * slots. A row first collects its widgets by list and index, and binding then writes a record into
 * them, so the set-up has to come before the first bind. Binding a null record leaves a row as it
 * was. Owned numbers for the quenching rows are read from the bag during the bind, while a forge
 * slot is handed its numbers by the caller. A slot also keeps the caller's callback and passes its
 * item id and required count back when its add button is clicked.
 */
#include "generals/equipment/ExclusiveForgeRows.h"

#include "core/Format.h"
#include "core/LayerManager.h"
#include "core/SysDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableContainer.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

namespace {
// A missing table or title entry falls back to an empty key instead of failing.
std::string EquipTitle(const std::string& weaponName) {
  auto t = ResTableContainer::GetTable(ResTableContainer::equip);
  return SysDelegate::Localised(t ? t->Get(weaponName, ResTableContainer::equip_title).value_or("") : "");
}
int32_t BagCount(const std::string& itemId) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h ? h->NimblyGetPackageItemNum(itemId) : 0;
}
}  // namespace

// Names the action a state offers, not the state itself: Forging answers "FastForge". An unknown
// state, NotOpen and NotGet among them unless listed here, gives an empty string.
const char* WeaponState::Command(int32_t state) {
  switch (state) {
    case Quenching: return "Quenching";
    case Forge: return "Forge";
    case Forging: return "FastForge";
    case ForgeComplete: return "ForgeComplete";
    default: return "";
  }
}

// Percent attributes are stored as fractions: 0.125 reads "12.5%" for such a key and "0.125" for
// another.
std::string ExclusiveAttributeItemType::ValueText(const std::string& key, float value) {
  return IsPercent(key) ? FloatToString(value * 100) + "%" : FloatToString(value);
}

// ---- weapon rows ----

void NimblyExclusiveWeaponItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  using plat::ui::ObjectAt;
  // The indices have to match the order of the row's widget lists; swapping two objects would show
  // the wrong state mark without an error.
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  nameLabel = At<plat::ui::Label>(o, "labels", 0);
  checkObj = ObjectAt(o, "objects", 0);
  notOpen = ObjectAt(o, "objects", 1);
  notGet = ObjectAt(o, "objects", 2);
  quenching = ObjectAt(o, "objects", 3);
  forging = ObjectAt(o, "objects", 4);
  forgeComplete = ObjectAt(o, "objects", 5);
  selectFx = At<UI3DFX>(o, "effects", 0);
}

std::string NimblyExclusiveWeaponItem::NameText(const ExclusiveWeapon& w) {
  const std::string title = EquipTitle(w.weaponName);
  // Below level 1 the format without a level is used, so an unforged weapon doesn't show a 0.
  if (w.forgeLevel < 1) return StringFormatArgs(kNameFormat, kNameColour, title);
  return StringFormatArgs(kLevelNameFormat, kNameColour, title, w.forgeLevel);
}

void NimblyExclusiveWeaponItem::NimblyDoBindValue(const ExclusiveWeaponPtr& v) {
  if (!v) return;
  NimblyAtlasHelper::NimblyBindEquipSprite(icon.get(), v->weaponName, false);
  NimblyStarHelper::NimblyBindHeadFrame(frame.get(), v->breakLevel, false);
  SetText(nameLabel, NameText(*v));
  // Each mark is set on every bind, on or off, so a row bound to another weapon doesn't keep the
  // old mark.
  SetShown(notOpen.get(), v->weaponState == WeaponState::NotOpen);
  SetShown(notGet.get(), v->weaponState == WeaponState::NotGet);
  // Needs some experience as well as the state: a weapon that could be quenched but has received
  // nothing shows no mark.
  SetShown(quenching.get(), v->weaponState == WeaponState::Quenching && v->currentQuenchingExp > 0);
  SetShown(forging.get(), v->weaponState == WeaponState::Forging);
  SetShown(forgeComplete.get(), v->weaponState == WeaponState::ForgeComplete);
}

void NimblyExclusiveWeaponItem::NimblyafterCheck(bool checked) {
  UI3DFX* fx = selectFx.get();
  if (!fx) return;
  if (!checked) return fx->Stop();
  // Checking a row again leaves a running effect alone instead of restarting it.
  if (fx->IsPlaying()) return;
  // A negative index isn't a usable layer, so the effect then keeps the one it has. The layer is
  // set before playing, so the effect starts on it.
  if (LayerManager::UI3DFxLayer >= 0) fx->sceneObject()->SetLayer(LayerManager::UI3DFxLayer);
  fx->Play(nullptr);
}

// ---- attribute rows ----

void NimblyExclusiveForgeAttributeItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  using plat::ui::ObjectAt;
  nameLabel = At<plat::ui::Label>(o, "labels", 0);
  singleValue = At<plat::ui::Label>(o, "labels", 1);
  formerValue = At<plat::ui::Label>(o, "labels", 2);
  laterValue = At<plat::ui::Label>(o, "labels", 3);
  singleLayout = ObjectAt(o, "objects", 0);
  doubleLayout = ObjectAt(o, "objects", 1);
}

void NimblyExclusiveForgeAttributeItem::NimblyDoBindValue(const ExclusiveAttributePtr& v) {
  if (!v) return;
  using T = ExclusiveAttributeItemType;
  SetText(nameLabel, SysDelegate::Localised(v->attributeName));
  SetShown(singleLayout.get(), NimblyIsMaxLevel);
  SetShown(doubleLayout.get(), !NimblyIsMaxLevel);
  // At the highest level there is no next value to compare with, so only the present one is
  // written. NimblyIsMaxLevel has to be set before the bind.
  if (NimblyIsMaxLevel) {
    SetText(singleValue, T::ValueText(v->attributeName, v->formerAttribute));
    return;
  }
  SetText(formerValue, T::ValueText(v->attributeName, v->formerAttribute));
  SetText(laterValue, T::ValueText(v->attributeName, v->laterAttribute));
}

void NimblyExclusiveForgeAttributeList::NimblyBindValue(const ExclusiveAttributePtr& v, plat::SceneObject* obj) {
  // Copied ahead of the base bind, because the row picks its layout while binding; set afterwards,
  // the flag would only show at the next bind.
  if (auto* row = obj ? obj->GetComponent<NimblyExclusiveForgeAttributeItem>() : nullptr)
    row->NimblyIsMaxLevel = NimblyIsMaxLevel;
  NimblyListBase<ExclusiveAttributePtr>::NimblyBindValue(v, obj);
}

// ---- quenching material rows ----

void NimblyExclusiveQuenchingMaterialItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  using plat::ui::ObjectAt;
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  countLabel = At<plat::ui::Label>(o, "labels", 0);
  checkObj = ObjectAt(o, "objects", 0);
}

void NimblyExclusiveQuenchingMaterialItem::NimblyDoBindValue(const QuenchingMaterialPtr& v) {
  if (!v) return;
  NimblyStarHelper::NimblyBindItemFrame(frame.get(), NimblyDropHelper::NimblyDropColor(v->itemId), false);
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), v->itemId, false);
  // The number comes from the bag, not from the record, so the row has to be bound again after the
  // bag changes.
  SetText(countLabel, std::to_string(BagCount(v->itemId)));
}

// ---- forge material slots ----

void NimblyExclusiveForgeMatProp::InitItem() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  logo = At<plat::ui::Sprite>(o, "sprites", 0);
  spItemFrame = At<plat::ui::Sprite>(o, "sprites", 1);
  materialNumLabel = At<plat::ui::Label>(o, "labels", 0);
  addClick = widget_steps::ClickAt(o, 0);
}

// Binds the slot to an item, or empties it when the id is empty. The owned number is shown as
// given, so 12 owned of 10 required reads "12/10".
void NimblyExclusiveForgeMatProp::NimblyBindValue(const std::string& itemId, int32_t ownNum, int32_t requireNum,
                                                  GetItemClick getItemClick) {
  itemID = itemId;
  itemName = itemId;
  // The slot's own press shows no tooltip.
  isNull = true;
  OnClickWrapper* add = addClick.get();
  if (itemId.empty()) {
    if (add) {
      // Removed along with hiding the button, so that an emptied slot can't call back for its
      // former item.
      add->onClick = nullptr;
      SetShown(add->sceneObject(), false);
    }
    SetShown(sceneObject(), false);
    return;
  }
  clickBack = std::move(getItemClick);
  needCount = requireNum;
  if (add) {
    plat::LiveRef<NimblyExclusiveForgeMatProp> self(this);
    add->onClick = [self](plat::SceneObject*) {
      // The id and count are read from the slot at the click, not captured, so the handler follows
      // the latest bind. An empty callback is skipped.
      if (NimblyExclusiveForgeMatProp* s = self.get())
        if (s->clickBack) s->clickBack(s->itemID, s->needCount);
    };
    // Shown whether or not the owned number already meets the requirement.
    SetShown(add->sceneObject(), true);
  }
  SetShown(sceneObject(), true);
  NimblyAtlasHelper::NimblyBindDropSprite(logo.get(), itemId, true);
  NimblyStarHelper::NimblyBindItemFrame(spItemFrame.get(), NimblyDropHelper::NimblyDropColor(itemId), true);
  SetText(materialNumLabel, std::to_string(ownNum) + "/" + std::to_string(requireNum));
}
