/*
 * Finds the item's three widgets once in SetUp, fills the picture and title from one item name,
 * and leaves presses to the shared helper ShowPanelWhilePressed.
 */
#include "modes/stages/NimblyRecommendWuJiangItem.h"

#include "modes/stages/StageWidgets.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/PressedPanel.h"

using namespace stages_detail;

void NimblyRecommendWuJiangItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  wuJiangTitle = At<plat::ui::Label>(o, "labels", 0);
  detailPanel = At<plat::ui::Panel>(o, "panels", 0);
  // Hidden here because binding a name never touches the panel; showing it is left to OnPress.
  SetShown(detailPanel.get(), false);
}

void NimblyRecommendWuJiangItem::NimblyBindValue(const std::string& wuJiangName) {
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), wuJiangName, false);
  if (plat::ui::Label* l = wuJiangTitle.get()) l->SetText(NimblyDropHelper::NimblyDropTitle(wuJiangName));
}

void NimblyRecommendWuJiangItem::OnPress(bool isDown) { ShowPanelWhilePressed(detailPanel.get(), depth, isDown); }
