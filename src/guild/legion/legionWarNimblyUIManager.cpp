/*
 * Runs the legion war window: the rounds, the step's action button, the three lanes of teams and
 * the requests behind them. An "InitLegionWar" reply goes through TakeWar, which stores the war,
 * and then through NimblyLoadValue, which draws from the stored state, so the state has to be set
 * before drawing. One task lowers the remaining times by real seconds; the two countdown tasks
 * only read those times and ask the server again at zero, as does a poll that waits for an
 * opponent. Adding, changing or removing a team sends the whole set of formations built from
 * allFormationCache, and the reply replaces that cache.
 */
#include "guild/legion/legionWarNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "core/BoxedAction.h"
#include "core/Debuger.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "generals/FormationWindowParams.h"
#include "generals/FormationWithWiseSkillNimblyUIManager.h"
#include "generals/NimblyFormationWuJiang.h"
#include "guild/legion/NimblyLegionWarClock.h"
#include "guild/legion/detail/LegionSteps.h"
#include "modes/arena/ArenaSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyRuleView.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"
#include "ui/WindowCountdown.h"

using legion_steps::L;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

using W = legionWarNimblyUIManager;
using Step = NimblyLegionWarStep;

void Hint(const std::string& key) { legion_steps::Float(L(key)); }

bool EnemyKnown(const NimblyInitLegionWarResp& war) { return war.enemyLegionDetail != nullptr; }

// Returns a reference into the schedule, so a war without a schedule gets an empty one first.
// Merely reading the time can therefore create the record.
int64_t& RegisterTime(NimblyInitLegionWarResp& war) {
  if (!war.schedule) war.schedule = std::make_shared<NimblyLegionWarScheduleResp>();
  return war.schedule->leaveRegisterTime;
}
int64_t& FightTime(NimblyInitLegionWarResp& war) {
  if (!war.schedule) war.schedule = std::make_shared<NimblyLegionWarScheduleResp>();
  return war.schedule->leaveFightTime;
}

// One list of texts of a save result ([general names, wise-skill ids, wise-skill states]).
std::vector<std::string> Texts(const plat::ValueArray& result, size_t at) {
  // A result that is too short gives an empty list. With just the names in it, position 1, the
  // wise-skill ids, comes back empty instead of reading past the end.
  return at < result.size() ? arena_detail::TextsOf(result[at]) : std::vector<std::string>();
}

}  // namespace

void legionWarNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<legionWarNimblyUIManager>("legionWarNimblyUIManager");
}

// The table is built once and starts from the base window's handlers. The three lane buttons are
// missing here on purpose of their wiring: NimblyInitOther binds them by position.
const UIHandlers& legionWarNimblyUIManager::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnmutilFunctionBtnNimblyClick)
                                      .NIMBLY_ON(W, OnWarRecordBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRankBtnNimblyClick)
                                      .NIMBLY_ON(W, OnruleBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// Negative times count as zero and parts of a second are cut off. 3,725,900 ms give 3725 seconds,
// so the parts are 1, 62 % 60 = 2 and 5. The hours are not reduced: 90,000,000 ms give 25, 0 and
// 0.
std::string legionWarNimblyUIManager::CountdownText(int64_t ms) {
  const int64_t total = std::max<int64_t>(ms, 0) / 1000;
  return StringFormatArgs("{0}:{1}:{2}", NimblyLegionWarClock::CompleteZero(total / 3600),
                          NimblyLegionWarClock::CompleteZero(total / 60 % 60), NimblyLegionWarClock::CompleteZero(total % 60));
}

// ---- window steps ----

void legionWarNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  using plat::ui::ObjectAt;
  // The callbacks below are kept by child components, so they hold a live reference and do nothing
  // once the window has gone.
  plat::LiveRef<W> self(this);
  auto onDetail = [self](const NimblyUnAssignTeamFormationPtr& team) {
    if (W* w = self.get()) w->OnDetialNimblyClick(team);
  };
  // The order upper, middle, bottom must match both the positions 0 to 2 in "objects" and the lane
  // numbers, because NimblyLoadValue later picks a list by lane number less one.
  plat::LiveRef<NimblyUnAssignTeamList>* lanes[] = {&upTeams, &middleTeams, &bottomTeams};
  for (size_t k = 0; k < 3; ++k)
    if (plat::SceneObject* lane = ObjectAt(o, "objects", k)) {
      auto* list = lane->GetOrAddComponent<NimblyUnAssignTeamList>();
      list->OnDetailNimblyClick(onDetail);
      *lanes[k] = list;
    }
  plat::LiveRef<OnClickWrapper>* buttons[] = {&upBtn, &middleBtn, &bottomBtn};
  // Runs parallel to buttons: entry k is bound to the object at position 3 + k, so the two arrays
  // have to be reordered together.
  void (W::*handlers[])(plat::SceneObject*) = {&W::OnAddUpTeamBtnNimblyClick, &W::OnAddMiddleTeamBtnNimblyClick,
                                               &W::OnAddBottomTeamBtnNimblyClick};
  for (size_t k = 0; k < 3; ++k)
    if (plat::SceneObject* b = ObjectAt(o, "objects", 3 + k)) {
      auto* click = b->GetOrAddComponent<OnClickWrapper>();
      click->onClick = [self, h = handlers[k]](plat::SceneObject* sender) {
        if (W* w = self.get()) (w->*h)(sender);
      };
      *buttons[k] = click;
    }
  // Emptied first, so that running this step again does not append a second set of panels.
  rounds.clear();
  for (size_t k = 0; k < kRounds; ++k) {
    plat::SceneObject* panel = ObjectAt(o, "objects", 6 + k);
    // A missing panel still takes up an entry. BindRounds uses the position in this list as the
    // round's index, and skipping an entry would shift the rounds after it.
    rounds.emplace_back(panel ? panel->GetOrAddComponent<NimblyLegionWarRoundProp>() : nullptr);
  }
  if (plat::SceneObject* bar = ObjectAt(o, "objects", 14)) topWindow = bar->GetOrAddComponent<NimblyLegionWarTopWindowProp>();
  mutilBtnObj = ObjectAt(o, "objects", 15);
  recordBtnObj = ObjectAt(o, "objects", 16);
  allRoundObj = ObjectAt(o, "objects", 17);
  teamObj = ObjectAt(o, "objects", 18);
  mutilFuncitonLbl = At<plat::ui::Label>(o, "labels", 0);
  titleRound = At<plat::ui::Label>(o, "labels", 1);
  optimizeLbl = At<plat::ui::Label>(o, "labels", 2);
  upFX = At<UI3DFX>(o, "effects", 0);
  middleFX = At<UI3DFX>(o, "effects", 1);
  bottomFX = At<UI3DFX>(o, "effects", 2);
}

void legionWarNimblyUIManager::NimblyDoEnable() {
  UIManager::NimblyDoEnable();
  // The tasks are held while the window is hidden; each catches up from its own mark.
  if (clockStarted_) StartRoutine(kClock, Clock(plat::LiveRef<W>(this)));
  if (polling_) StartRoutine(kRefreshPaint, RefreshPaint(plat::LiveRef<W>(this)));
  if (myLegionWarInfo) {
    // A countdown is resumed only in its own step and with time left. Started at zero it would go
    // straight to its end and send a refresh each time the window is enabled.
    if (myLegionWarInfo->step == Step::Register && RegisterTime(*myLegionWarInfo) > 0)
      StartRoutine(kRegisterShowTime, RegisterShowTime(plat::LiveRef<W>(this)));
    if (myLegionWarInfo->step == Step::Fight && FightTime(*myLegionWarInfo) > 0)
      StartRoutine(kFightShowTime, FightShowTime(plat::LiveRef<W>(this)));
  }
}

void legionWarNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  // The container moves by one kEndedRoundShift for each ended round, e.g. by twice that for two,
  // which scrolls past them to the current one.
  if (plat::SceneObject* c = allRoundObj.get()) c->SetLocalPosition({0, kEndedRoundShift * static_cast<float>(EndedRounds()), 0});
}

int32_t legionWarNimblyUIManager::EndedRounds() const {
  int32_t n = 0;
  // Null entries are skipped, and a war without a schedule counts as having no ended round.
  if (myLegionWarInfo && myLegionWarInfo->schedule)
    for (const auto& s : myLegionWarInfo->schedule->schedules)
      if (s && s->step == Step::End) ++n;
  return n;
}

void legionWarNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Set before anything can open the team window, whose action calls through this member to save a
  // change.
  ChangeTeamAction = [self = plat::LiveRef<W>(this)](const ChangeRequest& req) {
    if (W* w = self.get()) w->NimblyChangeFormation(req);
  };
  const plat::ValueArray none;
  const plat::ValueArray& args = pars ? *pars : none;
  legionInfo = args.size() > 0 ? args[0].As<NimblyLegionInfo>() : nullptr;
  selfInfo = args.size() > 1 ? args[1].As<NimblySelfInfo>() : nullptr;
  War war = args.size() > 2 ? args[2].As<NimblyInitLegionWarResp>() : nullptr;
  // A missing legion or standing is replaced by an empty record, since later code reads both
  // without checking for null.
  if (!legionInfo) legionInfo = std::make_shared<NimblyLegionInfo>();
  if (!selfInfo) selfInfo = std::make_shared<NimblySelfInfo>();
  if (!war) {
    Debuger::Log("legionWar: opened without the war; an empty war is shown", LogLevel::Error);
    war = std::make_shared<NimblyInitLegionWarResp>();
  }
  plat::LiveRef<W> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  legion_steps::WhenCached(kGroup, {NimblyUnAssignteamItem::kRowAsset}, [self, war, done] {
    if (W* w = self.get()) {
      // TakeWar comes first because NimblyLoadValue returns at once without a war. The team
      // manager is built before the load too, as the lanes are filled from it.
      w->TakeWar(war);
      w->StartClock();
      if (war->allFormation) w->curAllTeamsInfo = NimblyLegionWarAllTeamManager(war->allFormation);
      w->NimblyLoadValue();
    }
    // Outside the check on purpose: the opener waits for this call, so it is made even when the
    // window went away while the row asset was loading.
    if (*done) (*done)();
  });
}

void legionWarNimblyUIManager::TakeWar(const War& war) {
  myLegionWarInfo = war;
  // The fields below are written through this pointer, so a war without the own side's detail gets
  // an empty one. The flag, name and level then come from the legion record, not from the reply.
  if (!war->myLegionDetail) war->myLegionDetail = std::make_shared<NimblyLegionWarLegionDetail>();
  war->myLegionDetail->icon = legionInfo->flag;
  war->myLegionDetail->legionName = legionInfo->name;
  war->myLegionDetail->level = legionInfo->level;
  allFormationCache = war->allFormation;
  // Only a registered legion still without an opponent in the preparation step waits for the draw.
  // A reply that shows the match ends the wait, and one that does not starts it anew.
  if (war->step == Step::Prepare && war->registered) {
    if (war->matched) {
      polling_ = false;
      StopRoutine(kRefreshPaint);
    } else {
      StartPoll();
    }
  }
}

// ---- the tasks ----

void legionWarNimblyUIManager::StartClock() {
  // A second show must not start a second clock or move the mark, which would lose the time since
  // the last tick. The mark is set before the task starts because the first tick measures from it.
  if (clockStarted_) return;
  clockStarted_ = true;
  clockMark_ = WindowCountdown::RealMilliseconds();
  StartRoutine(kClock, Clock(plat::LiveRef<W>(this)));
}

void legionWarNimblyUIManager::ClockTick() {
  const int64_t now = WindowCountdown::RealMilliseconds();
  const int64_t seconds = std::max<int64_t>(now - clockMark_, 0) / 1000;
  // The mark moves on by whole seconds only, so the rest is not lost. With the mark at 10,000 and
  // the time at 12,700, two seconds are counted and the mark becomes 12,000; the 700 ms count
  // towards the next tick. After a long pause the whole gap is taken off in one tick.
  clockMark_ += seconds * 1000;
  if (!myLegionWarInfo) return;
  NimblyLegionWarClock::LowerWar(*myLegionWarInfo, seconds * 1000);
  // The round panels keep their own copy of the remaining time, so it is handed to them after each
  // lowering, as 0 when there is no schedule.
  const int64_t leave = myLegionWarInfo->schedule ? myLegionWarInfo->schedule->leaveTime : 0;
  for (const auto& r : rounds)
    if (NimblyLegionWarRoundProp* p = r.get()) p->leaveTime = leave;
}

plat::Routine legionWarNimblyUIManager::Clock(plat::LiveRef<W> self) {
  for (;;) {
    // Looked up again after each wait, because the window can be destroyed while the task is
    // suspended. A pointer kept across the wait could dangle.
    W* w = self.get();
    if (!w) co_return;
    w->ClockTick();
    co_yield plat::WaitSeconds(1.0);
  }
}

plat::Routine legionWarNimblyUIManager::RegisterShowTime(plat::LiveRef<W> self) {
  for (;;) {
    // The task does not count by itself. It shows the time that ClockTick lowers, so it stays
    // right after a pause, but without the clock it would never end.
    W* w = self.get();
    if (!w || !w->myLegionWarInfo) co_return;
    NimblyInitLegionWarResp& war = *w->myLegionWarInfo;
    if (RegisterTime(war) > 0) {
      // A wait of a day or more shows its hours unwrapped.
      SetText(w->mutilFuncitonLbl, CountdownText(RegisterTime(war)));
      NimblyButtonHelper::NimblySetButtonEnabledOrange(w->mutilBtnObj.get(), false);
      co_yield plat::WaitSeconds(1.0);
      continue;
    }
    SetText(w->mutilFuncitonLbl, L("legionwar_register"));
    // Registering is left to those who are not plain soldiers, and only while the legion is not
    // registered yet. NimblyLoadValue and CheckFormation apply the same rule, so a change belongs
    // in all three.
    NimblyButtonHelper::NimblySetButtonEnabledOrange(
        w->mutilBtnObj.get(), w->selfInfo->memberType != NimblyMemberType::DUTY_SOLDIER && !war.registered);
    // The server is asked for the war as it stands now that the wait is over, and the reply
    // redraws the window.
    w->NimblyRefreshValue();
    co_return;
  }
}

plat::Routine legionWarNimblyUIManager::FightShowTime(plat::LiveRef<W> self) {
  for (;;) {
    W* w = self.get();
    if (!w || !w->myLegionWarInfo) co_return;
    NimblyInitLegionWarResp& war = *w->myLegionWarInfo;
    // While time is left both buttons stay off, since neither a fight nor its record can be opened
    // yet.
    if (FightTime(war) > 0) {
      SetText(w->mutilFuncitonLbl, CountdownText(FightTime(war)));
      NimblyButtonHelper::NimblySetButtonEnabledOrange(w->mutilBtnObj.get(), false);
      NimblyButtonHelper::NimblySetButtonEnabledOrange(w->recordBtnObj.get(), false);
      co_yield plat::WaitSeconds(1.0);
      continue;
    }
    SetText(w->mutilFuncitonLbl, L("leigonwar_fight"));
    // Being matched is not enough: the enemy's detail must be there as well. After that the fight
    // depends on canFight, while the record only needs the legion to have been registered.
    const bool known = war.matched && EnemyKnown(war);
    NimblyButtonHelper::NimblySetButtonEnabledOrange(w->mutilBtnObj.get(), known && war.canFight);
    NimblyButtonHelper::NimblySetButtonEnabledOrange(w->recordBtnObj.get(), known && war.registered);
    w->NimblyRefreshValue();
    co_return;
  }
}

void legionWarNimblyUIManager::StartPoll() {
  // Has to be set before the task starts, because RefreshPaint ends at once when it finds the flag
  // down. NimblyDoEnable also reads it to resume the wait.
  polling_ = true;
  pollLeft_ = refreshPaintTime;
  pollMark_ = WindowCountdown::RealMilliseconds();
  Debuger::Log("refresh", LogLevel::Debug);
  StartRoutine(kRefreshPaint, RefreshPaint(plat::LiveRef<W>(this)));
}

plat::Routine legionWarNimblyUIManager::RefreshPaint(plat::LiveRef<W> self) {
  for (;;) {
    W* w = self.get();
    if (!w || !w->polling_) co_return;
    const int64_t now = WindowCountdown::RealMilliseconds();
    const int64_t seconds = std::max<int64_t>(now - w->pollMark_, 0) / 1000;
    // Counts whole seconds as ClockTick does. With 3000 ms left and 1250 passed, 2000 remain and
    // the odd 250 ms are kept for the next round through the mark.
    w->pollMark_ += seconds * 1000;
    w->pollLeft_ -= seconds * 1000;
    if (w->pollLeft_ <= 0) {
      // Lowered before the request, so that enabling the window meanwhile does not revive a
      // finished wait. If the reply still shows no match, TakeWar starts a new one.
      w->polling_ = false;
      Debuger::Log("on", LogLevel::Debug);
      w->NimblyRefreshValue();
      co_return;
    }
    co_yield plat::WaitSeconds(1.0);
  }
}

// ---- refresh and binding ----

void legionWarNimblyUIManager::NimblyRefreshValue() {
  // One request at a time: the countdowns, the poll and the round panels can all ask, and a call
  // made while a reply is pending is dropped.
  if (refreshing_) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Checked before the flag goes up; otherwise a missing wrapper would leave it up with no reply
  // to lower it, and no refresh would get through again.
  if (!h) return;
  refreshing_ = true;
  auto req = std::make_shared<NimblyLegionWarReq>();
  req->legionId = legionInfo ? legionInfo->id : 0;
  plat::LiveRef<W> self(this);
  legion_steps::Send<NimblyLegionWarReq, NimblyInitLegionWarResp>(
      "InitLegionWar", std::move(req),
      [self](std::shared_ptr<NimblyInitLegionWarResp> war) {
        W* w = self.get();
        if (!w) return;
        // Lowered before the null check, so that an empty reply does not block later refreshes.
        // The failure callback lowers it too.
        w->refreshing_ = false;
        if (!war) return;
        w->TakeWar(war);
        w->NimblyLoadValue();
      },
      [self] {
        // A failed request changes nothing on screen but must free the way for the next one.
        if (W* w = self.get()) w->refreshing_ = false;
      });
}

void legionWarNimblyUIManager::BindRounds() {
  plat::LiveRef<W> self(this);
  // Handed to each panel as its way to ask for the war again.
  auto next = [self] {
    if (W* w = self.get()) w->NimblyRefreshValue();
  };
  float y = kFirstRoundY;
  for (size_t k = 0; k < rounds.size(); ++k) {
    NimblyLegionWarRoundProp* p = rounds[k].get();
    if (!p) continue;
    p->NimblyBindValue(static_cast<int32_t>(k), myLegionWarInfo, next);
    p->sceneObject()->SetLocalPosition({0, y, 0});
    // An inactive panel takes no room. If the second of three is inactive, it and the third get
    // the same y, and the third closes up to the first. The check comes after binding, since
    // binding may change what is active.
    if (p->sceneObject()->activeSelf()) y -= static_cast<float>(p->Height);
  }
}

void legionWarNimblyUIManager::PlayLaneEffects() {
  UI3DFX* fx[] = {upFX.get(), middleFX.get(), bottomFX.get()};
  for (int32_t lane = NimblyLegionWarFormationPos::Up; lane <= NimblyLegionWarFormationPos::Down; ++lane) {
    // Lanes are numbered from 1, so the lane number less one is the position in the array.
    UI3DFX* e = fx[lane - 1];
    if (!e) continue;
    const auto n = std::count_if(curAllTeamsInfo.myUnAssignTeam.begin(), curAllTeamsInfo.myUnAssignTeam.end(),
                                 [lane](const auto& t) { return t && t->pos == lane; });
    // The effect runs from the fourth team in a lane on: three teams stop it, four play it.
    if (n > 3) {
      // An effect that is already playing or about to play is left alone, so that redrawing the
      // window does not restart it.
      if (e->isStop || !(e->IsPlaying() || e->toPlay)) e->Play(nullptr);
    } else {
      e->Stop();
    }
  }
}

void legionWarNimblyUIManager::NimblyLoadValue() {
  if (!myLegionWarInfo) return;
  NimblyInitLegionWarResp& war = *myLegionWarInfo;
  BindRounds();
  // No round under way leaves the title empty
  std::string title;
  // The title names the first scheduled round whose step lies between Register and Fight. The
  // comparison relies on the numeric order of the steps.
  if (war.schedule)
    for (const auto& s : war.schedule->schedules)
      if (s && s->step >= Step::Register && s->step <= Step::Fight) {
        title = StringFormatArgs(L("legionwar_currentRound"), s->round);
        break;
      }
  SetText(titleRound, title);
  SetText(optimizeLbl, L("legionwar_warRecord"));
  // A countdown of another step ends with its step (it would otherwise refresh once more).
  if (war.step != Step::Register) StopRoutine(kRegisterShowTime);
  if (war.step != Step::Fight) StopRoutine(kFightShowTime);
  // Raised only in the preparation step for a registered legion; the lanes are then filled after
  // the switch.
  bool lanes = false;
  switch (war.step) {
    case Step::Register: {
      SetShown(teamObj.get(), false);
      // With no time left the countdown must not be started. It would ask the server at once, the
      // reply would load the window again, and the two would go round in a circle.
      if (RegisterTime(war) < 1) {
        SetText(mutilFuncitonLbl, L("legionwar_register"));
        const bool may = selfInfo->memberType != NimblyMemberType::DUTY_SOLDIER && !war.registered;
        NimblyButtonHelper::NimblySetButtonEnabledOrange(mutilBtnObj.get(), may, !may);
      } else {
        StartRoutine(kRegisterShowTime, RegisterShowTime(plat::LiveRef<W>(this)));
      }
      if (war.registered) SetText(mutilFuncitonLbl, L("legionwar_registered"));
      NimblyButtonHelper::NimblySetButtonEnabledOrange(recordBtnObj.get(), false);
      break;
    }
    case Step::Prepare:
      lanes = war.registered;
      SetShown(teamObj.get(), lanes);
      SetText(mutilFuncitonLbl, L("legionwar_setTeam"));
      // In this step the record button opens the optimization instead of the war record, as
      // OnWarRecordBtnNimblyClick decides by the same step. Label and handler have to change
      // together.
      SetText(optimizeLbl, L("optimizeEquip"));
      if (war.registered) PlayLaneEffects();
      NimblyButtonHelper::NimblySetButtonEnabledOrange(mutilBtnObj.get(), war.registered);
      NimblyButtonHelper::NimblySetButtonEnabledOrange(recordBtnObj.get(), war.registered);
      break;
    case Step::Fight: {
      SetShown(teamObj.get(), false);
      const bool known = war.matched && EnemyKnown(war);
      // The countdown is shown only when the player can fight at its end. Otherwise, or at zero,
      // the buttons are set directly, which also keeps the refresh from repeating itself.
      if (known && war.canFight && FightTime(war) > 0) {
        StartRoutine(kFightShowTime, FightShowTime(plat::LiveRef<W>(this)));
      } else {
        SetText(mutilFuncitonLbl, L("leigonwar_fight"));
        NimblyButtonHelper::NimblySetButtonEnabledOrange(mutilBtnObj.get(), known && war.canFight);
        NimblyButtonHelper::NimblySetButtonEnabledOrange(recordBtnObj.get(), known && war.registered);
      }
      break;
    }
    default:
      // Not started, ended, or a step this client does not know: left as they are.
      break;
  }
  if (lanes) {
    NimblyUnAssignTeamList* lists[] = {upTeams.get(), middleTeams.get(), bottomTeams.get()};
    for (int32_t lane = NimblyLegionWarFormationPos::Up; lane <= NimblyLegionWarFormationPos::Down; ++lane) {
      NimblyUnAssignTeamList* list = lists[lane - 1];
      if (!list) continue;
      std::vector<NimblyUnAssignTeamFormationPtr> teams;
      // A team belongs to the lane its pos names. Teams with another pos, such as those
      // NimblyDoUnAssignTeam has set to None, show up in no lane.
      for (const auto& t : curAllTeamsInfo.myUnAssignTeam)
        if (t && t->pos == lane) teams.push_back(t);
      list->UpdateList(std::move(teams), 0, false);
      list->Reposition();
    }
  }
  if (NimblyLegionWarTopWindowProp* bar = topWindow.get()) bar->BindValue(myLegionWarInfo);
}

// ---- saving teams ----

void legionWarNimblyUIManager::NimblyChangeFormation(const ChangeRequest& request) {
  if (!request) return;
  plat::LiveRef<W> self(this);
  legion_steps::Send<NimblyLegionWarChangeFormationReq, NimblyLegionWarChangeFormationResp>(
      "LegionWarChangeFormation", request, [self](std::shared_ptr<NimblyLegionWarChangeFormationResp> resp) {
        W* w = self.get();
        if (!w || !resp) return;
        // On a refusal the shown teams and the cache stay as they are; only the status is floated.
        if (resp->status != NimblyLegionWarChangeFormationStatus::Success)
          return legion_steps::Float(L("legionwar_ChangeFormationStatus") + std::to_string(resp->status));
        if (w->myLegionWarInfo) {
          if (!w->myLegionWarInfo->myLegionDetail)
            w->myLegionWarInfo->myLegionDetail = std::make_shared<NimblyLegionWarLegionDetail>();
          w->myLegionWarInfo->myLegionDetail->UpdateLegionDetail(resp->myLegionDetail);
        }
        w->BindRounds();
        // a reply without teams keeps the shown ones rather than emptying the lanes
        if (resp->allFormation) {
          // The teams are held in three places: the manager the lanes are drawn from, the cache
          // that requests are built from, and the war record. They are replaced together, or the
          // next request would be built from an outdated set.
          w->curAllTeamsInfo = NimblyLegionWarAllTeamManager(resp->allFormation);
          w->allFormationCache = resp->allFormation;
          if (w->myLegionWarInfo) w->myLegionWarInfo->allFormation = resp->allFormation;
        }
        w->NimblyLoadValue();
      });
}

// Tells whether a general already fights in a cached formation. The given formation, recognised by
// lane and name together, is left out, so a team being edited does not block its own generals.
// With null nothing is left out, as suits a new team.
bool legionWarNimblyUIManager::NimblyIsUsedWujiang(const NimblyLegionWarFormation* formation, const std::string& name) const {
  if (!allFormationCache) return false;
  for (const auto& f : allFormationCache->myformations) {
    if (!f || !f->formation) continue;
    if (formation && formation->formation && f->pos == formation->pos && f->formation->name == formation->formation->name)
      continue;
    const auto& names = f->formation->wuJiangs;
    if (std::find(names.begin(), names.end(), name) != names.end()) return true;
  }
  return false;
}

// ---- handlers ----

void legionWarNimblyUIManager::OnAddUpTeamBtnNimblyClick(plat::SceneObject*) {
  // The lane is remembered here because the formation window hands back names and skills but no
  // lane; NimblyAddFormation reads it later.
  index = NimblyLegionWarFormationPos::Up;
  OnAddTeamBtnNimblyClick();
}
void legionWarNimblyUIManager::OnAddMiddleTeamBtnNimblyClick(plat::SceneObject*) {
  index = NimblyLegionWarFormationPos::Middle;
  OnAddTeamBtnNimblyClick();
}
void legionWarNimblyUIManager::OnAddBottomTeamBtnNimblyClick(plat::SceneObject*) {
  index = NimblyLegionWarFormationPos::Down;
  OnAddTeamBtnNimblyClick();
}

void legionWarNimblyUIManager::OpenTeamFormationWindow(UIManager& opener, const std::shared_ptr<NimblyFormation>& formation,
                                                       std::function<void(const plat::ValueArray&)> onSave,
                                                       std::function<bool(const std::string&)> used) {
  plat::ValueArray pars;
  // The values go by position, and the order is the one the formation window reads them in. The
  // blank value further down keeps its place for the same reason.
  pars.emplace_back(formation);
  pars.push_back(BoxedValuesAction::Make(std::move(onSave)));
  pars.emplace_back(L("legionwar_saveFormationTips"));
  // A general can be picked if it passes isWuJiang and no other team uses it. Who counts as
  // another team is the caller's choice through the given function.
  pars.push_back(BoxedWuJiangFilter::Make([used = std::move(used)](const WuJiangBase& g) { return g.isWuJiang && !used(g.name); }));
  pars.push_back(BoxedNamesCheck::Make([](const std::vector<std::string>& names) {
    // The size is tested first, since begin() + kTeamSize would run past the end of a shorter
    // list. Names beyond the first kTeamSize are not looked at.
    const bool full = names.size() >= kTeamSize &&
                      std::all_of(names.begin(), names.begin() + kTeamSize, [](const std::string& n) { return !n.empty(); });
    if (!full) Hint("legionwar_addTeam_wujiangCountNotEnoungh");
    return full;
  }));
  pars.emplace_back();
  pars.emplace_back(true);
  opener.NimblyShowWindow(opener.sceneObject(), kFormationWindow, std::move(pars), true, nullptr);
}

void legionWarNimblyUIManager::OnAddTeamBtnNimblyClick() {
  auto& others = FormationWithWiseSkillNimblyUIManager<FormationWuJiangEx>::OtherFormationWiseSkillId;
  if (allFormationCache)
    for (const auto& f : allFormationCache->myformations)
      if (f && f->formation) others.insert(others.end(), f->formation->wiseSkillIds.begin(), f->formation->wiseSkillIds.end());
  plat::LiveRef<W> self(this);
  // A new team starts from an empty formation, and the null passed to the used check means that
  // the generals of every cached team are barred.
  OpenTeamFormationWindow(
      *this, std::make_shared<NimblyFormation>(),
      [self](const plat::ValueArray& result) {
        if (W* w = self.get()) w->NimblyAddFormation(result);
      },
      [self](const std::string& name) {
        W* w = self.get();
        return w && w->NimblyIsUsedWujiang(nullptr, name);
      });
}

void legionWarNimblyUIManager::NimblyAddFormation(const plat::ValueArray& result) {
  auto req = std::make_shared<NimblyLegionWarChangeFormationReq>();
  req->legionId = legionInfo->id;
  // The request carries the complete set, so the existing teams go along with the new one; null
  // entries are left out.
  if (allFormationCache)
    for (const auto& f : allFormationCache->myformations)
      if (f) req->formations.push_back(f);
  auto team = std::make_shared<NimblyLegionWarFormation>();
  // A value other than Up or Middle ends up in the bottom lane, so the team gets a valid lane in
  // any case.
  team->pos = index == NimblyLegionWarFormationPos::Up || index == NimblyLegionWarFormationPos::Middle
                  ? index
                  : NimblyLegionWarFormationPos::Down;
  team->formation->wuJiangs = Texts(result, 0);
  team->formation->wiseSkillIds = Texts(result, 1);
  // The new team is not in the cache yet, so a hit means that another team has the general. Such a
  // team is left out of the request.
  const bool reused = std::any_of(team->formation->wuJiangs.begin(), team->formation->wuJiangs.end(),
                                  [this](const std::string& n) { return NimblyIsUsedWujiang(nullptr, n); });
  if (!reused) req->formations.insert(req->formations.begin(), team);
  plat::LiveRef<W> self(this);
  // The request is sent from the callback of going back, so the formation window has been left
  // before the reply redraws this one.
  BackOne([self, req] {
    if (W* w = self.get()) w->NimblyChangeFormation(req);
  });
}

void legionWarNimblyUIManager::BackOne(std::function<void()> then) {
  // Back from the window over this one (the formation window).
  UIController* c = UIController::instance();
  plat::SceneObject* current = c ? c->CurrentWindowObject() : nullptr;
  // Without a current window nothing is done and the action does not run, so a save that goes
  // through here is not sent either.
  if (!current) return;
  NimblyReturnBack(current, [then = std::move(then)] {
    if (then) then();
  });
}

void legionWarNimblyUIManager::OpenSetTeam(int32_t lane) {
  plat::LiveRef<W> self(this);
  plat::ValueArray pars{
      allFormationCache ? plat::Value(allFormationCache) : plat::Value(), plat::Value(std::to_string(legionInfo->id)),
      plat::Value(lane), BoxedRecordAction<NimblyLegionWarChangeFormationReq>::Make([self](const ChangeRequest& req) {
        // Calls the member as it is when the change arrives, not a copy taken at opening, and
        // skips it when it is empty.
        if (W* w = self.get(); w && w->ChangeTeamAction) w->ChangeTeamAction(req);
      })};
  NimblyShowWindow(sceneObject(), kSetTeamWindow, std::move(pars), false, nullptr);
}

// A click on a team opens the window at that team's lane, while the main button in the preparation
// step opens it at the upper one.
void legionWarNimblyUIManager::OnDetialNimblyClick(const NimblyUnAssignTeamFormationPtr& team) {
  if (team) OpenSetTeam(team->pos);
}

void legionWarNimblyUIManager::OnmutilFunctionBtnNimblyClick(plat::SceneObject*) { CheckFormation(); }

// One button serves three steps, matching the label NimblyLoadValue gave it: setting teams in
// Prepare, registering in Register and choosing an enemy in Fight. Other steps do nothing.
void legionWarNimblyUIManager::CheckFormation() {
  if (!myLegionWarInfo) return;
  NimblyInitLegionWarResp& war = *myLegionWarInfo;
  plat::LiveRef<W> self(this);
  auto req = std::make_shared<NimblyLegionWarReq>();
  req->legionId = legionInfo->id;
  switch (war.step) {
    case Step::Prepare:
      return OpenSetTeam(NimblyLegionWarFormationPos::Up);
    case Step::Register:
      // The button is normally off in these cases. The checks are repeated here because the state
      // may have changed since it was drawn.
      if (selfInfo->memberType == NimblyMemberType::DUTY_SOLDIER) return Hint("legionwar_register_1");
      if (war.registered) return Hint("legionwar_register_3");
      return legion_steps::Send<NimblyLegionWarReq, NimblyLegionWarRegisterResp>(
          "LegionWarRegister", std::move(req), [self](std::shared_ptr<NimblyLegionWarRegisterResp> resp) {
            W* w = self.get();
            if (!w || !resp) return;
            const int32_t status = resp->status;
            const bool known = status >= NimblyLegionWarRegisterStatus::Success && status <= NimblyLegionWarRegisterStatus::Registered;
            legion_steps::Float(known ? L("legionwar_register_" + std::to_string(status)) : std::string());
            // Registered is treated like Success: the legion is in the war either way, so the
            // record is marked and the button goes off without waiting for a refresh.
            if ((status == NimblyLegionWarRegisterStatus::Success || status == NimblyLegionWarRegisterStatus::Registered) &&
                w->myLegionWarInfo) {
              w->myLegionWarInfo->registered = true;
              NimblyButtonHelper::NimblySetButtonEnabledOrange(w->mutilBtnObj.get(), false, true);
            }
          });
    case Step::Fight:
      return legion_steps::Send<NimblyLegionWarReq, NimblyLegionWarAllTeam>(
          "LegionWarGetBattleTeam", std::move(req), [self](std::shared_ptr<NimblyLegionWarAllTeam> teams) {
            W* w = self.get();
            if (!w || !teams) return;
            // One enemy team that is not wholly dead is enough. An empty list, or one of null
            // entries, counts as no enemy left and gives the hint instead of an empty window.
            const bool alive = std::any_of(teams->enemyTeams.begin(), teams->enemyTeams.end(),
                                           [](const auto& t) { return t && !t->AllDead(); });
            if (!alive) return Hint("legionwar_enemyteamalldead");
            w->NimblyShowWindow(w->sceneObject(), kSelectWindow,
                                plat::ValueArray{plat::Value(w->legionInfo), plat::Value(teams), plat::Value(w->myLegionWarInfo)},
                                false, nullptr);
          });
    default:
      return;
  }
}

void legionWarNimblyUIManager::OnWarRecordBtnNimblyClick(plat::SceneObject*) {
  if (!myLegionWarInfo) return;
  // In the preparation step this button carries the optimization label, so it asks for
  // confirmation and runs Optimize; in other steps it fetches the fight record.
  if (myLegionWarInfo->step == Step::Prepare) {
    plat::LiveRef<W> self(this);
    SysDelegate::showAlertView(L("tip"), L("optimizeLegionTeam"), L("cancel"), nullptr, L("sure"),
                               [self] {
                                 if (W* w = self.get()) w->Optimize();
                               },
                               false, false, false, nullptr);
    return;
  }
  auto req = std::make_shared<NimblyLegionWarReq>();
  req->legionId = legionInfo ? legionInfo->id : 0;
  plat::LiveRef<W> self(this);
  legion_steps::Send<NimblyLegionWarReq, NimblyLegionWarFightRecordResp>(
      "LegionWarFightRecord", req, [self](std::shared_ptr<NimblyLegionWarFightRecordResp> resp) {
        W* w = self.get();
        if (!w || !resp) return;
        w->NimblyShowWindow(w->sceneObject(), kRecordWindow,
                            plat::ValueArray{plat::Value(resp), plat::Value(w->myLegionWarInfo)}, false, nullptr);
      });
}

void legionWarNimblyUIManager::Optimize() {
  if (!allFormationCache) {
    Debuger::Log("缓存为空", LogLevel::Error);
    return;
  }
  std::vector<std::vector<std::string>> all;
  bool any = false;
  for (const auto& f : allFormationCache->myformations) {
    // A missing formation adds an empty list rather than none, so entry k still stands for entry k
    // of the cache.
    std::vector<std::string> names = f && f->formation ? f->formation->wuJiangs : std::vector<std::string>();
    any = any || !names.empty();
    all.push_back(std::move(names));
  }
  if (!any) return Hint("haveNoFormationTips");
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const int32_t unlock = h && h->NimblySysInfo() ? h->NimblySysInfo()->unLockOptimize : 0;
  const int32_t level = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->Level : 0;
  // Reaching the level is enough: with an unlock level of 30, level 29 gets the hint and 30 goes
  // on. A missing record counts as 0 on its side.
  if (level < unlock) return legion_steps::Float(StringFormatArgs(L("LockOptimize"), unlock));
  plat::LiveRef<W> self(this);
  SysDelegate::showAlertView(L("tip"), L("optimize_tips"), L("cancel"), nullptr, L("sure"),
                             [self, all] {
                               // Fetched again because the player may confirm much later. The
                               // names were copied into the action, so it sends the set as it was
                               // when the question came up.
                               NimblyHttpWrapper* http = NimblyHttpWrapper::instance();
                               if (!http) return;
                               http->NimblyOptimizeFormation(all, [self] {
                                 if (W* w = self.get()) w->NimblyLoadValue();
                               }, nullptr);
                             },
                             false, false, false, nullptr);
}

void legionWarNimblyUIManager::OnRankBtnNimblyClick(plat::SceneObject*) {
  plat::LiveRef<W> self(this);
  legion_steps::Send<ServerAccept, NimblyLegionWarRankResp>(
      "LegionWarRank", std::make_shared<ServerAccept>(), [self](std::shared_ptr<NimblyLegionWarRankResp> resp) {
        W* w = self.get();
        if (!w || !resp) return;
        // The legion and the war are read when the reply arrives, so the rank window gets the
        // records that are current then.
        w->NimblyShowWindow(w->sceneObject(), kRankWindow,
                            plat::ValueArray{plat::Value(resp), plat::Value(w->legionInfo), plat::Value(w->myLegionWarInfo)},
                            false, nullptr);
      });
}

void legionWarNimblyUIManager::OnruleBtnNimblyClick(plat::SceneObject*) {
  plat::LiveRef<W> self(this);
  NimblyRuleView::ShowRuleView(sceneObject(), ruleObj.get(), kRuleType, [self](plat::SceneObject* view) {
    // Keeps the view, so that the next click passes it in again.
    if (W* w = self.get()) w->ruleObj = view;
  });
}

void legionWarNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

// ---- further team operations ----

void legionWarNimblyUIManager::NimblyDoSetTeam(const Formation& formation) {
  // Edits an existing team: it is remembered as curFormation, and its own skills and generals are
  // not counted as taken, since both checks leave out the formation with its lane and name.
  if (!formation || !formation->formation) return;
  curFormation = formation;
  auto& others = FormationWithWiseSkillNimblyUIManager<FormationWuJiangEx>::OtherFormationWiseSkillId;
  if (allFormationCache)
    for (const auto& f : allFormationCache->myformations)
      if (f && f->formation && (f->pos != formation->pos || f->formation->name != formation->formation->name))
        others.insert(others.end(), f->formation->wiseSkillIds.begin(), f->formation->wiseSkillIds.end());
  plat::LiveRef<W> self(this);
  OpenTeamFormationWindow(
      *this, formation->formation,
      [self](const plat::ValueArray& result) {
        if (W* w = self.get()) w->DoAssignTeam(result);
      },
      [self, formation](const std::string& name) {
        W* w = self.get();
        return w && w->NimblyIsUsedWujiang(formation.get(), name);
      });
}

void legionWarNimblyUIManager::NimblySetFormation(const plat::ValueArray& result) {
  auto req = std::make_shared<NimblyLegionWarChangeFormationReq>();
  req->legionId = legionInfo->id;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Stays unset when there is no battle formation to take the id from.
  const std::optional<std::string> boss =
      h && h->BattleFormation() ? h->BattleFormation()->bossID : std::optional<std::string>();
  if (allFormationCache)
    for (const auto& f : allFormationCache->myformations)
      if (f && f != curFormation) {
        // Only a formation without a boss id gets this one; an id already set is kept. The change
        // is made in the cached record itself, not in a copy.
        if (f->formation && (!f->formation->bossID || f->formation->bossID->empty())) f->formation->bossID = boss;
        req->formations.push_back(f);
      }
  if (curFormation) {
    curFormation->formation->wuJiangs = Texts(result, 0);
    curFormation->formation->wiseSkillIds = Texts(result, 1);
    curFormation->formation->bossID = boss;
    // The edited team goes to the front. The loop above left it out, so it is sent once.
    req->formations.insert(req->formations.begin(), curFormation);
  }
  plat::LiveRef<W> self(this);
  BackOne([self, req] {
    if (W* w = self.get()) w->NimblyChangeFormation(req);
  });
}

void legionWarNimblyUIManager::NimblyDoRemoveTeam(const Formation& formation) {
  // Remembered because the removal runs later, from the confirmation; cancelling leaves the teams
  // untouched.
  curFormation = formation;
  plat::LiveRef<W> self(this);
  SysDelegate::showAlertView(L("tip"), L("legionwar_isRemoveFormtion"), L("cancel"), nullptr, L("sure"),
                             [self] {
                               if (W* w = self.get()) w->NimblyRemoveFormation();
                             },
                             false, false, false, nullptr);
}

void legionWarNimblyUIManager::NimblyRemoveFormation() {
  // Removing a team means sending the set without it. It is matched by pointer, so curFormation
  // has to be an object of the current cache. An equal copy, or one from before a reply replaced
  // the cache, would match nothing.
  auto req = std::make_shared<NimblyLegionWarChangeFormationReq>();
  req->legionId = legionInfo->id;
  if (allFormationCache)
    for (const auto& f : allFormationCache->myformations)
      if (f && f != curFormation) req->formations.push_back(f);
  NimblyChangeFormation(req);
}

void legionWarNimblyUIManager::UpdateFormation(const std::shared_ptr<NimblyLegionWarAllFormation>& allFormation) {
  allFormationCache = allFormation;
  NimblyLoadValue();
}

void legionWarNimblyUIManager::DoAssignTeam(const plat::ValueArray&) {
  // The pointer is null when index names no lane, and then nothing is taken out.
  if (std::vector<NimblyLegionWarAllTeamManager::LaneTeam>* lane = curAllTeamsInfo.LaneTeams(index)) {
    auto it = std::find_if(lane->begin(), lane->end(), [](const auto& t) { return t && t->nickName.empty(); });
    if (it != lane->end()) lane->erase(it);
  }
  NimblyLoadValue();
}

void legionWarNimblyUIManager::NimblyDoUnAssignTeam(const NimblyUnAssignTeamFormationPtr& team) {
  if (!team) return;
  // The team is recognised by its first general, which works because a general is kept to one
  // team. Without a first general the team's own name is used.
  const std::string first = team->wujiangs.empty() || !team->wujiangs.front() ? team->name : team->wujiangs.front()->name;
  for (const auto& t : curAllTeamsInfo.myUnAssignTeam)
    if (t && !t->wujiangs.empty() && t->wujiangs.front() && t->wujiangs.front()->name == first) {
      // A team without a lane is kept in the list but drawn in none, as NimblyLoadValue goes by
      // pos.
      t->pos = NimblyLegionWarFormationPos::None;
      break;
    }
  if (std::vector<NimblyLegionWarAllTeamManager::LaneTeam>* lane = curAllTeamsInfo.LaneTeams(index)) {
    // The lane's own list is separate from the one above, so the team is looked up there by the
    // same name and taken out too.
    auto it = std::find_if(lane->begin(), lane->end(), [&first](const auto& t) {
      return t && !t->wuJiangs.empty() && t->wuJiangs.front() && t->wuJiangs.front()->name == first;
    });
    if (it != lane->end()) lane->erase(it);
  }
  NimblyLoadValue();
}
