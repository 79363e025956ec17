/*
 * Fills one rank row from its record: a bind picks medal or number, resolves the head through
 * BindHead, then writes the texts and the frame. A row can be bound again for another player, so
 * both the medal and the number have their visibility set on each bind. The widgets come from
 * SetUp, which must run before the first bind.
 */
#include "modes/conquest/NimblyConquerRankItem.h"

#include "modes/conquest/detail/ConquestSteps.h"
#include "platform/engine/Log.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WidgetSteps.h"

using namespace conquest_detail;
using widget_steps::SetShown;
using widget_steps::SetText;

void NimblyConquerRankItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  background = At<plat::ui::Sprite>(o, "sprites", 0);
  head = At<plat::ui::Sprite>(o, "sprites", 1);
  medal = At<plat::ui::Sprite>(o, "sprites", 2);
  frame = At<plat::ui::Sprite>(o, "sprites", 3);
  rankLabel = At<plat::ui::Label>(o, "labels", 0);
  nameLabel = At<plat::ui::Label>(o, "labels", 1);
  levelLabel = At<plat::ui::Label>(o, "labels", 2);
  valueLabel = At<plat::ui::Label>(o, "labels", 3);
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
}

// The order of the tests matters: an empty name is settled first, then names without the skill
// prefix, so the table lookup below sees skill icons and nothing else.
void NimblyConquerRankItem::BindHead(const std::string& headTexture) {
  const std::string prefix = kSkillHead;
  if (headTexture.empty()) return NimblyAtlasHelper::NimblyBindSprite(head.get(), kHeadAtlas, kNoHead, false);
  if (!headTexture.starts_with(prefix))
    return NimblyAtlasHelper::NimblyBindSprite(head.get(), kHeadAtlas, NimblyDropHelper::NimblyDropIconKey(headTexture),
                                               false);
  // The row key is what follows the prefix: "ui_skill_12" looks up row "12". A lacking cell
  // becomes an empty string, so it takes the same fallback as a cell that is present but empty.
  const std::string atlas =
      ResTableFullNameWrapper::GetItem("skill", headTexture.substr(prefix.size()), "atlasName").value_or(std::string());
  if (atlas.empty()) {
    // "ui_skill_" alone, or a skill the table lacks: no atlas holds that icon.
    plat::EngineLog::Warning("conquest rank: the head \"" + headTexture + "\" names no skill row; the empty head is shown");
    return NimblyAtlasHelper::NimblyBindSprite(head.get(), kHeadAtlas, kNoHead, false);
  }
  NimblyAtlasHelper::NimblyBindSprite(head.get(), atlas, headTexture, true);
}

void NimblyConquerRankItem::NimblyDoBindValue(const NimblyConquerRankPtr& row) {
  // A null row leaves the widgets as they were.
  if (!row) return;
  // Place 3 gives the sprite "ui_paihangbang_xiao3" and hides the number; place 4 hides the medal
  // and shows "4".
  const bool medalled = row->rank < kMedalBelow;
  SetShown(rankLabel ? rankLabel->sceneObject() : nullptr, !medalled);
  if (plat::ui::Sprite* m = medal.get()) {
    m->sceneObject()->SetActive(medalled);
    if (medalled) m->SetSpriteName(kMedalSprite + std::to_string(row->rank));
  }
  BindHead(row->headTexture);
  SetText(rankLabel, std::to_string(row->rank));
  // Other players' names and zones are shown as written, never as markup.
  SetText(nameLabel, LF("conquerRank_playerFormat", EscapeMarkup(row->zoneId), EscapeMarkup(row->playerName)));
  SetText(levelLabel, NimblyStarHelper::NimblyLevelFormat(row->level));
  NimblyStarHelper::NimblyBindHeadFrame(frame.get(), row->breakLevel, false);
  SetText(valueLabel, LF("conquerRank_power", row->capacity));
}
