// The legion war's round panels and top bar on the packed layouts: the panel for each round of a
// schedule and its look by the round's own step, the ended look's result and opponent, the running
// look's texts by registration, step, matching and opponent, its countdown over real time in
// uneven frames (registration not yet open, the step's end calling the next phase once per panel
// however often it was bound); the top bar's scores, names, flags and share.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LegionWarFixture.h"
#include "guild/legion/NimblyLegionFlagHelper.h"
#include "guild/legion/NimblyLegionWarRoundProp.h"
#include "ui/EscapeMarkup.h"

namespace {

using Round = NimblyLegionWarRoundProp;
using War = std::shared_ptr<NimblyInitLegionWarResp>;

std::shared_ptr<NimblyLegionWarSchedule> Entry(int32_t round, int32_t step, bool win = false, std::string zone = "",
                                                std::string name = "") {
  auto s = std::make_shared<NimblyLegionWarSchedule>();
  s->round = round;
  s->step = step;
  s->startTimeStr = "2026-0" + std::to_string(round) + "-0" + std::to_string(round + 1) + " 20:00:00";
  s->win = win;
  s->zone = std::move(zone);
  s->legionName = std::move(name);
  return s;
}

War MakeWar(std::vector<std::shared_ptr<NimblyLegionWarSchedule>> rounds, int32_t step) {
  auto war = std::make_shared<NimblyInitLegionWarResp>();
  war->step = step;
  war->schedule = std::make_shared<NimblyLegionWarScheduleResp>();
  war->schedule->schedules = std::move(rounds);
  for (int32_t s = 1; s <= 3; ++s) {
    auto t = std::make_shared<NimblyLegionWarStepTime>();
    t->step = s;
    t->startTimeStr = "2026-05-1" + std::to_string(s) + " 10:00:00";
    war->schedule->stepTimes.push_back(t);
  }
  war->schedule->leaveTime = 3600 * 1000;
  return war;
}

class LegionWarRoundPanel : public LegionWarTest {
 protected:
  Round* Panel() { return Make<Round>(kRound); }
  static bool LabelShown(const plat::LiveRef<plat::ui::Label>& l) { return l && l->sceneObject()->activeSelf(); }
  // What the war window does each second: lower the war's times and hand the panels leaveTime.
  void RunWarClock(const War& war, std::vector<Round*> panels) {
    plat::SceneObject* owner = plat::SceneObject::Create("warClock");
    owner->SetParent(WindowObject(kHost));
    clockOwner = owner->AddComponent<ClockOwner>();
    std::vector<plat::LiveRef<Round>> refs(panels.begin(), panels.end());
    NimblyLegionWarClock::Start(*clockOwner, "RefreshTime", [war, refs](int64_t ms) {
      NimblyLegionWarClock::LowerWar(*war, ms);
      for (const auto& p : refs)
        if (p) p->leaveTime = war->schedule->leaveTime;
      return true;
    });
  }
  class ClockOwner : public plat::Component {};
  ClockOwner* clockOwner = nullptr;
};

// Rounds 1 (not started), 3 (ended), 4 (step 7) and none for 2 and 5: panels 1, 3 and 4 show
// their looks and heights, 2 and 5 hide; the ended loss without an opponent and the won round
// with one.
TEST_F(LegionWarRoundPanel, EachRoundShowsThePanelOfItsOwnStep) {
  ASSERT_TRUE(OpenHost());
  War war = MakeWar({Entry(3, NimblyLegionWarStep::End), Entry(1, NimblyLegionWarStep::NotStart), Entry(4, 7)},
                    NimblyLegionWarStep::Prepare);
  struct Case {
    int32_t index;
    bool shown;
    int looks;  // 0 not started, 1 running, 2 ended
    int32_t height;
  };
  const Case cases[] = {{0, true, 0, 60}, {1, false, -1, 0}, {2, true, 2, 135}, {3, true, 1, 415}, {4, false, -1, 0}};
  int nextPhase = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    Round* p = Panel();
    ASSERT_NE(p, nullptr);
    p->NimblyBindValue(c.index, war, [&] { ++nextPhase; });
    EXPECT_EQ(Shown(p->sceneObject()), c.shown);
    if (!c.shown) continue;
    EXPECT_EQ(p->Height, c.height);
    EXPECT_EQ(Shown(p->notStartObj.get()), c.looks == 0);
    EXPECT_EQ(Shown(p->startObj.get()), c.looks == 1);
    EXPECT_EQ(Shown(p->endObj.get()), c.looks == 2);
    EXPECT_EQ(p->RunningRoutineCount(), c.looks == 1 ? 1u : 0u);
  }
  Round* first = Panel();
  first->NimblyBindValue(0, war, nullptr);
  EXPECT_EQ(Text(first->notStartRound), "R1");
  EXPECT_EQ(Text(first->notStartDate), "1/2");

  Round* ended = Panel();
  ended->NimblyBindValue(2, war, nullptr);
  EXPECT_EQ(Text(ended->endRound), "R3");
  EXPECT_EQ(Text(ended->endDate), "3/4");
  EXPECT_EQ(Text(ended->endResult), "end L(pvprecordlose)");
  EXPECT_EQ(Text(ended->endEnemyName), "");
  war->schedule->schedules[0] = Entry(3, NimblyLegionWarStep::End, true, "S9", "[b]Wei");
  ended->NimblyBindValue(2, war, nullptr);
  EXPECT_EQ(Text(ended->endResult), "end L(pvprecordwin)");
  EXPECT_EQ(Text(ended->endEnemyName), "S9|" + EscapeMarkup("[b]Wei"));

  // The running panel's dates of steps 1 to 3; a panel rebound to another look stops its routine.
  Round* running = Panel();
  running->NimblyBindValue(3, war, nullptr);
  EXPECT_EQ(Text(running->startRound), "R4");
  EXPECT_EQ(Text(running->registerDate), "5/11");
  EXPECT_EQ(Text(running->prepareDate), "5/12");
  EXPECT_EQ(Text(running->fightDate), "5/13");
  EXPECT_EQ(Text(running->registerCaption), "1") << "the captions keep the layout's text";
  running->NimblyBindValue(4, war, nullptr);
  EXPECT_EQ(running->RunningRoutineCount(), 0u);
  EXPECT_EQ(nextPhase, 0);

  // A war without a schedule hides every panel.
  Round* bare = Panel();
  bare->NimblyBindValue(0, std::make_shared<NimblyInitLegionWarResp>(), nullptr);
  EXPECT_FALSE(Shown(bare->sceneObject()));
}

// (registered, war step, matched, enemy) -> the running look's labels.
TEST_F(LegionWarRoundPanel, TheRunningLookFollowsRegistrationStepAndOpponent) {
  ASSERT_TRUE(OpenHost());
  struct Case {
    const char* name;
    bool registered;
    int32_t step;
    bool matched;
    bool enemy;
    const char* enemyName;
    bool enemyNameShown;
    const char* enemyTip;
    bool enemyTipShown;
    const char* prepareTip;
    bool assignedShown;
    const char* registerTime;
  };
  const char* kUnReg = "L(legionwar_registeredEndTip_unRegister)";
  const char* kReg = "L(legionwar_registeredEndTip_registed)";
  const Case cases[] = {
      {"not registered, step 2", false, 2, false, false, "", true, "", false, "", false, kUnReg},
      {"registered, step 1", true, 1, false, false, "", true, "", false, "", true, "L(legionwar_register_notStart)"},
      {"step 2 with an enemy", true, 2, true, true, "Wu", true, "L(legionwar_enemyTips)", true, "L(legionwar_preparing)",
       true, kReg},
      {"step 2 matched, no enemy", true, 2, true, false, "L(legionwar_DnotFindEnemyLegion)", true,
       "L(legionwar_DnotFindEnemyLegionTip)", true, "L(legionwar_preparing)", false, kReg},
      {"step 2 matching", true, 2, false, false, "", false, "L(legionwar_matching)", true, "L(legionwar_preparing)", false,
       kReg},
      {"step 3 matched, no enemy", true, 3, true, false, "L(legionwar_DnotFindEnemyLegion)", true,
       "L(legionwar_DnotFindEnemyLegionTip)", true, "", false, kReg},
      {"step 3 with an enemy", true, 3, true, true, "Wu", true, "L(legionwar_enemyTips)", true, "L(legionwar_prepared)",
       true, kReg},
      {"step 3 matching", true, 3, false, false, "", false, "L(legionwar_matching)", true, "L(legionwar_prepared)", true,
       kReg},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    War war = MakeWar({Entry(1, 2)}, c.step);
    war->registered = c.registered;
    war->matched = c.matched;
    war->schedule->leaveRegisterTime = 60000;
    war->myLegionDetail->posDetails = {std::make_shared<NimblyLegionWarPosDetail>()};
    war->myLegionDetail->posDetails[0]->totalAttackCount = 4;
    if (c.enemy) {
      war->enemyLegionDetail = std::make_shared<NimblyLegionWarLegionDetail>();
      war->enemyLegionDetail->legionName = "Wu";
    }
    Round* p = Panel();
    p->NimblyBindValue(0, war, nullptr);
    EXPECT_EQ(Text(p->enemyLegionName), c.enemyName);
    EXPECT_EQ(LabelShown(p->enemyLegionName), c.enemyNameShown);
    EXPECT_EQ(Text(p->enemyTip), c.enemyTip);
    EXPECT_EQ(LabelShown(p->enemyTip), c.enemyTipShown);
    EXPECT_EQ(Text(p->prepareTip), c.prepareTip);
    EXPECT_EQ(LabelShown(p->assignedTeams), c.assignedShown);
    EXPECT_EQ(Text(p->registerLeaveTime), c.registerTime);
    if (c.registered && c.step >= 2 && !(c.step == 3 && c.matched && !c.enemy)) {
      EXPECT_EQ(Text(p->assignedTeams), "teams 4");
    }
    EXPECT_EQ(Text(p->fightLeaveTime), c.step == 3 && c.registered ? "01:00:00" : "");
  }
}

// Registration not open for 60 s in step 1: "legionwar_register_notStart" while the wait stands,
// then the step's remaining time; frames of 1.3 s keep every whole second off a frame's end.
TEST_F(LegionWarRoundPanel, RegistrationNotOpenShowsItsTextUntilTheWaitEnds) {
  ASSERT_TRUE(OpenHost());
  War war = MakeWar({Entry(1, 1)}, NimblyLegionWarStep::Register);
  war->registered = true;
  war->schedule->leaveRegisterTime = 60000;
  war->schedule->leaveTime = 2 * 3600 * 1000;
  Round* p = Panel();
  RunWarClock(war, {p});
  p->NimblyBindValue(0, war, nullptr);
  const std::string notStart = "L(legionwar_register_notStart)";
  EXPECT_EQ(Text(p->registerLeaveTime), notStart);
  int frames = 0;
  while (Text(p->registerLeaveTime) == notStart && frames < 200) {
    EXPECT_GT(war->schedule->leaveRegisterTime, -1000) << "shown past its end by more than a pass";
    Seconds(1.3);
    ++frames;
  }
  EXPECT_LE(war->schedule->leaveRegisterTime, 0);
  EXPECT_GE(frames, 45) << "about 60 s of frames of 1.3 s";
  const std::string shown = Text(p->registerLeaveTime);
  EXPECT_EQ(shown.substr(0, 3), "01:") << shown;
}

// The step's end: each panel bound to the reply calls the next phase once and ends, also a panel
// bound three times (one routine a panel); a panel bound after the end calls it at once.
TEST_F(LegionWarRoundPanel, TheStepsEndCallsTheNextPhaseOncePerPanel) {
  ASSERT_TRUE(OpenHost());
  War war = MakeWar({Entry(1, 2), Entry(2, 3)}, NimblyLegionWarStep::Prepare);
  war->registered = true;
  war->schedule->leaveTime = 2500;
  Round* a = Panel();
  Round* b = Panel();
  int calls = 0;
  for (int i = 0; i < 3; ++i) a->NimblyBindValue(0, war, [&] { ++calls; });
  b->NimblyBindValue(1, war, [&] { ++calls; });
  EXPECT_EQ(a->RunningRoutineCount(), 1u);
  RunWarClock(war, {a, b});
  EXPECT_EQ(Text(a->prepareLeaveTime), "00:00:02");
  for (int i = 0; i < 10 && calls < 2; ++i) Seconds(0.7);
  EXPECT_EQ(calls, 2);
  for (int i = 0; i < 10; ++i) Seconds(0.7);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(a->RunningRoutineCount(), 0u);
  EXPECT_EQ(b->RunningRoutineCount(), 0u);
  a->NimblyBindValue(0, war, [&] { ++calls; });
  EXPECT_EQ(calls, 3);
}

class LegionWarTopBar : public LegionWarTest {};

// (own score, enemy) -> texts, flags and the share; the enemy's objects are shown with an enemy and
// kept as they were without one.
TEST_F(LegionWarTopBar, ScoresNamesFlagsAndTheShare) {
  ASSERT_TRUE(OpenHost());
  // The legion flags of the sample table (the rows whose names start with the flag prefix).
  std::vector<std::shared_ptr<NimblyLegionFlag>> flags;
  for (const auto& f : NimblyLegionFlagHelper::NimblyBuildFlags())
    if (f->name.rfind("ui_skill_", 0) == 0) flags.push_back(f);
  ASSERT_GE(flags.size(), 2u);
  struct Case {
    const char* name;
    int32_t own;
    bool enemy;
    int32_t enemyScore;
    const char* enemyIcon;  // null: the first flag
    float fill;
    const char* enemyName;
    const char* enemyScoreText;
  };
  const Case cases[] = {
      {"30 to 10", 30, true, 10, nullptr, 0.75f, "S2|Wu", "10"},
      {"0 to 0", 0, true, 0, nullptr, 0.5f, "S2|Wu", "0"},
      {"no enemy", 12, false, 0, nullptr, 0.5f, "???", "0"},
      {"a short enemy flag", 0, true, 5, "abc", 0.0f, "S2|Wu", "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* bar = Make<NimblyLegionWarTopWindowProp>(kTop);
    ASSERT_NE(bar, nullptr);
    bar->barObj->SetActive(false);
    auto war = std::make_shared<NimblyInitLegionWarResp>();
    war->winCount = 3;
    war->myLegionDetail->score = c.own;
    war->myLegionDetail->legionName = "[i]Shu";
    war->myLegionDetail->icon = flags[1]->name;
    if (c.enemy) {
      war->enemyLegionDetail = std::make_shared<NimblyLegionWarLegionDetail>();
      war->enemyLegionDetail->zone = "S2";
      war->enemyLegionDetail->legionName = "Wu";
      war->enemyLegionDetail->score = c.enemyScore;
      war->enemyLegionDetail->icon = c.enemyIcon ? c.enemyIcon : flags[0]->name;
    }
    bar->BindValue(war);
    EXPECT_EQ(Text(bar->myScore), std::to_string(c.own));
    EXPECT_EQ(Text(bar->myLegionName), EscapeMarkup("[i]Shu"));
    EXPECT_EQ(Text(bar->winCount), "3");
    EXPECT_EQ(Text(bar->enemyLegionName), c.enemyName);
    EXPECT_EQ(Text(bar->enemyScore), c.enemyScoreText);
    EXPECT_FLOAT_EQ(bar->scoreBar->fillAmount(), c.fill);
    EXPECT_EQ(Shown(bar->barObj.get()), c.enemy);
    ASSERT_TRUE(AtlasBound(bar->myFlag));
    EXPECT_EQ(SpriteOf(bar->myFlag), flags[1]->atlasName + "/" + flags[1]->name);
    ASSERT_TRUE(AtlasBound(bar->enemyFlag));
    const std::string enemyFlag = !c.enemy          ? "atlas_legion/ui_jt_touxiangkuang3"
                                  : c.enemyIcon ? std::string(NimblyLegionFlagHelper::kNoFlagAtlas) + "/" +
                                                      NimblyLegionFlagHelper::kNoFlagSprite
                                                : flags[0]->atlasName + "/" + flags[0]->name;
    EXPECT_EQ(SpriteOf(bar->enemyFlag), enemyFlag);
  }
}

}  // namespace
