/*
 * Fills the two windows from the records handed over when they open; the header's name and head
 * come from the session's player instead. The rank window keeps the current and last season's
 * records as fields, and each tab change binds the header and rows again from them. Row assets are
 * cached first and the rows loaded in a callback, which holds a live reference because the window
 * may be gone by then. The rank window reports its opening finished before that caching, the
 * reward window after it.
 */
#include "modes/arena/MeleePvpRankWindows.h"

#include <utility>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "modes/arena/ArenaSteps.h"
#include "modes/arena/NimblyMeleeLimitTbl.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyShadow.h"
#include "ui/WidgetSteps.h"

using arena_detail::CacheThen;
using arena_detail::Localised;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

// Gives null when the widget is gone or was not found, so a reference can be turned into its
// object without a check at the call.
template <class W>
plat::SceneObject* ObjOf(const plat::LiveRef<W>& w) {
  W* p = w.get();
  return p ? p->sceneObject() : nullptr;
}

}  // namespace

// ---- the rank window ----

const UIHandlers& MeleePvpRankNimblyUIManager::Handlers() const {
  using W = MeleePvpRankNimblyUIManager;
  // Built once, on the first call, and shared by all windows of this class; it starts from the
  // base's handlers, so those keep working here.
  static const UIHandlers table = UIHandlers::Of<W>(WiseSkillDisplayNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnstretchNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void MeleePvpRankNimblyUIManager::NimblyInitOther() {
  WiseSkillDisplayNimblyUIManager::NimblyInitOther();
  ShowWindowAni = BackWindowAni = true;
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  using plat::ui::ObjectAt;
  playerName = At<plat::ui::Label>(o, "labels", 0);
  score = At<plat::ui::Label>(o, "labels", 1);
  winCount = At<plat::ui::Label>(o, "labels", 2);
  rank = At<plat::ui::Label>(o, "labels", 3);
  range = At<plat::ui::Label>(o, "labels", 4);
  meleeIcon = At<plat::ui::Sprite>(o, "sprites", 0);
  headSprite = At<plat::ui::Sprite>(o, "sprites", 1);
  if (plat::SceneObject* l = ObjectAt(o, "objects", 0)) rankList = l->GetOrAddComponent<NimblyMeleePvpRankList>();
  lastSeasonObj = ObjectAt(o, "objects", 1);
  wuJiangs = ObjectAt(o, "objects", 2);
  pageTable = At<UIPageTable>(o, "pageTables", 0);
  plat::LiveRef<MeleePvpRankNimblyUIManager> self(this);
  // The callbacks stored in the page table and the list hold a live reference, not a bare this, so
  // a call that comes after the window is destroyed does nothing.
  if (UIPageTable* t = pageTable.get())
    t->doOnShow = [self](int32_t index, plat::SceneObject*) {
      if (MeleePvpRankNimblyUIManager* w = self.get()) w->NimblyDoOnPageShow(index);
    };
  if (NimblyMeleePvpRankList* l = rankList.get())
    l->OnBtnNimblyClick([self](const NimblyMeleeRankPtr& row) {
      if (MeleePvpRankNimblyUIManager* w = self.get()) w->NimblyClickDetail(row);
    });
}

void MeleePvpRankNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &MeleePvpRankNimblyUIManager::OnCloseBtnNimblyClick);
}

// The parameters go by position, and a short or null array leaves the rest empty: with two values,
// lastSeasonInfo is null, lastRankList is empty and ShowSceneAction is unset.
void MeleePvpRankNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  nowRecordPlayers = p.size() > 0 ? arena_detail::RecordsOf<NimblyMeleeRank>(p[0]) : std::vector<NimblyMeleeRankPtr>{};
  nowPlayerInfo = p.size() > 1 ? p[1].As<NimblyMeleePvpInfo>() : nullptr;
  lastSeasonInfo = p.size() > 2 ? p[2].As<NimblyMeleeLastSeasonInfo>() : nullptr;
  lastRankList = p.size() > 3 ? arena_detail::RecordsOf<NimblyMeleeRank>(p[3]) : std::vector<NimblyMeleeRankPtr>{};
  ShowSceneAction = p.size() > 4 ? BoxedAction::From(p[4]) : nullptr;
  // The header is bound before onFinished, so it is already filled when the opening goes on; the
  // rows follow once their asset is cached.
  NimblyBindValue(nowPlayerInfo.get());
  onFinished();
  plat::LiveRef<MeleePvpRankNimblyUIManager> self(this);
  CacheThen(kGroup, NimblyMeleePvpRankList::kRowAsset, [self] {
    if (MeleePvpRankNimblyUIManager* w = self.get()) w->LoadRows(w->nowRecordPlayers);
  });
}

void MeleePvpRankNimblyUIManager::LoadRows(const std::vector<NimblyMeleeRankPtr>& rows) {
  NimblyMeleePvpRankList* l = rankList.get();
  if (!l) return;
  // The update gets a copy, so whatever it does to the vector leaves the window's stored rows
  // whole for the next tab change.
  std::vector<NimblyMeleeRankPtr> shown = rows;  // the list form, which finds the grid first
  l->UpdateList(shown, 0, false);
  l->Reposition();
}

// Without a session player the name is blank. The head sprite is looked up by the player's texture
// in the "actor" table, and an empty texture or a missing entry gives an empty sprite name.
void MeleePvpRankNimblyUIManager::BindNameAndHead() {
  NimblyHttpWrapper* h = arena_detail::Holder();
  const NimblyPlayerInfo* me = h ? h->playerInfo.get() : nullptr;
  SetText(playerName, me ? me->nickName : std::string());
  if (plat::ui::Sprite* s = headSprite.get()) {
    const std::string texture = me ? me->headTexture : std::string();
    s->SetSpriteName(texture.empty() ? std::string()
                                     : ResTableFullNameWrapper::GetItem("actor", texture, "headFullName").value_or(""));
  }
}

// Rank and range are not covered here; the last-season header blanks their texts itself.
void MeleePvpRankNimblyUIManager::ShowStanding(bool on) {
  SetShown(ObjOf(meleeIcon), on);
  SetShown(ObjOf(score), on);
  SetShown(ObjOf(winCount), on);
}

void MeleePvpRankNimblyUIManager::NimblyBindValue(const NimblyMeleePvpInfo* info) {
  // Shown again each time, since the last-season tab hides these three when it has no result.
  ShowStanding(true);
  BindNameAndHead();
  if (info) {
    if (plat::ui::Sprite* s = meleeIcon.get()) s->SetSpriteName(melee::GradeIcon(info->grade));
    SetText(score, StringFormatArgs(Localised("meleerankScore"), info->score));
    SetText(winCount, StringFormatArgs(Localised("meleerankWinCount"), info->totalWinCount));
    SetText(rank, StringFormatArgs(Localised("MeleePvpRank"), info->rank));
    SetText(range, StringFormatArgs(Localised("MeleePvprange"), info->percent));
  }
  // Depends on the rows and not on the result, so it stands outside the check of info: a last
  // season with rows but no result still gets its tab.
  SetShown(lastSeasonObj.get(), !lastRankList.empty());
}

void MeleePvpRankNimblyUIManager::NimblyBindLastSeasonValue(const NimblyMeleeLastSeasonInfo* info) {
  BindNameAndHead();
  // No result for the last season: the name and head stay, the icon, score and wins are hidden,
  // and rank and range are emptied so that the current season's texts do not linger.
  if (!info) {
    ShowStanding(false);
    SetText(rank, std::string());
    SetText(range, std::string());
    return;
  }
  ShowStanding(true);
  if (plat::ui::Sprite* s = meleeIcon.get()) s->SetSpriteName(melee::GradeIcon(info->grade));
  SetText(score, StringFormatArgs(Localised("meleerankScore"), info->score));
  SetText(winCount, StringFormatArgs(Localised("meleerankWinCount"), info->totalWinCount));
  SetText(rank, StringFormatArgs(Localised("MeleePvpRank"), info->rank));
  SetText(range, StringFormatArgs(Localised("MeleePvprange"), info->percent));
}

// Index 1 without last-season rows, like any index above 1, leaves the header and list as they
// were.
void MeleePvpRankNimblyUIManager::NimblyDoOnPageShow(int32_t index) {
  if (index == 0) {
    NimblyBindValue(nowPlayerInfo.get());
    LoadRows(nowRecordPlayers);
  } else if (index == 1 && !lastRankList.empty()) {
    NimblyBindLastSeasonValue(lastSeasonInfo.get());
    LoadRows(lastRankList);
  }
}

void MeleePvpRankNimblyUIManager::NimblyClickDetail(const NimblyMeleeRankPtr& row) {
  const NimblyMeleePVPPlayerInfo* p = row ? row->playerInfo.get() : nullptr;
  std::shared_ptr<NimblyPlayerBaseInfo> base = p ? p->playerBaseInfo : nullptr;
  // A null row, a row without a player or base record, and a player without generals all end in
  // the same toast.
  if (!base || base->wuJiangs.empty()) {
    arena_detail::Toast("meleerank_formationdetail");
    return;
  }
  NimblyShowWindowWithOthersHide(sceneObject(), kDetailWindow, plat::ValueArray{plat::Value(base)}, false, nullptr);
}

void MeleePvpRankNimblyUIManager::NimblydoUnhide() {
  WiseSkillDisplayNimblyUIManager::NimblydoUnhide();
  if (ShowSceneAction) {
    // Runs a local copy, so the callable stays alive to its end even if the call replaces
    // ShowSceneAction or destroys this window.
    auto action = ShowSceneAction;
    action();
  }
}

void MeleePvpRankNimblyUIManager::OnstretchNimblyClick(plat::SceneObject* /*sender*/) { SetShown(wuJiangs.get(), false); }

void MeleePvpRankNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  NimblyReturnBack(sender ? sender : sceneObject(), nullptr);
}

// ---- the season reward window ----

const UIHandlers& MeleePvpRankRewardNimblyUIManager::Handlers() const {
  using W = MeleePvpRankRewardNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void MeleePvpRankRewardNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = BackWindowAni = true;
  ShowShadow = true;
  if (plat::SceneObject* o = plat::ui::ObjectAt(sceneObject(), "objects", 0))
    rewardList = o->GetOrAddComponent<NimblyMeleePvpRewardList>();
}

void MeleePvpRankRewardNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &MeleePvpRankRewardNimblyUIManager::OnCloseBtnNimblyClick);
}

// The base shows the window first, then the rows are placed again.
void MeleePvpRankRewardNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  if (NimblyMeleePvpRewardList* l = rewardList.get()) l->Reposition();
}

void MeleePvpRankRewardNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  ranks = p.size() > 0 ? arena_detail::RecordsOf<NimblyMeleePvpRewardItem>(p[0]) : std::vector<NimblyMeleePvpRewardItemPtr>{};
  // A missing value or one that is not a 32-bit integer counts as 0: [rows, 3] gives grade 3 and
  // maxGrade 0.
  grade = p.size() > 1 && p[1].IsInt32() ? p[1].AsInt32() : 0;
  maxGrade = p.size() > 2 && p[2].IsInt32() ? p[2].AsInt32() : 0;
  plat::LiveRef<MeleePvpRankRewardNimblyUIManager> self(this);
  // Held by a shared pointer, so copies of the caching callback all refer to one completion
  // action.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  CacheThen(kGroup, NimblyMeleePvpRewardList::kRowAsset, [self, done] {
    if (MeleePvpRankRewardNimblyUIManager* w = self.get()) {
      if (NimblyMeleePvpRewardList* l = w->rewardList.get()) {
        // Both grades are set before UpdateList, so the list already has them while it handles the
        // rows.
        l->NimblyMaxGrade = w->maxGrade;
        l->NimblyGrade = w->grade;
        l->UpdateList(w->ranks, 0, false);
      }
    }
    // Stands outside the check of self, so the opening is reported finished even when the window
    // or its list is gone.
    if (*done) (*done)();
  });
}

void MeleePvpRankRewardNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  NimblyReturnBack(sender ? sender : sceneObject(), nullptr);
}

namespace melee {
// The strings are the class names, not the kWindowName values, and do not follow a renamed class
// by themselves.
void RegisterRankWindows() {
  auto& types = plat::TypeRegistry::Instance();
  types.Register<MeleePvpRankNimblyUIManager>("MeleePvpRankNimblyUIManager");
  types.Register<MeleePvpRankRewardNimblyUIManager>("MeleePvpRankRewardNimblyUIManager");
}
}  // namespace melee
