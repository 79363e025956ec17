/*
 * Binds a material need to a slot widget and forwards clicks on the slot to the caller's add
 * action. The shared work for both slot classes is in BindNeed, a template that relies on each
 * having the fields material, onAddNimblyClick, icon, num and onClickEvent. Its result tells the
 * caller whether the need was filled, and each class then adds its own part: frame and tooltip
 * name, or the title label.
 */
#include "generals/equipment/NimblyUseMaterialSlots.h"

#include <utility>

#include "generals/SkillUpgradeNimblyUIManager.h"
#include "generals/equipment/NimblyEquipRecords.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/DescProp.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

namespace {

using plat::ui::At;
using plat::ui::ObjectAt;
using widget_steps::SetText;

bool Blank(const std::shared_ptr<NimblyUseMaterial>& mat) { return !mat || mat->name.empty(); }

void ClearSprite(const plat::LiveRef<plat::ui::Sprite>& s) {
  if (plat::ui::Sprite* sprite = s.get()) sprite->SetSpriteName("");
}

// Routes the slot's clicks to its DoOnClick.
template <class Slot>
void RouteClicks(Slot* slot) {
  plat::SceneObject* receiver = slot->onClickEvent.get();
  if (!receiver) return;
  // The handler holds a LiveRef instead of a raw pointer and checks it at click time, so a click
  // that finds no slot does nothing.
  plat::LiveRef<Slot> self(slot);
  // Assigning onClick replaces the former handler, so binding a slot again does not make one click
  // run the action twice.
  receiver->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* sender) {
    if (Slot* s = self.get()) s->DoOnClick(sender);
  };
}

// What both slots do with a need: a blank one drops the action and clears the icon and the count
// (false); a filled one is kept with the action, routes the clicks and shows its icon and count
// line (true).
template <class Slot>
bool BindNeed(Slot* slot, std::shared_ptr<NimblyUseMaterial> mat, NimblyAddMaterialAction addAction) {
  if (Blank(mat)) {
    // The previous need stays in material and the click handler stays wired; dropping the action
    // is what makes clicks do nothing, since DoOnClick tests it.
    slot->onAddNimblyClick = nullptr;
    ClearSprite(slot->icon);
    SetText(slot->num, "");
    return false;
  }
  slot->material = std::move(mat);
  slot->onAddNimblyClick = std::move(addAction);
  RouteClicks(slot);
  // The need was moved into the slot, so from here it is read through slot->material; mat is empty
  // by now.
  const NimblyUseMaterial& need = *slot->material;
  NimblyAtlasHelper::NimblyBindDropSprite(slot->icon.get(), need.name, true);
  // The held count is read once, at bind time. After the holdings change, the slot must be bound
  // again to show the new count and colour.
  SetText(slot->num, SkillUpgradeNimblyUIManager::MaterialCountText(equipment::HeldCount(&need), need.needCount));
  return true;
}

}  // namespace

// ---- NimblyUseMatPropItem ----

void NimblyUseMatPropItem::InitItem() {
  plat::SceneObject* o = sceneObject();
  num = At<plat::ui::Label>(o, "labels", 0);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  onClickEvent = ObjectAt(o, "clicks", 0);
}

void NimblyUseMatPropItem::NimblyBindValue(std::shared_ptr<NimblyUseMaterial> mat, NimblyAddMaterialAction addAction) {
  if (!BindNeed(this, std::move(mat), std::move(addAction))) {
    isNull = true;
    NimblyStarHelper::NimblyBindItemFrame(frame.get(), -1, true);
    return;
  }
  isNull = false;
  // Kept apart from the need because BindDesc passes this name to the tooltip.
  itemName = material->name;
  NimblyStarHelper::NimblyBindItemFrame(frame.get(), NimblyDropHelper::NimblyDropColor(material->name), true);
}

void NimblyUseMatPropItem::DoOnClick(plat::SceneObject*) {
  // Calling an empty std::function throws, so a blank or never bound slot must be caught here.
  if (onAddNimblyClick) onAddNimblyClick(material);
}

void NimblyUseMatPropItem::BindDesc(bool isDown) {
  if (DescProp* tip = DescProp::instance()) tip->ShowDetail(sceneObject(), itemName, isDown, depth);
}

// ---- NimblyUseBookMatItem ----

void NimblyUseBookMatItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  name = At<plat::ui::Label>(o, "labels", 0);
  num = At<plat::ui::Label>(o, "labels", 1);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  onClickEvent = ObjectAt(o, "clicks", 0);
}

void NimblyUseBookMatItem::NimblyBindValue(std::shared_ptr<NimblyUseMaterial> mat, NimblyAddMaterialAction addAction) {
  // BindNeed has taken over mat, so the title comes from the slot's own material, which is set
  // whenever it returns true.
  if (BindNeed(this, std::move(mat), std::move(addAction))) SetText(name, NimblyDropHelper::NimblyDropTitle(material->name));
}

void NimblyUseBookMatItem::DoOnClick(plat::SceneObject*) {
  if (onAddNimblyClick) onAddNimblyClick(material);
}
