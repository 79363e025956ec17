/*
 * Fills one ranking row from a player record. SetUp looks the widgets up once by their position in
 * the lists, and a later bind only writes to them. A bind decides again whether the medal or the
 * number is shown and rewrites the name and level, so a reused row carries nothing visible over
 * from the player before.
 */
#include "modes/arena/NimblyPVPLadderRankItem.h"

#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

void NimblyPVPLadderRankItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  icon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  rank = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  playerName = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  level = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
}

void NimblyPVPLadderRankItem::NimblyDoBindValue(const NimblyRankPlayerInfoPtr& row) {
  // A null record leaves the row untouched, with whatever it showed before.
  if (!row) return;
  plat::ui::Sprite* medal = icon.get();
  // A place outside 1 to 3 (a number from 4, or an unranked figure as sent) has no medal.
  const bool medalled = row->rank >= 1 && row->rank <= kMedalPlaces;
  // Place 2 shows the medal and hides the number; place 4 does the reverse.
  SetShown(medal ? medal->sceneObject() : nullptr, medalled);
  SetShown(rank ? rank->sceneObject() : nullptr, !medalled);
  if (medalled) {
    medal->SetSpriteName(kMedalSprite + std::to_string(row->rank));
    medal->MakePixelPerfect();
  } else {
    SetText(rank, std::to_string(row->rank));
  }
  const NimblyPlayerBaseInfo* p = row->playerBaseInfo.get();
  // Other players' names are shown as written, never as markup.
  SetText(playerName, p ? EscapeMarkup(p->playerName) : std::string());
  SetText(level, p ? NimblyStarHelper::NimblyLevelFormat(p->level) : std::string());
}
