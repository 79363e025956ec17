/*
 * Draws one reward per row and shows its tooltip on press. The prefix of the item name chooses the
 * frame, the stars, the piece marker and the skill badge. Binding also stores the name and an
 * empty flag, which the press handler relies on later.
 */
#include "modes/challenge/NimblyExploreRewardItemList.h"

#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/DescProp.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UIController.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

void NimblyExploreRewardItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  countLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  icon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  itemFrame = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  pieceMark = plat::ui::At<plat::ui::Sprite>(o, "sprites", 2);
  skillBadge = plat::ui::At<plat::ui::Sprite>(o, "sprites", 3);
  starObj = plat::ui::ObjectAt(o, "objects", 0);
}

void NimblyExploreRewardItemProp::NimblyDoBindValue(const std::shared_ptr<NimblyRewardItem>& item) {
  isNull = !item;
  itemName = item ? item->itemName : std::string();
  // Cleared before the null test, because a row that is bound again may still carry the stars of
  // its former item, and only generals get new ones below.
  NimblyStarHelper::NimblyClearStar(starObj.get());
  if (!item) {
    SetText(countLabel, std::string());
    return;
  }
  const std::string& name = item->itemName;
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), name, false);
  plat::SceneObject* piece = pieceMark ? pieceMark->sceneObject() : nullptr;
  SetShown(piece, name.starts_with("soul_") || name.starts_with("chip_"));
  // Generals take head frame 0 and souls head frame 8; everything else, chips included, takes an
  // item frame in its drop colour.
  if (name.starts_with("wujiang_")) {
    NimblyStarHelper::NimblyBindHeadFrame(itemFrame.get(), 0, true);
    const int32_t stars = ResTableFullNameWrapper::GetIntItem("actor", name, "initialstar");
    NimblyStarHelper::NimblyShowStar(starObj.get(), stars, icon ? icon->depth : 0, {0, 0, 0}, {12, 0, 0}, 13, true,
                                     true);
  } else if (name.starts_with("soul_")) {
    NimblyStarHelper::NimblyBindHeadFrame(itemFrame.get(), 8, true);
  } else {
    NimblyStarHelper::NimblyBindItemFrame(itemFrame.get(), NimblyDropHelper::NimblyDropColor(name), true);
  }
  // Gets the piece marker and the frame only after the steps above have set them, so those steps
  // do not overwrite what it does to them.
  WiseSkillNimblyUIManager::LoadWiseskillChip(piece, name, itemFrame.get(), true);
  plat::SceneObject* badge = skillBadge ? skillBadge->sceneObject() : nullptr;
  const bool skill = name.starts_with("skill_");
  SetShown(badge, skill);
  if (skill && skillBadge) skillBadge->SetSpriteName(NimblyDropHelper::NimblyjinengshuIcon(name));
  SetText(countLabel, "x" + std::to_string(item->count));
}

void NimblyExploreRewardItemProp::OnUiPress(bool pressed) {
  if (isNull) return;
  // A negative depth means not worked out yet. An offset of 20 gives 21, which the row then keeps
  // for later presses; without a controller it keeps 1.
  if (depth < 0) {
    UIController* c = UIController::instance();
    depth = (c ? c->CalcDepthOffset() : 0) + 1;
  }
  if (DescProp* tip = DescProp::instance()) tip->ShowDetail(sceneObject(), itemName, pressed, depth);
}
