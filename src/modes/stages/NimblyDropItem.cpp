/*
 * Draws one drop in a reusable cell and shows its tooltip while pressed. SetUp finds the widgets
 * and has to run before NimblyDoBindValue, which picks icon, frame, stars and markers from the
 * prefix of the drop's name. Binding also leaves itemName and isNull behind for OnPress, so the
 * tooltip follows the latest binding.
 */
#include "modes/stages/NimblyDropItem.h"

#include "modes/stages/StageWidgets.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/DescProp.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UIController.h"
#include "ui/WiseSkillNimblyUIManager.h"

using namespace stages_detail;

void NimblyDropItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  lbName = At<plat::ui::Label>(o, "labels", 0);
  lbDesc = At<plat::ui::Label>(o, "labels", 1);
  logo = At<plat::ui::Sprite>(o, "sprites", 0);
  itemFrame = At<plat::ui::Sprite>(o, "sprites", 1);
  jinengshu = At<plat::ui::Sprite>(o, "sprites", 2);
  soul = ObjectAt(o, "objects", 0);
  jiangling = ObjectAt(o, "objects", 1);
  starRoot = ObjectAt(o, "objects", 2);
  detailPanel = At<plat::ui::Panel>(o, "panels", 0);
}

void NimblyDropItem::NimblyDoBindValue(const std::string& name) {
  SetShown(detailPanel.get(), false);
  // Hidden up front because only the "jiangling_" branch shows it again; otherwise a reused cell
  // would keep the marker of its previous drop.
  SetActive(jiangling.get(), false);
  itemName = name;
  if (name.empty()) {
    NimblyStarHelper::NimblyClearStar(starRoot.get());
    if (plat::ui::Sprite* l = logo.get()) l->SetSpriteName(std::string());
    isNull = true;
    NimblyStarHelper::NimblyBindItemFrame(itemFrame.get(), -1, true);
    SetActive(soul.get(), false);
    SetShown(jinengshu.get(), false);
    return;
  }
  isNull = false;
  // A random group ("[" ...) is drawn as the common material; its tooltip keeps the name.
  const std::string drawn = name.starts_with("[") ? std::string(NimblyStarHelper::KEY_TONGYONGCAILIAO) : name;
  NimblyAtlasHelper::NimblyBindDropSprite(logo.get(), drawn, true);
  if (plat::ui::Label* l = lbName.get()) l->SetText(NimblyDropHelper::NimblyDropTitle(drawn));
  if (plat::ui::Label* l = lbDesc.get()) l->SetText(NimblyDropHelper::NimblyDropDescription(drawn));
  // Souls and chips share this marker but not the frame: "soul_x" takes a head frame below, while
  // "chip_x" falls through to the last branch and takes an item frame by its drop colour.
  SetActive(soul.get(), drawn.starts_with("soul_") || drawn.starts_with("chip_"));
  NimblyStarHelper::NimblyClearStar(starRoot.get());
  if (drawn.starts_with("wujiang_")) {
    NimblyStarHelper::NimblyBindHeadFrame(itemFrame.get(), 0, true);
    // The stars take their depth from the name label, or 0 when the cell has none.
    NimblyShowGeneralStars(starRoot.get(), drawn, lbName ? lbName->depth : 0);
  } else if (drawn.starts_with("soul_")) {
    NimblyStarHelper::NimblyBindHeadFrame(itemFrame.get(), 8, true);
  } else if (drawn.starts_with("jiangling_")) {
    SetActive(jiangling.get(), true);
    NimblyStarHelper::NimblyBindHeadFrame(itemFrame.get(), 14, true);
  } else {
    NimblyStarHelper::NimblyBindItemFrame(itemFrame.get(), NimblyDropHelper::NimblyDropColor(drawn), true);
  }
  WiseSkillNimblyUIManager::LoadWiseskillChip(soul.get(), drawn, itemFrame.get(), true);
  if (drawn.starts_with("skill_")) {
    SetShown(jinengshu.get(), true);
    if (plat::ui::Sprite* j = jinengshu.get()) j->SetSpriteName(NimblyDropHelper::NimblyjinengshuIcon(drawn));
  } else {
    SetShown(jinengshu.get(), false);
  }
}

void NimblyDropItem::OnPress(bool isDown) {
  if (isNull) return;
  // A depth of -1 means not yet computed. The first press stores the controller's offset plus 1,
  // so an offset of 40 gives 41, and later presses reuse it even if the open windows have changed.
  if (depth == -1) {
    UIController* c = UIController::instance();
    depth = (c ? c->CalcDepthOffset() : 0) + 1;
  }
  // Press and release both come through here, with isDown telling them apart. The tooltip gets
  // itemName, not the drawn name, so a random group keeps its own entry.
  if (DescProp* tip = DescProp::instance()) tip->ShowDetail(sceneObject(), itemName, isDown, depth, false);
}
