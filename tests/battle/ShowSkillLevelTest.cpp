// The skill show level on the real director over the packed sample content and its level file
// "showSkill": the patch of a general's definition to one skill and its companion, the summon test
// and the summons a show level gains, the level patch, and the show's start, swaps inside the
// running show, refusals and its end.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "DirectorFixture.h"
#include "battle/SoldierSkill.h"

namespace {

// The fixture builds skills by hand and drives real shows. The first two tests call the static
// patch and summon functions on made-up data, while the last two go through the director and the
// packed sample definitions.
class ShowSkillLevel : public DirectorTest {
 protected:
  // The rage trigger value of 100 is a baseline: the level patch turns it into 20 or 50 for some
  // main skills, so a result of 100 proves the value was left alone.
  static std::shared_ptr<SkillData> Skill(const std::string& name, int32_t grade, std::vector<int32_t> enbuffs = {},
                                          std::vector<int32_t> debuffs = {}) {
    auto s = std::make_shared<SkillData>();
    s->name = name;
    s->grade = grade;
    s->triggerType = SkillData::TRIGGER_QI;
    s->triggerVal = 100;
    s->enbuffs = std::move(enbuffs);
    s->debuffs = std::move(debuffs);
    return s;
  }
  // A trigger-parameter entry (id 73) whose second parameter names the companion number n.
  static std::vector<int32_t> Companion(int32_t n) {
    // An enbuff record is target kind, buff id and two parameters. The number sits from bit 27 up
    // and is stored negated, so n = 2 gives -268435456. The shift is done unsigned, and n must
    // stay at 15 or below to fit the four bits that are read back.
    return {1, SkillData::BuffIds::triggerParam, 0, -static_cast<int32_t>(static_cast<uint32_t>(n) << 27)};
  }
  // The grade is part of the label because the same skill name occurs in two grades below.
  static std::vector<std::string> Names(const std::vector<std::shared_ptr<SkillData>>& skills) {
    std::vector<std::string> out;
    for (const auto& s : skills) out.push_back(s ? s->name + "/" + std::to_string(s->grade) : "null");
    return out;
  }
  static std::vector<std::string> Warriors(const LevelInfo& level) {
    std::vector<std::string> out;
    for (const auto& w : level.playerWarrior) out.push_back(w->warriorName);
    return out;
  }
  // Reads the skills the live unit holds, not those of its level, so it also shows what a swap
  // changed.
  std::vector<std::string> UnitSkills(Soldier* s) const {
    std::vector<std::string> out;
    for (const auto& k : s->skills->allSkill) out.push_back(k->sData->name);
    // A false from ShowSkill counts as a failed start here, so this helper suits a new show only,
    // not a repeat of the one already running.
    return out;
  }
  // Starts the show and plays it as the show window does: the start action of its loaded level.
  bool StartShow(const std::string& name, int32_t skillId, int32_t grade) {
    // Loaded events pile up over a test, so the wait is for one more than before; an earlier
    // show's event would otherwise end it at once.
    const size_t before = events[MsgDef::Notify_LevelLoaded].size();
    if (!director->ShowSkill(name, skillId, grade)) return false;
    if (!StepUntil([&] { return events[MsgDef::Notify_LevelLoaded].size() > before; })) return false;
    // The second element of the event's array is the boxed start action. The level is loaded but
    // not played until it is called.
    if (auto start = BoxedAction::From(events[MsgDef::Notify_LevelLoaded].back().AsArray()[1])) start();
    return director->IsGaming();
  }
};

TEST_F(ShowSkillLevel, ThePatchKeepsTheChosenSkillOfTheGradeAndItsCompanion) {
  WarriorData wd;
  wd.warriorName = "wujiang_zhouyu";
  wd.mainSkillId = 0;
  // Grade 0 holds four skills here and grade 1 only one, yingzi/1, placed between them. This tells
  // an index within a grade from an index in the whole list: skill 3 of grade 0 is huogong, though
  // entry 3 of the list is yingzi/1.
  wd.skill = {Skill("yingzi", 0, Companion(2)), Skill("zhouyu2", 0), Skill("fanjian", 0, Companion(9)),
              Skill("yingzi", 1), Skill("huogong", 0, {1, SkillData::BuffIds::summon, 0, 0})};
  struct Case {
    const char* what;
    int32_t skillId, grade;
    std::vector<std::string> kept, removed;
    // The main skill's index in the trimmed list, so 0 when the chosen skill is the main one and
    // -1 when it is not.
    int32_t mainSkillId;
    float trigger;  // of the first skill kept
    bool hasSummon;
  };
  // The removed lists pin an order too: first the skills of other grades, then the unchosen ones
  // of the grade, each pass from the back. For skill 0 of grade 0 that is yingzi/1, then huogong
  // and fanjian.
  const Case cases[] = {
      {"the main skill and the companion it names; 20 without a summon", 0, 0, {"yingzi/0", "zhouyu2/0"},
       {"yingzi/1", "huogong/0", "fanjian/0"}, 0, 20, false},
      {"a companion that names no skill keeps the chosen one alone", 2, 0, {"fanjian/0"},
       {"yingzi/1", "huogong/0", "zhouyu2/0", "yingzi/0"}, -1, 100, false},
      {"a summoning skill", 3, 0, {"huogong/0"}, {"yingzi/1", "fanjian/0", "zhouyu2/0", "yingzi/0"}, -1, 100, true},
      {"another grade's skills", 0, 1, {"yingzi/1"}, {"huogong/0", "fanjian/0", "zhouyu2/0", "yingzi/0"}, 0, 20, false},
      {"no skill at the index of that grade keeps none", 1, 1, {},
       {"huogong/0", "fanjian/0", "zhouyu2/0", "yingzi/0", "yingzi/1"}, -1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts as the opposite of the expected answer, so the patch must write the flag in both
    // directions to pass.
    bool hasSummon = !c.hasSummon;
    std::vector<std::shared_ptr<SkillData>> removed;
    std::shared_ptr<WarriorData> out = LevelBehaviour::PatchShowSkill(wd, c.skillId, c.grade, hasSummon, removed);
    EXPECT_EQ(Names(out->skill), c.kept);
    EXPECT_EQ(Names(removed), c.removed);
    EXPECT_EQ(out->mainSkillId, c.mainSkillId);
    EXPECT_EQ(hasSummon, c.hasSummon);
    // With no skill kept there is no trigger value to compare, so the 0 in the last case is never
    // read.
    if (!out->skill.empty()) { EXPECT_EQ(out->skill[0]->triggerVal, c.trigger); }
  }
  EXPECT_EQ(wd.skill.size(), 5u) << "the definition itself is left alone";
  // The patched main skill got 20 in its own copy. Sharing the skill objects would have changed
  // the general's definition for every later use.
  EXPECT_EQ(wd.skill[0]->triggerVal, 100);

  // A summoning main skill fires at 50; a main skill not triggered by rage keeps its value.
  WarriorData summoner;
  summoner.warriorName = "wujiang_zhangjiao";
  summoner.mainSkillId = 1;
  summoner.skill = {Skill("leiji", 0), Skill("huangjin", 0, {}, {SkillData::BuffIds::summon, 0, 0})};
  bool hasSummon = false;
  std::vector<std::shared_ptr<SkillData>> removed;
  std::shared_ptr<WarriorData> out = LevelBehaviour::PatchShowSkill(summoner, 1, 0, hasSummon, removed);
  EXPECT_TRUE(hasSummon);
  // The main skill was entry 1 and is the only one kept, so its index becomes 0.
  EXPECT_EQ(out->mainSkillId, 0);
  EXPECT_EQ(out->skill.at(0)->triggerVal, 50);
  summoner.skill[1]->triggerType = 2;
  EXPECT_EQ(LevelBehaviour::PatchShowSkill(summoner, 1, 0, hasSummon, removed)->skill.at(0)->triggerVal, 100);

  // The companion number: bits 27 to 30 of the negated parameter, the lowest int included.
  struct Number {
    // For 1 the negation is -1 with every bit set, hence 15. INT_MIN negates to itself and has
    // only bit 31 set, outside the range, hence 0. For -(1 << 30) - 5 the negation is 2^30 + 5:
    // bit 30 gives 8 and the low bits are ignored.
    int32_t param, n;
  } numbers[] = {{0, 0}, {-(2 << 27), 2}, {-(15 << 27), 15}, {1, 15}, {INT_MIN, 0}, {INT_MAX, 0}, {-(1 << 30) - 5, 8}};
  for (const Number& n : numbers) { EXPECT_EQ(LevelBehaviour::CompanionNumber(n.param), n.n) << n.param; }
}

TEST_F(ShowSkillLevel, ASummonIsAnEntryWhoseIdIsSixtySixAtItsPlaceInTheRecord) {
  struct Case {
    const char* what;
    std::vector<int32_t> enbuffs, debuffs;
    bool multiStage, summons;
  };
  // Ids sit at offset 1 of an enbuff record and offset 0 of a debuff record. The eight debuff
  // integers show the stride: steps of 4 read places 0 and 4 and find 66, while steps of 3 read 0,
  // 3 and 6 and miss it.
  const Case cases[] = {
      {"a debuff record starts with it", {}, {66, 1, 2}, false, true},
      {"a debuff parameter is no id", {}, {1, 66, 2}, false, false},
      {"an enbuff's id is its second integer", {1, 66, 0, 0}, {}, false, true},
      {"an enbuff's target kind is no id", {66, 1, 0, 0}, {}, false, false},
      {"multi-stage debuffs step by 4", {}, {1, 2, 3, 0, 66, 0, 0, 0}, true, true},
      {"the same debuffs stepped by 3", {}, {1, 2, 3, 0, 66, 0, 0, 0}, false, false},
      {"multi-stage enbuffs step by 5", {1, 2, 0, 0, 0, 1, 66, 0, 0, 0}, {}, true, true},
      {"the same enbuffs stepped by 4", {1, 2, 0, 0, 0, 1, 66, 0, 0, 0}, {}, false, false},
      {"a cut record's start still counts", {}, {1, 2, 3, 66}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SkillData s;
    s.enbuffs = c.enbuffs;
    s.debuffs = c.debuffs;
    // The scope type alone selects the longer multi-stage records; the lists carry no mark of
    // their own stride.
    s.scopeType = c.multiStage ? SkillData::SCOPE_STATIC_COLLIDER_BOX : 1;
    EXPECT_EQ(LevelBehaviour::HasSummon(s), c.summons);
  }
}

TEST_F(ShowSkillLevel, TheLevelPatchPutsTheGeneralFirstWithItsSummonsOnceAndTheDefaultCriticalFactors) {
  std::shared_ptr<WarriorData> guanyu = director->GetWarriorData("guanyu");
  ASSERT_TRUE(guanyu);
  auto level = std::make_shared<LevelInfo>();
  level->playerWarrior = {Def("soldier_daobing"), Def("soldier_gongbing")};
  level->enemyWarrior = {Def("soldier_daobing")};
  // A precondition: the factor must be unset here for the 1.8 checked further down to prove that
  // the patch filled it in.
  ASSERT_EQ(level->playerWarrior[1]->data.skillCritMulti, 0);

  // The sample general has two skills, so -1 and 2 lie just outside the range on either side. A
  // refused id must leave the level wholly untouched.
  for (int32_t bad : {-1, 2}) {
    log().Clear();
    director->PatchShowSkillLevel(*level, *guanyu, bad);
    EXPECT_TRUE(log().Contains("Wrong skillId " + std::to_string(bad) + " of guanyu"));
    EXPECT_EQ(Warriors(*level), (std::vector<std::string>{"soldier_daobing", "soldier_gongbing"}));
    EXPECT_FALSE(level->oriSkill);
  }

  // The general replaces the first player unit instead of being put before it: soldier_daobing
  // goes, soldier_gongbing stays second and the summon is appended.
  director->PatchShowSkillLevel(*level, *guanyu, 0);
  // The summon of the kept skill joins; the removed slash summons nothing.
  EXPECT_EQ(Warriors(*level), (std::vector<std::string>{"guanyu", "soldier_gongbing", "zhaohuan_wusheng"}));
  EXPECT_EQ(Names(level->playerWarrior[0]->skill), std::vector<std::string>{"wusheng/0"});
  EXPECT_EQ(level->playerWarrior[0]->skill[0]->triggerVal, 50);
  ASSERT_TRUE(level->oriSkill);
  // The level keeps the untrimmed skill list beside the trimmed general.
  EXPECT_EQ(Names(*level->oriSkill), (std::vector<std::string>{"wusheng/0", "skill_def_slash/0"}));
  EXPECT_EQ(level->playerWarrior[1]->data.critMulti, 1.5f);
  EXPECT_EQ(level->playerWarrior[1]->data.skillCritMulti, 1.8f);
  EXPECT_EQ(level->enemyWarrior[0]->data.skillCritMulti, 0) << "the enemy's are not the show's";
  // The level must not hold the cache's own object, or changes made for the show would reach the
  // shared definition.
  EXPECT_NE(level->playerWarrior[2].get(), director->GetWarriorData("zhaohuan_wusheng").get()) << "a copy joins";

  // A summon the level holds is not added again; the crystal brings the banners the cache holds.
  director->AddSummon(*level, *level->playerWarrior[0]->skill[0]);
  EXPECT_EQ(level->playerWarrior.size(), 3u);
  WarriorDataDict::Cache defs;
  for (const char* n : {"zhaohuan_shuijing0", "zhaohuan_shuijing0_baqihong", "zhaohuan_shuijing0_baqilv"}) {
    auto wd = std::make_shared<WarriorData>();
    wd->warriorName = n;
    defs.emplace(n, wd);
  }
  // Replaces the whole cache, so from here on only these three definitions can be found.
  director->wujiangCache = WarriorCache(defs);
  // This skill has no buff entries at all, yet its summons join: AddSummon goes by the skill's
  // name, here shuijing0 to zhaohuan_shuijing0.
  SkillData crystal;
  crystal.name = "shuijing0";
  director->AddSummon(*level, crystal);
  EXPECT_EQ(Warriors(*level), (std::vector<std::string>{"guanyu", "soldier_gongbing", "zhaohuan_wusheng", "zhaohuan_shuijing0",
                                                        "zhaohuan_shuijing0_baqihong", "zhaohuan_shuijing0_baqilv"}));
  director->AddSummon(*level, crystal);
  EXPECT_EQ(level->playerWarrior.size(), 6u) << "its summons are held";
}

TEST_F(ShowSkillLevel, TheShowStartsSwapsInPlaceRefusesWhatItShouldAndEnds) {
  EXPECT_FALSE(director->ShowSkill("nobody", 0, 0));
  EXPECT_TRUE(trace.levels.empty());

  ASSERT_TRUE(StartShow("guanyu", 0, 0));
  EXPECT_EQ(director->GameMode(), Mode::PVE_SHOWSKILL);
  EXPECT_EQ(director->showingSkillId, 0);
  ASSERT_EQ(trace.levels.size(), 1u);
  EXPECT_EQ(Warriors(*trace.levels[0]), (std::vector<std::string>{"guanyu", "zhaohuan_wusheng"}));
  Soldier* shown = Player(0);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->sceneObject()->name(), "guanyu");
  EXPECT_EQ(UnitSkills(shown), std::vector<std::string>{"wusheng"});
  EXPECT_TRUE(shown->AutoReleaseMainSkill());

  // The skill and grade already shown: nothing is done.
  const Soldier::Skill* before = shown->skills->allSkill[0].get();
  EXPECT_FALSE(director->ShowSkill("guanyu", 0, 0));
  EXPECT_EQ(shown->skills->allSkill[0].get(), before);

  // Another skill of the shown general is swapped in; its grade without skills leaves none.
  EXPECT_TRUE(director->ShowSkill("guanyu", 1, 0));
  EXPECT_EQ(director->showingSkillId, 1);
  EXPECT_EQ(UnitSkills(shown), std::vector<std::string>{"skill_def_slash"});
  EXPECT_EQ(shown->MainSkillName(), "") << "not the main skill";
  // False does not mean that nothing changed: the grade without skills is still recorded as the
  // one shown, which is why the same request again counts as already shown.
  EXPECT_FALSE(director->ShowSkill("guanyu", 0, 2));
  EXPECT_EQ(director->showingSkillGrade, 2);
  EXPECT_FALSE(director->ShowSkill("guanyu", 0, 2)) << "already shown";
  EXPECT_EQ(trace.levels.size(), 1u) << "no swap reloads the level";

  // Another general: a new show level rather than a swap.
  EXPECT_TRUE(director->ShowSkill("liubei", 0, 0));
  // The new level arrives some steps after the call, unlike a swap, which has taken effect when
  // ShowSkill returns.
  ASSERT_TRUE(StepUntil([&] { return trace.levels.size() == 2; }));
  EXPECT_EQ(trace.levels[1]->playerWarrior[0]->warriorName, "liubei");
  EXPECT_EQ(director->showingSkillId, 0);

  // Ending the show also clears the mode and the units, so the ordinary battle below starts from
  // an idle director.
  director->StopShowSkill();
  EXPECT_EQ(director->showingSkillId, -1);
  EXPECT_EQ(director->GameMode(), Mode::None);
  EXPECT_FALSE(director->IsGaming());
  EXPECT_FALSE(director->leveling);
  EXPECT_TRUE(director->player.empty());

  // During a battle that is no show: refused, nothing started.
  ASSERT_TRUE(Run(Level(Mode::PVE, {102, 0, 1}, {Wave({101, 0}, 80, -1)})));
  // Counted after the battle's own level was accepted; the steps after the refusal give a wrongly
  // started load time to show up.
  const size_t accepted = trace.levels.size();
  EXPECT_FALSE(director->ShowSkill("guanyu", 0, 0));
  Step(10);
  EXPECT_EQ(trace.levels.size(), accepted);
  EXPECT_EQ(director->showingSkillId, -1);
  EXPECT_EQ(director->GameMode(), Mode::PVE);
}

}  // namespace
