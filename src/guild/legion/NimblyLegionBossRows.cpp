#include "guild/legion/NimblyLegionBossRows.h"

#include "guild/legion/NimblyLegionBossTbl.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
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
  NimblyStarHelper::NimblyBindHeadFrame(headFrame.get(),
                                        NimblyLegionBossTbl::getBreakLevel(NimblyLegionBossTbl::Key(boss->bossId, boss->level)),
                                        true);
  if (plat::ui::Sprite* t = talent.get()) t->SetSpriteName(NimblyAssetHelper::NimblyTalentIcon(boss->bossId));
}

void NimblyHurtRankItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  icon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  rankBack = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  rank = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  playerName = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  point = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
}

void NimblyHurtRankItem::NimblyDoBindValue(const NimblyHurtRankPtr& row) {
  if (!row) return;
  plat::ui::Sprite* medal = icon.get();
  // A place outside 1 to 3 (a number from 4, or an unranked figure as sent) has no medal.
  const bool medalled = row->rank >= 1 && row->rank <= kMedalPlaces;
  SetShown(medal ? medal->sceneObject() : nullptr, medalled);
  SetShown(rank ? rank->sceneObject() : nullptr, !medalled);
  if (medalled) {
    medal->SetSpriteName(kMedalSprite + std::to_string(row->rank));
  } else {
    SetText(rank, std::to_string(row->rank));
  }
  const NimblyPlayerBaseInfo* p = row->playerBaseInfo.get();
  SetText(playerName, p ? EscapeMarkup(p->playerName) : std::string());
  SetText(point, std::to_string(row->val));
}
