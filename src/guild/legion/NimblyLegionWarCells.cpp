/*
 * Draws one general in a cell, for team rows and for battle teams. Both cells fill themselves
 * through ShowGeneral, but each has its own way of emptying. A cell can be bound again and again,
 * so whatever one bind shows, the next must replace or clear; the icon is the exception and stays
 * when a cell is emptied. SetUp has to run before a bind, since it finds the widgets that the
 * binds draw on.
 */
#include "guild/legion/NimblyLegionWarCells.h"

#include <algorithm>

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "records/LegionWar.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

std::string Title(const std::string& wuJiang) {
  // A general without a title entry gets an empty text, not its key.
  return ResTableFullNameWrapper::GetItem("actor", wuJiang, "title").value_or(std::string());
}

// The general's icon, title, level, stars (at the name's depth, centred on the row's origin),
// talent badge and head frame, as both cells show them.
void ShowGeneral(plat::ui::Sprite* icon, plat::ui::Label* name, plat::ui::Label* level, plat::SceneObject* stars,
                 plat::ui::Sprite* talent, plat::ui::Sprite* frame, const std::string& wuJiang, int32_t star,
                 int32_t lv, int32_t breakLevel, float spacing, int32_t size) {
  NimblyAtlasHelper::NimblyBindDropSprite(icon, wuJiang, false);
  SetText(name, Title(wuJiang));
  SetText(level, std::to_string(lv));
  // The stars take the name label's depth, or 0 when the cell has no such label.
  if (stars)
    NimblyStarHelper::NimblyShowStar(stars, star, name ? name->depth : 0, {0, 0, 0}, {spacing, 0, 0}, size, true, true);
  if (talent) {
    // An emptied battle cell has hidden the badge's object, so it must be shown again here;
    // setting the sprite name alone would leave the badge invisible.
    SetShown(talent->sceneObject(), true);
    talent->SetSpriteName(NimblyAssetHelper::NimblyTalentIcon(wuJiang));
  }
  NimblyStarHelper::NimblyBindHeadFrame(frame, breakLevel, false);
}

}  // namespace

// ---- NimblyLegionWarTeamProp ----

void NimblyLegionWarTeamProp::SetUp() {
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  // Without WidgetLists the references stay empty, and the cell has nothing to draw on.
  if (!lists) return;
  level = lists->At<plat::ui::Label>("labels", 0);
  name = lists->At<plat::ui::Label>("labels", 1);
  icon = lists->At<plat::ui::Sprite>("sprites", 0);
  frame = lists->At<plat::ui::Sprite>("sprites", 1);
  talent = lists->At<plat::ui::Sprite>("sprites", 2);
  starParent = lists->ObjectAt("objects", 0);
}

void NimblyLegionWarTeamProp::Show(const std::string& wuJiang, int32_t star, int32_t lv, int32_t breakLevel,
                                   float spacing, int32_t size) {
  ShowGeneral(icon.get(), name.get(), level.get(), starParent.get(), talent.get(), frame.get(), wuJiang, star, lv,
              breakLevel, spacing, size);
}

// The badge loses its picture here but its object stays shown, unlike in the battle cell. The
// frame gets -1, a break level below the lowest, rather than 0, which is a level of its own.
void NimblyLegionWarTeamProp::Clear() {
  SetText(level, std::string());
  SetText(name, std::string());
  if (plat::SceneObject* s = starParent.get()) NimblyStarHelper::NimblyClearStar(s);
  if (plat::ui::Sprite* t = talent.get()) t->SetSpriteName(std::string());
  NimblyStarHelper::NimblyBindHeadFrame(frame.get(), -1, false);
}

void NimblyLegionWarTeamProp::BindValue(const std::shared_ptr<NimblyLegionWarWuJiangBase>& val) {
  if (!val) return Clear();
  Show(val->name, val->star, val->level, val->breakLevel, kLaneStarSpacing, kLaneStarSize);
}

void NimblyLegionWarTeamProp::BindValue(const std::shared_ptr<WuJiangBase>& val) {
  if (!val) return Clear();
  // Own generals differ from lane generals only in these two constants; the rest of the drawing is
  // shared.
  Show(val->name, val->star, val->level, val->breakLevel, kOwnStarSpacing, kOwnStarSize);
}

// ---- NimblyLegionWarBattleWuJiangProp ----

void NimblyLegionWarBattleWuJiangProp::SetUp() {
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  headFrame = lists->At<plat::ui::Sprite>("sprites", 0);
  icon = lists->At<plat::ui::Sprite>("sprites", 1);
  talent = lists->At<plat::ui::Sprite>("sprites", 2);
  blood = lists->At<plat::ui::Sprite>("sprites", 3);
  name = lists->At<plat::ui::Label>("labels", 0);
  level = lists->At<plat::ui::Label>("labels", 1);
  starParent = lists->ObjectAt("objects", 0);
  dead = lists->ObjectAt("objects", 1);
}

float NimblyLegionWarBattleWuJiangProp::LifeFill(int64_t life, int64_t totalLife) {
  // This test keeps the division below away from a zero or negative total.
  if (totalLife <= 0) return 0.0f;
  // A life of 750 out of 1000 gives 0.75; 1200 out of 1000 is held at 1, and a negative life at 0.
  return static_cast<float>(std::clamp(static_cast<double>(life) / static_cast<double>(totalLife), 0.0, 1.0));
}

void NimblyLegionWarBattleWuJiangProp::BindValue(const std::shared_ptr<NimblyLegionWarTeamWuJiang>& val, bool show) {
  plat::ui::Sprite* bar = blood.get();
  // A hidden team and a missing general are emptied the same way. The dead marker has to be hidden
  // too, because the cell may still show it from the general bound before.
  if (!show || !val) {
    if (plat::SceneObject* s = starParent.get()) NimblyStarHelper::NimblyClearStar(s);
    if (plat::ui::Sprite* t = talent.get()) SetShown(t->sceneObject(), false);
    SetShown(dead.get(), false);
    SetText(name, std::string());
    SetText(level, std::string());
    // The bar is full here because an empty one is how a fallen general looks.
    if (bar) bar->SetFillAmount(1.0f);
    if (plat::ui::Sprite* f = headFrame.get()) f->SetSpriteName(kHiddenFrame);
    return;
  }
  ShowGeneral(icon.get(), name.get(), level.get(), starParent.get(), talent.get(), headFrame.get(), val->name, val->star,
              val->level, val->breakLevel, kStarSpacing, kStarSize);
  SetShown(dead.get(), val->isDead);
  // The dead flag wins over the figures: a fallen general with 30 life left still gets an empty
  // bar.
  if (bar) bar->SetFillAmount(val->isDead ? 0.0f : LifeFill(val->life, val->totalLife));
}
