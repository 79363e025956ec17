/*
 * Binds a legion war round panel to one schedule entry, and the top bar to the two legions'
 * scores. The panel picks its look from the entry's own step, while the texts inside the running
 * look follow the war's step and registration. The running look also starts a countdown that
 * shares the war record with the window: the window lowers the times, and the countdown only reads
 * and shows them. When the step's time is up, the countdown hands control back through
 * OnNextPhase. SetUp must have filled the widget references before either component is bound.
 */
#include "guild/legion/NimblyLegionWarRoundProp.h"

#include "core/Format.h"
#include "guild/legion/NimblyLegionFlagHelper.h"
#include "guild/legion/NimblyLegionWarClock.h"
#include "guild/legion/detail/LegionSteps.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/LegionWar.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/EscapeMarkup.h"
#include "ui/WidgetSteps.h"

using legion_steps::L;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

// Gives null when the label is gone; otherwise the object to switch on or off, so that a label can
// be hidden without changing its text.
plat::SceneObject* ObjectOf(const plat::LiveRef<plat::ui::Label>& l) { return l ? l->sceneObject() : nullptr; }

std::string RoundText(int32_t round) { return StringFormatArgs(L("legionwar_currentRound"), round); }

std::string EnemyNameText(const std::string& zone, const std::string& legionName) {
  return StringFormatArgs(L("legionwar_enemyLegionNameFormat"), EscapeMarkup(zone), EscapeMarkup(legionName));
}

// The start date of the step in the current round's step times (empty when the step has none).
std::string StepDate(const NimblyInitLegionWarResp& info, int32_t step) {
  if (!info.schedule) return std::string();
  // The first entry of that step wins, and null entries are skipped.
  for (const auto& t : info.schedule->stepTimes)
    if (t && t->step == step) return NimblyLegionWarRoundProp::GetDateFormat(t->startTimeStr);
  return std::string();
}

}  // namespace

// ---- NimblyLegionWarRoundProp ----

void NimblyLegionWarRoundProp::SetUp() {
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  notStartObj = lists->ObjectAt("objects", 0);
  startObj = lists->ObjectAt("objects", 1);
  endObj = lists->ObjectAt("objects", 2);
  // The position in this array is the label's index in the asset: fightLeaveTime is label 9,
  // enemyLegionName label 10. Inserting or moving an entry shifts every label after it.
  plat::LiveRef<plat::ui::Label>* labels[] = {
      &notStartRound, &notStartDate,     &startRound,     &startDate,       &registerDate, &registerLeaveTime,
      &prepareDate,   &prepareLeaveTime, &fightDate,      &fightLeaveTime,  &enemyLegionName, &prepareTip,
      &assignedTeams, &enemyTip,         &endRound,       &endDate,         &endResult,    &endEnemyName,
      &registerCaption, &prepareCaption, &fightCaption};
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = lists->At<plat::ui::Label>("labels", i);
}

std::string NimblyLegionWarRoundProp::GetDateFormat(const std::string& time) { return NimblyLegionWarClock::DateText(time); }

std::string NimblyLegionWarRoundProp::CompleteZero(int64_t num) { return NimblyLegionWarClock::CompleteZero(num); }

void NimblyLegionWarRoundProp::NimblyBindValue(int32_t round, const War& val, Action OnNextPhase) {
  Schedule entry;
  // The caller counts rounds from 0 and the schedule from 1, so round 0 finds the entry numbered
  // 1. The sum is taken in 64 bits so that the largest int32 round cannot overflow.
  if (val && val->schedule)
    for (const auto& s : val->schedule->schedules)
      if (s && static_cast<int64_t>(s->round) == static_cast<int64_t>(round) + 1) {
        entry = s;
        break;
      }
  if (!entry) {
    // The countdown of an earlier running look is stopped too, or it could still call OnNextPhase
    // for a hidden panel.
    StopRoutine(kRoutine);
    sceneObject()->SetActive(false);
    return;
  }
  // Undoes the hiding done by an earlier bind that found no entry.
  sceneObject()->SetActive(true);
  // This is the step of the entry, not of the war: a finished round shows its result even while
  // the war is running another one.
  if (entry->step == NimblyLegionWarStep::End) return NimblyBindEndValue(entry);
  if (entry->step == NimblyLegionWarStep::NotStart) return BindNotStartValue(entry);
  BindStartValue(entry, val, std::move(OnNextPhase));
}

void NimblyLegionWarRoundProp::ShowLook(plat::SceneObject* shown, LegionWarStatuHight height) {
  for (plat::SceneObject* group : {notStartObj.get(), startObj.get(), endObj.get()}) SetShown(group, group == shown);
  // The height is only recorded here; nothing in this class resizes the panel.
  Height = static_cast<int32_t>(height);
}

void NimblyLegionWarRoundProp::BindNotStartValue(const Schedule& schedule) {
  if (!schedule) return;
  // A panel that was running before must stop counting, since its old routine would go on writing
  // labels and could still call OnNextPhase.
  StopRoutine(kRoutine);
  ShowLook(notStartObj.get(), LegionWarStatuHight::NotStart);
  SetText(notStartRound, RoundText(schedule->round));
  SetText(notStartDate, GetDateFormat(schedule->startTimeStr));
}

void NimblyLegionWarRoundProp::NimblyBindEndValue(const Schedule& schedule) {
  if (!schedule) return;
  StopRoutine(kRoutine);
  ShowLook(endObj.get(), LegionWarStatuHight::End);
  SetText(endRound, RoundText(schedule->round));
  SetText(endDate, GetDateFormat(schedule->startTimeStr));
  SetText(endResult, StringFormatArgs(L("legionwar_end"), L(schedule->win ? "pvprecordwin" : "pvprecordlose")));
  // The opponent line stays blank only when both parts are missing; with just one of them the
  // format is still used.
  const bool none = schedule->zone.empty() && schedule->legionName.empty();
  SetText(endEnemyName, none ? std::string() : EnemyNameText(schedule->zone, schedule->legionName));
}

void NimblyLegionWarRoundProp::BindStartValue(const Schedule& schedule, const War& info, Action OnNextPhase) {
  if (!schedule || !info) return;
  // Copied before the routine starts, because its first pass runs at once and prints this copy;
  // otherwise the panel would first show the time left from an earlier bind.
  if (info->schedule) leaveTime = info->schedule->leaveTime;
  RefreshTime(info, std::move(OnNextPhase));
  ShowLook(startObj.get(), LegionWarStatuHight::Start);
  SetText(startRound, RoundText(schedule->round));
  SetText(startDate, GetDateFormat(schedule->startTimeStr));
  SetText(registerDate, StepDate(*info, NimblyLegionWarStep::Register));
  SetText(prepareDate, StepDate(*info, NimblyLegionWarStep::Prepare));
  SetText(fightDate, StepDate(*info, NimblyLegionWarStep::Fight));
  BindRunningTexts(info);
}

void NimblyLegionWarRoundProp::BindRunningTexts(const War& info) {
  const NimblyInitLegionWarResp& war = *info;
  const NimblyLegionWarLegionDetail* enemy = war.enemyLegionDetail.get();
  // Without own legion details the count reads as 0.
  const int32_t attackTeams = war.myLegionDetail ? war.myLegionDetail->allAttackTeamCount() : 0;
  const std::string assigned = StringFormatArgs(L("legionwar_assignedTeamsCount"), attackTeams);
  if (!war.registered) {
    SetText(enemyLegionName, std::string());
    SetText(fightLeaveTime, std::string());
    SetShown(ObjectOf(enemyTip), false);
    SetShown(ObjectOf(prepareTip), false);
    SetText(prepareLeaveTime, std::string());
    SetShown(ObjectOf(assignedTeams), false);
    // In the register step this label belongs to the countdown, so it is left alone here; in other
    // steps it tells that the legion did not register.
    if (war.step != NimblyLegionWarStep::Register) SetText(registerLeaveTime, L("legionwar_registeredEndTip_unRegister"));
    return;
  }
  switch (war.step) {
    case NimblyLegionWarStep::Register:
      // registerLeaveTime is missing from this list on purpose of the countdown, which has already
      // written it when the bind gets here.
      for (auto* l : {&enemyLegionName, &prepareTip, &prepareLeaveTime, &assignedTeams, &fightLeaveTime})
        SetText(*l, std::string());
      SetShown(ObjectOf(enemyTip), false);
      return;
    case NimblyLegionWarStep::Prepare:
      SetText(prepareTip, L("legionwar_preparing"));
      SetText(assignedTeams, assigned);
      SetText(fightLeaveTime, std::string());
      SetShown(ObjectOf(enemyTip), true);
      SetText(registerLeaveTime, L("legionwar_registeredEndTip_registed"));
      // Three cases: a known opponent is named; matched without an opponent means none was found;
      // not matched yet means the search is still going on. Team assignments are shown only in the
      // first case.
      if (enemy) {
        SetShown(ObjectOf(assignedTeams), true);
        SetText(enemyTip, L("legionwar_enemyTips"));
        SetShown(ObjectOf(enemyLegionName), true);
        SetText(enemyLegionName, EscapeMarkup(enemy->legionName));
      } else if (war.matched) {
        SetShown(ObjectOf(enemyLegionName), true);
        SetText(enemyLegionName, L("legionwar_DnotFindEnemyLegion"));
        SetText(enemyTip, L("legionwar_DnotFindEnemyLegionTip"));
        SetShown(ObjectOf(assignedTeams), false);
      } else {
        SetText(enemyTip, L("legionwar_matching"));
        SetShown(ObjectOf(enemyLegionName), false);
        SetShown(ObjectOf(assignedTeams), false);
      }
      return;
    case NimblyLegionWarStep::Fight:
      SetText(registerLeaveTime, L("legionwar_registeredEndTip_registed"));
      // Matching is over and gave no opponent, so the prepared tip and the team count are hidden
      // and the method leaves before writing them.
      if (war.matched && !enemy) {
        SetText(enemyLegionName, L("legionwar_DnotFindEnemyLegion"));
        SetText(enemyTip, L("legionwar_DnotFindEnemyLegionTip"));
        SetShown(ObjectOf(prepareTip), false);
        SetText(prepareLeaveTime, std::string());
        SetShown(ObjectOf(assignedTeams), false);
        return;
      }
      if (enemy) {
        SetText(enemyLegionName, EscapeMarkup(enemy->legionName));
        SetText(enemyTip, L("legionwar_enemyTips"));
      } else {
        SetShown(ObjectOf(enemyLegionName), false);
        SetText(enemyTip, L("legionwar_matching"));
      }
      SetText(prepareTip, L("legionwar_prepared"));
      // The prepare step is over, so its last countdown text is cleared; the countdown now writes
      // fightLeaveTime instead.
      SetText(prepareLeaveTime, std::string());
      SetText(assignedTeams, assigned);
      return;
    default:
      return;
  }
}

void NimblyLegionWarRoundProp::RefreshTime(const War& info, Action OnNextPhase) {
  // The routine holds the panel through a live reference, so a destroyed panel ends the routine
  // instead of being used. The war is captured as a shared pointer, which keeps the record alive
  // and lets each pass see the times the window has lowered. The elapsed time is ignored here, as
  // lowering it again would count it twice.
  plat::LiveRef<NimblyLegionWarRoundProp> self(this);
  NimblyLegionWarClock::Start(*this, kRoutine, [self, info, OnNextPhase = std::move(OnNextPhase)](int64_t) {
    NimblyLegionWarRoundProp* panel = self.get();
    return panel && panel->RefreshPass(info, OnNextPhase);
  });
}

bool NimblyLegionWarRoundProp::RefreshPass(const War& info, const Action& OnNextPhase) {
  const NimblyLegionWarScheduleResp* schedule = info ? info->schedule.get() : nullptr;
  if (!schedule) return false;
  // The end is judged by the war's own leaveTime, while the text below comes from the panel's
  // copy. Whoever lowers the war's time must also refresh the copy, or the shown time stands still
  // until the step ends.
  if (NimblyLegionWarClock::Elapsed(schedule->leaveTime)) {
    if (OnNextPhase) OnNextPhase();
    // Returning false right after the callback keeps it to one call per started routine, and no
    // field of the panel is read after it.
    return false;
  }
  const std::string text = NimblyLegionWarClock::LeaveTimeText(leaveTime);
  switch (info->step) {
    case NimblyLegionWarStep::Register:
      // leaveRegisterTime counts down to the opening of registration: at 5000 the label says it
      // has not started, and at 0 it shows the remaining time of the step.
      SetText(registerLeaveTime, NimblyLegionWarClock::Elapsed(schedule->leaveRegisterTime)
                                     ? text
                                     : L("legionwar_register_notStart"));
      break;
    case NimblyLegionWarStep::Prepare: SetText(prepareLeaveTime, text); break;
    case NimblyLegionWarStep::Fight: SetText(fightLeaveTime, text); break;
    // Other steps have no time label, yet the routine keeps running so that OnNextPhase is still
    // called at the end.
    default: break;
  }
  return true;
}

// ---- NimblyLegionWarTopWindowProp ----

void NimblyLegionWarTopWindowProp::SetUp() {
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  myScore = lists->At<plat::ui::Label>("labels", 0);
  myLegionName = lists->At<plat::ui::Label>("labels", 1);
  winCount = lists->At<plat::ui::Label>("labels", 2);
  enemyScore = lists->At<plat::ui::Label>("labels", 3);
  enemyLegionName = lists->At<plat::ui::Label>("labels", 4);
  myFlag = lists->At<plat::ui::Sprite>("sprites", 0);
  enemyFlag = lists->At<plat::ui::Sprite>("sprites", 1);
  scoreBar = lists->At<plat::ui::Sprite>("sprites", 2);
  barObj = lists->ObjectAt("objects", 0);
  enemyScoreObj = lists->ObjectAt("objects", 1);
}

float NimblyLegionWarTopWindowProp::ScoreShare(int32_t own, int32_t enemy) {
  // Added as doubles, because two int32 scores of 2000000000 would overflow an int32 sum.
  const double sum = static_cast<double>(own) + static_cast<double>(enemy);
  // Avoids dividing by zero; scores that cancel out, such as 5 and -5, also give an even bar.
  if (sum == 0) return 0.5f;
  const double share = static_cast<double>(own) / sum;
  // Scores of 30 and 10 give 0.75. The clamp matters only with a negative score: 30 and -10 give
  // 30 / 20 = 1.5, which becomes 1.
  return static_cast<float>(share < 0 ? 0.0 : share > 1 ? 1.0 : share);
}

void NimblyLegionWarTopWindowProp::BindValue(const std::shared_ptr<NimblyInitLegionWarResp>& val) {
  if (!val) return;
  // Stands in for missing own details, so the own side shows default values instead of those from
  // an earlier bind.
  static const NimblyLegionWarLegionDetail kNone;
  const NimblyLegionWarLegionDetail& own = val->myLegionDetail ? *val->myLegionDetail : kNone;
  SetText(myScore, std::to_string(own.score));
  SetText(myLegionName, EscapeMarkup(own.legionName));
  SetText(winCount, std::to_string(val->winCount));
  NimblyLegionFlagHelper::NimblyBindFlag(myFlag.get(), own.icon, true);
  plat::ui::Sprite* bar = scoreBar.get();
  if (const NimblyLegionWarLegionDetail* enemy = val->enemyLegionDetail.get()) {
    SetShown(ObjectOf(enemyLegionName), true);
    SetText(enemyLegionName, EnemyNameText(enemy->zone, enemy->legionName));
    SetText(enemyScore, std::to_string(enemy->score));
    NimblyLegionFlagHelper::NimblyBindFlag(enemyFlag.get(), enemy->icon, true);
    SetShown(barObj.get(), true);
    SetShown(enemyScoreObj.get(), true);
    // The fill shows the own share, so it grows as the own legion gains on the enemy.
    if (bar) bar->SetFillAmount(ScoreShare(own.score, enemy->score));
    return;
  }
  // These writes replace the name, score and flag that an earlier bind with an opponent may have
  // left on the bar.
  SetText(enemyLegionName, "???");
  SetText(enemyScore, "0");
  NimblyAtlasHelper::NimblyBindSprite(enemyFlag.get(), kNoEnemyFlagAtlas, kNoEnemyFlag, true);
  if (bar) bar->SetFillAmount(0.5f);
}
