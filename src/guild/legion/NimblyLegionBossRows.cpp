/*
 * Fills the boss choice rows and the damage ranking rows. A boss row joins id and level into a
 * table key to find its head frame, while a ranking row lets its ladder base class do the shared
 * work and then replaces one label.
 */
#include "guild/legion/NimblyLegionBossRows.h"

#include "guild/legion/NimblyLegionBossTbl.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetText;

void NimblyLegionBossItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  icon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  headFrame = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  talent = plat::ui::At<plat::ui::Sprite>(o, "sprites", 2);
  checkObj = plat::ui::ObjectAt(o, "objects", 0);
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
}

void NimblyLegionBossItemProp::NimblyDoBindValue(const NimblyLegionBossItemPtr& boss) {
  if (!boss) return;
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), boss->bossId, true);
  // Boss "x" at level 12 reads the row "x12"; with no such row the frame helper receives break
  // level -1.
  NimblyStarHelper::NimblyBindHeadFrame(headFrame.get(),
                                        NimblyLegionBossTbl::getBreakLevel(NimblyLegionBossTbl::Key(boss->bossId, boss->level)),
                                        true);
  if (plat::ui::Sprite* t = talent.get()) t->SetSpriteName(NimblyAssetHelper::NimblyTalentIcon(boss->bossId));
}

void NimblyHurtRankItem::SetUp() {
  NimblyPVPLadderRankItem::SetUp();
  rankBack = plat::ui::At<plat::ui::Sprite>(sceneObject(), "sprites", 1);
  // An alias of the base row's level label, so the base SetUp must have run first.
  point = level;
}

void NimblyHurtRankItem::NimblyDoBindValue(const NimblyHurtRankPtr& row) {
  if (!row) return;
  // The base bind goes first, so that the damage written after it is what the shared label ends up
  // showing.
  NimblyPVPLadderRankItem::NimblyDoBindValue(row);
  SetText(point, std::to_string(row->val));
}
