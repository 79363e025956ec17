/*
 * Draws the legion war's ranking, fight record and situation rows, and splits a record list into
 * six views by lane and kind. In each row SetUp looks the widgets up by index in the row asset's
 * lists, and the bind method later writes the record into those references, so SetUp has to come
 * first for anything to show. The ranking list also passes its own legion id to the row ahead of
 * the bind. Binding a null record leaves a row as it was.
 */
#include "guild/legion/NimblyLegionWarListRows.h"

#include "core/Format.h"
#include "guild/legion/NimblyLegionFlagHelper.h"
#include "guild/legion/detail/LegionSteps.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/EscapeMarkup.h"
#include "ui/WidgetSteps.h"

using legion_steps::L;
using widget_steps::SetShown;
using widget_steps::SetText;

// ---- NimblySetRecords ----

NimblySetRecords::NimblySetRecords(const Records& records) {
  for (const auto& r : records) {
    // The lane test must come before the subscript below, since it alone keeps the computed index
    // inside the six views.
    if (!r || !NimblyLegionWarFormationPos::OnLane(r->pos)) continue;
    // Attack lanes fill slots 0 to 2 and defence lanes 3 to 5: a defence record on lane 2 goes to
    // 3 + (2 - 1) = 4, which MidDefenseTeam returns. View repeats this formula, so both must
    // change together.
    views_[(r->isAttack ? 0 : 3) + (r->pos - 1)].push_back(r);
  }
}

const NimblySetRecords::Records* NimblySetRecords::View(int32_t lane, bool attack) const {
  // Null means a bad lane, while a valid lane without fights gives an empty list. The pointer
  // refers into this object and must not outlive it.
  if (!NimblyLegionWarFormationPos::OnLane(lane)) return nullptr;
  return &views_[(attack ? 0 : 3) + (lane - 1)];
}

// ---- the ranking ----

void NimblylegionWarRankItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  top3Obj = plat::ui::ObjectAt(o, "objects", 0);
  normalObj = plat::ui::ObjectAt(o, "objects", 1);
  selectObj = plat::ui::ObjectAt(o, "objects", 2);
  rankSprite = At<plat::ui::Sprite>(o, "sprites", 0);
  legionIcon = At<plat::ui::Sprite>(o, "sprites", 1);
  rankLbl = At<plat::ui::Label>(o, "labels", 0);
  legionNameLbl = At<plat::ui::Label>(o, "labels", 1);
  winCountLbl = At<plat::ui::Label>(o, "labels", 2);
}

void NimblylegionWarRankItem::NimblyDoBindValue(const LegionWarRankItemPtr& val) {
  if (!val) return;
  // A place of 0 or below is no medal either, so it is drawn as a plain number.
  const bool medal = val->rank >= 1 && val->rank <= 3;
  SetShown(top3Obj.get(), medal);
  SetShown(normalObj.get(), !medal);
  if (medal) {
    if (plat::ui::Sprite* s = rankSprite.get()) {
      s->SetSpriteName(kMedalPrefix + std::to_string(val->rank));
      // Sizing comes after the name change because the size is taken from the sprite now set.
      s->MakePixelPerfect();
    }
  } else {
    SetText(rankLbl, std::to_string(val->rank));
  }
  // Zone and legion name are escaped so that markup characters in them show as text instead of
  // being read as formatting.
  SetText(legionNameLbl, StringFormatArgs(L("legionwar_enemyLegionNameFormat"), EscapeMarkup(val->zone),
                                          EscapeMarkup(val->legionName)));
  SetText(winCountLbl, std::to_string(val->winCount));
  NimblyLegionFlagHelper::NimblyBindFlag(legionIcon.get(), val->icon, true);
  SetShown(selectObj.get(), val->Key() == myLegionID);
}

void NimblyLegionWarRankList::NimblyBindValue(const LegionWarRankItemPtr& v, plat::SceneObject* obj) {
  // The id has to reach the row before the base class binds it, because the row compares its key
  // with myLegionID while drawing; set later, the mark would follow the previous id.
  if (NimblylegionWarRankItem* row = obj ? obj->GetComponent<NimblylegionWarRankItem>() : nullptr)
    row->myLegionID = myLegionID;
  NimblyListBase::NimblyBindValue(v, obj);
}

// ---- the fight records ----

void NimblylegionwarBattleRecordItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  myName = At<plat::ui::Label>(o, "labels", 0);
  myLevel = At<plat::ui::Label>(o, "labels", 1);
  enemyName = At<plat::ui::Label>(o, "labels", 2);
  enemyLevel = At<plat::ui::Label>(o, "labels", 3);
  myIcon = At<plat::ui::Sprite>(o, "sprites", 0);
  enemyIcon = At<plat::ui::Sprite>(o, "sprites", 1);
  result = At<plat::ui::Sprite>(o, "sprites", 2);
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
}

void NimblylegionwarBattleRecordItem::NimblyDoBindValue(const NimblyLegionWarFightRecordPtr& val) {
  if (!val) return;
  auto side = [](const std::shared_ptr<NimblyLegionWarFightRecordPlayer>& p, const plat::LiveRef<plat::ui::Label>& name,
                 const plat::LiveRef<plat::ui::Label>& level, const plat::LiveRef<plat::ui::Sprite>& head) {
    // A missing player is drawn from a default record, so the row does not keep the name, level
    // and head of the fight it showed before.
    const NimblyLegionWarFightRecordPlayer none;
    const NimblyLegionWarFightRecordPlayer& q = p ? *p : none;
    SetText(name, EscapeMarkup(q.nickName));
    SetText(level, StringFormatArgs(L("legionwar_record_playerLevel"), q.level));
    NimblyAtlasHelper::NimblyBindDropSprite(head.get(), q.headTexture, false);
  };
  side(val->player, myName, myLevel, myIcon);
  side(val->enemy, enemyName, enemyLevel, enemyIcon);
  if (plat::ui::Sprite* s = result.get()) s->SetSpriteName(val->isWin ? kWin : kLose);
}

// ---- the situation ----

void NimblylegionwarSituationItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  enemyObj = plat::ui::ObjectAt(o, "objects", 0);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  nameLbl = At<plat::ui::Label>(o, "labels", 0);
  killLbl = At<plat::ui::Label>(o, "labels", 1);
  aliveLbl = At<plat::ui::Label>(o, "labels", 2);
  rewardLbl = At<plat::ui::Label>(o, "labels", 3);
}

void NimblylegionwarSituationItem::NimblyDoBindValue(const NimblyLegionWarRewardItemPtr& val) {
  if (!val) return;
  // Written for both sides, so a row rebound from an enemy to one of our players loses the marker.
  SetShown(enemyObj.get(), !val->isOurTeam);
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), val->headTexture, false);
  SetText(nameLbl, EscapeMarkup(val->nickName));
  SetText(killLbl, std::to_string(val->killCount));
  SetText(aliveLbl, std::to_string(val->aliveCount));
  SetText(rewardLbl, std::to_string(val->expectedRewards));
}
