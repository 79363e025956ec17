/*
 * Fills a rank-reward cell from a reward, or empties it while leaving the cell's own object
 * active. Both paths set the icon, count, frame and badge, so a reused cell does not keep the last
 * reward's look. The bound itemName is what BindDesc later hands to the description tip.
 */
#include "ui/NimblyRankRewardItemProp.h"

#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/DescProp.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/detail/OverlayWidgets.h"

using namespace overlay_detail;

void NimblyRankRewardItemProp::InitItem() {
  plat::SceneObject* o = sceneObject();
  count = At<plat::ui::Label>(o, "labels", 1);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  badge = At<plat::ui::Sprite>(o, "sprites", 2);
}

void NimblyRankRewardItemProp::NimblyBindValue(const std::shared_ptr<NimblyRewardItem>& val) {
  // Covers a bind that comes before InitItem; either widget being present counts as already
  // resolved.
  if (!icon.get() && !frame.get()) InitItem();
  plat::SceneObject* iconObj = icon ? icon->sceneObject() : nullptr;
  plat::SceneObject* badgeObj = badge ? badge->sceneObject() : nullptr;
  if (!val) {
    isNull = true;
    // Clearing the name keeps BindDesc from passing on the previous item's.
    itemName.clear();
    if (plat::ui::Label* l = count.get()) l->SetText(std::string());
    NimblyStarHelper::NimblyBindItemFrame(frame.get(), -1, true);
    SetActive(iconObj, false);
    SetActive(badgeObj, false);
    return;
  }
  isNull = false;
  itemName = val->itemName;
  SetActive(iconObj, true);
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), itemName, true);
  // The count is written even for a single item, as "x1".
  if (plat::ui::Label* l = count.get()) l->SetText("x" + std::to_string(val->count));
  NimblyStarHelper::NimblyBindItemFrame(frame.get(), NimblyDropHelper::NimblyDropColor(itemName), true);
  SetActive(badgeObj, itemName.starts_with("soul_") || itemName.starts_with("chip_"));
  WiseSkillNimblyUIManager::LoadWiseskillChip(badgeObj, itemName, frame.get(), true);
}

void NimblyRankRewardItemProp::BindDesc(bool isDown) {
  if (DescProp* tip = DescProp::instance()) tip->ShowDetail(sceneObject(), itemName, isDown, depth, false);
}
