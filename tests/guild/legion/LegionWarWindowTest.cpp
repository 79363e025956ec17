// The legion war window on the client's real start-up against the sample server's legion war
// (LegionWarContent): opened over the main window with the sample legion's records and the war as
// the server answers it, its steps, countdowns and matching poll in simulated time, the lanes and
// team changes, and the way back from a fight.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LegionWarContent.h"
#include "LegionWarFixture.h"
#include "battle/windows/pvpbattleNimblyUIManager.h"
#include "guild/legion/legionWarNimblyUIManager.h"
#include "platform/proto/Record.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Legion.h"
#include "records/LegionWar.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/UI3DFX.h"

namespace {

using W = legionWarNimblyUIManager;
using Step = NimblyLegionWarStep;
using Content = sample::LegionWarContent;
// The war's times are in milliseconds, as the countdown captions below show, so this is about 277
// hours. The longest stretch simulated here is a little over an hour.
constexpr int64_t kLong = 1000000000;  // a phase that does not end within a test

// Shared ground of the suites below. A test first shapes the sample server's war, then opens the
// window on it, so the order matters: what is shaped after opening reaches the window with its
// next refresh.
class LegionWarWindowTest : public LegionWarTest {
 protected:
  Content& war() { return legion.War(); }

  // The war window over the main window with the sample legion's records and the war as the
  // server has it; true once it is current and idle.
  bool OpenWar(const std::string& duty = NimblyMemberType::DUTY_CHIEF) {
    // The boot comes before the records are read. The duty has to be written before Show, because
    // the self record is one of the window's parameters and decides how the register button is
    // drawn and answers.
    if (!Ready()) return false;
    records = legion.Legion();
    records->selfInfo->memberType = duty;
    return Show(W::kWindowName, {plat::Value(records->legionInfo), plat::Value(records->selfInfo), plat::Value(war().War())});
  }
  W* War_() const { return Window<W>(); }
  void CloseWar() {
    // Returning from the current window closes the war window, which lets a loop open it afresh
    // for its next case. A failed ASSERT in a helper like this leaves only the helper, and the
    // test itself goes on.
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(Idle());
  }
  // Waits until the window's refresh (if any) is answered.
  bool Answered() {
    // The window is looked up on every step and checked for null before it is asked. With no
    // refresh out the condition already holds, so a test waiting for a timer's refresh first waits
    // for the Sent count to rise.
    return StepUntil([this] { return War_() && !War_()->Refreshing() && Settled(); });
  }
  // Whether taps are taken is read from the collider alone. It is kept apart from DrawnEnabled
  // because the two can differ: a soldier's register button is drawn disabled and still takes the
  // press that explains why.
  static bool Clickable(plat::SceneObject* o) {
    const auto* box = o ? o->GetComponentInChildren<plat::BoxCollider>(false) : nullptr;
    return box && box->enabled();
  }
  static bool DrawnEnabled(const plat::SceneObject* o) {
    const auto* s = o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
    return s && s->spriteName() == NimblyButtonHelper::kEnableSprite;
  }
  // A missing label gives a text of its own, so it can't pass for the empty caption or title that
  // some tests expect.
  static std::string Text(const plat::LiveRef<plat::ui::Label>& l) { return l ? l->text() : "(no label)"; }
  void Press(const std::string& rel) {
    Tap(Path(W::kWindowName, rel));
    ASSERT_TRUE(Idle());
  }
  // The two leave times come in the opposite order to the server's own SetStep: here registration
  // first, there fight first. Swapping them would put a countdown on the wrong step, for instance
  // a fight time on the register button.
  void SetStep(int32_t step, bool registered, bool matched, bool enemy, bool canFight, int64_t leaveRegister,
               int64_t leaveFight) {
    war().SetStep(step, kLong, leaveFight, leaveRegister);
    war().Shape([&](NimblyInitLegionWarResp& w) {
      w.registered = registered;
      w.matched = matched;
      w.canFight = canFight;
      // An unknown enemy is a null detail, not an empty one; the fight step closes both the fight
      // button and the record button on it.
      w.enemyLegionDetail = enemy ? std::make_shared<NimblyLegionWarLegionDetail>() : nullptr;
    });
  }
};

// The empty subclasses add no behaviour. They only give the tests separate suite names over one
// fixture.
class LegionWarSteps : public LegionWarWindowTest {};
class LegionWarCountdowns : public LegionWarWindowTest {};
class LegionWarWindow : public LegionWarWindowTest {};
class LegionWarTeamChange : public LegionWarWindowTest {};

// ===== the steps =====

TEST_F(LegionWarSteps, WhatEachStepShows) {
  const char* kChief = NimblyMemberType::DUTY_CHIEF;
  const char* kSoldier = NimblyMemberType::DUTY_SOLDIER;
  const struct {
    const char* name;
    int32_t step;
    const char* duty;
    bool registered, matched, enemy, canFight;
    // Milliseconds until registration or the fight opens, 0 for already open. 3725000 is 3725 s,
    // shown as 01:02:05. 90061000 is 90061 s, which is 25 h and 61 s, shown as 25:01:01: hours run
    // past 24 and no day is split off.
    int64_t leaveRegister, leaveFight;
    // what shows
    bool lanes;
    const char* caption;
    const char* recordCaption;
    // Collider and sprite of the main button are expected separately, then the collider of the
    // record button, which follows rules of its own: in a fight that may not be fought it stays
    // open while the main button closes.
    bool mutilClickable, mutilDrawn, recordClickable;
  } cases[] = {
      {"register, chief", Step::Register, kChief, false, false, false, false, 0, 0, false, "L(legionwar_register)",
       "L(legionwar_warRecord)", true, true, false},
      {"register, soldier: drawn disabled, still pressable", Step::Register, kSoldier, false, false, false, false, 0, 0,
       false, "L(legionwar_register)", "L(legionwar_warRecord)", true, false, false},
      {"register, registered", Step::Register, kChief, true, false, false, false, 0, 0, false, "L(legionwar_registered)",
       "L(legionwar_warRecord)", true, false, false},
      {"registration not open", Step::Register, kChief, false, false, false, false, 3725000, 0, false, "01:02:05",
       "L(legionwar_warRecord)", false, false, false},
      {"registration a day away", Step::Register, kChief, false, false, false, false, 90061000, 0, false, "25:01:01",
       "L(legionwar_warRecord)", false, false, false},
      {"prepare, registered", Step::Prepare, kSoldier, true, false, false, false, 0, 0, true, "L(legionwar_setTeam)",
       "L(optimizeEquip)", true, true, true},
      {"prepare, not registered", Step::Prepare, kChief, false, false, false, false, 0, 0, false, "L(legionwar_setTeam)",
       "L(optimizeEquip)", false, false, false},
      {"fight not open", Step::Fight, kChief, true, true, true, true, 0, 90061000, false, "25:01:01",
       "L(legionwar_warRecord)", false, false, false},
      {"fight open", Step::Fight, kChief, true, true, true, true, 0, 0, false, "L(leigonwar_fight)",
       "L(legionwar_warRecord)", true, true, true},
      {"fight, enemy unknown", Step::Fight, kChief, true, true, false, true, 0, 0, false, "L(leigonwar_fight)",
       "L(legionwar_warRecord)", false, false, false},
      {"fight, may not fight", Step::Fight, kChief, true, true, true, false, 0, 0, false, "L(leigonwar_fight)",
       "L(legionwar_warRecord)", false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetStep(c.step, c.registered, c.matched, c.enemy, c.canFight, c.leaveRegister, c.leaveFight);
    ASSERT_TRUE(OpenWar(c.duty));
    W* w = War_();
    ASSERT_NE(w, nullptr);
    // The caption is waited for, not read at once, and the failure message prints what it was
    // instead. The checks after it rely on the window having been bound by then.
    ASSERT_TRUE(StepUntil([&] { return Text(w->mutilFuncitonLbl) == c.caption; })) << Text(w->mutilFuncitonLbl);
    EXPECT_EQ(Shown(w->teamObj.get()), c.lanes);
    EXPECT_EQ(Text(w->optimizeLbl), c.recordCaption);
    EXPECT_EQ(Clickable(w->mutilBtnObj.get()), c.mutilClickable);
    EXPECT_EQ(DrawnEnabled(w->mutilBtnObj.get()), c.mutilDrawn);
    EXPECT_EQ(Clickable(w->recordBtnObj.get()), c.recordClickable);
    // The title names the round under way, which is the sample's first, so it reads the same
    // whatever the legion's step is.
    EXPECT_EQ(Text(w->titleRound), "R1");
    CloseWar();
  }
  // An ending countdown asks the server again. The rows with a leave time of 0 show that a time
  // already at zero when the window opens does not count as one that ended.
  EXPECT_EQ(Sent("InitLegionWar"), 0u) << "no countdown ended";
}

TEST_F(LegionWarSteps, UnknownAndEndStepsChangeNothing) {
  // Two named steps without a button action and two numbers outside the named ones. All flags are
  // set and both leave times are 0, so nothing but the step itself can hold the button back.
  for (int32_t step : {Step::NotStart, Step::End, 9, -1}) {
    SCOPED_TRACE(step);
    SetStep(step, true, true, true, true, 0, 0);
    ASSERT_TRUE(OpenWar());
    W* w = War_();
    ASSERT_NE(w, nullptr);
    // The asset's look: an empty caption, the lanes as laid out.
    EXPECT_EQ(Text(w->mutilFuncitonLbl), "");
    EXPECT_TRUE(Shown(w->teamObj.get()));
    ClearToast();
    Press("mutilFunctionBtn");
    EXPECT_EQ(Toast(), "");
    CloseWar();
  }
  // The counts are unsigned, so a sum of zero means that each of the three requests stayed unsent.
  EXPECT_EQ(Sent("LegionWarRegister") + Sent("LegionWarGetBattleTeam") + Sent("InitLegionWar"), 0u);
}

TEST_F(LegionWarSteps, RegisterPresses) {
  SetStep(Step::Register, false, false, false, false, 0, 0);
  // A soldier is told and nothing is sent.
  ASSERT_TRUE(OpenWar(NimblyMemberType::DUTY_SOLDIER));
  // Cleared just before the press, so that the toast read afterwards can only come from it.
  ClearToast();
  Press("mutilFunctionBtn");
  EXPECT_EQ(Toast(), "L(legionwar_register_1)");
  EXPECT_EQ(Sent("LegionWarRegister"), 0u);
  CloseWar();
  // The server's answers: 0 and 3 mark the legion registered, others do not; unknown ones show an
  // empty hint.
  const struct {
    int32_t refusal;  // -1: the server's own answer (0 in the register step)
    const char* toast;
    bool registered;
  } answers[] = {{-1, "L(legionwar_register_0)", true},
                 {3, "L(legionwar_register_3)", true},
                 {1, "L(legionwar_register_1)", false},
                 {2, "L(legionwar_register_2)", false},
                 {7, "", false}};
  // Sent counts over the whole test, so the expected total grows by one for each answer. The
  // second press in the registered rows must not raise it.
  size_t sent = 0;
  for (const auto& a : answers) {
    SCOPED_TRACE(a.refusal);
    // Each row starts from an unregistered legion, whatever the row before left on the server.
    // Without this the press would be answered from the record and no request would go out.
    war().Shape([](NimblyInitLegionWarResp& w) { w.registered = false; });
    if (a.refusal >= 0) war().RefuseNext("LegionWarRegister", a.refusal);
    ASSERT_TRUE(OpenWar());
    W* w = War_();
    ClearToast();
    // A marker text: if the answer rewrote the caption, the x would be gone.
    w->mutilFuncitonLbl->SetText("x");
    Press("mutilFunctionBtn");
    ASSERT_TRUE(StepUntil([&] { return Sent("LegionWarRegister") == sent + 1; }));
    ++sent;
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Toast(), a.toast);
    // The window's own war record has to carry the result, because the next press is decided from
    // it without asking the server.
    EXPECT_EQ(w->myLegionWarInfo->registered, a.registered);
    if (a.registered) {
      EXPECT_FALSE(DrawnEnabled(w->mutilBtnObj.get()));
      EXPECT_TRUE(Clickable(w->mutilBtnObj.get())) << "drawn disabled, still pressable";
      EXPECT_EQ(Text(w->mutilFuncitonLbl), "x") << "the caption changes at the next binding";
      // Registered now: a second press is told so and sends nothing.
      ClearToast();
      Press("mutilFunctionBtn");
      EXPECT_EQ(Toast(), "L(legionwar_register_3)");
      EXPECT_EQ(Sent("LegionWarRegister"), sent);
    }
    CloseWar();
  }
}

TEST_F(LegionWarSteps, TheFightButtonFetchesTheBattleTeams) {
  SetStep(Step::Fight, true, true, true, true, 0, 0);
  // With every enemy team dead the answer leads to a hint instead of a window, so the test can
  // check the request without entering a battle.
  war().SetEnemiesDead(true);
  ASSERT_TRUE(OpenWar());
  ClearToast();
  Press("mutilFunctionBtn");
  ASSERT_TRUE(StepUntil([&] { return Sent("LegionWarGetBattleTeam") == 1; }));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Toast(), "L(legionwar_enemyteamalldead)");
  EXPECT_EQ(Current(), W::kWindowName) << "no window opens";
}

// ===== countdowns and the poll =====

TEST_F(LegionWarCountdowns, TheRegistrationCountdownEndsInOneRefresh) {
  SetStep(Step::Register, false, false, false, false, 3725000, 0);
  ASSERT_TRUE(OpenWar());
  W* w = War_();
  ASSERT_TRUE(StepUntil([&] { return Text(w->mutilFuncitonLbl) == "01:02:05"; }));
  EXPECT_FALSE(Clickable(w->mutilBtnObj.get()));
  // The server opens registration meanwhile.
  war().SetStep(Step::Register, kLong, 0, 0);
  // Real time in uneven steps, never ending on the threshold.
  Seconds(1000.4);
  Step(2);
  Seconds(2000.3);
  Step(2);
  EXPECT_EQ(Sent("InitLegionWar"), 0u);
  // 3000.7 s of 3725 s have passed, leaving 724.3 s, or 12 min 4.3 s. The extra frames and the
  // rounding decide between the two readings, so both are accepted.
  EXPECT_TRUE(Text(w->mutilFuncitonLbl) == "00:12:05" || Text(w->mutilFuncitonLbl) == "00:12:04") << Text(w->mutilFuncitonLbl);
  // Brings the total to 3726.3 s, clearly past the end at 3725 s, so the result does not hang on a
  // single frame.
  Seconds(725.6);
  ASSERT_TRUE(StepUntil([&] { return Sent("InitLegionWar") == 1; }));
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Text(w->mutilFuncitonLbl), "L(legionwar_register)");
  EXPECT_TRUE(Clickable(w->mutilBtnObj.get()));
  // The refreshed war has registration open and no time left to count, so another half minute must
  // not bring a second request.
  Seconds(30.5);
  Step(10);
  EXPECT_EQ(Sent("InitLegionWar"), 1u);
}

TEST_F(LegionWarCountdowns, TheFightCountdownReadsWholeHoursAndContinuesBehindABattle) {
  SetStep(Step::Fight, true, true, true, true, 0, 90061000);
  ASSERT_TRUE(OpenWar());
  W* w = War_();
  ASSERT_TRUE(StepUntil([&] { return Text(w->mutilFuncitonLbl) == "25:01:01"; }));
  EXPECT_FALSE(Clickable(w->mutilBtnObj.get()));
  EXPECT_FALSE(Clickable(w->recordBtnObj.get()));
  // A battle hides the window; its clock catches up when it shows again.
  Ctrl()->ShowWindowWithOthersHide(Ctrl()->CurrentWindowObject(), "ui_win_bare", std::nullopt, false, nullptr);
  ASSERT_TRUE(WaitFor("ui_win_bare"));
  ASSERT_FALSE(Shown(WindowObject(W::kWindowName)));
  // 90061 s less 3600.5 s leaves 86460.5 s, which is 24 h and 60.5 s. That is why either 24:01:01
  // or 24:01:00 is right once the window shows again.
  Seconds(3600.5);
  Step(2);
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(WaitFor(W::kWindowName));
  ASSERT_TRUE(StepUntil([&] { return Text(w->mutilFuncitonLbl) == "24:01:01" || Text(w->mutilFuncitonLbl) == "24:01:00"; }))
      << Text(w->mutilFuncitonLbl);
  EXPECT_EQ(Sent("InitLegionWar"), 0u);
}

TEST_F(LegionWarCountdowns, TheMatchingPollRunsEveryMinuteUntilMatched) {
  // Registered but not yet matched in the prepare step is the state in which the window polls.
  SetStep(Step::Prepare, true, false, false, false, 0, 0);
  // The first poll still answers unmatched and the second answers matched, so the test sees the
  // poll both go on and stop.
  war().MatchAfter(2);
  ASSERT_TRUE(OpenWar());
  Seconds(40.3);
  Seconds(19.2);
  // 40.3 s and 19.2 s make 59.5 s, and three frames more must still fall short of the minute. The
  // 1.1 s that follow carry it to 60.6 s and release the first poll.
  Step(3);
  EXPECT_EQ(Sent("InitLegionWar"), 0u);
  Seconds(1.1);
  ASSERT_TRUE(StepUntil([&] { return Sent("InitLegionWar") == 1; }));
  ASSERT_TRUE(Answered());
  EXPECT_FALSE(War_()->myLegionWarInfo->matched);
  Seconds(60.7);
  ASSERT_TRUE(StepUntil([&] { return Sent("InitLegionWar") == 2; }));
  ASSERT_TRUE(Answered());
  EXPECT_TRUE(War_()->myLegionWarInfo->matched);
  // About 243 s in four separate stretches, each longer than a minute, so a poll still running
  // would have had four chances to send.
  for (int k = 0; k < 4; ++k) Seconds(60.7);
  Step(10);
  EXPECT_EQ(Sent("InitLegionWar"), 2u) << "matched: the poll stopped";
}

TEST_F(LegionWarCountdowns, PhaseEndsInOneTickSendOneRefresh) {
  // Three running rounds and the fight countdown, all ending together.
  war().SetStep(Step::Fight, 5000, 5000, 0);
  war().Shape([](NimblyInitLegionWarResp& w) {
    w.matched = true;
    w.canFight = true;
    w.enemyLegionDetail = std::make_shared<NimblyLegionWarLegionDetail>();
    // Every round is put into the fight step so that each panel runs its own countdown beside the
    // one on the button.
    for (auto& s : w.schedule->schedules) s->step = Step::Fight;
  });
  ASSERT_TRUE(OpenWar());
  // The next answers carry a long phase, so nothing ends again.
  war().SetStep(Step::Fight, kLong, 0, 0);
  Seconds(6.3);
  // At least one, not exactly one: a surplus request should not stall this wait but be caught by
  // the exact count after the window has settled.
  ASSERT_TRUE(StepUntil([&] { return Sent("InitLegionWar") >= 1; }));
  ASSERT_TRUE(Answered());
  Step(10);
  EXPECT_EQ(Sent("InitLegionWar"), 1u);
  EXPECT_EQ(Text(War_()->mutilFuncitonLbl), "L(leigonwar_fight)");
}

// ===== the window =====

TEST_F(LegionWarWindow, OpeningTakesTheLegionAndPlacesTheRounds) {
  war().Shape([](NimblyInitLegionWarResp& w) {
    // Rounds 1 running, 2 not started, 3 and 4 ended, and a ninth that has no panel.
    auto extra = plat::proto::Clone(*w.schedule->schedules[2]);
    // The round is changed on a clone of the third schedule. Without the clone the same record
    // would stand in the list twice and round 3 would turn into round 4 as well.
    extra->round = 4;
    w.schedule->schedules.push_back(extra);
    auto ninth = plat::proto::Clone(*w.schedule->schedules[1]);
    ninth->round = 9;
    w.schedule->schedules.push_back(ninth);
    w.schedule->leaveTime = kLong;
  });
  ASSERT_TRUE(OpenWar());
  W* w = War_();
  ASSERT_NE(w, nullptr);
  const NimblyLegionWarLegionDetail& own = *w->myLegionWarInfo->myLegionDetail;
  EXPECT_EQ(own.legionName, records->legionInfo->name);
  EXPECT_EQ(own.icon, records->legionInfo->flag);
  EXPECT_EQ(own.level, records->legionInfo->level);
  // The same object, not an equal copy: on opening, the cache is the formation record of the war
  // itself.
  EXPECT_EQ(w->allFormationCache, w->myLegionWarInfo->allFormation);
  ASSERT_EQ(w->rounds.size(), 8u);
  // From 188 down by each shown panel's height: running 415, not started 60, ended 135.
  const float ys[] = {188, 188 - 415, 188 - 475, 188 - 610};
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(Shown(w->rounds[k]->sceneObject()));
    // Each panel sits below the heights of those before it, giving 188, -227, -287 and -422. The
    // fourth panel's own height moves nothing, since no panel is shown after it.
    EXPECT_FLOAT_EQ(w->rounds[k]->sceneObject()->localPosition().y, ys[k]);
  }
  for (size_t k = 4; k < 8; ++k) EXPECT_FALSE(Shown(w->rounds[k]->sceneObject())) << k;
  // Two ended panels of 135 each make the 270 by which the list is moved up, so the running round
  // comes into view.
  EXPECT_FLOAT_EQ(w->allRoundObj->localPosition().y, 270) << "two ended rounds scroll out";
  // No round under way: an empty title.
  war().Shape([](NimblyInitLegionWarResp& r) {
    // Ended rounds stay ended and all others become not started, which leaves no round to name in
    // the title.
    for (auto& s : r.schedule->schedules) s->step = s->step == Step::End ? Step::End : Step::NotStart;
  });
  w->NimblyRefreshValue();
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Text(w->titleRound), "");
  EXPECT_EQ(w->myLegionWarInfo->myLegionDetail->legionName, records->legionInfo->name) << "a refresh writes it in too";
}

TEST_F(LegionWarWindow, ABattleEndingWithAWrongDateRefreshesThroughTheSeam) {
  war().SetStep(Step::Fight, kLong, 0, 0);
  ASSERT_TRUE(OpenWar());
  auto& seam = pvpbattleNimblyUIManager::seams().refreshLegionWar;
  ASSERT_TRUE(seam) << "filled by the start-up wiring";
  seam(War_());
  seam(War_());  // a second call while the first is out is dropped
  ASSERT_TRUE(Answered());
  // Two calls made one request, because the window was still refreshing when the second came.
  EXPECT_EQ(Sent("InitLegionWar"), 1u);
  seam(nullptr);
  Step(5);
  EXPECT_EQ(Sent("InitLegionWar"), 1u);
}

// ===== lanes and team changes =====

TEST_F(LegionWarTeamChange, LanesEffectsAndSaves) {
  // The teams are picked before the window opens, so the boot that OpenWar would otherwise do is
  // asked for here.
  ASSERT_TRUE(Ready());
  const auto names = WarTeams(5);
  ASSERT_EQ(names.size(), 5u);
  war().SetStep(Step::Prepare, kLong, 0, 0);
  // The number given to Team is the lane: 1 up, 2 middle, 3 bottom. This puts four teams up, one
  // at the bottom and none in the middle.
  war().SetTeams({Content::Team(1, names[0]), Content::Team(1, names[1]), Content::Team(1, names[2]),
                  Content::Team(1, names[3]), Content::Team(3, names[4])});
  ASSERT_TRUE(OpenWar());
  W* w = War_();
  ASSERT_TRUE(StepUntil([&] { return w->upTeams->items.size() == 4 && w->bottomTeams->items.size() == 1; }));
  EXPECT_TRUE(w->middleTeams->items.empty());
  // An effect that is queued but not yet running counts as playing too, so the check does not
  // depend on the frame it is made in.
  auto playing = [](UI3DFX* fx) { return fx && !fx->isStop && (fx->IsPlaying() || fx->toPlay); };
  EXPECT_TRUE(playing(w->upFX.get())) << "four teams on the lane";
  EXPECT_FALSE(playing(w->bottomFX.get()));
  // A refusal keeps the lanes and says so.
  auto req = std::make_shared<NimblyLegionWarChangeFormationReq>();
  req->legionId = records->legionInfo->id;
  // One team fewer on the upper lane and none at the bottom, so five teams become three. The same
  // request is sent three times below and only the server's answer differs, which ties each
  // outcome to the answer.
  req->formations = {Content::Team(1, names[0]), Content::Team(1, names[1]), Content::Team(1, names[2])};
  war().RefuseNext("LegionWarChangeFormation", 1);
  ClearToast();
  w->ChangeTeamAction(req);
  ASSERT_TRUE(StepUntil([&] { return Sent("LegionWarChangeFormation") == 1; }));
  ASSERT_TRUE(Idle());
  // The status number is appended to the text, here the 1 of the refusal.
  EXPECT_EQ(Toast(), "L(legionwar_ChangeFormationStatus)1");
  EXPECT_EQ(w->upTeams->items.size(), 4u);
  // A success that carries no teams keeps the lanes too.
  war().RefuseNext("LegionWarChangeFormation", 0);
  w->ChangeTeamAction(req);
  ASSERT_TRUE(StepUntil([&] { return Sent("LegionWarChangeFormation") == 2; }));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(w->upTeams->items.size(), 4u);
  EXPECT_EQ(w->bottomTeams->items.size(), 1u);
  ASSERT_NE(w->allFormationCache, nullptr);
  // The cache must keep its five teams as well. Had it been replaced by the answer's missing
  // formations, the next change would start from nothing.
  EXPECT_EQ(w->allFormationCache->myformations.size(), 5u);
  // Saved: three teams on the lane stop its effect.
  w->ChangeTeamAction(req);
  ASSERT_TRUE(StepUntil([&] { return w->upTeams->items.size() == 3; }));
  EXPECT_TRUE(w->bottomTeams->items.empty());
  EXPECT_FALSE(playing(w->upFX.get()));
  EXPECT_EQ(w->allFormationCache->myformations.size(), 3u);
  // A refresh takes the server's formations into the cache; the lanes keep the last save.
  war().SetTeams({Content::Team(2, names[4])});
  w->NimblyRefreshValue();
  ASSERT_TRUE(Answered());
  ASSERT_EQ(w->allFormationCache->myformations.size(), 1u);
  EXPECT_EQ(w->upTeams->items.size(), 3u);
  EXPECT_TRUE(w->middleTeams->items.empty());
  // Use is judged by the cache, not by the lanes. The general of the refreshed team counts as
  // used, while one still drawn on the upper lane no longer does.
  EXPECT_TRUE(w->NimblyIsUsedWujiang(nullptr, names[4][0]));
  EXPECT_FALSE(w->NimblyIsUsedWujiang(nullptr, names[0][0]));
  // The team passed in is left out of the search, so a team being edited does not block its own
  // generals.
  EXPECT_FALSE(w->NimblyIsUsedWujiang(w->allFormationCache->myformations[0].get(), names[4][0])) << "the team itself";
}

TEST_F(LegionWarTeamChange, AddingATeamThroughTheFormationWindow) {
  ASSERT_TRUE(Ready());
  const auto names = WarTeams(3);
  war().SetStep(Step::Prepare, kLong, 0, 0);
  war().SetTeams({Content::Team(1, names[0])});
  const struct {
    const char* button;
    int32_t lane;
    std::vector<std::string> team;
    // Starting from one team, the first two cases send 2 and 3. The third takes its lead general
    // from the first team and the rest from the team just added, so it is dropped and the list of
    // 3 is sent as it was.
    size_t sentTeams;  // the new team first, or the list unchanged
  } cases[] = {{"teams/AddMiddleTeamBtn", 2, names[1], 2}, {"teams/AddBottomTeamBtn", 3, names[2], 3},
               {"teams/AddUpTeamBtn", 1, {names[0][0], names[2][1], names[2][2], names[2][3], names[2][4]}, 3}};
  size_t sent = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(OpenWar());
    W* w = War_();
    Press(c.button);
    ASSERT_TRUE(WaitFor(W::kFormationWindow));
    // The pressed button's lane is remembered in the window before the formation window opens,
    // since the team that comes back does not carry a lane.
    EXPECT_EQ(w->index, c.lane);
    plat::ValueArray team;
    for (const std::string& n : c.team) team.emplace_back(n);
    // Hands over the chosen team directly, as a list of general names, instead of picking it in
    // the formation window. The war window then has to send the change and become the current
    // window again.
    w->NimblyAddFormation({plat::Value(std::move(team)), plat::Value(plat::ValueArray{}), plat::Value()});
    ASSERT_TRUE(StepUntil([&] { return Sent("LegionWarChangeFormation") == sent + 1; }));
    ++sent;
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Current(), W::kWindowName);
    auto last = LastSent<NimblyLegionWarChangeFormationReq>("LegionWarChangeFormation");
    ASSERT_NE(last, nullptr);
    // A dropped team still leads to a request, so the Sent count alone would not show the
    // difference; the number of teams in it does.
    ASSERT_EQ(last->formations.size(), c.sentTeams);
    CloseWar();
  }
  // The two accepted teams are first in turn; the third reused a general and was dropped.
  const auto mine = war().War()->allFormation->myformations;
  // Newest first: the bottom team of the second case, the middle team of the first, then the team
  // the server started with.
  ASSERT_EQ(mine.size(), 3u);
  EXPECT_EQ(mine[0]->pos, 3);
  EXPECT_EQ(mine[0]->formation->wuJiangs, names[2]);
  EXPECT_EQ(mine[1]->pos, 2);
  EXPECT_EQ(mine[2]->formation->wuJiangs, names[0]);
}

}  // namespace
