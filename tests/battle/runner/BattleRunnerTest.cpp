// The headless battle runner: the same set-up gives the same bytes on fresh engines and on one
// engine after a recycle, either seed changes the course, every way a battle ends comes out as its
// outcome, the tool replays every committed set-up byte for byte and refuses bad set-ups, and the
// work of a battle grows linearly with its units (counted, never timed).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/LevelBehaviour.h"
#include "battle/RoutineIds.h"
#include "battle/Soldier.h"
#include "battle/runner/BattleRunner.h"
#include "battle/runner/BattleSetup.h"
#include "records/BattleEnd.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "records/LevelInfo.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

fs::path BattlesDir() { return fs::path(testing_support::ContentSourceDir()) / "battles"; }

json SetUpJson(const std::string& name) { return json::parse(ReadText(BattlesDir() / (name + ".json"))); }

BattleSetup Parsed(const json& j) {
  BattleSetup s;
  std::string error;
  EXPECT_TRUE(BattleSetup::Parse(j.dump(), s, &error)) << error;
  return s;
}

// The campaign shape at this many units: five generals a side and rows of five soldiers behind.
json CampaignShape(int32_t units, int64_t frameCap) {
  json j = SetUpJson("campaign-100");
  const int32_t rows = (units / 2 - 5) / 5;
  for (const char* side : {"playerFlockData", "enemyFlockData"}) {
    json& f = j["level"][side][0];
    for (json& code : f["warriorId"])
      if (code.get<int32_t>() > 10000) code = 10000 + rows;
    f["createCnt"] = units / 2;
  }
  j["frameCap"] = frameCap;
  return j;
}

constexpr int64_t kCrowdFrames = 250;  // the campaign at 300 units is crowded by then

class BattleRunnerTest : public ::testing::Test {
 protected:
  BattleRunner::Result RunFresh(const BattleSetup& s) {
    BattleRunner r;
    std::string why;
    EXPECT_TRUE(r.Open(testing_support::ContentDataDir(), &why)) << why;
    return r.Run(s);
  }
};

// The tool of this tree run as a process: its exit code, its stdout and its stderr.
struct Process {
  int code = -1;
  std::string out, err;
};
Process RunTool(const std::string& args) {
  const fs::path tool = NIMBLY_BATTLE_TOOL;
  const fs::path dir = fs::temp_directory_path() / ("nimbly-battle-test-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string cmd = tool.string() + " --content " + testing_support::ContentDataDir() + " " + args + " >" +
                          (dir / "out").string() + " 2>" + (dir / "err").string();
  Process p;
  const int status = std::system(cmd.c_str());
  p.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  p.out = ReadText(dir / "out");
  p.err = ReadText(dir / "err");
  fs::remove_all(dir);
  return p;
}

TEST_F(BattleRunnerTest, TheSameSetUpGivesTheSameBytesOnFreshEnginesAndOnOneEngineAfterARecycle) {
  // A short battle and the campaign (its skills, slow motions and camera shakes), each fought to
  // its end, twice on fresh engines; then on one engine the short battle three times and the
  // campaign three times after it. There each battle starts at another time of the engine's clock
  // and in a physics world that the earlier battles left in another order.
  const char* const names[] = {"quick-20", "campaign-100"};
  std::vector<BattleSetup> setUps;
  std::vector<BattleRunner::Result> fresh;
  for (const char* name : names) {
    SCOPED_TRACE(name);
    setUps.push_back(Parsed(SetUpJson(name)));
    fresh.push_back(RunFresh(setUps.back()));
    EXPECT_GT(fresh.back().log.size(), 0u);
    EXPECT_NE(fresh.back().outcome, "cap");
    EXPECT_EQ(RunFresh(setUps.back()).OutputJson(), fresh.back().OutputJson());
  }
  BattleRunner one;
  std::string why;
  ASSERT_TRUE(one.Open(testing_support::ContentDataDir(), &why)) << why;
  for (size_t k = 0; k < setUps.size(); ++k)
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(std::string(names[k]) + " on one engine, run " + std::to_string(i));
      const BattleRunner::Result again = one.Run(setUps[k]);
      EXPECT_EQ(again.OutputJson(), fresh[k].OutputJson());
      EXPECT_EQ(again.log, fresh[k].log);
    }
}

// A battle left at the frame cap while its end is under way (the end's show and its two seconds'
// wait come before the end record goes out) leaves nothing of that end to the next battle on the
// engine: the next battle is fought to its own end, as on a fresh engine.
TEST_F(BattleRunnerTest, ABattleLeftWhileItsEndIsUnderWayEndsNoLaterBattle) {
  const BattleSetup quick = Parsed(SetUpJson("quick-20"));
  const BattleRunner::Result fresh = RunFresh(quick);
  ASSERT_NE(fresh.outcome, "cap");
  ASSERT_GT(fresh.frames, 30);
  BattleSetup cut = Parsed(SetUpJson("quick-20"));
  cut.frameCap = fresh.frames - 15;  // within the end's wait of 60 frames
  BattleRunner one;
  std::string why;
  ASSERT_TRUE(one.Open(testing_support::ContentDataDir(), &why)) << why;
  EXPECT_EQ(one.Run(cut).outcome, "cap");
  const BattleRunner::Result next = one.Run(quick);
  EXPECT_EQ(next.frames, fresh.frames);
  EXPECT_EQ(next.OutputJson(), fresh.OutputJson());
}

// Battle after battle on one engine, the director lets each set-up go at its recycle and is left
// holding no more after the third battle of a set-up than after the first.
TEST_F(BattleRunnerTest, ADirectorHoldsNoMoreAfterTheThirdBattleOfASetUpThanAfterTheFirst) {
  const BattleSetup s = Parsed(SetUpJson("quick-20"));
  BattleRunner one;
  std::string why;
  ASSERT_TRUE(one.Open(testing_support::ContentDataDir(), &why)) << why;
  std::vector<std::weak_ptr<LevelInfo>> levels;
  LevelBehaviour::observers().levelAccepted = [&levels](const std::shared_ptr<LevelInfo>& l) { levels.push_back(l); };
  // What the director holds: the set-up, then the entries of its lists, pools and waves.
  auto held = [] {
    const LevelBehaviour* d = LevelBehaviour::instance();
    size_t pooled = 0;
    for (const auto& [key, list] : d->inactive) pooled += list.size();
    return std::vector<size_t>{d->levelInfo ? 1u : 0u,
                               d->playerData.size() + d->enemyData.size(),
                               d->playerFlock.size() + d->enemyFlock.size(),
                               d->player.size() + d->activeEnemy.size() + d->deading.size(),
                               d->wisePlayer.size() + d->wiseEnemy.size(),
                               d->crowdPlayer.size() + d->crowdEnemy.size(),
                               d->playerMainSkilling.size() + d->enemyMainSkilling.size(),
                               d->inactive.size(),
                               pooled,
                               d->highlight.highlighted.size()};
  };
  EXPECT_NE(one.Run(s).outcome, "cap");
  const std::vector<size_t> first = held();
  EXPECT_EQ(first[0], 0u) << "the first battle's set-up is let go";
  one.Run(s);
  one.Run(s);
  EXPECT_EQ(held(), first);
  ASSERT_EQ(levels.size(), 3u);
  for (const auto& l : levels) { EXPECT_TRUE(l.expired()) << "a set-up outlived its battle"; }
  LevelBehaviour::ResetObservers();
}

// After every frame of a battle: each living unit's lockCnt against the melee units of the other
// side whose attack state has begun on it and not ended (counted from their states, not from their
// locks). A unit that dies attacks until its death clears it, which ends its attack's hold.
class LockAudit : public plat::Component {
 public:
  int64_t units = 0;  // living units checked, over all frames
  int32_t most = 0;   // the largest count seen
  std::vector<std::string> wrong;

  void LateFrame() override {
    const LevelBehaviour* d = LevelBehaviour::instance();
    if (!d || !d->IsGaming()) return;
    for (const auto* side : {&d->player, &d->activeEnemy})
      for (const auto& ref : *side) {
        const Soldier* u = ref.get();
        if (!Soldier::Alive(u)) continue;
        const auto& others = side == &d->player ? d->activeEnemy : d->player;
        int32_t attackers = 0;
        for (const auto& a : others)
          if (a && !a->isLongRange && a->lockTarget.get() == u &&
              a->GetState(RoutineId_Soldier::Attack) != CoroutineBehaviour::State::Ended &&
              a->atkState != Soldier::AttackState::Stopped)
            ++attackers;
        ++units;
        most = std::max(most, attackers);
        if (u->lockCnt != attackers && wrong.size() < 5)
          wrong.push_back(u->sceneObject()->name() + " " + std::to_string(u->SoldierID()) + ": lockCnt " +
                          std::to_string(u->lockCnt) + ", attackers " + std::to_string(attackers));
      }
  }
};

TEST_F(BattleRunnerTest, EveryLivingUnitsLockCountIsTheMeleeUnitsAttackingItThroughoutTheCampaign) {
  BattleRunner r;
  std::string why;
  ASSERT_TRUE(r.Open(testing_support::ContentDataDir(), &why)) << why;
  auto* audit = plat::SceneObject::Create("LockAudit")->AddComponent<LockAudit>();
  const BattleRunner::Result res = r.Run(Parsed(SetUpJson("campaign-100")));
  EXPECT_NE(res.outcome, "cap");
  EXPECT_GT(audit->units, 10000) << "the battle's units were checked frame by frame";
  EXPECT_GE(audit->most, 2) << "units were attacked by several at once";
  EXPECT_TRUE(audit->wrong.empty()) << ::testing::PrintToString(audit->wrong);
}

// A server set-up of a scripted id plays the level file of that id (made by the pack tool): what
// else the server sent changes nothing, and the battle ends by its mode's rules.
TEST_F(BattleRunnerTest, AScriptedSetUpPlaysItsLevelFileWhateverElseTheServerSent) {
  auto setUp = [](int32_t seed, const std::string& map) {
    BattleSetup s;
    s.level = std::make_shared<LevelInfo>();
    s.level->specId = 3;
    s.level->randomSeed = seed;
    s.level->map->name = map;
    s.engineSeed = 5;
    return s;
  };
  const BattleRunner::Result a = RunFresh(setUp(1, "scene_pve_1"));
  const BattleRunner::Result b = RunFresh(setUp(2, "no_such_scene"));
  EXPECT_NE(a.outcome, "cap") << "the file's battle ends";
  EXPECT_GT(a.units, 3);
  EXPECT_EQ(a.OutputJson(), b.OutputJson());
  BattleSetup none = setUp(1, "scene_pve_1");
  none.level->specId = 9;  // no such file: no battle
  const BattleRunner::Result r = RunFresh(none);
  EXPECT_EQ(r.outcome, "error");
  EXPECT_NE(r.error.find("\"spec9\" cannot be read"), std::string::npos) << r.error;
}

// A level that never loads ends the run at once as an error with its reason, whichever way it
// fails (a set-up the director refuses comes this way from protocol-buffer bytes too), and the next
// set-up on the same engine plays as on a fresh one.
TEST_F(BattleRunnerTest, ALevelThatNeverLoadsEndsTheRunAsAnErrorWithItsReason) {
  const BattleSetup quick = Parsed(SetUpJson("quick-20"));
  const std::string fresh = RunFresh(quick).OutputJson();
  BattleRunner one;
  std::string why;
  ASSERT_TRUE(one.Open(testing_support::ContentDataDir(), &why)) << why;
  BattleSetup refused = Parsed(SetUpJson("quick-20"));
  refused.level->enemyFlockData[0]->warriorId = {19999, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 10000};
  BattleSetup offField = Parsed(SetUpJson("quick-20"));
  offField.level->playerFlockData[0]->posX = -3e38f;
  struct Case {
    const char* what;
    const BattleSetup& setup;
    std::string reason;
  } cases[] = {{"a wave beyond the bound", refused, "enemyFlockData[0].warriorId: the wave unfolds to more than"},
               {"a wave off the field", offField, "playerFlockData[0].posX: not a place within"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const BattleRunner::Result r = one.Run(c.setup);
    EXPECT_EQ(r.outcome, "error");
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
    EXPECT_EQ(r.frames, 0);
    EXPECT_FALSE(r.end);
  }
  EXPECT_EQ(one.Run(quick).OutputJson(), fresh);
}

// The set-up file read strictly: unknown keys at every depth, the wave bounds and places, the
// bounds of a side, the inputs' generals and the seed's whole unsigned range, each refusal naming
// its key.
TEST(BattleSetup, ASetUpIsReadStrictlyAndEachRefusalNamesItsKey) {
  const json good = SetUpJson("quick-20");
  auto ones = [](std::vector<int32_t> head, size_t n, std::vector<int32_t> tail) {
    head.insert(head.end(), n, 1);
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  using Change = std::function<void(json&)>;
  struct Case {
    const char* what;
    Change change;
    std::string error;  // the start of the error
  };
  const Case cases[] = {
      {"a misspelt side",
       [](json& j) {
         j["level"]["playerWarriors"] = j["level"]["playerWarrior"];
         j["level"].erase("playerWarrior");
       },
       "level.playerWarriors: unknown key"},
      {"an empty level", [](json& j) { j["level"] = json::object(); }, "level.map: missing"},
      {"a level without its map", [](json& j) { j["level"].erase("map"); }, "level.map: missing"},
      {"a side without a wave", [](json& j) { j["level"]["enemyFlockData"] = json::array(); },
       "level.enemyFlockData: no wave"},
      {"a side's waves left out", [](json& j) { j["level"].erase("playerFlockData"); }, "level.playerFlockData: no wave"},
      {"an unknown key deep in a definition", [](json& j) { j["level"]["enemyWarrior"][1]["data"]["lifes"] = 5; },
       "level.enemyWarrior[1].data.lifes: unknown key"},
      {"an unknown key of a wave", [](json& j) { j["level"]["enemyFlockData"][0]["supplementCount"] = 5; },
       "level.enemyFlockData[0].supplementCount: unknown key"},
      {"an unknown key of the request's record",
       [](json& j) { j["request"] = {{"type", "NimblyStartPVEPB"}, {"record", {{"daguanId", 1}}}}; },
       "request.record.daguanId: unknown key"},
      {"a loop code of 9,999 repeats of a thousand codes",
       [&](json& j) { j["level"]["playerFlockData"][0]["warriorId"] = ones({115, 1, 1, 1, 1, 1, 19999}, 1000, {10000}); },
       "level.playerFlockData[0].warriorId: the wave unfolds to more than 10000 codes"},
      {"a wave at 3e38", [](json& j) { j["level"]["enemyFlockData"][0]["posX"] = 3e38; },
       "level.enemyFlockData[0].posX: not a place within 100000 of the origin"},
      {"a wave at -3e38", [](json& j) { j["level"]["enemyFlockData"][0]["posY"] = -3e38; },
       "level.enemyFlockData[0].posY: not a place"},
      {"a wave at NaN", [](json& j) { j["level"]["playerFlockData"][0]["posX"] = "NaN"; },
       "level.playerFlockData[0].posX: not a place"},
      {"a wave at infinity", [](json& j) { j["level"]["playerFlockData"][0]["posY"] = "-Infinity"; },
       "level.playerFlockData[0].posY: not a place"},
      {"a wave facing no direction", [](json& j) { j["level"]["playerFlockData"][0]["dirY"] = "NaN"; },
       "level.playerFlockData[0].dirY: not a finite number"},
      {"more than 100 waves a side",
       [](json& j) {
         json& f = j["level"]["enemyFlockData"];
         const json wave = f[0];
         while (f.size() <= BattleSetup::kMaxWaves) f.push_back(wave);
       },
       "level.enemyFlockData: more than 100 waves"},
      {"more than 1000 units a side",
       [](json& j) { j["level"]["playerFlockData"][0]["warriorId"] = {10201, 115, 1, 1, 1, 1, 1, 10000}; },
       "level.playerFlockData: more than 1000 units"},
      {"an input releasing a general the level does not have",
       [](json& j) { j["inputs"] = json::array({{{"frame", 10}, {"release", "zhangfei"}}}); },
       "inputs[0].release: no general zhangfei in the level"},
      {"an input releasing a soldier of the level",
       [](json& j) {
         j["inputs"] = json::array({{{"frame", 10}, {"release", "guanyu"}}, {{"frame", 20}, {"release", "soldier_daobing"}}});
       },
       "inputs[1].release: no general soldier_daobing in the level"},
      {"a negative seed", [](json& j) { j["engineSeed"] = -1; }, "engineSeed: not a whole number of 0 or more"},
      {"a seed of 2^64", [](json& j) { j["engineSeed"] = 18446744073709551616.0; }, "engineSeed: not a whole number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    json j = good;
    c.change(j);
    BattleSetup s;
    std::string error;
    EXPECT_FALSE(BattleSetup::Parse(j.dump(), s, &error));
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
  // Right at the bounds: a thousand units a side, a hundred waves.
  json atBounds = good;
  atBounds["level"]["playerFlockData"][0]["warriorId"] = {10200, 115, 1, 1, 1, 1, 1, 10000};
  atBounds["level"]["playerFlockData"][0]["createCnt"] = 1000;
  while (atBounds["level"]["enemyFlockData"].size() < BattleSetup::kMaxWaves)
    atBounds["level"]["enemyFlockData"].push_back(good["level"]["enemyFlockData"][0]);
  Parsed(atBounds);
  // The seed is 64-bit unsigned: its whole range is read, 2^63 and above too.
  for (const uint64_t seed : {uint64_t{0}, uint64_t{9223372036854775807u}, uint64_t{9223372036854775808u},
                              uint64_t{18446744073709551615u}}) {
    SCOPED_TRACE(seed);
    json j = good;
    j["engineSeed"] = seed;
    EXPECT_EQ(Parsed(j).engineSeed, seed);
  }
}

TEST_F(BattleRunnerTest, EitherSeedOfTheCampaignChangesItsCourse) {
  json base = SetUpJson("campaign-100");
  base["frameCap"] = 150;
  json level = base, engine = base;
  level["level"]["randomSeed"] = base["level"]["randomSeed"].get<int64_t>() + 1;
  engine["engineSeed"] = base["engineSeed"].get<uint64_t>() + 1;
  const std::string d0 = RunFresh(Parsed(base)).digest;
  const std::string d1 = RunFresh(Parsed(level)).digest;
  const std::string d2 = RunFresh(Parsed(engine)).digest;
  EXPECT_NE(d0, d1) << "randomSeed";
  EXPECT_NE(d0, d2) << "engineSeed";
  EXPECT_NE(d1, d2);
}

TEST_F(BattleRunnerTest, EveryEndOfABattleComesOutAsItsOutcome) {
  json win = SetUpJson("quick-20");
  for (json& w : win["level"]["enemyWarrior"]) w["data"]["life"] = 1, w["data"]["totalLife"] = 1;
  json loss = SetUpJson("quick-20");
  for (json& w : loss["level"]["playerWarrior"]) w["data"]["life"] = 1, w["data"]["totalLife"] = 1;
  json skip = SetUpJson("quick-20");
  skip["inputs"] = json::array({{{"frame", 60}, {"skip", true}}});
  json cap = SetUpJson("quick-20");
  cap["frameCap"] = 30;
  struct Case {
    const char* name;
    json setup;
    std::string outcome;
    int64_t frames;  // exact when above 0
    bool win, skipped;
  };
  const Case cases[] = {
      {"the enemies fall", win, "win", 0, true, false},
      {"the player's generals fall", loss, "loss", 0, false, false},
      {"neither side can fall within 90 s", SetUpJson("timeout"), "timeout", 0, false, false},
      {"a skip input", skip, "skip", 0, false, true},
      {"a siege won by the door's death", SetUpJson("siege"), "win", 0, true, false},
      {"the frame cap", cap, "cap", 30, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BattleRunner::Result r = RunFresh(Parsed(c.setup));
    EXPECT_EQ(r.outcome, c.outcome);
    if (c.frames > 0) { EXPECT_EQ(r.frames, c.frames); }
    if (c.outcome == "cap") {
      EXPECT_FALSE(r.end);
      continue;
    }
    ASSERT_TRUE(r.end);
    EXPECT_EQ(r.end->isWin, c.win);
    EXPECT_EQ(r.end->bSkip, c.skipped);
    if (c.outcome == "timeout") {
      // The clock runs out after 90 s of game time; the end routine takes 2 s more.
      EXPECT_GE(r.battleSeconds, 90);
      EXPECT_LE(r.battleSeconds, 93);
    }
    if (c.outcome == "skip") { EXPECT_NE(r.log.find("60 input skip\n"), std::string::npos); }
  }
}

TEST_F(BattleRunnerTest, TapsReleaseAReadyMainSkillOnlyWithoutAutoRelease) {
  // guanyu's rage is full well before frame 300 and he is still standing then; at frame 3 it is not.
  json manual = SetUpJson("quick-20");
  manual["autoRelease"] = false;
  manual["inputs"] = json::array({{{"frame", 3}, {"release", "guanyu"}}, {{"frame", 300}, {"release", "guanyu"}},
                                  {{"frame", 301}, {"release", "guanyu"}}});
  json automatic = manual;
  automatic["autoRelease"] = true;
  const BattleRunner::Result m = RunFresh(Parsed(manual)), a = RunFresh(Parsed(automatic));
  EXPECT_NE(m.log.find("3 input release guanyu 0\n"), std::string::npos) << "not ready yet";
  EXPECT_NE(m.log.find("300 input release guanyu 1\n"), std::string::npos) << "ready and tapped";
  EXPECT_NE(m.log.find("301 input release guanyu 0\n"), std::string::npos) << "its rage spent a frame before";
  EXPECT_NE(a.log.find("300 input release guanyu 0\n"), std::string::npos) << "auto-release ignores taps";
  EXPECT_NE(m.digest, a.digest) << "the skill waits for the tap";
}

TEST(BattleReplay, EveryCommittedSetUpGivesItsExpectedOutputByteForByte) {
  int checked = 0;
  std::vector<fs::path> setups;
  for (const auto& e : fs::directory_iterator(BattlesDir())) {
    const std::string n = e.path().filename().string();
    if (e.path().extension() == ".json" && n.find(".expected.") == std::string::npos &&
        n.find(".level.") == std::string::npos)
      setups.push_back(e.path());
  }
  std::sort(setups.begin(), setups.end());
  for (const fs::path& p : setups) {
    SCOPED_TRACE(p.filename().string());
    const fs::path expected = fs::path(p).replace_extension(".expected.json");
    ASSERT_TRUE(fs::exists(expected)) << "no expected output: run scripts/battle-digests --update";
    const Process run = RunTool(p.string());
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, ReadText(expected));
    ++checked;
  }
  EXPECT_GE(checked, 5);
}

TEST(BattleReplay, ABadSetUpIsRefusedNamingTheKeyAndMissingContentHasItsOwnCode) {
  const fs::path dir = fs::temp_directory_path() / ("nimbly-battle-bad-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  json good = SetUpJson("quick-20");
  json unknown = good, missing = good, wrong = good, badInput = good;
  unknown["speed"] = 2;
  missing.erase("engineSeed");
  wrong["engineSeed"] = "42";
  badInput["inputs"] = json::array({{{"frame", 1}, {"release", "guanyu"}, {"skip", true}}});
  struct Case {
    const char* name;
    json setup;
    std::string key;
  };
  json nested = good, loop = good, farOff = good, release = good, noLevel = good;
  nested["level"]["enemyWarrior"][0]["data"]["lifes"] = 5;
  loop["level"]["playerFlockData"][0]["warriorId"] = {115, 1, 1, 1, 1, 1, 19999, 1, 1, 1, 1, 1, 1, 10000};
  farOff["level"]["enemyFlockData"][0]["posX"] = 3e38;
  release["inputs"] = json::array({{{"frame", 1}, {"release", "zhangfei"}}});
  noLevel["level"]["specId"] = 9;  // no level file of that id: the level never loads
  const Case cases[] = {{"an unknown key", unknown, "speed"},
                        {"no engineSeed", missing, "engineSeed"},
                        {"a text where a number belongs", wrong, "engineSeed"},
                        {"an input both released and skipped", badInput, "inputs[0]"},
                        {"an unknown key deep in the level", nested, "level.enemyWarrior[0].data.lifes"},
                        {"a loop code beyond the bound", loop, "level.playerFlockData[0].warriorId"},
                        {"a wave far off the field", farOff, "level.enemyFlockData[0].posX"},
                        {"a release of a general not in the level", release, "inputs[0].release"},
                        {"a level that never loads", noLevel, "the level did not load: the scripted level \"spec9\""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path f = dir / "setup.json";
    std::ofstream(f) << c.setup.dump();
    const Process run = RunTool(f.string());
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find(c.key), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
  const fs::path f = dir / "setup.json";
  std::ofstream(f) << good.dump();
  const Process noContent = RunTool("--content " + (dir / "none").string() + " " + f.string());
  EXPECT_EQ(noContent.code, 3);
  fs::remove_all(dir);
}

// A crowded unit of a long enemy list walks only the enemies the search grid may have near; the
// campaign at 300 units must take the same course as with the plain walk over every enemy, and
// the grid must have answered for its walks.
TEST_F(BattleRunnerTest, TheCrowdStatesWalkOverTheGridsNearEnemiesTakesThePlainWalksCourse) {
  const BattleSetup s = Parsed(CampaignShape(300, kCrowdFrames));
  const size_t from = Soldier::crowdGridFrom;
  Soldier::crowdGridFrom = SIZE_MAX;
  const BattleRunner::Result plain = RunFresh(s);
  Soldier::crowdGridFrom = from;
  BattleRunner r;
  std::string why;
  ASSERT_TRUE(r.Open(testing_support::ContentDataDir(), &why)) << why;
  const BattleRunner::Result near = r.Run(s);
  EXPECT_GT(Soldier::SearchStats::Current().nearWalks, 100u) << "the grid answered for the crowd state's walks";
  EXPECT_EQ(near.OutputJson(), plain.OutputJson());
}

TEST(BattleRunnerWork, TheCampaignsWorkGrowsLinearlyFrom100To400Units) {
  auto work = [](int32_t units) {
    BattleRunner r;
    std::string why;
    EXPECT_TRUE(r.Open(testing_support::ContentDataDir(), &why)) << why;
    BattleSetup s;
    std::string error;
    EXPECT_TRUE(BattleSetup::Parse(CampaignShape(units, 240).dump(), s, &error)) << error;
    const BattleRunner::Result res = r.Run(s);
    EXPECT_EQ(res.units, units);
    return res.work;
  };
  const BattleRunner::Work small = work(100), large = work(400);
  struct Count {
    const char* name;
    uint64_t at100, at400;
    bool some;  // the battle always does some of it
  };
  // The units read the enemy lists in place, so the director's copies may be none at all; then
  // the larger battle must make none either.
  const Count counts[] = {{"physics pair tests", small.pairTests, large.pairTests, true},
                          {"cast shape tests", small.castShapeTests, large.castShapeTests, true},
                          {"enemy entries scored", small.scored, large.scored, true},
                          {"enemy list copies", small.enemyCopies, large.enemyCopies, false}};
  for (const Count& c : counts) {
    SCOPED_TRACE(c.name);
    if (c.some) { EXPECT_GT(c.at100, 0u); }
    EXPECT_LE(static_cast<double>(c.at400), 4.4 * static_cast<double>(c.at100));
  }
}

}  // namespace
