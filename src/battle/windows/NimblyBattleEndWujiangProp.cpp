/*
 * Fills one plain general row. SetUp looks the widgets up by position and keeps them; a bind then
 * writes picture, head frame, name and new level into them, or hides the row's content for a null
 * general.
 */
#include "battle/windows/NimblyBattleEndWujiangProp.h"

#include "battle/windows/detail/EndWidgets.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"

using namespace end_detail;

void NimblyBattleEndWujiangProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  logo = At<plat::ui::Sprite>(o, "sprites", 0);
  spHeadFrame = At<plat::ui::Sprite>(o, "sprites", 1);
  lbName = At<plat::ui::Label>(o, "labels", 0);
  level = At<plat::ui::Label>(o, "labels", 1);
}

void NimblyBattleEndWujiangProp::NimblyDoBindValue(const std::shared_ptr<NimblyBattleEndWuJiang>& w) {
  if (!w) {
    ShowRowContent(sceneObject(), false);
    return;
  }
  sceneObject()->SetActive(true);
  // Content hidden by an earlier null bind has to come back before the widgets are filled.
  ShowRowContent(sceneObject(), true);
  NimblyAtlasHelper::NimblyBindDropSprite(logo.get(), w->name, true);
  NimblyStarHelper::NimblyBindHeadFrame(spHeadFrame.get(), w->breakLevel, true);
  SetText(lbName.get(), NimblyDropHelper::NimblyGetWuJiangName(w->name, w->isAwake));
  SetText(level.get(), std::to_string(w->newLevel));
}
