/*
 * Fills five legion war windows from records handed over at opening and, in one case, from a
 * server reply. NimblyInitOther looks up the widgets by position and hooks up the tab and row
 * callbacks, so it has to run before NimblyDoInitShow, which stores the arguments in fields and
 * then binds. Four of the windows wait for their list's row asset before binding; the record
 * detail has no list and binds at once. Tab changes only store the chosen page and bind again from
 * the kept records, without a new request. Callbacks that may run later hold a LiveRef to the
 * window and do nothing to it once it is gone.
 */
#include "guild/legion/LegionWarRecordWindows.h"

#include <algorithm>
#include <utility>

#include "core/Format.h"
#include "guild/legion/NimblyLegionFlagHelper.h"
#include "guild/legion/NimblyLegionWarCells.h"
#include "guild/legion/detail/LegionSteps.h"
#include "guild/legion/legionWarSetTeamNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Value.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyShadow.h"
#include "ui/UIPageTable.h"
#include "ui/WidgetSteps.h"

using legion_steps::L;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

// Null pars or an index past the end gives a default Value, so a window opened with fewer
// arguments never reads outside the array.
plat::Value Arg(const UIManager::Pars& pars, size_t i) {
  return pars && i < pars->size() ? (*pars)[i] : plat::Value();
}

// Null when the layout has no such object. Otherwise the list component is added on first use, so
// the layout need not carry it. Callers keep the result in a LiveRef and test it before each use.
template <class T>
plat::LiveRef<T> ListAt(plat::SceneObject* window, size_t i) {
  plat::SceneObject* o = plat::ui::ObjectAt(window, "objects", i);
  return o ? o->GetOrAddComponent<T>() : nullptr;
}

// Runs onFinished once the row asset is cached, then the binding.
void CachedThen(const char* group, const char* rowAsset, InitShowDone onFinished,
                std::function<void()> bind) {
  // The wrapped callback holds a shared pointer, so copies of it refer to the same InitShowDone.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  // The binding runs first and onFinished after it, so the window reports ready with its rows
  // already set. onFinished also runs when the binding returned early because the window is gone.
  legion_steps::WhenCached(group, {rowAsset}, [done, bind = std::move(bind)] {
    bind();
    if (*done) (*done)();
  });
}

// Matches on the pos field, not on the index, so the server may send lanes in any order or leave
// some out. Null entries are skipped, the first match wins, and a null legion or a missing lane
// gives null.
std::shared_ptr<NimblyLegionWarPosDetail> Lane(const std::shared_ptr<NimblyLegionWarLegionDetail>& legion, int32_t lane) {
  if (!legion) return nullptr;
  for (const auto& d : legion->posDetails)
    if (d && d->pos == lane) return d;
  return nullptr;
}

}  // namespace

// ---- the fight records ----

void legionWarBattleRecordNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<legionWarBattleRecordNimblyUIManager>("legionWarBattleRecordNimblyUIManager");
}

const UIHandlers& legionWarBattleRecordNimblyUIManager::Handlers() const {
  using W = legionWarBattleRecordNimblyUIManager;
  // The qualified UIManager::Handlers() call bypasses virtual dispatch; a plain call would come
  // back into this override. The table is built on the first call and shared by later ones.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void legionWarBattleRecordNimblyUIManager::NimblyInitOther() {
  using W = legionWarBattleRecordNimblyUIManager;
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  myLegionName = At<plat::ui::Label>(o, "labels", 0);
  // Position 1 holds the teams left and position 2 the level, the reverse of the order in which
  // the fields are declared. The enemy labels at 4 and 5 follow the same pattern.
  myLegionLeaveTeam = At<plat::ui::Label>(o, "labels", 1);
  myLegionLevel = At<plat::ui::Label>(o, "labels", 2);
  enemyLegionName = At<plat::ui::Label>(o, "labels", 3);
  enemyLegionLeaveTeam = At<plat::ui::Label>(o, "labels", 4);
  enemyLegionLevel = At<plat::ui::Label>(o, "labels", 5);
  myLegionIcon = At<plat::ui::Sprite>(o, "sprites", 0);
  enemyLegionIcon = At<plat::ui::Sprite>(o, "sprites", 1);
  posTab = At<UIPageTable>(o, "pageTables", 0);
  typeTab = At<UIPageTable>(o, "pageTables", 1);
  plat::LiveRef<W> self(this);
  // Turns a tab handler into a callback that looks the window up again on each call, so one lambda
  // serves both tab groups.
  auto on = [self](void (W::*op)(int32_t, plat::SceneObject*)) {
    return [self, op](int32_t i, plat::SceneObject* tab) {
      if (W* w = self.get()) (w->*op)(i, tab);
    };
  };
  // The handlers have to be in place before NimblyDoInitShow calls Check, because the first
  // binding goes through them.
  if (UIPageTable* t = posTab.get()) t->doOnShow = on(&W::NimblyPosTabOnPageChange);
  if (UIPageTable* t = typeTab.get()) t->doOnShow = on(&W::NimblyTypeTabOnPageChange);
  recordList = ListAt<NimblylegionwarBattleRecordList>(o, 0);
  if (NimblylegionwarBattleRecordList* list = recordList.get())
    list->OnDetailNimblyClick([self](const NimblyLegionWarFightRecordPtr& r) {
      if (W* w = self.get()) w->NimblyQueryDetail(r);
    });
}

void legionWarBattleRecordNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &legionWarBattleRecordNimblyUIManager::OnCloseBtnNimblyClick);
}

void legionWarBattleRecordNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  recordInfo = Arg(pars, 0).As<NimblyLegionWarFightRecordResp>();
  legionInfo = Arg(pars, 1).As<NimblyInitLegionWarResp>();
  plat::LiveRef<legionWarBattleRecordNimblyUIManager> self(this);
  CachedThen(kGroup, NimblylegionwarBattleRecordList::kRowAsset, std::move(onFinished), [self] {
    auto* w = self.get();
    if (!w) return;
    // Split before the tabs are checked, since the tab handlers read records straight away.
    // Without a reply an empty split replaces the one from an earlier opening.
    w->records = w->recordInfo ? NimblySetRecords(w->recordInfo->records) : NimblySetRecords();
    // Lane 1 and attack: each tab binds once (directly when the layout has no tab group).
    if (UIPageTable* t = w->posTab.get()) t->Check(1, true);
    else w->NimblyPosTabOnPageChange(1, nullptr);
    if (UIPageTable* t = w->typeTab.get()) t->Check(kAttack, true);
    else w->NimblyTypeTabOnPageChange(kAttack, nullptr);
  });
}

// Lane and kind are stored separately and each change reloads with both, so switching the lane
// keeps the chosen kind and the other way round. On opening this means two loads, the second with
// both tabs settled.
void legionWarBattleRecordNimblyUIManager::NimblyPosTabOnPageChange(int32_t lane, plat::SceneObject*) {
  curPosTabIndex = lane;
  NimblyLoadValue();
}

void legionWarBattleRecordNimblyUIManager::NimblyTypeTabOnPageChange(int32_t kind, plat::SceneObject*) {
  curTypeTabIndex = kind;
  NimblyLoadValue();
}

// The record travels as argument 0, where the detail window's NimblyDoInitShow reads it. A null
// record opens nothing.
void legionWarBattleRecordNimblyUIManager::NimblyQueryDetail(const NimblyLegionWarFightRecordPtr& record) {
  if (!record) return;
  NimblyShowWindow(sceneObject(), kDetailWindow, plat::ValueArray{plat::Value(record)}, false, nullptr);
}

std::string legionWarBattleRecordNimblyUIManager::LeaveTeamText(
    const std::shared_ptr<NimblyLegionWarLegionDetail>& legion, int32_t lane, bool attack) {
  // A missing lane turns both numbers into 0 instead of leaving the text out. With 2 attack teams
  // left of 5 placed, attack passes 2 and 5 to the format; the defence counts are not read.
  const auto d = Lane(legion, lane);
  const int32_t left = !d ? 0 : attack ? d->leaveAttackCount : d->leaveDefenseCount;
  const int32_t total = !d ? 0 : attack ? d->totalAttackCount : d->totalDefenseCount;
  return StringFormatArgs(L("legionwar_leaveTeam"), left, total);
}

void legionWarBattleRecordNimblyUIManager::NimblyLoadValue() {
  const std::shared_ptr<NimblyLegionWarLegionDetail> mine = legionInfo ? legionInfo->myLegionDetail : nullptr;
  const std::shared_ptr<NimblyLegionWarLegionDetail> enemy = legionInfo ? legionInfo->enemyLegionDetail : nullptr;
  // A lane or kind outside the known ones leaves the rows and both team counts as they were, while
  // names and flags below are still refreshed.
  const bool known = NimblyLegionWarFormationPos::OnLane(curPosTabIndex) &&
                     (curTypeTabIndex == kAttack || curTypeTabIndex == kDefence);
  if (known) {
    const bool attack = curTypeTabIndex == kAttack;
    if (NimblylegionwarBattleRecordList* list = recordList.get()) {
      // View may give null, which becomes an empty list so that rows of the previous tab do not
      // stay. The rows are copied, so the list gets a local vector and not the stored split.
      const NimblySetRecords::Records* view = records.View(curPosTabIndex, attack);
      NimblySetRecords::Records rows = view ? *view : NimblySetRecords::Records();
      list->UpdateList(rows, 0, false);
    }
    SetText(myLegionLeaveTeam, LeaveTeamText(mine, curPosTabIndex, attack));
    // The kind is inverted for the enemy because the player's attack teams meet the enemy's
    // defence teams on the lane.
    SetText(enemyLegionLeaveTeam, LeaveTeamText(enemy, curPosTabIndex, !attack));
  }
  SetText(myLegionName, EscapeMarkup(mine ? mine->legionName : std::string()));
  // Both level labels are bound but kept hidden, whichever tab is shown.
  SetShown(myLegionLevel ? myLegionLevel->sceneObject() : nullptr, false);
  // Zone and name are escaped one by one before formatting, so markup in the format text itself is
  // not touched.
  SetText(enemyLegionName, enemy ? StringFormatArgs(L("legionwar_enemyLegionNameFormat"), EscapeMarkup(enemy->zone),
                                                    EscapeMarkup(enemy->legionName))
                                 : std::string());
  SetShown(enemyLegionLevel ? enemyLegionLevel->sceneObject() : nullptr, false);
  // Without an own legion the own flag is left as it is, whereas a missing enemy has its flag
  // reset below, so no earlier opponent's flag remains.
  if (mine) NimblyLegionFlagHelper::NimblyBindFlag(myLegionIcon.get(), mine->icon, true);
  if (enemy) {
    NimblyLegionFlagHelper::NimblyBindFlag(enemyLegionIcon.get(), enemy->icon, true);
  } else if (plat::ui::Sprite* s = enemyLegionIcon.get()) {
    s->SetSpriteName(std::string());
  }
  if (NimblylegionwarBattleRecordList* list = recordList.get()) list->Reposition();
}

void legionWarBattleRecordNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) {
  NimblyReturnBack(sceneObject(), nullptr);
}

// ---- the record detail ----

void LegionwarRecordDetailNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<LegionwarRecordDetailNimblyUIManager>("LegionwarRecordDetailNimblyUIManager");
}

const UIHandlers& LegionwarRecordDetailNimblyUIManager::Handlers() const {
  using W = LegionwarRecordDetailNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void LegionwarRecordDetailNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  // The order of this array is the layout contract: entry i takes label i. A new label has to go
  // where its position in the layout is, not simply at the end.
  plat::LiveRef<plat::ui::Label>* labels[] = {&friendNameLbl, &friendLevelLbl, &enemyNameLbl, &enemyLevelLbl,
                                               &friendVipLevel, &enemyVipLevel, &win, &lose};
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = At<plat::ui::Label>(o, "labels", i);
  friendIcon = At<plat::ui::Sprite>(o, "sprites", 0);
  enemyIcon = At<plat::ui::Sprite>(o, "sprites", 1);
  // Cleared first because the loop appends; a second run would otherwise leave ten cells a side.
  wuJiangs.clear();
  enemyWuJiangs.clear();
  // With kCells at 5, objects 0 to 4 go to the player and 5 to 9 to the enemy. A missing object
  // still adds a null entry, so cell i keeps matching general i.
  for (size_t i = 0; i < 2 * kCells; ++i) {
    plat::SceneObject* cell = plat::ui::ObjectAt(o, "objects", i);
    (i < kCells ? wuJiangs : enemyWuJiangs)
        .push_back(cell ? cell->GetOrAddComponent<NimblyLegionWarBattleWuJiangProp>() : nullptr);
  }
}

void LegionwarRecordDetailNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &LegionwarRecordDetailNimblyUIManager::OnCloseBtnNimblyClick);
}

void LegionwarRecordDetailNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  record = Arg(pars, 0).As<NimblyLegionWarFightRecord>();
  // Nothing has to be cached here, so opening is reported finished at once and the binding follows
  // in the same call.
  if (onFinished) onFinished();
  NimblyBindrecordue();
}

void LegionwarRecordDetailNimblyUIManager::NimblyBindrecordue() {
  // Without a record the labels, heads and cells stay untouched, and neither result label is
  // switched.
  if (!record) return;
  auto side = [](const std::shared_ptr<NimblyLegionWarFightRecordPlayer>& p, const plat::LiveRef<plat::ui::Label>& name,
                 const plat::LiveRef<plat::ui::Label>& level, const plat::LiveRef<plat::ui::Label>& vip,
                 const plat::LiveRef<plat::ui::Sprite>& head,
                 const std::vector<plat::LiveRef<NimblyLegionWarBattleWuJiangProp>>& cells) {
    // Stands in for a missing player, so the side is written with default values instead of
    // keeping the last record's. It has to live as long as q, which may refer to it.
    const NimblyLegionWarFightRecordPlayer none;
    const NimblyLegionWarFightRecordPlayer& q = p ? *p : none;
    SetText(name, EscapeMarkup(q.nickName));
    SetText(level, std::to_string(q.level));
    SetText(vip, "VIP" + std::to_string(q.vipLevel));
    NimblyAtlasHelper::NimblyBindDropSprite(head.get(), q.headTexture, true);
    // Runs over the cells, not the generals. With 3 generals and 5 cells, cells 3 and 4 are bound
    // to null, which clears what an earlier record left there; generals beyond the last cell are
    // ignored.
    for (size_t i = 0; i < cells.size(); ++i)
      if (NimblyLegionWarBattleWuJiangProp* c = cells[i].get())
        c->BindValue(i < q.wuJiangs.size() ? q.wuJiangs[i] : nullptr, true);
  };
  side(record->player, friendNameLbl, friendLevelLbl, friendVipLevel, friendIcon, wuJiangs);
  side(record->enemy, enemyNameLbl, enemyLevelLbl, enemyVipLevel, enemyIcon, enemyWuJiangs);
  // Exactly one of the two labels is shown, both being driven by the same flag.
  SetShown(win ? win->sceneObject() : nullptr, record->isWin);
  SetShown(lose ? lose->sceneObject() : nullptr, !record->isWin);
}

void LegionwarRecordDetailNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) {
  NimblyReturnBack(sceneObject(), nullptr);
}

// ---- the lane teams ----

void LegionWarMemberTeamNimblyUIManager::RegisterWindowType() {
  // The window "ui_win_legionWarMemberTeam" looks its class up by the name its own spelling gives.
  plat::TypeRegistry::Instance().Register<LegionWarMemberTeamNimblyUIManager>("legionWarMemberTeamNimblyUIManager");
}

const UIHandlers& LegionWarMemberTeamNimblyUIManager::Handlers() const {
  using W = LegionWarMemberTeamNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void LegionWarMemberTeamNimblyUIManager::NimblyInitOther() {
  using W = LegionWarMemberTeamNimblyUIManager;
  ShowWindowAni = true;
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  teamList = ListAt<NimblyLegionWarMemberTeamList>(o, 0);
  pageTable = plat::ui::At<UIPageTable>(o, "pageTables", 0);
  plat::LiveRef<W> self(this);
  if (UIPageTable* t = pageTable.get())
    t->doOnShow = [self](int32_t lane, plat::SceneObject* tab) {
      if (W* w = self.get()) w->NimblyOnPageChanged(lane, tab);
    };
}

void LegionWarMemberTeamNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &LegionWarMemberTeamNimblyUIManager::OnCloseBtnNimblyClick);
}

void LegionWarMemberTeamNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::Value lane = Arg(pars, 0);
  // An argument that is not a number keeps the current page, which starts as 1. Likewise, info is
  // only replaced when a team manager was passed.
  if (lane.IsNumber()) pageIndex = static_cast<int32_t>(lane.ToInt64(1));
  if (auto boxed = Arg(pars, 1).As<BoxedLegionWarTeams>()) info = boxed->manager;
  plat::LiveRef<LegionWarMemberTeamNimblyUIManager> self(this);
  CachedThen(kGroup, legion_war_rows::kRowAsset, std::move(onFinished), [self] {
    auto* w = self.get();
    if (!w) return;
    // The direct call after Check makes the page load even when the layout has no tab group. Where
    // Check has already loaded it, the repeat gives the same rows in the same order, because the
    // sort is stable.
    if (UIPageTable* t = w->pageTable.get()) t->Check(w->pageIndex, true);
    w->NimblyOnPageChanged(w->pageIndex, nullptr);
  });
}

void LegionWarMemberTeamNimblyUIManager::Sort(std::vector<LaneTeam>& teams) {
  // Null generals add nothing, and a team without generals counts 0, so it comes after the
  // stronger ones but before null teams.
  auto sum = [](const LaneTeam& t) {
    int64_t s = 0;
    if (t)
      for (const auto& w : t->wuJiangs)
        if (w) s += w->fight;
    return s;
  };
  // Teams of equal strength keep their incoming order, so the list does not shuffle between tab
  // changes. The sums are worked out again for each comparison.
  std::stable_sort(teams.begin(), teams.end(), [&](const LaneTeam& a, const LaneTeam& b) {
    // Two null teams compare as equal, which the strict ordering of std::stable_sort requires.
    // Teams with sums 450, null and 500 end up as 500, 450, null.
    if (!a || !b) return a && !b;
    return sum(a) > sum(b);
  });
}

void LegionWarMemberTeamNimblyUIManager::NimblyOnPageChanged(int32_t lane, plat::SceneObject*) {
  // Null for a lane the manager does not know; pageIndex and allTeams then keep the last valid
  // lane, and the list is filled from them again. The sort works in place on the manager's vector,
  // and allTeams takes a copy of the result.
  if (std::vector<LaneTeam>* teams = info.LaneTeams(lane)) {
    pageIndex = lane;
    Sort(*teams);
    allTeams = *teams;
  }
  NimblyLegionWarMemberTeamList* list = teamList.get();
  if (!list) return;
  // The list gets a temporary copy, so allTeams stays whole for the next refresh.
  list->UpdateList(std::vector<LaneTeam>(allTeams), 0, false);
  list->Reposition();
}

void LegionWarMemberTeamNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) {
  NimblyReturnBack(sceneObject(), nullptr);
}

// ---- the ranking ----

void LegionWarRankNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<LegionWarRankNimblyUIManager>("LegionWarRankNimblyUIManager");
}

const UIHandlers& LegionWarRankNimblyUIManager::Handlers() const {
  using W = LegionWarRankNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void LegionWarRankNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  rankList = ListAt<NimblyLegionWarRankList>(o, 0);
  myRankLbl = plat::ui::At<plat::ui::Label>(o, "labels", 0);
}

void LegionWarRankNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &LegionWarRankNimblyUIManager::OnCloseBtnNimblyClick);
}

void LegionWarRankNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  myResp = Arg(pars, 0).As<NimblyLegionWarRankResp>();
  myLegionInfo = Arg(pars, 1).As<NimblyLegionInfo>();
  myLegionInitData = Arg(pars, 2).As<NimblyInitLegionWarResp>();
  plat::LiveRef<LegionWarRankNimblyUIManager> self(this);
  CachedThen(kGroup, NimblyLegionWarRankList::kRowAsset, std::move(onFinished), [self] {
    if (auto* w = self.get()) w->NimblyLoadValue();
  });
}

void LegionWarRankNimblyUIManager::NimblyLoadValue() {
  // Despite its name the label shows the number of wins, from the war state and not from the
  // ranking reply; without a war state it reads 0.
  SetText(myRankLbl, std::to_string(myLegionInitData ? myLegionInitData->winCount : 0));
  NimblyLegionWarRankList* list = rankList.get();
  if (!list) return;
  const NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Set before UpdateList, so the id is known when the rows are filled. A zone name of "s1" and
  // legion 42 give "s1#42"; with neither wrapper nor legion the id is "#0".
  list->myLegionID = (h ? h->NimblyserverDbName : std::string()) + "#" +
                     std::to_string(myLegionInfo ? myLegionInfo->id : 0);
  // A missing reply gives an empty ranking, so rows from an earlier opening do not stay.
  list->UpdateList(myResp ? myResp->items : std::vector<LegionWarRankItemPtr>(), 0, false);
  list->Reposition();
}

void LegionWarRankNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

// ---- the situation ----

void legionWarSituationNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<legionWarSituationNimblyUIManager>("legionWarSituationNimblyUIManager");
}

const UIHandlers& legionWarSituationNimblyUIManager::Handlers() const {
  using W = legionWarSituationNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void legionWarSituationNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  situationList = ListAt<NimblylegionwarSituationList>(sceneObject(), 0);
}

void legionWarSituationNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &legionWarSituationNimblyUIManager::OnCloseBtnNimblyClick);
}

void legionWarSituationNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  legionInfo = Arg(pars, 0).As<NimblyLegionInfo>();
  using W = legionWarSituationNimblyUIManager;
  plat::LiveRef<W> self(this);
  // finish is copied into the asset callback and both reply callbacks; the shared pointer lets the
  // copies see one called() state.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  // The list filled and the window ready, once: with the reply's rows, or empty after a refusal.
  auto finish = [self, done](std::vector<NimblyLegionWarRewardItemPtr> rows) {
    W* w = self.get();
    // A window that is gone gets neither rows nor the ready call, and a second answer changes
    // nothing once the first has finished the opening.
    if (!w || done->called()) return;
    w->rewards = std::move(rows);
    if (NimblylegionwarSituationList* list = w->situationList.get()) {
      // The list is filled before the ready call, so the window finishes opening with its rows in
      // place. rewards keeps its own copy.
      list->UpdateList(std::vector<NimblyLegionWarRewardItemPtr>(w->rewards), 0, false);
      list->Reposition();
    }
    (*done)();
  };
  // The request goes out only after the row asset is cached, so the reply's rows can be shown as
  // soon as they arrive.
  legion_steps::WhenCached(kGroup, {NimblylegionwarSituationList::kRowAsset}, [self, finish] {
    W* w = self.get();
    if (!w) return;
    auto req = std::make_shared<NimblyLegionWarReq>();
    // Without a legion the request is still sent, with id 0, and its answer finishes the opening
    // as usual.
    req->legionId = w->legionInfo ? w->legionInfo->id : 0;
    legion_steps::Send<NimblyLegionWarReq, NimblyLegionWarRewardResp>(
        "LegionWarReward", req,
        [finish](std::shared_ptr<NimblyLegionWarRewardResp> resp) {
          // A reply without a body counts as no rewards, so the window still opens, with an empty
          // list.
          finish(resp ? resp->items : std::vector<NimblyLegionWarRewardItemPtr>());
        },
        [finish] { finish({}); });
  });
}

void legionWarSituationNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) {
  NimblyReturnBack(sceneObject(), nullptr);
}
