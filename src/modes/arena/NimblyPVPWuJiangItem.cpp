/*
 * Draws one general into a row, or blanks the row when the name is empty. SetUp copes with two
 * label layouts, and NimblyBindValue writes to the widgets that were found. Its two paths cover
 * the same widgets, so a row bound again keeps nothing of the general before.
 */
#include "modes/arena/NimblyPVPWuJiangItem.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetText;

void NimblyPVPWuJiangItem::SetUp() {
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  headFrame = lists->At<plat::ui::Sprite>("sprites", 0);
  logo = lists->At<plat::ui::Sprite>("sprites", 1);
  talent = lists->At<plat::ui::Sprite>("sprites", 2);
  starRoot = lists->ObjectAt("objects", 0);
  // The label count decides what label 0 means. With a single label it is the level, and
  // wujiangName stays unset.
  if (lists->Get("labels").size() >= 2) {
    wujiangName = lists->At<plat::ui::Label>("labels", 0);
    wujiangLevel = lists->At<plat::ui::Label>("labels", 1);
  } else {
    wujiangLevel = lists->At<plat::ui::Label>("labels", 0);
  }
}

void NimblyPVPWuJiangItem::NimblyBindValue(const std::string& name, int32_t star, int32_t level, int32_t breakLevel) {
  plat::ui::Sprite* head = logo.get();
  plat::SceneObject* stars = starRoot.get();
  if (name.empty()) {
    if (head) head->SetSpriteName(std::string());
    NimblyStarHelper::NimblyBindHeadFrame(headFrame.get(), -1, false);
    SetText(wujiangName, std::string());
    SetText(wujiangLevel, std::string());
    if (stars) NimblyStarHelper::NimblyClearStar(stars);
    if (plat::ui::Sprite* t = talent.get()) t->SetSpriteName(std::string());
    // Leaving here keeps an empty name away from the head, title and talent lookups below, which
    // all go by the name.
    return;
  }
  NimblyAtlasHelper::NimblyBindDropSprite(head, name, false);
  NimblyStarHelper::NimblyBindHeadFrame(headFrame.get(), breakLevel, false);
  SetText(wujiangName, NimblyDropHelper::NimblyDropTitle(name));
  SetText(wujiangLevel, std::to_string(level));
  if (stars) {
    // The stars are given the depth of the level label, or 0 in a row that has none.
    const plat::ui::Label* levelLabel = wujiangLevel.get();
    NimblyStarHelper::NimblyShowStar(stars, star, levelLabel ? levelLabel->depth : 0, {0, 0, 0}, {kStarSpacing, 0, 0},
                                     kStarSize, true, true);
  }
  if (plat::ui::Sprite* t = talent.get()) t->SetSpriteName(NimblyAssetHelper::NimblyTalentIcon(name));
}
