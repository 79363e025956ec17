/*
 * Draws the rows of the horse list and of the fodder list. Each row type takes its widgets in
 * SetUp by list name and index, and its binding then writes to those references, so a binding
 * before SetUp has nothing to draw on. The helpers at the top skip a missing widget and turn a
 * missing table cell into empty text. A horse row has two paths, empty and filled, which write the
 * same set of widgets; a new widget has to be added to both.
 */
#include "generals/horses/NimblyHorseList.h"

#include "core/SysDelegate.h"
#include "generals/GeneralListTables.h"
#include "generals/horses/HorseNimblyUIManager.h"
#include "generals/horses/HorseTables.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"

namespace {

void SetText(const plat::LiveRef<plat::ui::Label>& label, const std::string& text) {
  if (plat::ui::Label* l = label.get()) l->SetText(text);
}

void SetShown(const plat::LiveRef<plat::SceneObject>& obj, bool on) {
  if (plat::SceneObject* o = obj.get()) o->SetActive(on);
}

// An empty key returns at once without asking the table; a missing row or column also ends as
// empty text, so callers need no check of their own.
std::string Cell(const char* table, const std::string& key, const char* column) {
  if (key.empty()) return std::string();
  return ResTableFullNameWrapper::GetItem(table, key, column).value_or(std::string());
}

// Without a first "clicks" object the reference is null; otherwise the wrapper already on the
// object is reused, and one is added only when there is none.
plat::LiveRef<OnClickWrapper> ClickAt(plat::SceneObject* o) {
  plat::SceneObject* c = plat::ui::ObjectAt(o, "clicks", 0);
  return plat::LiveRef<OnClickWrapper>(c ? c->GetOrAddComponent<OnClickWrapper>() : nullptr);
}

}  // namespace

// ---- horse rows ----

void NimblyHorseItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  onDetailNimblyClick = ClickAt(o);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  background = At<plat::ui::Sprite>(o, "sprites", 2);
  levelLabel = At<plat::ui::Label>(o, "labels", 0);
  nameLabel = At<plat::ui::Label>(o, "labels", 1);
  qualityLabel = At<plat::ui::Label>(o, "labels", 2);
  ownerLabel = At<plat::ui::Label>(o, "labels", 3);
  checkObj = plat::ui::ObjectAt(o, "objects", 0);
  hinderObj = plat::ui::ObjectAt(o, "objects", 1);
}

// The awakened prefix stands inside the colour pair, so it takes the star's colour together with
// the name.
std::string NimblyHorseItem::NameText(const NimblyHorseBase& horse) {
  return "[" + NimblyStarHelper::NimblyLabelColor(horse.star) + "]" +
         (horse.isAwake ? SysDelegate::Localised("horseAwake") : std::string()) +
         NimblyHorseTbl::Get(horse.horseName, NimblyHorseTbl::horseChName) + "[-]";
}

// The horse is tested for null before its kind is read, and a null value counts as no horse. The
// values that pad the list end up in this branch too, since their horse has an empty kind.
void NimblyHorseItem::NimblyDoBindValue(const NimblyHorseItemValPtr& v) {
  const NimblyHorseBase* horse = v ? v->horse.get() : nullptr;
  if (!horse || horse->horseName.empty()) {
    NimblyStarHelper::NimblyBindHeadFrame(frame.get(), -1, false);
    // A recycled row keeps no icon of the horse it showed before.
    if (plat::ui::Sprite* s = icon.get()) s->SetSpriteName(std::string());
    for (const auto* l : {&levelLabel, &nameLabel, &qualityLabel, &ownerLabel}) SetText(*l, std::string());
    SetShown(checkObj, false);
    SetShown(hinderObj, false);
    if (plat::ui::Sprite* s = background.get()) s->SetSpriteName(kFreeBackground);
    return;
  }
  NimblyAtlasHelper::NimblyBindSprite(icon.get(), NimblyHorseTbl::Get(horse->horseName, NimblyHorseTbl::atlasName),
                                      NimblyHorseTbl::Get(horse->horseName, NimblyHorseTbl::icon), false);
  NimblyStarHelper::NimblyBindItemFrame(frame.get(), horse->star, false);
  SetText(levelLabel, std::to_string(horse->level));
  SetText(nameLabel, NameText(*horse));
  // An empty owner means nobody rides the horse, and this one flag picks both the label and the
  // background. An owner with no row in the actor table gives an empty label but still the ridden
  // background.
  const bool free = horse->owner.empty();
  SetText(ownerLabel, free ? SysDelegate::Localised("noOwner") : Cell(ActorTable::tblName, horse->owner, ActorTable::actorName));
  if (plat::ui::Sprite* s = background.get()) s->SetSpriteName(free ? kFreeBackground : kRiddenBackground);
  SetText(qualityLabel, HorseNimblyUIManager::CaculateHorseQuality(v));
  // The value can be read without a check here: a null one has already left through the empty
  // branch.
  SetShown(checkObj, v->isChecked);
  SetShown(hinderObj, v->isHinder);
}

// ---- fodder rows ----

void NimblyHorseFodderItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  onDetailNimblyClick = ClickAt(o);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  countLabel = At<plat::ui::Label>(o, "labels", 0);
  nameLabel = At<plat::ui::Label>(o, "labels", 1);
  despLabel = At<plat::ui::Label>(o, "labels", 2);
}

void NimblyHorseFodderItem::NimblyDoBindValue(const NimblyFodderPtr& v) {
  if (!v) return;
  const std::string& key = v->fodderName;
  // An item without a row passes empty names on and gets empty labels, while its count is still
  // written from the stack itself.
  NimblyAtlasHelper::NimblyBindSprite(icon.get(), Cell("item", key, "atlasName"), Cell("item", key, "logo"), true);
  NimblyStarHelper::NimblyBindItemFrame(frame.get(), v->star, true);
  SetText(nameLabel, Cell("item", key, "name"));
  SetText(despLabel, Cell("item", key, "desc1"));
  SetText(countLabel, std::to_string(v->count));
}
