/*
 * Takes the opening parameters apart, builds a working copy of the war teams from them and redraws
 * one lane of it after each change. List callbacks pass a team to the move, delete or edit
 * methods, which change curAllTeamsInfo and end in NimblyloadValue for the lane in pageIndex. An
 * edit makes a round trip: NimblyChangeTeam remembers the team and opens the formation window, and
 * NimblyChangeFormation writes the result back into that same team. NimblyGetReq turns the copy
 * into the request used both for closing and for checking.
 */
#include "guild/legion/legionWarSetTeamNimblyUIManager.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "core/BoxedAction.h"
#include "generals/FormationWithWiseSkillNimblyUIManager.h"
#include "generals/NimblyFormationWuJiang.h"
#include "guild/legion/detail/LegionSteps.h"
#include "guild/legion/legionWarNimblyUIManager.h"
#include "modes/arena/ArenaSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "ui/NimblyShadow.h"
#include "ui/UIController.h"
#include "ui/UIPageTable.h"
#include "ui/WidgetSteps.h"

using legion_steps::L;
using widget_steps::SetText;

namespace {

using W = legionWarSetTeamNimblyUIManager;
using P = NimblyLegionWarFormationPos;

// Gives empty text while the session or its player info is absent, so callers need no null check
// of their own.
std::string OwnNickName() {
  const NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->nickName : std::string();
}

// LeaveLane recognises a lane entry by this name. A team with no generals, or a null first one,
// falls back to the team's own name.
std::string FirstGeneral(const NimblyUnAssignTeamFormation& t) {
  return !t.wujiangs.empty() && t.wujiangs.front() ? t.wujiangs.front()->name : t.name;
}

}  // namespace

void legionWarSetTeamNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<legionWarSetTeamNimblyUIManager>("legionWarSetTeamNimblyUIManager");
}

const UIHandlers& legionWarSetTeamNimblyUIManager::Handlers() const {
  // Built on the first call and shared by all instances. It starts from the base class's table, so
  // the inherited handlers stay reachable.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnAddBtnNimblyClick)
                                      .NIMBLY_ON(W, OnSureBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCheckBtnNimblyClick);
  return table;
}

int32_t legionWarSetTeamNimblyUIManager::ParseLegionId(const plat::Value& v) {
  const std::string text = v.IsText() ? v.AsText() : v.ToDisplayString();
  int32_t id = 0;
  // The whole text has to be one number that fits 32 bits. "12" gives 12; "12a" stops before the
  // end of the text and gives 0, as do empty text, " 12" and "2147483648".
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
  return ec == std::errc() && end == text.data() + text.size() ? id : 0;
}

void legionWarSetTeamNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  // The widgets keep the callbacks set below, so these capture a live reference and test it at
  // each call instead of holding a bare pointer to the window.
  plat::LiveRef<W> self(this);
  pageTable = plat::ui::At<UIPageTable>(o, "pageTables", 0);
  if (UIPageTable* tabs = pageTable.get())
    tabs->doOnShow = [self](int32_t lane, plat::SceneObject* tab) {
      if (W* w = self.get()) w->NimblyOnPageChanged(lane, tab);
    };
  curPosLegionTeamCount = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  curPosMyTeamCount = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", 0)) {
    auto* list = l->GetOrAddComponent<NimblyAssignTeamList>();
    // Wraps a member function as a row callback, so the check for a window that has gone is
    // written once for all five actions.
    auto on = [self](void (W::*op)(const View&)) {
      return [self, op](const View& team) {
        if (W* w = self.get()) (w->*op)(team);
      };
    };
    list->OnBtnNimblyClick(on(&W::NimblyDelTeam));
    list->OnDetailNimblyClick(on(&W::NimblyChangeTeam));
    // An empty row opens the formation window just as a filled one does; NimblyChangeTeam gives a
    // team without a lane the one on show.
    list->NimblyOnEmptyAction = on(&W::NimblyChangeTeam);
    list->NimblyOnChangeAssignAction_1 = on(&W::NimblyDoAssignTopBtn);
    list->NimblyOnChangeAssignAction_2 = on(&W::NimblyDoAssignBottomBtn);
    assignList = list;
  }
}

void legionWarSetTeamNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &W::OnCloseBtnNimblyClick); }

void legionWarSetTeamNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Stands in for missing parameters, so the size checks below cover that case too.
  const plat::ValueArray none;
  const plat::ValueArray& args = pars ? *pars : none;
  info = args.size() > 0 ? args[0].As<NimblyLegionWarAllFormation>() : nullptr;
  legionID = args.size() > 1 ? ParseLegionId(args[1]) : 0;
  // A missing or non-numeric lane leaves pageIndex as it was, which is 1 in a new window.
  if (args.size() > 2 && args[2].IsNumber()) pageIndex = static_cast<int32_t>(args[2].ToInt64(1));
  ChangeFormation = args.size() > 3 ? BoxedRecordAction<NimblyLegionWarChangeFormationReq>::From(args[3]) : nullptr;
  plat::LiveRef<W> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  legion_steps::WhenCached(kGroup, {NimblyAssignTeamList::kRowAsset}, [self, done] {
    // Runs before the window is tested, so the opener hears of the end of loading even if the
    // window has gone by then.
    if (*done) (*done)();
    W* w = self.get();
    if (!w) return;
    // The copy has to be built before the tab is checked, because a tab change leads to
    // NimblyloadValue, which reads it. The explicit load afterwards draws the lane whether or not
    // the check raised the tab callback.
    w->curAllTeamsInfo = NimblyLegionWarAllTeamManager(w->info);
    if (UIPageTable* tabs = w->pageTable.get()) tabs->Check(w->pageIndex, true);
    w->NimblyloadValue(w->pageIndex);
  });
}

void legionWarSetTeamNimblyUIManager::NimblyOnPageChanged(int32_t lane, plat::SceneObject*) {
  // Set before drawing, since the later redraws after a move, deletion or edit take their lane
  // from here.
  pageIndex = lane;
  NimblyloadValue(lane);
}

void legionWarSetTeamNimblyUIManager::NimblyloadValue(int32_t lane) {
  NimblyAssignTeamList* list = assignList.get();
  if (!list) return;
  // A lane without a team list keeps its rows and labels as they are and is only repositioned.
  std::vector<NimblyLegionWarAllTeamManager::LaneTeam>* legionTeams = curAllTeamsInfo.LaneTeams(lane);
  if (legionTeams) {
    std::vector<View> views;
    // The rows get the same shared team objects the working copy holds. A team whose pos has
    // changed drops out of this lane at the next redraw.
    for (const View& t : curAllTeamsInfo.myUnAssignTeam)
      if (t && t->pos == lane) views.push_back(t);
    list->UpdateList(std::move(views), 0, false);
    // Entries without a nickname are not counted: three entries of which one has none show as 2.
    const auto named = std::count_if(legionTeams->begin(), legionTeams->end(),
                                     [](const auto& t) { return t && !t->nickName.empty(); });
    SetText(curPosLegionTeamCount, std::to_string(named));
    // A lane that is neither Up nor Middle reads the bottom count.
    const int32_t mine = lane == P::Up       ? curAllTeamsInfo.topMyAssignTeamCount
                         : lane == P::Middle ? curAllTeamsInfo.middleMyAssignTeamCount
                                             : curAllTeamsInfo.bottomMyAssignTeamCount;
    SetText(curPosMyTeamCount, std::to_string(mine));
  }
  list->Reposition();
}

void legionWarSetTeamNimblyUIManager::NimblyDelTeam(const View& team) {
  if (!team) return;
  auto& mine = curAllTeamsInfo.myUnAssignTeam;
  // Matched by name, not by pointer, and only the first match is removed. Without a match the lane
  // is simply redrawn.
  auto it = std::find_if(mine.begin(), mine.end(), [&](const View& t) { return t && t->name == team->name; });
  if (it != mine.end()) mine.erase(it);
  NimblyloadValue(pageIndex);
}

void legionWarSetTeamNimblyUIManager::NimblyDoAssignTopBtn(const View& team) {
  if (!team) return;
  // The two buttons lead to the two lanes the team is not in. From Up this one gives Middle and
  // the other Down; from Middle they give Up and Down; from Down they give Up and Middle.
  NimblyDoAssignTeam(team, team->pos == P::Up ? P::Middle : P::Up);
}

void legionWarSetTeamNimblyUIManager::NimblyDoAssignBottomBtn(const View& team) {
  if (!team) return;
  NimblyDoAssignTeam(team, team->pos == P::Down ? P::Middle : P::Down);
}

void legionWarSetTeamNimblyUIManager::LeaveLane(const View& team, int32_t from) {
  std::vector<NimblyLegionWarAllTeamManager::LaneTeam>* lane = curAllTeamsInfo.LaneTeams(from);
  if (!lane) return;
  const std::string nick = OwnNickName();
  const std::string first = FirstGeneral(*team);
  // An entry matches only if nickname, lane and first general all agree, so other members' teams
  // stay. An entry without generals never matches, and at most one is erased.
  auto it = std::find_if(lane->begin(), lane->end(), [&](const auto& t) {
    return t && t->nickName == nick && t->pos == from && !t->wuJiangs.empty() && t->wuJiangs.front() &&
           t->wuJiangs.front()->name == first;
  });
  if (it != lane->end()) lane->erase(it);
}

void legionWarSetTeamNimblyUIManager::NimblyDoAssignTeam(const View& team, int32_t lane) {
  if (!team) return;
  // A team that has no lane yet cannot be moved; the player gets a tip and nothing changes.
  if (team->pos == P::None) return legion_steps::Float(L("legionwar_myTeamsCountIsZeroTips"));
  for (const View& t : curAllTeamsInfo.myUnAssignTeam)
    if (t && t->name == team->name) {
      // Must come before pos is overwritten, because the entry is looked up under the old lane.
      LeaveLane(t, t->pos);
      t->pos = lane;
      break;
    }
  // Redraws the lane on show, not the target lane, so the moved team disappears from the current
  // tab.
  NimblyloadValue(pageIndex);
}

bool legionWarSetTeamNimblyUIManager::NimblyIsUsedWujiang(const View& team, const std::string& name) const {
  for (const View& t : curAllTeamsInfo.myUnAssignTeam) {
    if (!t) continue;
    // The edited team is skipped by lane and name, so its own generals do not count as used. With
    // a null team, all teams are searched.
    if (team && t->pos == team->pos && t->name == team->name) continue;
    for (const auto& g : t->wujiangs)
      if (g && g->name == name) return true;
  }
  return false;
}

void legionWarSetTeamNimblyUIManager::NimblyChangeTeam(const View& team) {
  if (!team) return;
  // A new or nameless team takes the lane on show, so that it appears there once saved. This is
  // written at once, before the formation window returns anything.
  if (team->pos == P::None || team->name.empty()) team->pos = pageIndex;
  // The formation window's result does not say which team it belongs to, so the team is remembered
  // here for NimblyChangeFormation.
  currentUnAssignTeamFormation = team;
  auto& others = FormationWithWiseSkillNimblyUIManager<FormationWuJiangEx>::OtherFormationWiseSkillId;
  for (const auto& f : curAllTeamsInfo.GetFormations())
    if (f && f->formation && f->formation->name.value_or(std::string()) != team->name)
      others.insert(others.end(), f->formation->wiseSkillIds.begin(), f->formation->wiseSkillIds.end());
  plat::LiveRef<W> self(this);
  legionWarNimblyUIManager::OpenTeamFormationWindow(
      *this, NimblyLegionWarAllTeamManager::GetFormationFromAssignFormation(*team)->formation,
      [self](const plat::ValueArray& result) {
        if (W* w = self.get()) w->NimblyChangeFormation(result);
      },
      [self, team](const std::string& name) {
        // Once the window has gone, every name counts as unused.
        W* w = self.get();
        return w && w->NimblyIsUsedWujiang(team, name);
      });
}

void legionWarSetTeamNimblyUIManager::NimblyChangeFormation(const plat::ValueArray& result) {
  const View team = currentUnAssignTeamFormation;
  if (!team) return;
  auto formation = NimblyLegionWarAllTeamManager::GetFormationFromAssignFormation(*team);
  formation->formation->wuJiangs = result.size() > 0 ? arena_detail::TextsOf(result[0]) : std::vector<std::string>();
  formation->formation->wiseSkillIds = result.size() > 1 ? arena_detail::TextsOf(result[1]) : std::vector<std::string>();
  // Emptied first, so states from before the edit do not survive when the result carries fewer or
  // none.
  formation->formation->wiseSkillDatas.clear();
  if (result.size() > 2)
    for (const plat::Value& state : result[2].AsArray())
      if (auto d = state.As<NimblyWiseSkillData>()) formation->formation->wiseSkillDatas.push_back(d);
  // Written into the existing object instead of replacing it, so the list and the working copy,
  // which hold the same pointer, both see the edit.
  team->copyFrom(*NimblyLegionWarAllTeamManager::GetUnAssignTeamsInMyFormation(*formation));
  auto& mine = curAllTeamsInfo.myUnAssignTeam;
  // Compared by pointer: a team from the add button is not in the copy yet and joins it here,
  // while an edited one is not added twice.
  if (std::find(mine.begin(), mine.end(), team) == mine.end()) mine.push_back(team);
  if (NimblyAssignTeamList* list = assignList.get()) list->NimblyUpdateValue(team);
  UIController* c = UIController::instance();
  plat::SceneObject* current = c ? c->CurrentWindowObject() : nullptr;
  if (!current) return;
  plat::LiveRef<W> self(this);
  // The lane is redrawn only after the current window has been left. With no current window the
  // method ends above, without this redraw.
  NimblyReturnBack(current, [self] {
    if (W* w = self.get()) w->NimblyloadValue(w->pageIndex);
  });
}

legionWarSetTeamNimblyUIManager::ChangeRequest legionWarSetTeamNimblyUIManager::NimblyGetReq() const {
  auto req = std::make_shared<NimblyLegionWarChangeFormationReq>();
  req->legionId = legionID;
  req->formations = curAllTeamsInfo.GetFormations();
  return req;
}

std::shared_ptr<NimblyLegionWarMemberFormation> legionWarSetTeamNimblyUIManager::NimblyGetAssignTeamData(const View& team) const {
  auto out = std::make_shared<NimblyLegionWarMemberFormation>();
  out->nickName = OwnNickName();
  out->pos = pageIndex;
  if (!team) return out;
  for (const auto& g : team->wujiangs) {
    if (!g) continue;
    auto b = std::make_shared<NimblyLegionWarWuJiangBase>();
    b->name = g->name;
    b->star = g->star;
    b->level = g->level;
    b->breakLevel = g->breakLevel;
    out->wuJiangs.push_back(b);
  }
  out->wiseskillDatas = team->wiseskillDatas;
  return out;
}

void legionWarSetTeamNimblyUIManager::OnAddBtnNimblyClick(plat::SceneObject*) {
  // The new team is not in the working copy yet; it enters only when the formation window saves,
  // so leaving that window without saving adds nothing.
  NimblyChangeTeam(std::make_shared<NimblyUnAssignTeamFormation>());
}

void legionWarSetTeamNimblyUIManager::OnSureBtnNimblyClick(plat::SceneObject* sender) { OnCloseBtnNimblyClick(sender); }

void legionWarSetTeamNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) {
  // Closing always hands the teams over, changed or not.
  if (closing_) return;
  // Set before the return starts, so a second press while the window is closing cannot hand the
  // teams over twice.
  closing_ = true;
  // The request and the callback are taken now and captured by value, so the save does not depend
  // on the window still existing when the return ends.
  const ChangeRequest req = NimblyGetReq();
  auto save = ChangeFormation;
  NimblyReturnBack(sceneObject(), [save, req] {
    if (save) save(req);
  });
}

void legionWarSetTeamNimblyUIManager::OnCheckBtnNimblyClick(plat::SceneObject*) {
  plat::LiveRef<W> self(this);
  legion_steps::Send<NimblyLegionWarChangeFormationReq, NimblyLegionWarChangeFormationResp>(
      "LegionWarChangeFormation", NimblyGetReq(), [self](std::shared_ptr<NimblyLegionWarChangeFormationResp> resp) {
        W* w = self.get();
        if (!w || !resp) return;
        // A refusal is shown, as the war window shows it.
        if (resp->status != NimblyLegionWarChangeFormationStatus::Success)
          return legion_steps::Float(L("legionwar_ChangeFormationStatus") + std::to_string(resp->status));
        // The formations in the reply replace the working copy, so this window and the one opened
        // next start from the same state.
        w->curAllTeamsInfo = NimblyLegionWarAllTeamManager(resp->allFormation);
        auto manager = std::make_shared<BoxedLegionWarTeams>(w->curAllTeamsInfo);
        w->NimblyShowWindow(w->sceneObject(), kMemberTeamWindow,
                            plat::ValueArray{plat::Value(w->pageIndex), plat::Value(manager)}, false, nullptr);
      });
}
