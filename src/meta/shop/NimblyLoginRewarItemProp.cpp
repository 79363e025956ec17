/*
 * Looks up the cell's widgets by their place in the asset's lists, then lets a reward's item name
 * drive title, icon and frame, with the count drawn as a plain number.
 */
#include "meta/shop/NimblyLoginRewarItemProp.h"

#include <string>

#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WidgetSteps.h"

void NimblyLoginRewarItemProp::InitItem() {
  plat::SceneObject* o = sceneObject();
  itemNameLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  countLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  icon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  frame = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
}

void NimblyLoginRewarItemProp::BindValue(const std::shared_ptr<NimblyRewardItem>& item) {
  if (!item) return;
  // The press handling sits in the base, so the name is stored with each bind to keep the
  // description on the item drawn here.
  itemName = item->itemName;
  widget_steps::SetText(itemNameLabel, NimblyDropHelper::NimblyDropTitle(item->itemName));
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), item->itemName, true);
  if (plat::ui::Sprite* f = frame.get())
    NimblyStarHelper::NimblyBindItemFrame(f, ResTableFullNameWrapper::GetIntItem("item", item->itemName, "color"), true);
  widget_steps::SetText(countLabel, std::to_string(item->count));
}
