/*
 * Draws one reward choice's cell and shows the item's tooltip while the cell is held. SetUp reads
 * the widgets by their position in the asset, a bind then picks the empty look or the reward's
 * look, and a press works from the name and the isNull flag that the last bind left.
 */
#include "generals/equipment/PackageChooseRewardList.h"

#include "generals/equipment/NimblyPackageItemIcon.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "ui/DescProp.h"
#include "ui/NimblyDropHelper.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

void PackageChooseRewardProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  using plat::ui::ObjectAt;
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
  countLabel = At<plat::ui::Label>(o, "labels", 0);
  nameLabel = At<plat::ui::Label>(o, "labels", 1);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  skillBadge = At<plat::ui::Sprite>(o, "sprites", 2);
  tokenBadge = At<plat::ui::Sprite>(o, "sprites", 3);
  soulMark = ObjectAt(o, "objects", 0);
  checkObj = ObjectAt(o, "objects", 1);
}

void PackageChooseRewardProp::NimblyDoBindValue(const NimblyRewardItemPtr& v) {
  const NimblyPackageItemIcon look{icon.get(), frame.get(), soulMark.get(), skillBadge.get(),
                                   tokenBadge ? tokenBadge->sceneObject() : nullptr};
  // A null reward counts as empty too, so v->count below is read only from a real one.
  isNull = !v || v->itemName.empty();
  itemName = isNull ? std::string() : v->itemName;
  if (isNull) {
    // The list wired the click before drawing; an empty cell takes it off again.
    if (OnClickWrapper* w = onDetailNimblyClick.get()) w->onClick = nullptr;
    look.BindEmpty();
    widget_steps::SetText(countLabel, std::string());
    widget_steps::SetText(nameLabel, std::string());
    return;
  }
  look.Bind(itemName);
  widget_steps::SetText(nameLabel, NimblyDropHelper::NimblyDropTitle(itemName));
  widget_steps::SetText(countLabel, std::to_string(v->count));
}

void PackageChooseRewardProp::OnUiPress(bool pressed) {
  if (isNull) return;
  // Worked out once and kept for later presses; without a controller the offset counts as 3, which
  // gives depth 4.
  if (depth < 0) {
    UIController* c = UIController::instance();
    depth = (c ? c->CalcDepthOffset() : 3) + 1;
  }
  if (DescProp* tip = DescProp::instance()) tip->ShowDetail(sceneObject(), itemName, pressed, depth, false);
}
