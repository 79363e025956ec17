/*
 * Shows the found opponent beside the player's own formations, starts the match, swaps the
 * opponent and carries one match of an automatic series. `NimblyDoInitShow` unpacks the parameters
 * into members, and `NimblyLoadValue` draws from them, at opening and again after a change of
 * opponent. While a series runs, each redraw ends by storing both sides' strengths and starting
 * `WaitForFight`, which either asks for another opponent, whose reply leads back to the redraw, or
 * counts down and fights. The series flags and the remaining searches live in the shared holder,
 * so the window reads them afresh instead of keeping copies.
 */
#include "modes/arena/CrossPvpOppNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "generals/NimblyFormationEx.h"
#include "core/BoxedTextAction.h"
#include "modes/arena/CrossPvpNimblyUIManager.h"
#include "modes/arena/ArenaSteps.h"
#include "modes/arena/CrossPvpCommands.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ArenaRequests.h"
#include "records/BattleStarts.h"
#include "records/LevelInfo.h"
#include "records/Generals.h"
#include "ui/NimblyShadow.h"
#include "ui/UIController.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/WidgetSteps.h"
#include "ui/WiseskillDesView.h"

using namespace arena_detail;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

// A parameter list too short to reach index `i` gives an empty list, so an opener may leave out
// trailing records.
template <class T>
std::vector<std::shared_ptr<T>> RecordsAt(const plat::ValueArray& p, size_t i) {
  return p.size() > i ? RecordsOf<T>(p[i]) : std::vector<std::shared_ptr<T>>{};
}

// Reads whatever entry stands first, so the list has to be sorted before the call; an empty list
// or a null first entry gives no boss.
std::optional<std::string> FirstBoss(const std::vector<std::shared_ptr<NimblyFormation>>& list) {
  return !list.empty() && list.front() ? list.front()->bossID : std::nullopt;
}

// In place, ascending by name (a formation without a name sorts as an empty name, a null entry last).
void SortByName(std::vector<std::shared_ptr<NimblyFormation>>& list) {
  // Names compare character by character, so "10" comes before "2"; the stable sort keeps
  // formations of equal name in their incoming order.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    // Two null entries must compare as equal (false both ways), or the comparison would break the
    // strict ordering that std::stable_sort requires.
    if (!a || !b) return a != nullptr && b == nullptr;
    return a->name.value_or(std::string()) < b->name.value_or(std::string());
  });
}

}  // namespace

void CrossPvpOppNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<CrossPvpOppNimblyUIManager>("CrossPvpOppNimblyUIManager");
}

const UIHandlers& CrossPvpOppNimblyUIManager::Handlers() const {
  using W = CrossPvpOppNimblyUIManager;
  // Built once, on the first call, by extending the base window's table; it is shared by all
  // windows of this class, so it must hold nothing that belongs to one instance.
  static const UIHandlers table = UIHandlers::Of<W>(WiseSkillsDisplayNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnFightBtnNimblyClick)
                                      .NIMBLY_ON(W, OnChangPVPOppBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCancelHostingFightNimblyClick);
  return table;
}

// ---- window steps ----

void CrossPvpOppNimblyUIManager::NimblyInitOther() {
  WiseSkillsDisplayNimblyUIManager::NimblyInitOther();
  ShowShadow = true;
  hideTopWindow = true;
  plat::SceneObject* o = sceneObject();
  oppName = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  oppScoreLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  if (plat::SceneObject* p = plat::ui::ObjectAt(o, "objects", 0)) oppPanel = p->GetOrAddComponent<NimblyWangZheBaseWindow>();
  if (plat::SceneObject* p = plat::ui::ObjectAt(o, "objects", 1)) myPanel = p->GetOrAddComponent<NimblyWangZheBaseWindow>();
  changeOPPBtn = plat::ui::ObjectAt(o, "objects", 2);
  stopHostingFightObj = plat::ui::ObjectAt(o, "objects", 3);
  // Unlike the panels, the effects are only looked up and not added, so either may be null and its
  // users check for that.
  if (plat::SceneObject* f = plat::ui::ObjectAt(o, "objects", 4)) vsFx1 = f->GetComponent<UI3DFX>();
  if (plat::SceneObject* f = plat::ui::ObjectAt(o, "objects", 5)) vsFx2 = f->GetComponent<UI3DFX>();
}

void CrossPvpOppNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &CrossPvpOppNimblyUIManager::OnCloseBtnNimblyClick);
}

void CrossPvpOppNimblyUIManager::NimblyDoShowUI() {
  WiseSkillsDisplayNimblyUIManager::NimblyDoShowUI();
  // Effect 2 is played first and effect 1 from its callback. The callback holds a live reference
  // because the window may be gone when it runs; without effect 2 neither is started here.
  plat::LiveRef<UI3DFX> first(vsFx1);
  if (UI3DFX* fx = vsFx2.get())
    fx->Play([first] {
      if (UI3DFX* f = first.get()) f->Play(nullptr);
    });
}

void CrossPvpOppNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Stands in for absent parameters, so that the reads below fall back to empty text, 0, null or
  // false.
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  auto text = [&](size_t i) { return p.size() > i && p[i].IsText() ? p[i].AsText() : std::string(); };
  auto number = [&](size_t i) { return p.size() > i ? static_cast<int32_t>(p[i].ToInt64()) : 0; };
  oppPlayerId = text(0);
  oppNickName = text(1);
  oppHeadTexture = text(2);
  myFormations = p.size() > 3 ? p[3].As<NimblyInitCrossPvpInfo>() : nullptr;
  // The drawing, the fight request and the strength calculation dereference `myFormations` without
  // a check, so an empty record replaces a missing one.
  if (!myFormations) myFormations = std::make_shared<NimblyInitCrossPvpInfo>();
  myWuJiangs = RecordsAt<WuJiangBase>(p, 4);
  oppFormations = RecordsAt<NimblyFormation>(p, 5);
  oppWuJiangs = RecordsAt<WuJiangBase>(p, 6);
  hideCount = number(7);
  changeOpp = p.size() > 8 ? BoxedRecordAction<NimblySelectCrossPvpOppResp>::From(p[8]) : nullptr;
  oppScore = number(9);
  // With fewer than 12 parameters the window is not a revenge.
  stopHostingFightAction = p.size() > 10 ? crosspvp::BoxedStopCheck::From(p[10]) : nullptr;
  // The size test comes first so that index 11 is read only when it exists: 11 parameters give
  // false. `isRevenge` goes into the request and hides the change button, while `revenging` picks
  // the step back before the launcher opens.
  isRevenge = revenging = p.size() >= 12 && p[11].AsBool();
  time = p.size() > 12 ? p[12].ToInt64() : 0;
  NimblyHttpWrapper* h = Holder();
  SetShown(stopHostingFightObj.get(), h && h->InHostingFight);
  // Drawn before the base step receives `onFinished`, so the contents are set by the time the
  // opener can be told that the window is ready.
  NimblyLoadValue();
  WiseSkillsDisplayNimblyUIManager::NimblyDoInitShow(pars, std::move(onFinished));
}

// ---- drawing ----

int32_t CrossPvpOppNimblyUIManager::HidingCode(int32_t hideCount) {
  switch (hideCount) {
    case 1: return 100;
    case 2: return 5;
    case 3: return 1;
    default: return -1;
  }
}

// Redraws everything from the members and can be repeated; the player's panel also calls it back
// through its action. During a series every call ends by starting the wait task as well.
void CrossPvpOppNimblyUIManager::NimblyLoadValue() {
  SetText(oppName, StringFormatArgs(Localised("TongTianOppFormationTitle"), oppNickName));
  SetShown(changeOPPBtn.get(), changeOpp && !isRevenge);
  // A reference into the held record, so the sort below also sets the order in which
  // `OnFightBtnNimblyClick` sends the formations.
  auto& mine = myFormations->formations;
  SortByName(mine);
  SortByName(oppFormations);
  plat::LiveRef<CrossPvpOppNimblyUIManager> self(this);
  if (NimblyWangZheBaseWindow* panel = myPanel.get())
    panel->NimblyBindValue(mine, myWuJiangs,
                           [self] {
                             if (CrossPvpOppNimblyUIManager* w = self.get()) w->NimblyLoadValue();
                           },
                           -1, false);
  const int32_t code = HidingCode(hideCount);
  if (NimblyWangZheBaseWindow* panel = oppPanel.get()) panel->NimblyBindValue(oppFormations, oppWuJiangs, nullptr, code, true);
  SetText(oppScoreLabel, StringFormatArgs(Localised("CrossPvpOppScore"), oppScore));
  NimblyInitWiseSkillInfo(&mine, &oppFormations, NimblyWiseskillDesPanelOffset::CrossPvpOpp, code);
  // Must follow the two sorts, since the boss shown is that of the first formation by name.
  InitBindBossItemsInfo(FirstBoss(mine), FirstBoss(oppFormations));
  DoHostingFight();
}

void CrossPvpOppNimblyUIManager::ShowTips(const std::string& tips) { arena_detail::ShowHostingTips(this, tips); }

// ---- the match, the change of opponent, closing ----

void CrossPvpOppNimblyUIManager::OnFightBtnNimblyClick(plat::SceneObject*) {
  // Serves both the button and the automatic series, which passes a null sender.
  auto req = std::make_shared<NimblyCrossFormationPB>();
  req->formations = myFormations->formations;
  req->isRevenge = isRevenge;
  req->time = time;
  plat::LiveRef<CrossPvpOppNimblyUIManager> self(this);
  crosspvp::StartCrossPvpBattle(
      req,
      [self](std::shared_ptr<NimblyBattleResp> resp) {
        CrossPvpOppNimblyUIManager* w = self.get();
        if (!w || !resp) return;
        if (!crosspvp::OppOrBattleAccepted(resp->status))
          return w->ShowTips(crosspvp::RefusalText(crosspvp::kBattlePrefix, resp->status, resp->msg));
        // Gathered while the window still exists and captured by value, because the launcher is
        // opened from a callback that no longer refers to this window.
        plat::ValueArray pars{plat::Value(resp->levelInfo), plat::Value(w->oppPlayerId), plat::Value(w->oppNickName),
                              plat::Value(w->oppHeadTexture), plat::Value(int32_t{0}), plat::Value(int32_t{0})};
        BackBehindLoading(w, w->revenging ? 2 : 1, [pars = std::move(pars)] {
          UIController* ctrl = UIController::instance();
          if (!ctrl) return;
          // The series counts a match once its launcher is open.
          ctrl->TransTo(ctrl->CurrentWindowObject(), kLauncherWindow, pars, true, [] {
            if (arena_detail::CountHostedFight()) crosspvp::HostingMatchAwaitingEnd() = true;
          });
        });
      },
      [self] {
        if (CrossPvpOppNimblyUIManager* w = self.get()) w->HostingFightError();
      });
}

// Replaces all data of the opponent together, so that formations, generals and hide count stay
// from one reply; the caller redraws. The name comes separately because the shown form also
// includes the zone.
void CrossPvpOppNimblyUIManager::TakeOpponent(const NimblySelectCrossPvpOppResp& opp, const std::string& shownName) {
  oppPlayerId = opp.playerId;
  oppNickName = shownName;
  oppHeadTexture = opp.headTexture;
  oppFormations = opp.formations;
  oppWuJiangs = opp.wuJiangs;
  hideCount = opp.hideCount;
  oppScore = opp.OppScore;
}

void CrossPvpOppNimblyUIManager::OnChangPVPOppBtnNimblyClick(plat::SceneObject*) {
  plat::LiveRef<CrossPvpOppNimblyUIManager> self(this);
  crosspvp::SelectCrossPvpOpp(
      [self](std::shared_ptr<NimblySelectCrossPvpOppResp> resp) {
        CrossPvpOppNimblyUIManager* w = self.get();
        if (!w || !resp) return;
        if (!crosspvp::OppOrBattleAccepted(resp->status))
          return w->ShowTips(crosspvp::RefusalText(crosspvp::kOppPrefix, resp->status, resp->msg));
        w->TakeOpponent(*resp, CrossPvpDisplayName(resp->zoneNum, resp->nickName));
        // Hands the new opponent to the opener as well, which would otherwise still hold the
        // previous one.
        if (w->changeOpp) w->changeOpp(resp);
        NimblyHttpWrapper* h = Holder();
        // Only an accepted reply to an automatic search uses up a search; a refusal has returned
        // above, and a change pressed outside a search is free. With 1 left it drops to 0, and the
        // next opponent found too strong ends in the tip.
        if (w->inRefresh && h && h->HostingRefreshCount > 0) --h->HostingRefreshCount;
        w->NimblyLoadValue();
      },
      [self] {
        if (CrossPvpOppNimblyUIManager* w = self.get()) w->HostingFightError();
      });
}

void CrossPvpOppNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  UIController* ctrl = UIController::instance();
  // Ignores a press while another window, such as the search window, lies on top, so that only the
  // topmost window is closed.
  if (!ctrl || ctrl->CurrentWindowObject() != sceneObject()) return;
  NimblyReturnBack(sender ? sender : sceneObject(), nullptr);
}

// ---- automatic fights ----

void CrossPvpOppNimblyUIManager::DoHostingFight() {
  NimblyHttpWrapper* h = Holder();
  if (!h || !h->InHostingFight) return;
  // The wait task compares the stored strengths, so they are computed before it starts.
  CalculateFight();
  StartRoutine(kWaitTask, WaitForFight(plat::LiveRef<CrossPvpOppNimblyUIManager>(this)));
}

namespace {

// The largest fight of the formations, each times its wise-skill coefficient, truncated.
template <class Fight>
int64_t MaxFight(const std::vector<std::shared_ptr<NimblyFormation>>& list,
                 const std::vector<std::shared_ptr<WuJiangBase>>& generals, Fight fight) {
  int64_t best = 0;
  for (const auto& f : list) {
    if (!f) continue;
    NimblyFormationEx team;
    team.formation = f;
    team.wuJiangs = generals;
    const float coefficient = WiseSkillNimblyUIManager::GetWiseskillDataFightAddCoefficient(f->wiseSkillDatas);
    // Multiplied as doubles because a float holds whole numbers exactly only up to 16,777,216. A
    // fight of 1001 with coefficient 1.5 gives 1501.5 and counts as 1501.
    best = std::max(best, static_cast<int64_t>(static_cast<double>(fight(team)) * static_cast<double>(coefficient)));
  }
  return best;
}

}  // namespace

// The two sides use different measures: `formationFight` for the player, `formationBasicFight` for
// the opponent. An empty list gives 0.
void CrossPvpOppNimblyUIManager::CalculateFight() {
  myMaxFight = MaxFight(myFormations->formations, myWuJiangs, [](const NimblyFormationEx& t) { return t.formationFight(); });
  oppMaxFight = MaxFight(oppFormations, oppWuJiangs, [](const NimblyFormationEx& t) { return t.formationBasicFight(); });
}

bool CrossPvpOppNimblyUIManager::OppTooStrong(float limit, int64_t myMax, int64_t oppMax) {
  return arena_detail::OppTooStrong(limit, myMax, oppMax);
}

// One pass of the automatic search. Pointers are fetched again before use after a wait, since the
// window or the controller may have gone in the meantime.
plat::Routine CrossPvpOppNimblyUIManager::WaitForFight(plat::LiveRef<CrossPvpOppNimblyUIManager> self) {
  CrossPvpOppNimblyUIManager* w = self.get();
  NimblyHttpWrapper* h = Holder();
  if (!w || !h) co_return;
  // The configured wait applies only between repeated searches; the first pass, or one without
  // system settings, waits one second.
  const double pause = w->inRefresh && h->sysInfo ? h->sysInfo->searchOppWaitTime : 1.0;
  co_yield plat::WaitSeconds(pause);
  w = self.get();
  h = Holder();
  UIController* ctrl = UIController::instance();
  if (!w || !h || !ctrl) co_return;
  const NimblySysInfo* sys = h->sysInfo.get();
  plat::SceneObject* top = ctrl->CurrentWindowObject();
  if (!top || top->name() != kMatchingWindow) {
    // This pass ends here, and the callback starts a new one, which finds the search window on top
    // and goes on to the check below.
    arena_detail::OpenMatchingWindow<CrossPvpOppNimblyUIManager>(w, false, [](CrossPvpOppNimblyUIManager* x) {
      x->StartRoutine(kWaitTask, x->WaitForFight(plat::LiveRef<CrossPvpOppNimblyUIManager>(x)));
    });
    co_return;
  }
  // Set before the strength check, so that a change of opponent asked for there is charged to the
  // search count and the next pass uses the configured wait.
  w->inRefresh = true;
  if (h->OppConditionSelected && OppTooStrong(sys ? sys->searchFightLimit : 0.0f, w->myMaxFight, w->oppMaxFight)) {
    if (h->HostingRefreshCount >= 1)
      w->OnChangPVPOppBtnNimblyClick(nullptr);
    else
      w->ShowTips(Localised("hostingFight_noOppTips"));
    // The reply to the change redraws the window, and that redraw starts the next pass; continuing
    // here would fight the rejected opponent.
    co_return;
  }
  w->inRefresh = false;
  // Zero is sent too: counting from 3 would send 3, 2, 1, 0 and take four seconds, with one more
  // second after the loop.
  for (int32_t left = kCountdownFrom; left >= 0; --left) {
    if (auto* bus = MsgCenter::instance())
      bus->Broadcast(MsgDef::Notify_HostShowCountdown, plat::Value(plat::ValueArray{plat::Value(left)}));
    co_yield plat::WaitSeconds(1.0);
  }
  co_yield plat::WaitSeconds(1.0);
  // The search window closed, then the match; a search window closed already leaves this one on top.
  w = self.get();
  ctrl = UIController::instance();
  if (!w || !ctrl) co_return;
  top = ctrl->CurrentWindowObject();
  if (top == w->sceneObject()) {
    w->OnFightBtnNimblyClick(nullptr);
    co_return;
  }
  // With some other window on top the pass ends without a match.
  if (!top || top->name() != kMatchingWindow) co_return;
  ctrl->ReturnBack(top, [self] {
    if (CrossPvpOppNimblyUIManager* x = self.get()) x->OnFightBtnNimblyClick(nullptr);
  });
}

void CrossPvpOppNimblyUIManager::EndSearch() {
  inRefresh = false;
  SetShown(stopHostingFightObj.get(), false);
  StopRoutine(kWaitTask);
  // The check reads the series state, so clearing comes after it; when it answers true the state
  // is left in place for the summary it opened.
  if (stopHostingFightAction && stopHostingFightAction()) return;
  if (NimblyHttpWrapper* h = Holder()) h->ClearHostingFight();
}

void CrossPvpOppNimblyUIManager::StopHostingFight() {
  NimblyHttpWrapper* h = Holder();
  if (!h || !h->InHostingFight) return;
  // Set before `EndSearch`, whose stop check would otherwise find a series that may still go on.
  h->StopHostingFight = true;
  UIController* ctrl = UIController::instance();
  plat::SceneObject* top = ctrl ? ctrl->CurrentWindowObject() : nullptr;
  if (!ctrl || top == sceneObject()) return EndSearch();
  plat::LiveRef<CrossPvpOppNimblyUIManager> self(this);
  // The window on top is closed first and the search ended from the callback, so that a summary
  // opens over this window and not over the one being closed.
  ctrl->ReturnBack(top, [self] {
    if (CrossPvpOppNimblyUIManager* w = self.get()) w->EndSearch();
  });
}

void CrossPvpOppNimblyUIManager::HostingFightError() { arena_detail::HostingFightError(this); }
