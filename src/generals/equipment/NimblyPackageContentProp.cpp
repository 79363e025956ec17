/*
 * Paints a bag grid cell by collecting its widgets into a NimblyPackageItemIcon, which draws the
 * look of filled and empty cells alike. The count label and the tap are handled here. A bind
 * relies on the references SetUp found by index.
 */
#include "generals/equipment/NimblyPackageContentProp.h"

#include <string>

#include "generals/equipment/NimblyPackageItemIcon.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/OnClickWrapper.h"

void NimblyPackageContentProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  using plat::ui::ObjectAt;
  if (plat::SceneObject* c = ObjectAt(o, "clicks", 0)) onDetailNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
  count = At<plat::ui::Label>(o, "labels", 0);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  skillBadge = At<plat::ui::Sprite>(o, "sprites", 2);
  tokenBadge = At<plat::ui::Sprite>(o, "sprites", 3);
  soulMark = ObjectAt(o, "objects", 0);
  checkObj = ObjectAt(o, "objects", 1);
}

void NimblyPackageContentProp::NimblyDoBindValue(const NimblyPackageItemInfoPtr& v) {
  // The values are matched to the fields by position, so their order must follow the struct. The
  // token badge goes in as its scene object, hence the null test before the dereference.
  const NimblyPackageItemIcon look{icon.get(), frame.get(), soulMark.get(), skillBadge.get(),
                                   tokenBadge ? tokenBadge->sceneObject() : nullptr};
  if (IsEmpty(v)) {
    // The list wired the click before drawing; an empty cell takes it off again.
    if (OnClickWrapper* w = onDetailNimblyClick.get()) w->onClick = nullptr;
    look.BindEmpty();
    if (plat::ui::Label* l = count.get()) l->SetText(std::string());
    return;
  }
  // Past the IsEmpty return v is set and its itemId is not empty.
  look.Bind(v->itemId);
  if (plat::ui::Label* l = count.get()) l->SetText(std::to_string(v->count));
}
