/*
 * Fills the melee arena's rows and cells: the daily chest, the limit rows, the ranking, the season
 * rewards, and the generals of the equipment and formation windows. SetUp resolves widgets by
 * their index in the asset's lists, and the bind methods then write a record into them, testing
 * for widgets that are absent. Two lists pass state of their own to a row just before binding it,
 * because the row's bind reads that state. RegisterRows makes the types available by name.
 */
#include "modes/arena/MeleeRows.h"

#include <algorithm>
#include <utility>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/PressedPanel.h"
#include "ui/WidgetSteps.h"

using plat::ui::At;
using plat::ui::ObjectAt;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

// Gives null when the widget was not found or has since gone, so callers can pass the result
// straight to SetShown.
template <class W>
plat::SceneObject* ObjOf(const plat::LiveRef<W>& w) {
  W* p = w.get();
  return p ? p->sceneObject() : nullptr;
}

}  // namespace

// ---- the daily chest ----

void NimblyMeleeDailyRewardProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  if (auto* lists = o->GetComponent<plat::ui::WidgetLists>()) detailPanel = lists->At<plat::ui::Panel>("panels", 0);
  // The panel starts hidden, since it is meant to show only while the chest is pressed. It must be
  // resolved first, or there would be nothing to hide.
  SetShown(ObjOf(detailPanel), false);
  for (size_t i = 0; i < kCells; ++i)
    if (plat::SceneObject* c = ObjectAt(o, "objects", i)) items[i] = c->GetOrAddComponent<NimblyRewardItemProp>();
  clickWrapper = widget_steps::ClickAt(o, 0);
}

void NimblyMeleeDailyRewardProp::NimblyBindValue(const std::shared_ptr<NimblyMeleePvpInfo>& info,
                                                 const NimblyMeleePvpRewardItemPtr& row, Click click) {
  myVal = row;
  clickAction = std::move(click);
  // Worked out once per bind, so a change in info counts only after binding again. With a need of
  // 3 and rewardStatus 1, three fights allow the click and two do not.
  canClick = info && row && info->todayBattleCount >= info->todayNeedCount && info->rewardStatus == 1;
  if (OnClickWrapper* w = clickWrapper.get()) {
    plat::LiveRef<NimblyMeleeDailyRewardProp> self(this);
    // The receiver gets its handler even when the chest is not ready; canClick is read at the
    // moment of the click, through a live reference because the cell may be gone by then.
    w->onClick = [self](plat::SceneObject* sender) {
      NimblyMeleeDailyRewardProp* p = self.get();
      if (p && p->canClick) p->DoClick(sender);
    };
  }
  for (size_t i = 0; i < kCells; ++i) {
    NimblyRewardItemProp* cell = items[i].get();
    if (!cell) continue;
    // Cells past the row's rewards get null and are hidden: two rewards fill cells 0 and 1 and
    // hide 2 and 3. A fifth reward is not shown.
    const std::shared_ptr<NimblyRewardItem> reward = row && i < row->rewardItems.size() ? row->rewardItems[i] : nullptr;
    SetShown(cell->sceneObject(), reward != nullptr);
    if (reward) cell->BindValue(reward);
  }
}

// Tests only that an action is bound. Readiness is checked by the click receiver's handler, so
// other callers must check it themselves.
void NimblyMeleeDailyRewardProp::DoClick(plat::SceneObject* /*sender*/) {
  if (!clickAction) return;
  // The copy keeps the action alive while it runs, as the action may bind this chest again and so
  // replace clickAction.
  Click action = clickAction;
  action(myVal);
}

void NimblyMeleeDailyRewardProp::OnPress(bool isDown) { ShowPanelWhilePressed(detailPanel.get(), depth, isDown); }

// ---- the limit rows ----

void NimblyMeleePvpLimitItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  limit = At<plat::ui::Label>(o, "labels", 0);
}

void NimblyMeleePvpLimitItem::NimblyDoBindValue(const NimblylimitMode& value) {
  const std::string sprite = NimblyMeleeLimitTbl::GetMeleeIcon(value.limitId);
  // Visibility is set in both cases, so a row bound again after an id without an icon shows its
  // icon once more.
  SetShown(ObjOf(icon), !sprite.empty());
  if (!sprite.empty())
    NimblyAtlasHelper::NimblyBindSprite(icon.get(), NimblyMeleeLimitTbl::GetMeleAtls(value.limitId), sprite, false);
  const std::string decs = NimblyMeleeLimitTbl::GetMeleLimitDecs(value.limitId);
  // Only for this id is the description a format, filled with the title of the general named in
  // val. For the other ids val is not used here.
  if (value.limitId == NimblyMeleeLimitTbl::kNameLimit)
    SetText(limit, StringFormatArgs(decs, melee::ActorTitle(value.val)));
  else
    SetText(limit, decs);
}

// ---- the ranking ----

void NimblyMeleePvpRankItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  onBtnNimblyClick = widget_steps::ClickAt(o, 0);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  head = At<plat::ui::Sprite>(o, "sprites", 1);
  rank = At<plat::ui::Label>(o, "labels", 0);
  playerName = At<plat::ui::Label>(o, "labels", 1);
  score = At<plat::ui::Label>(o, "labels", 2);
  winCount = At<plat::ui::Label>(o, "labels", 3);
  fenge = ObjectAt(o, "objects", 0);
}

// An entry without player info leaves the row untouched. A missing base record still fills the
// row, with an empty player name and no head sprite.
void NimblyMeleePvpRankItem::NimblyDoBindValue(const NimblyMeleeRankPtr& value) {
  const NimblyMeleePVPPlayerInfo* p = value ? value->playerInfo.get() : nullptr;
  if (!p) return;
  const NimblyPlayerBaseInfo* base = p->playerBaseInfo.get();
  SetText(rank, StringFormatArgs(L("MeleePvpRank"), p->rank));
  // Zone and player name are escaped so that markup characters in them appear as plain text
  // instead of changing how the label is drawn.
  SetText(playerName, StringFormatArgs(L("meleePVP_playerFormat"), EscapeMarkup(p->zone),
                                       EscapeMarkup(base ? base->playerName : std::string())));
  SetText(score, StringFormatArgs(L("meleerankScore"), p->score));
  SetText(winCount, StringFormatArgs(L("meleerankWinCount"), p->winCount));
  if (plat::ui::Sprite* h = head.get()) {
    const std::string texture = base ? base->headTexture : std::string();
    // headTexture is a key into table "actor", not a sprite name. An empty key skips the lookup
    // and clears the head, so the previous player's does not remain.
    h->SetSpriteName(texture.empty() ? std::string()
                                     : ResTableFullNameWrapper::GetItem("actor", texture, "headFullName").value_or(""));
  }
  if (plat::ui::Sprite* i = icon.get()) i->SetSpriteName(melee::GradeIcon(p->grade));
}

void NimblyMeleePvpRankFormationItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  headFrame = At<plat::ui::Sprite>(o, "sprites", 1);
  talent = At<plat::ui::Sprite>(o, "sprites", 2);
  wuJiangName = At<plat::ui::Label>(o, "labels", 0);
  level = At<plat::ui::Label>(o, "labels", 1);
  starRoot = ObjectAt(o, "objects", 1);
}

void NimblyMeleePvpRankFormationItem::NimblyDoBindValue(const std::shared_ptr<WuJiangBase>& general) {
  if (!general) return;
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), general->name, true);
  SetText(wuJiangName, melee::ActorTitle(general->name));
  // The level label is hidden for a general not owned and shown again for one that is, since the
  // same cell can be bound to either.
  SetShown(ObjOf(level), general->isWuJiang);
  if (general->isWuJiang) SetText(level, NimblyStarHelper::NimblyLevelFormat(general->level));
  if (plat::SceneObject* stars = starRoot.get()) {
    // Old stars are removed before new ones are added, otherwise a second bind would leave both
    // sets. The new stars take the name label's depth, or 0 without that label.
    NimblyStarHelper::NimblyClearStar(stars);
    NimblyStarHelper::NimblyShowStar(stars, general->star, wuJiangName ? wuJiangName->depth : 0, {0, 0, 0}, {10, 0, 0},
                                     13, true, true);
  }
  if (plat::ui::Sprite* t = talent.get()) t->SetSpriteName(NimblyAssetHelper::NimblyTalentIcon(general->name));
  NimblyStarHelper::NimblyBindHeadFrame(headFrame.get(), general->breakLevel, true);
}

// ---- the season reward rows ----

void NimblyMeleePvpRankRewardProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  grade = At<plat::ui::Sprite>(o, "sprites", 0);
  score = At<plat::ui::Label>(o, "labels", 0);
  for (size_t i = 0; i < kCells; ++i)
    if (plat::SceneObject* c = ObjectAt(o, "objects", i)) items[i] = c->GetOrAddComponent<NimblyRankRewardItemProp>();
  // The own-grade mark follows directly after the reward cells, at index kCells, so changing
  // kCells also moves where it is looked up.
  myOfficialHint = ObjectAt(o, "objects", kCells);
}

void NimblyMeleePvpRankRewardProp::NimblyDoBindValue(const NimblyMeleePvpRewardItemPtr& row) {
  if (!row) return;
  if (plat::ui::Sprite* g = grade.get()) g->SetSpriteName(melee::GradeIcon(row->grade));
  // Rows of the highest grade tell their rank and position; a bound that is NaN is never above 0.
  if (row->grade < 0 || row->grade < NimblyMaxGrade) {
    SetText(score, std::string());
  } else if (row->grade == NimblyMaxGrade) {
    // A row with a rank shows the rank alone, or the rank with its end position once a bound is
    // set. Without a rank, both bounds must be positive. So rank 1 with bounds 0 and 0 shows just
    // the rank, rank 2 with bounds 5 and 10 shows 2 and 10, and rank 0 with bounds 11 and 50 shows
    // 11 to 50.
    if (row->rank >= 1) {
      if (row->start <= 0 && row->end <= 0)
        SetText(score, StringFormatArgs(L("meleePvp_rankRewardItem"), row->rank));
      else
        SetText(score, StringFormatArgs(L("MeleePvpScorePos1"), row->rank, row->end));
    } else if (row->start > 0 && row->end > 0) {
      SetText(score, StringFormatArgs(L("MeleePvpScorePos"), row->start, row->end));
    }
  }
  for (size_t i = 0; i < kCells; ++i) {
    NimblyRankRewardItemProp* cell = items[i].get();
    if (!cell) continue;
    const std::shared_ptr<NimblyRewardItem> reward = i < row->rewardItems.size() ? row->rewardItems[i] : nullptr;
    if (!reward) {
      // An unused cell is bound to null instead of being hidden from here, unlike in the daily
      // chest, so its look is left to the cell.
      cell->NimblyBindValue(nullptr);
      continue;
    }
    // The cell receives a fresh record with only the name and the count, so none of the reward's
    // other fields reach it and the row's own record is not shared with it.
    auto copy = std::make_shared<NimblyRewardItem>();
    copy->itemName = reward->itemName;
    copy->count = reward->count;
    cell->NimblyBindValue(copy);
  }
  SetShown(myOfficialHint.get(), false);
}

// The grades must be on the row before the base binds it, because the row compares its grade with
// NimblyMaxGrade while binding; set later, they would leave it comparing with the default 0 or an
// earlier value. The list's own grades therefore have to be set before it is filled.
void NimblyMeleePvpRewardList::NimblyBindValue(const NimblyMeleePvpRewardItemPtr& v, plat::SceneObject* obj) {
  if (auto* row = obj ? obj->GetComponent<NimblyMeleePvpRankRewardProp>() : nullptr) {
    row->NimblyMyGrade = NimblyGrade;
    row->NimblyMaxGrade = NimblyMaxGrade;
  }
  NimblyListBase<NimblyMeleePvpRewardItemPtr>::NimblyBindValue(v, obj);
}

// ---- the equipment window's generals ----

void NimblyMeleePVPWuJiangDetailItem::NimblyDoBindValue(const WuJiangBasePtr& v) {
  // The base binds first, so the two marks set below override whatever it gave them: the
  // in-formation mark follows the melee formation's names, and the lock mark stays hidden.
  WuJiangDetailWuJiangItem::NimblyDoBindValue(v);
  if (!v) return;
  SetShown(yishangzhen.get(), std::find(wuJiangs.begin(), wuJiangs.end(), v->name) != wuJiangs.end());
  SetShown(lockObj.get(), false);
}

void NimblyMeleePVPWuJiangDetaiList::NimblyBindValue(const WuJiangBasePtr& v, plat::SceneObject* obj) {
  // The names go to the row before the base binds it, since the row looks itself up in them. Each
  // row gets its own copy, so a later change to WuJiangs reaches a row only when it is bound
  // again.
  if (auto* row = obj ? obj->GetComponent<NimblyMeleePVPWuJiangDetailItem>() : nullptr) row->wuJiangs = WuJiangs;
  NimblyCheckedListBase<WuJiangBasePtr>::NimblyBindValue(v, obj);
}

void NimblyMeleePVPWuJiangDetaiList::NimblyplayFx() {
  for (plat::SceneObject* o : items) {
    // Rows that are not active are passed over, so a checked row out of sight cannot take the
    // effect from the visible one.
    auto* row = o && o->activeSelf() ? o->GetComponent<NimblyMeleePVPWuJiangDetailItem>() : nullptr;
    if (row && row->NimblyChecked()) {
      row->NimblyPlayFx();
      return;
    }
  }
}

// ---- the formation window's cells ----

void NimblyMeleePVPFormationWuJiangItem::SetUp() {
  Base::SetUp();
  Limited = ObjectAt(sceneObject(), "objects", 3);
  // lockObj is inherited, so it is assigned after Base::SetUp to make object 4 the marker that
  // counts for this asset.
  lockObj = ObjectAt(sceneObject(), "objects", 4);
}

void NimblyMeleePVPFormationWuJiangItem::NimblyDoBindValue(const FormationEntry<NimblyMeleePVPWuJiangEx>& entry) {
  Base::NimblyDoBindValue(entry);
  const NimblyMeleePVPWuJiangEx* c = entry ? entry->wuJiangEx.get() : nullptr;
  // A cell is a placeholder if the entry, its candidate or the general is missing, or if the name
  // is empty, as in the entries CreateEmptyItem makes.
  const bool placeholder = !c || !c->wuJiang || c->wuJiang->name.empty();
  if (placeholder) {
    // Placeholders are marked as locked, so without this early return the test below would cover
    // them like a locked general.
    SetShown(cover.get(), false);
    SetShown(Limited.get(), false);
    return;
  }
  SetShown(cover.get(), entry->isLock || entry->isSelected || c->isLimit);
  SetShown(Limited.get(), c->isLimit);
}

FormationEntry<NimblyMeleePVPWuJiangEx> MeleePVPFormationWuJiangList::CreateEmptyItem() {
  auto candidate = std::make_shared<NimblyMeleePVPWuJiangEx>();
  // The general exists but keeps its default name, so code that reads it needs no null test and
  // the cell still recognises a placeholder.
  candidate->wuJiang = std::make_shared<WuJiangBase>();
  auto e = std::make_shared<FormationWuJiangExt<NimblyMeleePVPWuJiangEx>>();
  e->wuJiangEx = candidate;
  // The lock makes the window's isSkipSelect refuse the placeholder without a message.
  e->isLock = true;
  return e;
}

namespace melee {
// Each name is the type's own, spelled out as text, so renaming a class means changing its string
// and any template that uses it. It has to run before a template asks for one of these types.
void RegisterRows() {
  auto& types = plat::TypeRegistry::Instance();
  types.Register<NimblyMeleeDailyRewardProp>("NimblyMeleeDailyRewardProp");
  types.Register<NimblyMeleeFormationLimitList>("NimblyMeleeFormationLimitList");
  types.Register<NimblyMeleePvpLimitItem>("NimblyMeleePvpLimitItem");
  types.Register<NimblyMeleePvpRankList>("NimblyMeleePvpRankList");
  types.Register<NimblyMeleePvpRankItem>("NimblyMeleePvpRankItem");
  types.Register<NimblyMeleePvpRankFormationItem>("NimblyMeleePvpRankFormationItem");
  types.Register<NimblyMeleePvpRewardList>("NimblyMeleePvpRewardList");
  types.Register<NimblyMeleePvpRankRewardProp>("NimblyMeleePvpRankRewardProp");
  types.Register<NimblyMeleePVPWuJiangDetaiList>("NimblyMeleePVPWuJiangDetaiList");
  types.Register<NimblyMeleePVPWuJiangDetailItem>("NimblyMeleePVPWuJiangDetailItem");
  types.Register<MeleePVPFormationWuJiangList>("MeleePVPFormationWuJiangList");
  types.Register<NimblyMeleePVPFormationWuJiangItem>("NimblyMeleePVPFormationWuJiangItem");
  types.Register<NimblyMeleePVPFormationWuJiang>("NimblyMeleePVPFormationWuJiang");
}
}  // namespace melee
