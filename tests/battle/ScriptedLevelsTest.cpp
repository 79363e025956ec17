// Scripted levels on the real director over the packed sample content and its level files
// ("spec2" to "spec5", made by the pack tool): the level file in place of a server set-up and a
// failed start without one, the script task's phases of scripts 1 to 3 with their dialogues (the
// dialogue slot recorded: its owner is absent here), the waves the task produces, the end of
// scripted level 1, the prologue's tap and the task ending with its field.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DirectorFixture.h"
#include "core/GlobalDelegate.h"
#include "core/SysDelegate.h"
#include "platform/engine/Engine.h"

namespace {

class ScriptedLevels : public DirectorTest {
 protected:
  struct Talk {
    std::string key;
    int32_t phase;
    float timeScale;
  };
  void SetUp() override {
    DirectorTest::SetUp();
    if (HasFatalFailure()) return;
    talks.clear();
    warnings.clear();
    loadingHidden = prologueEnds = 0;
    // Every dialogue closes as soon as it opens, noting the phase and the time scale it opened in.
    GlobalDelegate::debate = [this](const std::string& key, GlobalDelegate::Action, GlobalDelegate::Action onFinished,
                                    const std::string& player, bool redialog) {
      EXPECT_EQ(player, "") << key;
      EXPECT_TRUE(redialog) << key;
      talks.push_back({key, director->SpecPhase, clock().timeScale()});
      if (onFinished) onFinished();
    };
    SysDelegate::showWarning = [this](const std::string&, const std::string& text, const std::string&,
                                      SysDelegate::Action, bool) { warnings.push_back(text); };
    SysDelegate::hideBattleLoading = [this] { ++loadingHidden; };
    world.bus->Subscribe(MsgDef::Notify_PrologueEnd, MsgAction::Named(this, "prologueEnd", [this](const plat::Value&) {
                           ++prologueEnds;
                         }));
  }
  void TearDown() override {
    GlobalDelegate::debate = nullptr;
    clock().SetTimeScale(1);
    DirectorTest::TearDown();
  }
  std::vector<std::string> Keys() const {
    std::vector<std::string> out;
    for (const Talk& t : talks) out.push_back(t.key);
    return out;
  }
  // The level file's set-up with every unit made unkillable, so that only the test ends lives.
  std::shared_ptr<LevelInfo> Immortal(const std::string& file) {
    std::shared_ptr<LevelInfo> level = director->LoadLevelFromPB(file);
    EXPECT_TRUE(level) << file;
    if (!level) return std::make_shared<LevelInfo>();
    for (auto* side : {&level->playerWarrior, &level->enemyWarrior})
      for (const auto& wd : *side) wd->data.life = wd->data.totalLife = 1'000'000'000;
    return level;
  }
  int32_t EnemiesCreated() const {
    int32_t n = 0;
    auto it = events.find(MsgDef::Notify_SoldierCreate);
    if (it == events.end()) return 0;
    for (const plat::Value& v : it->second)
      if (auto* o = v.AsEngine<plat::SceneObject>())
        if (Soldier* s = o->GetComponent<Soldier>(); s && s->camp == Camp::Black) ++n;
    return n;
  }

  std::vector<Talk> talks;
  std::vector<std::string> warnings;
  int loadingHidden = 0;
  int prologueEnds = 0;
};

TEST_F(ScriptedLevels, AScriptedIdIsBuiltFromItsLevelFileAndAMissingFileIsAFailedStart) {
  struct Case {
    const char* what;
    std::function<void()> start;
    bool accepted;
    int32_t seed;  // of the accepted set-up
  };
  auto server = [this](int32_t specId) {
    return [this, specId] {
      auto level = std::make_shared<LevelInfo>();
      level->specId = specId;
      level->randomSeed = 99;
      level->playerWarrior = {Def("caocao")};
      director->LevelResponse(std::nullopt, level);
    };
  };
  const Case cases[] = {
      {"a server set-up of id 3 is the file spec3, whatever else it holds", server(3), true, 2023},
      {"a server set-up of id 1 is kept", server(1), true, 99},
      {"the launcher's bare id", [this] { director->StartSpecLevel(4); }, true, 2024},
      {"an id without a file", server(7), false, 0},
      {"the prologue from its file", [this] { director->StartPrologueLevel(); }, true, 2025},
      {"the prologue whose file cannot be read",
       [this] {
         LevelBehaviour::seams().loadLevelFromPB = [](const std::string&) { return std::shared_ptr<LevelInfo>(); };
         director->StartPrologueLevel();
       },
       false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    trace.levels.clear();
    warnings.clear();
    loadingHidden = 0;
    c.start();
    ASSERT_TRUE(StepUntil([&] { return !trace.levels.empty() || !warnings.empty(); }));
    if (!c.accepted) {
      EXPECT_TRUE(trace.levels.empty());
      EXPECT_EQ(warnings, std::vector<std::string>{"服务器错误 1155"});
      EXPECT_EQ(loadingHidden, 1);
      continue;
    }
    EXPECT_TRUE(warnings.empty());
    ASSERT_FALSE(trace.levels.empty());
    EXPECT_EQ(trace.levels[0]->randomSeed, c.seed);
    ASSERT_TRUE(StepUntil([&] { return !events[MsgDef::Notify_LevelLoaded].empty(); }));
    director->Recycle(plat::Value());
    events.clear();
  }
  LevelBehaviour::seams().loadLevelFromPB = nullptr;
  // The file's set-up as the pack tool wrote it.
  std::shared_ptr<LevelInfo> spec3 = director->LoadLevelFromPB("spec3");
  ASSERT_TRUE(spec3);
  EXPECT_EQ(spec3->specId, 3);
  ASSERT_EQ(spec3->playerWarrior.size(), 2u);
  EXPECT_EQ(spec3->playerWarrior[1]->warriorName, "liubei");
}

TEST_F(ScriptedLevels, ScriptThreeTalksThePlayerThroughTwoMainSkillsAndWaitsForEach) {
  std::shared_ptr<LevelInfo> level = Immortal("spec3");
  for (const auto& wd : level->playerWarrior) {
    wd->skill[0]->triggerVal = 1e9f;  // never ready by itself
    wd->skill[0]->effectDist = -1;    // ready at any distance once full
  }
  ASSERT_TRUE(Run(level));
  const int32_t enemiesAtStart = EnemiesCreated();
  ASSERT_TRUE(StepUntil([&] { return director->SpecPhase == 1; }, 90));
  ASSERT_EQ(talks.size(), 1u);
  EXPECT_EQ(talks[0].key, "PVE_01_S_1");
  EXPECT_FLOAT_EQ(talks[0].timeScale, 0.0001f);
  EXPECT_FLOAT_EQ(clock().timeScale(), 1.0f) << "restored after the dialogue";
  Soldier* first = Player(0);
  Soldier* second = Player(1);
  ASSERT_TRUE(first && second);

  // Phase 1 waits on the second unit only.
  first->skills->MainSkill()->sData->triggerVal = 10;
  first->SetMainQ(10);
  Step(60);
  EXPECT_EQ(director->SpecPhase, 1);
  EXPECT_EQ(talks.size(), 1u);
  EXPECT_TRUE(first->IsMainSkillReady()) << "the first unit's ready skill is not the script's to release yet";

  second->skills->MainSkill()->sData->triggerVal = 10;
  second->SetMainQ(10);
  ASSERT_TRUE(StepUntil([&] { return director->SpecPhase == 3; }, 30));
  EXPECT_EQ(Keys(), (std::vector<std::string>{"PVE_01_S_1", "PVE_01_S_2", "PVE_01_S_3"}));
  EXPECT_EQ(talks[1].phase, 1);
  EXPECT_EQ(talks[2].phase, 2);
  EXPECT_FALSE(first->IsMainSkillReady()) << "released";
  EXPECT_FALSE(second->IsMainSkillReady()) << "released";
  Step(60);
  EXPECT_EQ(director->SpecPhase, 3);
  EXPECT_EQ(EnemiesCreated(), enemiesAtStart) << "script 3 makes no waves";
}

TEST_F(ScriptedLevels, TheScriptTaskEndsWithItsFieldEvenInTheMiddleOfAWait) {
  ASSERT_TRUE(Run(Immortal("spec3")));
  ASSERT_TRUE(director->specDeamon.Running());
  Step(10);  // inside the opening second
  director->Recycle(plat::Value());
  EXPECT_FALSE(director->specDeamon.Running());
  EXPECT_EQ(director->SpecPhase, 0);
  Step(60);
  EXPECT_TRUE(talks.empty());
}

// Script 2: the fronts meet (a boss general placed in front of the player's generals) either after
// the soldiers have fallen, so that only bosses are left first, or before.
TEST_F(ScriptedLevels, ScriptTwoBringsSunShangxiangInSlowMotionAndItsThirdDialogueMayComeFirst) {
  struct Case {
    const char* what;
    bool soldiersFallFirst;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"only bosses left, then the fronts meet", true,
       {"PVE_01_07_1", "PVE_01_07_2", "PVE_01_07_3", "PVE_01_07_4", "PVE_01_07_5", "PVE_01_07_6"}},
      {"the fronts meet first: the second dialogue never comes", false,
       {"PVE_01_07_1", "PVE_01_07_3", "PVE_01_07_4", "PVE_01_07_5", "PVE_01_07_6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (&c != &cases[0]) {
      TearDown();
      SetUp();
    }
    std::shared_ptr<LevelInfo> level = Immortal("spec2");
    for (const auto& fd : level->enemyFlockData) fd->fightMode = static_cast<int32_t>(FightMode::Passive);
    for (const auto& fd : level->playerFlockData) fd->fightMode = static_cast<int32_t>(FightMode::Passive);
    ASSERT_TRUE(Run(level));
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(talks[0].key, "PVE_01_07_1");
    EXPECT_EQ(talks[0].phase, 0);
    EXPECT_FLOAT_EQ(talks[0].timeScale, 0.0001f);
    // The first wave's third soldier comes once its first two have fallen; then phase 1, the boss's
    // wave once and no wave after.
    ASSERT_EQ(director->activeEnemy.size(), 2u);
    Step(10);
    EXPECT_EQ(director->SpecPhase, 0);
    ASSERT_TRUE(Kill(Enemy(0)));
    ASSERT_TRUE(Kill(Enemy(0)));
    ASSERT_TRUE(StepUntil([&] { return director->SpecPhase == 1; }, 60));
    EXPECT_TRUE(director->enemyFlock.empty()) << "no further waves";
    Soldier* boss = nullptr;
    for (const auto& ref : director->activeEnemy)
      if (ref->IsWujiang()) boss = ref.get();
    ASSERT_TRUE(boss) << "the boss's wave placed once";
    ASSERT_EQ(director->activeEnemy.size(), 2u) << "the boss and the third soldier";
    Step(5);
    EXPECT_EQ(talks.size(), 1u) << "a soldier left and the fronts apart";

    auto meet = [&] {
      plat::Vec2 pMin, pMax;
      ASSERT_TRUE(director->GetMaxMinOfLiveWujiangPlayers(pMin, pMax));
      boss->Place(0, pMax.y + 2.5f, plat::Vec2{0, -1});
    };
    if (c.soldiersFallFirst) {
      for (Soldier* s : std::vector<Soldier*>{Enemy(0), Enemy(1)})
        if (s && !s->IsWujiang()) { ASSERT_TRUE(Kill(s)); }
      ASSERT_TRUE(StepUntil([&] { return talks.size() == 2; }));
      EXPECT_EQ(director->SpecPhase, 1);
      Step(5);
      EXPECT_EQ(director->SpecPhase, 1) << "the fronts still apart";
    }
    meet();
    ASSERT_TRUE(StepUntil([&] { return director->SpecPhase == 2; }, 60));

    ASSERT_TRUE(StepUntil([&] { return director->SpecPhase == 3; }, 300));
    ASSERT_TRUE(StepUntil([&] { return director->LastSlow.get() != nullptr; }, 30));
    Soldier* ssx = director->LastSlow.get();
    EXPECT_EQ(ssx->sceneObject()->name(), "sunshangxiang");
    EXPECT_EQ(ssx->camp, Camp::Red);
    EXPECT_FLOAT_EQ(talks.back().timeScale, 0.0001f);
    EXPECT_EQ(talks.back().key, "PVE_01_07_5");
    EXPECT_FLOAT_EQ(clock().timeScale(), 0.02f) << "the slow motion comes back after the dialogue";
    plat::Vec2 pMin, pMax;
    ASSERT_TRUE(director->GetMaxMinOfLiveWujiangPlayers(pMin, pMax));
    const double runFrom = clock().realtimeD();
    ASSERT_TRUE(StepUntil([&] { return director->SpecPhase == 4; }, 200));
    EXPECT_NEAR(clock().realtimeD() - runFrom, 2.3333333, 0.1) << "her run takes real time";
    EXPECT_FLOAT_EQ(clock().timeScale(), 1.0f);
    EXPECT_NEAR(ssx->Pos().x, 2, 0.01);
    EXPECT_NEAR(ssx->Pos().y, pMax.y - 3, 0.01);
    EXPECT_TRUE(ssx->started);
    EXPECT_EQ(director->player.back().get(), ssx);
    ASSERT_TRUE(StepUntil([&] { return director->SpecPhase == 5; }, 120));
    EXPECT_EQ(Keys(), c.keys);
    Step(60);
    EXPECT_EQ(talks.size(), c.keys.size()) << "phase 5 does nothing";
  }
}

TEST_F(ScriptedLevels, ScriptOneEndsOnlyByItsOwnRulesAndRestartsItsEndOnEveryLaterDeath) {
  // The first wave (in set-up order) of three soldiers: two at once, the third once they have
  // fallen; the boss's wave waits.
  auto first = Wave({103, 1, 1, 1}, 30, -1, 2);
  first->supplementDt = 0.2f;
  auto level = Level(Mode::PVE_PROLOGUE, {102, 0, 1, 101, 2}, {first, Wave({101, 0}, 40, -1, 1)});
  level->specId = 1;
  for (auto* side : {&level->playerWarrior, &level->enemyWarrior})
    for (const auto& wd : *side) wd->data.life = wd->data.totalLife = 1'000'000'000;
  ASSERT_TRUE(Run(level));
  ASSERT_EQ(talks.size(), 1u);
  EXPECT_EQ(talks[0].key, "PVE_PROLOGUE_BEGIN");
  ASSERT_EQ(director->activeEnemy.size(), 2u);
  ASSERT_EQ(director->enemyFlock.size(), 2u);
  ASSERT_TRUE(Kill(Enemy(0)));
  ASSERT_TRUE(Kill(Enemy(0)));
  Step(5);
  EXPECT_EQ(director->SpecPhase, 0) << "no enemy left, but the first wave is not done: no boss entrance";
  ASSERT_TRUE(StepUntil([&] { return director->enemyFlock.size() == 1; }, 60)) << "its third soldier placed";
  ASSERT_EQ(director->activeEnemy.size(), 1u);
  EXPECT_FALSE(Enemy(0)->IsWujiang()) << "the boss is held back";
  ASSERT_TRUE(Kill(Enemy(0)));
  // The last of the first wave: the boss entrance sets phase 1 and ends with its dialogue.
  ASSERT_TRUE(StepUntil([&] { return director->SpecPhase == 1; }, 10));
  ASSERT_TRUE(StepUntil([&] { return talks.size() == 2; }, 300));
  EXPECT_EQ(talks[1].key, "PVE_PROLOGUE_WAR");
  ASSERT_EQ(director->activeEnemy.size(), 1u);
  EXPECT_TRUE(Enemy(0)->IsWujiang()) << "the boss came in";

  // A general's death while another is left changes nothing.
  Soldier* soldier = nullptr;
  for (const auto& ref : director->player)
    if (!ref->IsWujiang()) soldier = ref.get();
  ASSERT_TRUE(soldier);
  ASSERT_TRUE(Kill(Player(0)));
  Step(90);
  EXPECT_EQ(talks.size(), 2u);
  EXPECT_EQ(prologueEnds, 0);

  // The last general: the bosses' win, 1.5 s, the closing dialogue with time running, event 126.
  const double from = clock().timeD();
  Soldier* last = nullptr;
  for (const auto& ref : director->player)
    if (ref->IsWujiang()) last = ref.get();
  ASSERT_TRUE(Kill(last));
  ASSERT_TRUE(StepUntil([&] { return prologueEnds == 1; }, 90));
  EXPECT_NEAR(clock().timeD() - from, 1.5, 0.2);
  ASSERT_EQ(talks.size(), 3u);
  EXPECT_EQ(talks[2].key, "PVE_PROLOGUE_END");
  EXPECT_FLOAT_EQ(talks[2].timeScale, 1.0f);

  // As the rules stand, a further death with no general left starts the whole end again.
  ASSERT_TRUE(Kill(soldier));
  ASSERT_TRUE(StepUntil([&] { return prologueEnds == 2; }, 90));
  EXPECT_EQ(Keys(), (std::vector<std::string>{"PVE_PROLOGUE_BEGIN", "PVE_PROLOGUE_WAR", "PVE_PROLOGUE_END",
                                              "PVE_PROLOGUE_END"}));
  EXPECT_TRUE(events[MsgDef::Notify_BattleEnd].empty()) << "no death ends the battle by the mode's rules";
  Step(90);
  EXPECT_TRUE(events[MsgDef::Notify_BattleEnd].empty());
}

// Script 4 and the ids without a script produce their waves in the script task as the battle loop
// would; script 3 produces none.
TEST_F(ScriptedLevels, TheScriptTaskProducesTheWavesOfScriptFourAndOfIdsWithoutAScript) {
  struct Case {
    int32_t specId;
    bool waves;
  } cases[] = {{0, true}, {3, false}, {4, true}, {6, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.specId);
    if (&c != &cases[0]) {
      TearDown();
      SetUp();
    }
    // The first wave holds its second soldier back until its first has fallen; the boss's wave
    // follows when it has none left.
    std::shared_ptr<LevelInfo> level = Immortal("spec4");
    level->specId = c.specId;
    for (const auto& fd : level->enemyFlockData) fd->fightMode = static_cast<int32_t>(FightMode::Passive);
    ASSERT_TRUE(Run(level));
    ASSERT_EQ(director->activeEnemy.size(), 1u);
    ASSERT_EQ(director->enemyFlock.size(), 2u);
    ASSERT_TRUE(Kill(Enemy(0)));
    Step(60);
    EXPECT_EQ(director->activeEnemy.size(), c.waves ? 3u : 0u) << "the held soldier, then the boss's wave of two";
    EXPECT_EQ(director->enemyFlock.size(), c.waves ? 0u : 2u);
    EXPECT_EQ(director->specDeamon.Running(), c.specId > 0);
    EXPECT_TRUE(events[MsgDef::Notify_BattleEnd].empty());
  }
}

TEST_F(ScriptedLevels, OnlyTheProloguesPhaseSevenTakesTheTapOnItsGeneral) {
  struct Case {
    int32_t specId, phase, after;
  } cases[] = {{5, 7, 8}, {5, 6, 6}, {5, 8, 8}, {1, 7, 7}, {0, 7, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "spec " << c.specId << " phase " << c.phase);
    director->specId = c.specId;
    director->SpecPhase = c.phase;
    director->releaseMainSkill();
    EXPECT_EQ(director->SpecPhase, c.after);
  }
  director->specId = 0;
  director->SpecPhase = 0;
}

}  // namespace
