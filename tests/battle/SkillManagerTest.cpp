// The skill manager: the main-skill rules, grades and their active sets, the turns of round and
// pound skills, trigger copies, rage routing with the immunity test, the tick's release rules, the
// damage statistics and the damage-per-second estimate.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/RoutineIds.h"
#include "battle/SoldierBuffs.h"
#include "battle/SoldierSkill.h"
#include "platform/engine/SceneObject.h"

namespace {

using Ids = SkillData::BuffIds;
using Skill = Soldier::Skill;

// Builds one skill definition with the other fields at their defaults. The trigger type gives the
// value its unit: a rage threshold for TRIGGER_QI, seconds for TRIGGER_TIME, a count of attacks
// for TRIGGER_ROUND and of combos for TRIGGER_POUND. The result is shared, so changing a field
// before the unit is attached reaches the unit built from it.
std::shared_ptr<SkillData> Sk(const std::string& name, int32_t trigger, float value, int32_t grade = 0) {
  auto s = std::make_shared<SkillData>();
  s->name = name;
  s->triggerType = trigger;
  s->triggerVal = value;
  s->grade = grade;
  return s;
}

// Fixture for the manager rules. Most tests attach a lone unit and call its manager directly, so
// each count and threshold can be traced without frames passing; the tests that need the tick
// build a field and step it.
class SkillManager : public BattleTest {
 protected:
  // Attaches the unit to a fresh scene object named after the warrior. Nothing here starts its
  // battle routines.
  Soldier* Unit(const WarriorData& wd, Camp camp = Camp::Red) {
    return Soldier::Attach(wd, camp, plat::SceneObject::Create(wd.warriorName));
  }
  // Builds a soldier around a list of skills. mainId is an index into that list and -1 means no
  // main skill; lq is the starting rage. The object name matters for generals, whose skills are
  // matched to slots and trigger targets by it.
  Soldier* Unit(std::vector<std::shared_ptr<SkillData>> skills, int32_t mainId = -1, float lq = 0,
                const std::string& objectName = "") {
    WarriorData wd = Definition(objectName.empty() ? "soldier_daobing" : objectName, 0);
    // Full life, so that rage from damage is measured against a known total.
    wd.data.totalLife = wd.data.life;
    wd.skill = std::move(skills);
    wd.mainSkillId = mainId;
    wd.lq = lq;
    return Unit(wd, Camp::Red);
  }
  // Ids in the order of the active list, so a test can compare both the numbering and which skills
  // were left out.
  static std::vector<int32_t> RoutineIds(const Soldier* u) {
    std::vector<int32_t> ids;
    for (const auto& s : u->skills->activeSkill) ids.push_back(s->SkillId());
    return ids;
  }
};

TEST_F(SkillManager, TheMainSkillIsAnyButARoundOrPoundSkillInRangeAndStartsWithItsRage) {
  struct Case {
    const char* what;
    int32_t mainId;
    int32_t trigger;
    bool has;
  } cases[] = {
      {"a rage skill", 0, SkillData::TRIGGER_QI, true},    {"a time skill", 0, SkillData::TRIGGER_TIME, true},
      {"a round skill", 0, SkillData::TRIGGER_ROUND, false}, {"a pound skill", 0, SkillData::TRIGGER_POUND, false},
      {"past the end", 2, SkillData::TRIGGER_QI, false},   {"negative", -1, SkillData::TRIGGER_QI, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Two skills in each case, so index 2 is the first one past the end. The second is itself
    // eligible, which shows that a refused index gives no main skill instead of falling through to
    // the next candidate.
    Soldier* u = Unit({Sk("a0", c.trigger, 100), Sk("a1", SkillData::TRIGGER_TIME, 5)}, c.mainId, 150);
    Skill* m = u->skills->MainSkill();
    EXPECT_EQ(m != nullptr, c.has);
    EXPECT_EQ(u->MainSkillName(), c.has ? "a0" : "");
    // The time skill is a main skill too, but its readiness does not come from rage, so the rage
    // checks are limited to TRIGGER_QI. The unit starts with 150 against a threshold of 100: 100
    // is kept and the ready rate is 100 / 100 = 1.
    if (m && c.trigger == SkillData::TRIGGER_QI) {
      EXPECT_EQ(m->RageVal(), 100) << "the starting rage, capped";
      EXPECT_EQ(u->MainSkillReadyRate(), 1);
    }
  }
  // Without skills, index 0 is already out of range. The 50 starting rage has no skill to hold it,
  // so the unit reports 0, and a release request is refused instead of failing.
  Soldier* bare = Unit(std::vector<std::shared_ptr<SkillData>>{}, 0, 50);
  EXPECT_FALSE(bare->skills->HasSkill());
  EXPECT_EQ(bare->skills->MainSkill(), nullptr);
  EXPECT_EQ(bare->RageVal(), 0);
  EXPECT_FALSE(bare->TryReleaseMainSkill());
}

// Three skills for each of two grades. Ids restart at 11 in each grade: g1a stands fourth in the
// definition yet runs under 11, the id g0a had. A swap must therefore retire the old skill and
// bind the new one under the same id.
TEST_F(SkillManager, GradesSwapTheActiveSkillsKeepTheRageAndNumberEachGradeFromEleven) {
  WarriorData wd = Definition("soldier_daobing", 0);
  wd.maxGrade = 1;
  wd.skill = {Sk("g0a", SkillData::TRIGGER_QI, 100, 0),  Sk("g0b", SkillData::TRIGGER_ROUND, 3, 0),
              Sk("g0c", SkillData::TRIGGER_HURT, 0.2f, 0), Sk("g1a", SkillData::TRIGGER_QI, 200, 1),
              Sk("g1b", SkillData::TRIGGER_POUND, 2, 1),  Sk("g1c", SkillData::TRIGGER_TIME, 9, 1)};
  wd.mainSkillId = 0;
  Soldier* u = Unit(wd);
  Soldier::SkillManager& m = *u->skills;
  EXPECT_EQ(RoutineIds(u), (std::vector<int32_t>{11, 12, 13}));
  EXPECT_EQ(m.qiSkill->Name(), "g0a");
  EXPECT_EQ(m.hurtSkill->Name(), "g0c");
  // roundCnt and poundCnt count the active grade's skills of each kind, here g0b alone; they are
  // not attack counters.
  EXPECT_EQ(m.roundCnt, 1);
  EXPECT_EQ(m.poundCnt, 0);
  // 70 lies below both grades' thresholds, 100 and 200, so neither a cap nor a reset could be
  // mistaken for the carry-over.
  m.qiSkill->rageVal = 70;
  Skill* old = m.activeSkill[0].get();
  // Stands in for a release in progress, so that clearing the old skill's state has something
  // visible to undo.
  old->runningCnt = 1;

  // The old skill object is still read after this call, through the raw pointer taken above, to
  // see that it was switched off.
  m.SetGrade(1);
  EXPECT_EQ(RoutineIds(u), (std::vector<int32_t>{11, 12, 13}));
  EXPECT_EQ(m.activeSkill[0]->Name(), "g1a");
  EXPECT_FALSE(old->isActive);
  EXPECT_EQ(old->RageVal(), 0) << "deactivated, its state cleared";
  EXPECT_EQ(old->runningCnt, 0);
  EXPECT_EQ(m.qiSkill->Name(), "g1a");
  EXPECT_EQ(m.qiSkill->RageVal(), 70) << "the rage carried over";
  // Grade 1 has no hurt skill, so the shortcut must become null; keeping the old pointer would
  // send damage to an inactive skill.
  EXPECT_EQ(m.hurtSkill, nullptr);
  EXPECT_EQ(m.roundCnt, 0);
  EXPECT_EQ(m.poundCnt, 1);
  // An index into the active list, where g1b is second, not a routine id.
  EXPECT_EQ(m.poundId, 1);
  EXPECT_EQ(m.MainSkill()->Name(), "g1a") << "the main skill's slot in the new grade";
  // The swap is complete only when each new skill is active and its id has a routine to run.
  for (const auto& s : m.activeSkill) { EXPECT_TRUE(s->isActive && u->routineDict.count(s->SkillId())); }

  m.qiSkill->rageVal = 30;
  // The value was changed by hand to 30 first; a repeated swap that restored earlier state would
  // show as a different number.
  m.SetGrade(1);
  EXPECT_EQ(m.qiSkill->RageVal(), 30) << "the same grade changes nothing";
  // The unit's grade rules reach the manager.
  u->grade = 1;
  // Back to grade 0 through the unit instead of the manager. The rage crosses in this direction as
  // well: 30 moves from g1a to g0a.
  u->GradeClear();
  EXPECT_EQ(m.nowGrade, 0);
  EXPECT_EQ(m.activeSkill[0]->Name(), "g0a");
  EXPECT_EQ(m.qiSkill->RageVal(), 30);
}

// Round skills share one turn order: only the skill whose turn it is counts attacks, and the count
// starts over when it fires. A rage skill standing between them is passed over.
TEST_F(SkillManager, RoundSkillsTakeTurnsEachCountingItsOwnThreshold) {
  Soldier* two = Unit({Sk("r3", SkillData::TRIGGER_ROUND, 3), Sk("q", SkillData::TRIGGER_QI, 100),
                       Sk("r2", SkillData::TRIGGER_ROUND, 2)});
  std::vector<int32_t> fired;
  for (int32_t attack = 1; attack <= 10; ++attack) {
    const int32_t id = two->skills->GetRoundSkillId();
    // Packs the attack number and the id into one value, so 311 reads as attack 3, id 11. A result
    // of -1 means an ordinary attack.
    if (id >= 0) fired.push_back(attack * 100 + id);
  }
  // r3 (id 11) needs three attacks and fires on the 3rd; r2 (id 13) then needs two and fires on
  // the 5th; r3 again on the 8th, r2 on the 10th. Had both counted at once, r2 would have fired on
  // the 2nd.
  EXPECT_EQ(fired, (std::vector<int32_t>{311, 513, 811, 1013}));
  EXPECT_EQ(two->skills->GetPoundSkillId(), -1);

  // With a threshold of 1 and nobody to share turns with, the skill replaces each attack.
  Soldier* one = Unit({Sk("skill_def_slash", SkillData::TRIGGER_ROUND, 1)});
  for (int32_t attack = 0; attack < 4; ++attack) { EXPECT_EQ(one->skills->GetRoundSkillId(), 11); }

  // Pound skills count in the same way, one step for each call: the 2nd and 4th calls give the id,
  // the others -1.
  Soldier* single = Unit({Sk("p2", SkillData::TRIGGER_POUND, 2)});
  std::vector<int32_t> pounds;
  for (int32_t combo = 0; combo < 4; ++combo) pounds.push_back(single->skills->GetPoundSkillId());
  EXPECT_EQ(pounds, (std::vector<int32_t>{-1, 11, -1, 11}));
  Soldier* none = Unit(std::vector<std::shared_ptr<SkillData>>{});
  EXPECT_EQ(none->skills->GetRoundSkillId(), -1);

  // In a battle: a ranged unit's every shot becomes a release of its round-1 skill.
  std::vector<Soldier*> p = Field().Mode(Mode::PVE).Road(20).Begin(false)
                                .Unit(Camp::Red, "soldier_gongbing", {0, 0})
                                .Unit(Camp::Black, "soldier_daobing", {0, 6})
                                .Build();
  ASSERT_TRUE(p[0] && p[1]);
  // Enough life to outlast the shots, set in the current and the original data alike so that the
  // two agree.
  p[1]->fightData->life = p[1]->oriFightData->life = 1000000000;
  // The field was built without beginning, so the director is switched on by hand and only the
  // archer is started. The target stays passive.
  director->gaming = true;
  director->StartSoldier(p[0]);
  Skill* shoot = p[0]->skills->activeSkill.at(0).get();
  ASSERT_TRUE(shoot->isNormalAttack);
  // Up to 600 frames, 20 s at 30 frames a second, for three shots.
  ASSERT_TRUE(StepUntil([&] { return shoot->releaseCnt >= 3; }, 600));
  EXPECT_EQ(p[0]->round, shoot->releaseCnt) << "every round is a release's: no normal shot left";
  // Each release's shot flies to the target and lands as a skill hit.
  ASSERT_TRUE(StepUntil([&] { return hits.BySkill(p[1], p[0]) >= 3; }, 300));
  EXPECT_LT(p[1]->Hp(), 1000000000);
}

// A skill named as a trigger target has to run as a passive one. A target that is already passive
// is used as it is; any other gets a passive copy at the end of allSkill, which leaves the
// original free to fire by its own trigger.
TEST_F(SkillManager, TriggerCopiesArePassiveCopiesMadeOnceAndReused) {
  // A trigger buff parameter of skill 0 names skill 1 (bits 27-30 of mask 2); skill 2 names the
  // passive skill 3, skill 4 a skill that does not exist.
  auto trigger = [](const std::string& name, int32_t target) {
    auto s = Sk(name, SkillData::TRIGGER_QI, 100);
    // The target position is packed into the high bits and negated. For target 1 the value is
    // -134217728; target 9 gives -1207959552, which still fits a signed 32-bit integer.
    s->enbuffs = {1, Ids::triggerParam, -1, -(target << 27)};
    return s;
  };
  auto passive = Sk("s3", SkillData::TRIGGER_TIME, 5);
  passive->releaseType = SkillData::RELEASE_TYPE_PASSIVE;
  Soldier* u = Unit({trigger("s0", 1), Sk("s1", SkillData::TRIGGER_TIME, 5), trigger("s2", 3), passive,
                     trigger("s4", 9)});
  Soldier::SkillManager& m = *u->skills;
  // Five definitions and one copy, for s1. The passive s3 needs none, and s4 names position 9,
  // which does not exist.
  ASSERT_EQ(m.allSkill.size(), 6u);
  Skill& copy = *m.allSkill[5];
  EXPECT_EQ(copy.Name(), "s1");
  EXPECT_TRUE(copy.IsPassive());
  EXPECT_EQ(copy.SkillId(), 16) << "11 + its position";
  // Maps the target's position to the position of the skill to run: 1 leads to the copy at 5, and
  // 3 leads to itself.
  EXPECT_EQ(m.triggerMap, (std::map<int32_t, int32_t>{{1, 5}, {3, 3}}));
  EXPECT_EQ(m.allSkill[4]->SkillITriggerByBuff(), -1) << "names no skill";
  EXPECT_FALSE(m.allSkill[1]->IsPassive()) << "the original stays";
  // Skills are numbered by their place in the definition; the active list leaves the passive s3 out.
  EXPECT_EQ(RoutineIds(u), (std::vector<int32_t>{11, 12, 13, 15})) << "copies and passive skills are not active";
  // Ids 11 to 14 are accepted because the active list has four entries. Beyond that the id minus
  // 11 is looked up in allSkill and has to be passive: 16 finds the copy at position 5.
  EXPECT_TRUE(m.IsSkillMsg(16)) << "a passive skill's id past the active ones";
  EXPECT_FALSE(m.IsSkillMsg(15)) << "position 4 is past the active list and s4 is not passive";
  EXPECT_TRUE(m.IsSkillMsg(14));
  EXPECT_FALSE(m.IsSkillMsg(10));
  // Position 6 lies past the six skills, so the lookup has to stop at the size.
  EXPECT_FALSE(m.IsSkillMsg(17));

  // Preparing activates the copy, which is not part of the active list, and returns the id to run
  // it under.
  EXPECT_EQ(m.GetTriggerSkillIdAndPrepare(1), 16);
  EXPECT_TRUE(copy.isActive);
  EXPECT_EQ(m.GetTriggerSkillIdAndPrepare(0), -1) << "no entry";
  EXPECT_EQ(m.GetTriggerSkillIdAndPrepare(6), -1);
  // Released twice, since a manager that copied on each release would grow allSkill with every
  // trigger.
  m.ReleaseTriggerSkill(1);
  m.ReleaseTriggerSkill(1);
  EXPECT_EQ(m.allSkill.size(), 6u) << "the same copy each time";
  // A position without an entry must be ignored; reaching the next statement is the check.
  m.ReleaseTriggerSkill(7);

  // A general's skills name their trigger target by the general's name and a digit.
  auto named = Sk("sample0", SkillData::TRIGGER_QI, 100);
  // The packed number is 2, but the skill named "sample2" stands at position 3 and position 2
  // holds "y". The name decides for a general, so the result is 3.
  named->enbuffs = {1, Ids::triggerParam, -1, -(2 << 27)};
  Soldier* g = Unit({named, Sk("x", SkillData::TRIGGER_TIME, 5), Sk("y", SkillData::TRIGGER_TIME, 5),
                     Sk("sample2", SkillData::TRIGGER_TIME, 5)},
                    -1, 0, "wujiang_sample");
  EXPECT_EQ(g->skills->allSkill[0]->SkillITriggerByBuff(), 3) << "the skill named \"sample2\"";
  EXPECT_EQ(g->skills->allSkill.back()->Name(), "sample2");
}

// Each source of rage, and the hurt amount, is sent through the manager once without and once with
// the immunity.
TEST_F(SkillManager, RageAndHurtReachTheirSkillsUnlessTheUnitIsImmuneToRage) {
  for (bool immune : {false, true}) {
    SCOPED_TRACE(immune ? "immune" : "not immune");
    // A threshold of 1000 keeps the small sums below the cap.
    Soldier* u = Unit({Sk("q", SkillData::TRIGGER_QI, 1000), Sk("h", SkillData::TRIGGER_HURT, 0.5f),
                       Sk("q2", SkillData::TRIGGER_QI, 1000)});
    u->fightData->qiRoundFactor = 2;
    u->fightData->qiDamFactor = 1;
    u->fightData->qiKillFactor = 5;
    u->secPerAtk = 1;
    // Bit 20 of the immunity mask stands for rage. A power of two is exact as a float, so the mask
    // survives the conversion.
    if (immune) PutRecord(u, Ids::immune, static_cast<float>(1 << 20), u);
    Soldier::SkillManager& m = *u->skills;
    m.AddQi(10);
    m.AccQiByRound();
    m.AccQiByDamage(100);  // 10 % of 1000
    m.AccQiByEnemyDead();
    m.AccHurt(300);
    // 10 added directly, 2 x 1 s for the round, 10 % of life lost x 1 for the damage and 5 for the
    // kill: 27. Under immunity none of the four gets through.
    EXPECT_FLOAT_EQ(m.qiSkill->RageVal(), immune ? 0 : 27);
    EXPECT_EQ(m.activeSkill[2]->RageVal(), 0) << "only the first rage skill";
    EXPECT_EQ(m.hurtSkill->hurt, immune ? 0 : 300);
  }
  // Another immunity bit does not block rage.
  Soldier* u = Unit({Sk("q", SkillData::TRIGGER_QI, 1000)});
  PutRecord(u, Ids::immune, static_cast<float>(1 << 19), u);
  u->skills->AddQi(10);
  EXPECT_EQ(u->skills->qiSkill->RageVal(), 10);
  // The unit's rounds reach it.
  u->fightData->qiRoundFactor = 1;
  u->secPerAtk = 2;
  // A false argument leaves the rage alone; the true one below adds factor 1 x 2 s, from 10 to 12.
  u->IncRound(false);
  EXPECT_EQ(u->skills->qiSkill->RageVal(), 10);
  u->IncRound(true);
  EXPECT_EQ(u->skills->qiSkill->RageVal(), 12);
}

// The main skill has its full 50 rage from the start, so the setting for automatic release alone
// decides whether the tick starts it. The enemy stands 60 away.
TEST_F(SkillManager, TheTickReleasesReadySkillsButRoundSkillsAndAManualMainSkill) {
  WarriorData red = Definition("guanyu", WarriorData::FLAG_WUJIANG), black = Definition("soldier_daobing", 0);
  red.skill = {Sk("main", SkillData::TRIGGER_QI, 50), Sk("time", SkillData::TRIGGER_TIME, 2),
               Sk("skill_def_slash", SkillData::TRIGGER_ROUND, 1)};
  red.mainSkillId = 0;
  red.lq = 50;
  for (bool autoMain : {false, true}) {
    SCOPED_TRACE(autoMain ? "auto" : "manual");
    std::vector<Soldier*> p = Field().Mode(Mode::PVE).Road(10).Unit(Camp::Red, red, {0, 0}).Unit(Camp::Black, black, {0, 60}).Build();
    ASSERT_TRUE(p[0] && p[1]);
    Soldier* u = p[0];
    u->SetAutoReleaseMainSkill(autoMain);
    Soldier::SkillManager& m = *u->skills;
    // 8 s of frames for two releases of a 2 s skill. Two are needed to show that its timer starts
    // again after a release.
    ASSERT_TRUE(StepUntil([&] { return m.activeSkill[1]->releaseCnt >= 2; }, 8 * 30)) << "the time skill, repeatedly";
    // In automatic mode the starting rage pays for one release; the count stays at 1 while the
    // time skill goes on.
    EXPECT_EQ(m.activeSkill[0]->releaseCnt, autoMain ? 1 : 0);
    EXPECT_EQ(m.activeSkill[2]->releaseCnt, 0) << "a round skill comes with the attacks only";
    // Both units leave the field and the director's lists, so the second pass does not meet the
    // first pass's fighters.
    for (Soldier* s : p) {
      s->RecycleState(true);
      std::erase_if(director->GetUs(s->camp), [s](const plat::LiveRef<Soldier>& r) { return r.get() == s; });
    }
  }
}

// These two trigger types depend on an event, not on a value. Their trigger value is 0, which a
// plain comparison in the tick would take for ready at once.
TEST_F(SkillManager, OnDeadAndOnSkillEndSkillsStartOnlyWhenAskedAsChildren) {
  WarriorData red = Definition("soldier_daobing", 0), black = Definition("soldier_daobing", 0);
  red.skill = {Sk("dead", SkillData::TRIGGER_ON_DEAD, 0), Sk("end", SkillData::TRIGGER_ON_SKILL_END, 0),
               Sk("time", SkillData::TRIGGER_TIME, 1)};
  // The on-skill-end release waits before it acts, so that its parent is seen waiting for it.
  red.skill[1]->delayReleaseSec = 0.5f;
  std::vector<Soldier*> p = Field().Mode(Mode::PVE).Road(10).Unit(Camp::Red, red, {0, 0}).Unit(Camp::Black, black, {0, 60}).Build();
  ASSERT_TRUE(p[0] && p[1]);
  Soldier::SkillManager& m = *p[0]->skills;
  Step(60);
  EXPECT_EQ(m.activeSkill[0]->releaseCnt, 0) << "the tick never releases them";
  EXPECT_EQ(m.activeSkill[1]->releaseCnt, 0);
  // The argument names the routine that becomes the parent. The skill starts inside the call, so
  // its release count and the parent's suspension can be read without a step.
  EXPECT_TRUE(m.ReleaseSkillOnSkillEnd(RoutineId_Soldier::Move));
  EXPECT_EQ(m.activeSkill[1]->releaseCnt, 1) << "started at once";
  EXPECT_EQ(p[0]->GetState(RoutineId_Soldier::Move), CoroutineBehaviour::State::Suspended) << "its parent waits";
  // A unit without such skills answers false, which tells the caller that there is no child to
  // wait for.
  Soldier* plain = Unit({Sk("q", SkillData::TRIGGER_QI, 10)});
  EXPECT_FALSE(plain->skills->ReleaseSkillOnDead());
  EXPECT_FALSE(plain->skills->ReleaseSkillOnSkillEnd(RoutineId_Soldier::Move));
}

TEST_F(SkillManager, InterruptionIsRefusedWhileAnySkillSaysSo) {
  Soldier* u = Unit({Sk("a", SkillData::TRIGGER_QI, 10), Sk("b", SkillData::TRIGGER_TIME, 5)});
  EXPECT_TRUE(u->CanBeInterrupted());
  // Set on the second skill while the first still allows interruption: one refusal is enough for
  // the whole unit.
  u->skills->activeSkill[1]->mayBeInterrupted = false;
  EXPECT_FALSE(u->skills->MayBeInterrupted());
  EXPECT_FALSE(u->CanBeInterrupted());
  // Clearing a skill's state allows interruption again, so a skill that was cut short does not
  // leave the unit uninterruptible.
  u->skills->activeSkill[1]->ClearSkillState();
  EXPECT_TRUE(u->CanBeInterrupted());
}

// Damage is kept in a list of totals that starts with three slots, chosen by the last character of
// the skill's name.
TEST_F(SkillManager, DamageIsRecordedByTheNamesLastDigitAndTheSlotsByTheGeneralsName) {
  Soldier* u = Unit({Sk("a", SkillData::TRIGGER_QI, 10)});
  Soldier::SkillManager& m = *u->skills;
  struct Case {
    const char* name;
    float dHp;
  } cases[] = {{"wusheng1", 50}, {"wusheng1", 50}, {"x0", 7.9f}, {"skill", 100}, {"", 5}, {"s9", 3}, {"s7", 4}};
  // The two hits of "wusheng1" add up to 100 in slot 1, and 7.9 is cut to 7 in slot 0. "skill" and
  // the empty name have no final digit and count nowhere. Digits 9 and 7 lie past the end, so 3
  // and 4 are appended in order of arrival, not at index 9 or 7.
  for (const Case& c : cases) m.UpSkillDamage(c.name, c.dHp);
  EXPECT_EQ(m.GetSkillDamage(), (std::vector<int64_t>{7, 100, 0, 3, 4})) << "past the end: appended";
  m.Reload({Sk("b", SkillData::TRIGGER_QI, 10)}, -1, 0);
  EXPECT_EQ(m.GetSkillDamage().size(), 5u) << "kept over reloads";

  // Slots: a soldier by position among the first three; a general by the digits after its name.
  Soldier* s = Unit({Sk("x", SkillData::TRIGGER_QI, 10), Sk("y", SkillData::TRIGGER_TIME, 5),
                     Sk("z", SkillData::TRIGGER_TIME, 5), Sk("w", SkillData::TRIGGER_TIME, 5)});
  EXPECT_EQ(s->skills->GetOriginSkillId(s->skills->allSkill[2].get()), 2);
  EXPECT_EQ(s->skills->GetOriginSkillId(s->skills->allSkill[3].get()), -1) << "only the first three";
  Soldier* g = Unit({Sk("sample2", SkillData::TRIGGER_QI, 10), Sk("sample0", SkillData::TRIGGER_TIME, 5),
                     Sk("samplex", SkillData::TRIGGER_TIME, 5)},
                    -1, 0, "wujiang_sample");
  // "sample2" stands first but belongs to slot 2: the number in the name wins over the position.
  // "samplex" below has no number and falls back to its position, also 2, so two skills can share
  // a slot.
  EXPECT_EQ(g->skills->GetOriginSkillId(g->skills->allSkill[0].get()), 2);
  EXPECT_EQ(g->skills->GetOriginSkillId(g->skills->allSkill[1].get()), 0);
  EXPECT_EQ(g->skills->GetOriginSkillId(g->skills->allSkill[2].get()), 2) << "not a number: the position";
  EXPECT_EQ(g->skills->GetOriginSkillId(nullptr), -1);
}

// Starts from estimates of 100 physical and 40 magical. Attacks replaced by round or pound skills
// scale both down; the damage of a rage skill is added on top.
TEST_F(SkillManager, TheDamagePerSecondEstimateCountsTheAttacksTheSkillsReplace) {
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<SkillData>> skills;
    float damFactor;
    float pDps;
  } cases[] = {
      {"one round skill of 4, no damage", {Sk("r", SkillData::TRIGGER_ROUND, 4)}, 0, 75},
      {"no replacing skill", {Sk("q", SkillData::TRIGGER_QI, 100)}, 0, 100},
      {"a rage skill with damage adds atk x factor / 10 s", {Sk("q", SkillData::TRIGGER_QI, 100)}, 2, 100 + 200 * 2 / 10.0f},
      {"a pound skill of 1 over a 4-attack combo", {Sk("p", SkillData::TRIGGER_POUND, 1)}, 0, 75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The definitions are shared with the unit, so the factor is set before the unit is built. A
    // factor of 0 leaves just the effect of the replaced attacks.
    for (const auto& s : c.skills) s->damFactor = c.damFactor;
    Soldier* u = Unit(c.skills);
    u->oriFightData->_atk = 200;
    // A physical attacker's skill damage goes to the physical estimate, so the rage case raises p
    // from 100 to 140 and leaves m at 40.
    u->oriFightData->isPhyAtk = true;
    u->totalAtkCnt = 4;
    u->secPerAtk = 1;
    float p = 100, m = 40;
    // Both estimates are passed by reference and changed in place. One attack in four replaced
    // leaves three quarters: 100 becomes 75 and 40 becomes 30.
    u->skills->AjustFCWithSkill(0, 0, p, m);
    EXPECT_FLOAT_EQ(p, c.pDps);
    EXPECT_FLOAT_EQ(m, c.pDps == 75 ? 30 : 40);
  }
}

}  // namespace
