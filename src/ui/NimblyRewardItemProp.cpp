/*
 * Draws one reward into a cell. Each bind fetches the widgets again, sets name, icon and count,
 * and then lets the name's prefix choose the frame, the corner mark and the stars. Cells can be
 * bound repeatedly, so whatever one kind of reward switches on has to be reset for the others.
 */
#include "ui/NimblyRewardItemProp.h"

#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/detail/OverlayWidgets.h"

using namespace overlay_detail;

void NimblyShowGeneralStars(plat::SceneObject* starRoot, const std::string& wujiangName, int depth) {
  const int32_t stars = ResTableFullNameWrapper::GetIntItem("actor", wujiangName, "initialstar");
  NimblyStarHelper::NimblyShowStar(starRoot, stars, depth, {0, 0, 0}, {12, 0, 0}, 13, true, true);
}

void NimblyRewardItemProp::TakeWidgets() {
  plat::SceneObject* o = sceneObject();
  lbName = At<plat::ui::Label>(o, "labels", 0);
  lbCount = At<plat::ui::Label>(o, "labels", 1);
  logo = At<plat::ui::Sprite>(o, "sprites", 0);
  itemFrame = At<plat::ui::Sprite>(o, "sprites", 1);
  soul = At<plat::ui::Sprite>(o, "sprites", 2);
  starRoot = ObjectAt(o, "objects", 0);
}

void NimblyRewardItemProp::BindValue(const std::shared_ptr<NimblyRewardItem>& item, bool resize) {
  if (item) BindValue(*item, resize);
}

// Fetching the widgets here means a freshly added component can be bound at once, with no earlier
// setup call.
void NimblyRewardItemProp::BindValue(const NimblyRewardItem& item, bool resize) {
  TakeWidgets();
  const std::string& name = item.itemName;
  if (plat::ui::Label* l = lbName.get()) l->SetText(NimblyDropHelper::NimblyDropTitle(name));
  NimblyAtlasHelper::NimblyBindDropSprite(logo.get(), name, true);
  if (resize)
    if (plat::ui::Sprite* s = logo.get()) s->SetDimensions(kLogoSize, kLogoSize);
  if (plat::ui::Label* l = lbCount.get()) l->SetText("x" + std::to_string(item.count));
  // Only generals draw stars, so without this a cell that showed a general before would keep its
  // row.
  NimblyStarHelper::NimblyClearStar(starRoot.get());
  plat::SceneObject* soulObj = soul ? soul->sceneObject() : nullptr;
  // For example, "soul_x" shows the mark and keeps its count, "wujiang_x" hides the mark and
  // blanks the count set above, and "chip_x" shows the mark in a frame coloured by its drop
  // colour.
  if (name.starts_with("soul_")) {
    SetActive(soulObj, true);
    NimblyStarHelper::NimblyBindHeadFrame(itemFrame.get(), 8, true);
  } else if (name.starts_with("wujiang_")) {
    SetActive(soulObj, false);
    NimblyShowGeneralStars(starRoot.get(), name, lbName ? lbName->depth : 0);
    if (plat::ui::Label* l = lbCount.get()) l->SetText(std::string());
    NimblyStarHelper::NimblyBindHeadFrame(itemFrame.get(), 0, true);
  } else {
    SetActive(soulObj, name.starts_with("chip_"));
    NimblyStarHelper::NimblyBindItemFrame(itemFrame.get(), NimblyDropHelper::NimblyDropColor(name), true);
  }
  WiseSkillNimblyUIManager::LoadWiseskillChip(soulObj, name, itemFrame.get(), true);
  // Sized last, after the calls that are handed the frame sprite.
  if (resize)
    if (plat::ui::Sprite* s = itemFrame.get()) s->SetDimensions(kFrameSize, kFrameSize);
}
