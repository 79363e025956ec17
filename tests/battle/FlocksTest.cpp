// Waves: the code operations on the plain record (FlockData suite) and the wave objects placing
// real units of the sample content through the director (Flocks suite).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/LevelFlocks.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "records/BattleEnd.h"
#include "records/LevelInfo.h"
#include "support/EngineFixture.h"

namespace {

// Exercises the integer code lists that describe a wave, first as plain data and then through the
// objects that turn them into units on the field. A list is normalised, its repeated runs are
// unfolded, and the result is read as rows: a header code followed by slots, where a slot is an
// index into the director's unit definitions. The later tests fill those definitions, build a wave
// object from such a record, and call its placing method by hand, frame by frame where timing
// matters. Results are read back from the director's unit lists and counters, which are shared
// within a test, so cases that loop over one director clear or reset them first.
FlockData Codes(std::vector<int32_t> codes) {
  FlockData fd;
  fd.warriorId = std::move(codes);
  return fd;
}

}  // namespace

class FlockDataCodes : public testing_support::EngineTest {};

// The row codes rewritten here lie between 101 and 9999 and become minus their last two digits:
// 1234 gives -34 and 9999 gives -99. 100 stays, as do small slot indices, codes from 10000 up and
// negative codes. Since the results are negative, a second run finds nothing left to rewrite.
TEST_F(FlockDataCodes, NormalisingTurnsRowCodesNegativeOnceAndLeavesEverythingElse) {
  struct Case {
    std::vector<int32_t> in, out;
  } cases[] = {
      {{112, 0, 1}, {-12, 0, 1}},
      {{1234, 100, 101, 9999, 10000, 10002, -5}, {-34, 100, -1, -99, 10000, 10002, -5}},
      {{10002, 101, 0, 10000, 101, 1}, {10002, -1, 0, 10000, -1, 1}},
  };
  for (const Case& c : cases) {
    FlockData fd = Codes(c.in);
    FlockDataOps::PreExcute(fd);
    EXPECT_EQ(fd.warriorId, c.out);
    FlockDataOps::PreExcute(fd);
    EXPECT_EQ(fd.warriorId, c.out) << "a second run changes nothing";
  }
}

// A code above 10000 opens a run and 10000 closes it. In the first case 10002 copies -1, 0 twice
// and then -1, 1 follows once, with neither marker in the output. Without a closing code the run
// reaches the end of the list. A count of zero, as in 30000, drops the run's body altogether,
// while an opening marker with nothing after it is dropped and logged.
TEST_F(FlockDataCodes, UnfoldingRepeatsRunsUpToTheClosingMarkerOrTheEnd) {
  struct Case {
    const char* what;
    std::vector<int32_t> in, out;
    bool wrongLoop;
  } cases[] = {
      {"two repeats", {10002, -1, 0, 10000, -1, 1}, {-1, 0, -1, 0, -1, 1}, false},
      {"no closing marker", {-11, 3, 10003, -11, 2}, {-11, 3, -11, 2, -11, 2, -11, 2}, false},
      {"repeat count is the marker mod 10000", {20002, -11, 0, 10000}, {-11, 0, -11, 0}, false},
      {"a stray closing marker is copied", {-11, 0, 10000}, {-11, 0, 10000}, false},
      {"a marker as the last code", {-11, 0, 10002}, {-11, 0}, true},
      {"zero repeats", {10000 * 3, -11, 0, 10000, -11, 1}, {-11, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The log is emptied for each case so that a message from an earlier one cannot satisfy the
    // check below.
    log().Clear();
    EXPECT_EQ(FlockDataOps::UnfoldWarriorId(Codes(c.in)), c.out);
    EXPECT_EQ(log().Contains("wrong loop in flockData"), c.wrongLoop);
  }
}

// A header holds minus (type * 10 + size), so -39 is type 3 with 9 slots. Division and remainder
// truncate towards zero, which gives 12 the type -1 and size -2. INT_MIN is included because its
// negation does not fit in 32 bits; the expected 214748364 and 8 are its digits split correctly
// all the same.
TEST_F(FlockDataCodes, RowCodesDecodeByTruncationAndCountingVisitsFilledSlotsOnly) {
  struct Decode {
    int32_t code, type, size;
  } decodes[] = {{-12, 1, 2}, {-13, 1, 3}, {-1, 0, 1}, {-39, 3, 9}, {12, -1, -2}, {INT_MIN, 214748364, 8}};
  for (const Decode& d : decodes) {
    int32_t type = 0, size = 0;
    FlockDataOps::DecodeRowInfo(d.code, type, size);
    EXPECT_EQ(type, d.type) << d.code;
    EXPECT_EQ(size, d.size) << d.code;
  }

  struct Count {
    std::vector<int32_t> codes, visited;
  } counts[] = {
      {{-13, 0, -1, 2}, {0, 2}},
      {{10002, -1, 0, 10000, -1, 1}, {0, 0, 1}},
      {{112, 4, 5, -11, 6}, {4, 5, 6}},  // a non-negative header counts (h mod 100) mod 10 slots
      {{-10, 7, -11, 8}, {8}},           // a header of size 0 moves one code on: 7 is read as a header
      {{-13, 1}, {1}},                   // a row cut short by the end of the list
  };
  // Counting works on folded lists too: 10002, -1, 0, 10000, -1, 1 visits 0, 0, 1. Negative slots
  // are empty and are not visited, so -13, 0, -1, 2 yields two units although the row is three
  // wide.
  for (const Count& c : counts) {
    std::vector<int32_t> seen;
    FlockDataOps::ForeachWarrior(Codes(c.codes), [&seen](int32_t i) { seen.push_back(i); });
    EXPECT_EQ(seen, c.visited);
    EXPECT_EQ(FlockDataOps::WarriorCnt(Codes(c.codes)), static_cast<int32_t>(c.visited.size()));
  }
}

class Flocks : public BattleTest {
 protected:
  // Replaces both sides' definition lists, so an empty argument leaves that side with none. The
  // order of names matters: slot code 0 means the first name, 1 the second.
  void Definitions(std::vector<std::string> player, std::vector<std::string> enemy) {
    director->playerData.clear();
    director->enemyData.clear();
    for (const auto& n : player) director->playerData.push_back(Patched(n));
    for (const auto& n : enemy) director->enemyData.push_back(Patched(n));
  }
  // Returns null after a recorded failure when the name is unknown. The check is EXPECT because
  // gtest's ASSERT macros need a function returning void.
  std::shared_ptr<WarriorData> Patched(const std::string& name) {
    std::shared_ptr<WarriorData> wd = director->GetWarriorData(name);
    EXPECT_TRUE(wd) << name;
    if (!wd) return nullptr;
    // Patching works on a copy, so the record the director looked up is not patched itself, and a
    // test may raise flags on the result.
    auto copy = std::make_shared<WarriorData>(*wd);
    LevelBehaviour::PatchData(*copy);
    return copy;
  }
  // Builds a wave record standing at pos and facing dir. The codes are normalised last, so a test
  // can write a row header as 112 or as -12 and get the same wave.
  static FlockData Wave(std::vector<int32_t> codes, int32_t typeId = 2, plat::Vec2 pos = {0, 0},
                        plat::Vec2 dir = {0, 1}) {
    FlockData fd = Codes(std::move(codes));
    fd.typeId = typeId;
    fd.posX = pos.x;
    fd.posY = pos.y;
    fd.dirX = dir.x;
    fd.dirY = dir.y;
    FlockDataOps::PreExcute(fd);
    return fd;
  }
  static std::vector<plat::Vec2> Positions(const LevelBehaviour::SoldierList& list) {
    std::vector<plat::Vec2> out;
    for (const auto& s : list) out.push_back(s->Pos());
    return out;
  }
};

// Types 0, 1 and 4 yield a null pointer, which callers have to check for. A made wave keeps nine
// tenths of the road width it was given: 12 becomes 10.8.
TEST_F(Flocks, TheFactoryMakesContinuousWavesOfTypesTwoAndThreeOnly) {
  for (int32_t type : {0, 1, 2, 3, 4}) {
    auto flock = LevelBehaviour::FlockFactory::CreateFlock(Wave({-11, 0}, type), 12, Camp::Red);
    EXPECT_EQ(flock != nullptr, type == 2 || type == 3) << type;
    if (flock) { EXPECT_FLOAT_EQ(flock->roadWidth, 12 * 0.9f); }
  }
}

// Columns are 2.5 apart and centred on the wave's position: slot i of n stands at (i - (n - 1) /
// 2) * 2.5 along the right hand. A row of two gives -1.25 and 1.25, a row of three -2.5, 0 and
// 2.5, with an empty slot still taking its place. Rows of type 0 follow each other at 2.5, those
// of type 1 at 3.5.
TEST_F(Flocks, TheFirstBatchLaysRowsOutCentredAndStackedBackwards) {
  struct Case {
    const char* what;
    std::vector<int32_t> codes;
    plat::Vec2 dir;
    // Counts filled slots after unfolding, so the repeated one-unit rows give 3 and the empty
    // middle slot is left out.
    int32_t uncreatedBefore;
    std::vector<plat::Vec2> at;
    std::vector<std::string> names;
  } cases[] = {
      {"one row of two, range interval", {112, 0, 1}, {0, 1}, 2, {{-1.25f, 0}, {1.25f, 0}}, {"soldier_daobing", "soldier_gongbing"}},
      {"three one-unit rows from a repeat",
       {10002, 101, 0, 10000, 101, 1},
       {0, 1},
       3,
       {{0, 0}, {0, -2.5f}, {0, -5}},
       {"soldier_daobing", "soldier_daobing", "soldier_gongbing"}},
      {"an empty middle slot", {-13, 0, -1, 1}, {0, 1}, 2, {{-2.5f, 0}, {2.5f, 0}}, {"soldier_daobing", "soldier_gongbing"}},
      // Facing -y the right hand is -x and the rows stack towards +y.
      {"an enemy-facing wave", {-12, 0, 1, -11, 0}, {0, -1}, 3, {{1.25f, 0}, {-1.25f, 0}, {0, 3.5f}},
       {"soldier_daobing", "soldier_gongbing", "soldier_daobing"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Units from the previous case would otherwise shift the indices compared below.
    director->player.clear();
    Definitions({"soldier_daobing", "soldier_gongbing"}, {});
    auto flock = LevelBehaviour::FlockFactory::CreateFlock(Wave(c.codes, 2, {0, 0}, c.dir), 12, Camp::Red);
    ASSERT_TRUE(flock);
    EXPECT_EQ(flock->Uncreated(), c.uncreatedBefore);
    EXPECT_FALSE(flock->PlaceSoldier(false)) << "the batch took every code";
    EXPECT_EQ(flock->Uncreated(), 0);
    // A fatal check, because the loop indexes the player list by the expected count.
    ASSERT_EQ(director->player.size(), c.at.size());
    for (size_t i = 0; i < c.at.size(); ++i) {
      Soldier* s = director->player[i].get();
      EXPECT_NEAR(s->Pos().x, c.at[i].x, 1e-5) << i;
      EXPECT_NEAR(s->Pos().y, c.at[i].y, 1e-5) << i;
      EXPECT_EQ(s->sceneObject()->name(), c.names[i]) << i;
      EXPECT_TRUE(s->sceneObject()->activeSelf());
    }
  }
  // The first case's row is of the range interval.
  director->player.clear();
  // 112 normalises to -12, which is row type 1, the type with the wider gap of 3.5.
  auto flock = LevelBehaviour::FlockFactory::CreateFlock(Wave({112, 0, 1}), 12, Camp::Red);
  flock->PlaceSoldier(false);
  EXPECT_FLOAT_EQ(flock->intervalZ, 3.5f);
}

// The wave number is zero-based and follows the director's list of enemy waves: with two entries
// the current one is 1. Rows are numbered within the wave, and columns start again at 0 in each
// row.
TEST_F(Flocks, UnitsTakeWaveRowAndColumnAndTheFirstBatchAnnouncesTheWave) {
  Definitions({}, {"soldier_daobing", "soldier_gongbing"});
  int nextWave = 0;
  world.bus->Subscribe(MsgDef::Notify_NextWave, MsgAction::Named(this, "next", [&nextWave](const plat::Value&) { ++nextWave; }));
  director->totalEnemyFlockCnt = 3;
  director->enemyFlock.resize(2);  // the second enemy wave is current
  auto flock = LevelBehaviour::FlockFactory::CreateFlock(Wave({-12, 0, 1, -11, 1}, 2, {0, 20}, {0, -1}), 12, Camp::Black);
  flock->PlaceSoldier(false);
  EXPECT_EQ(nextWave, 1);
  ASSERT_EQ(director->activeEnemy.size(), 3u);
  // Each entry is wave, row, column, in placing order.
  const int32_t want[][3] = {{1, 0, 0}, {1, 0, 1}, {1, 1, 0}};
  for (size_t i = 0; i < 3; ++i) {
    Soldier* s = director->activeEnemy[i].get();
    EXPECT_EQ(s->FlockId, want[i][0]);
    EXPECT_EQ(s->RowId, want[i][1]);
    EXPECT_EQ(s->ColId, want[i][2]);
  }
}

// The wave holds 16 units in two rows of 8. The first batch places 8, and the reinforcement tops
// the side up to createCnt again once fewer than supplementCnt have been on the field for longer
// than supplementDt seconds.
TEST_F(Flocks, ReinforcementsComeOnlyAfterTheSideIsShortForLongerThanTheDelay) {
  Definitions({}, {"soldier_daobing"});
  FlockData fd = Wave({-8, 0, 0, 0, 0, 0, 0, 0, 0, -8, 0, 0, 0, 0, 0, 0, 0, 0}, 2, {0, 20}, {0, -1});
  fd.createCnt = 8;
  fd.supplementCnt = 6;
  fd.supplementDt = 1;
  auto flock = LevelBehaviour::FlockFactory::CreateFlock(fd, 12, Camp::Black);
  auto* conti = dynamic_cast<LevelBehaviour::ContiFlock*>(flock.get());
  ASSERT_TRUE(conti);
  EXPECT_EQ(conti->supCnt, 6);
  // Placed without starting them, so that positions are the placement's own.
  flock->PlaceSoldier(false);
  ASSERT_EQ(director->activeEnemy.size(), 8u);
  // Full strength: many frames place nothing and the delay does not accumulate.
  for (int i = 0; i < 60; ++i) {
    Step();
    // True means the wave still has codes to place, not that this call placed something.
    EXPECT_TRUE(flock->PlaceSoldier(false));
  }
  EXPECT_EQ(director->activeEnemy.size(), 8u);
  EXPECT_EQ(conti->accDt, 0);
  auto leave = [&] {
    // The unit is handed to the director while the list still holds it; popping first would lose
    // the pointer being passed.
    director->Cache(director->activeEnemy.back().get());
    director->activeEnemy.pop_back();
  };
  // Two units leave: exactly supplementCnt (6) on the field is not short. Well past the delay
  // nothing is placed and the delay does not accumulate.
  leave();
  leave();
  for (double held = 0; held < 3; held += engine().clock().deltaTime()) {
    Step();
    flock->PlaceSoldier(false);
    ASSERT_EQ(director->activeEnemy.size(), 6u) << "a side at its threshold is reinforced";
    ASSERT_EQ(conti->accDt, 0);
  }
  // One more leaves: 5 < 6.
  leave();
  double shortFor = 0;
  // The loop ends as soon as the count changes. The 10 second limit turns a reinforcement that
  // never comes into a failure instead of an endless loop.
  while (director->activeEnemy.size() == 5u) {
    Step();
    shortFor += engine().clock().deltaTime();
    flock->PlaceSoldier(false);
    ASSERT_LT(shortFor, 10) << "no reinforcement came";
  }
  EXPECT_GT(shortFor, 1.0);
  EXPECT_EQ(director->activeEnemy.size(), 8u) << "one batch of createCnt minus those on the field";
  EXPECT_GT(conti->accDt, 1.0f) << "a placement does not reset the delay";
  // 16 units less the 8 of the first batch and the 3 that refilled the field from 5 to 8.
  EXPECT_EQ(flock->Uncreated(), 5);
  // Reinforcement rows are centred on the wave's x and stacked back from its origin.
  EXPECT_NEAR(director->activeEnemy[5]->Pos().y, 22.5f, 1e-5);
}

// A repeated run unfolds to at most kMaxCodes codes (counted before any is made); the director
// refuses a set-up with a wave beyond them, or one standing off the field, before it builds
// anything: the failed start's way, naming the wave.
TEST_F(Flocks, AWaveUnfoldsToAtMostTheBoundAndTheDirectorRefusesASetUpBeyondIt) {
  // Builds long lists as head, then n slots of code 1, then tail, so the sizes in the table can be
  // worked out by hand.
  auto ones = [](std::vector<int32_t> head, size_t n, std::vector<int32_t> tail) {
    head.insert(head.end(), n, 1);
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  struct Case {
    const char* what;
    std::vector<int32_t> codes;
    // Markers are not counted. The first case has 6 codes ahead of its run, making 9,999,006. In
    // the third, the extra 1 falls inside the run and is doubled with it: 2 * 5001 = 10002.
    uint64_t size;  // unfolded
  } cases[] = {
      {"a run of 1,000 repeated 9,999 times", ones({115, 1, 1, 1, 1, 1, 19999}, 1000, {10000}), 6 + 9999ull * 1000},
      {"exactly the bound", ones({10002}, 5000, {10000}), 10000},
      {"one past it", ones({10002}, 5000, {1, 10000}), 10002},
      {"9,999 repeats of one code", {19999, 1}, 9999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log().Clear();
    FlockData fd = Codes(c.codes);
    EXPECT_EQ(FlockDataOps::UnfoldedSize(fd), c.size);
    // The comparison is strict, so a wave of exactly 10000 codes is unfolded whole and accepted,
    // while a longer one is cut at the bound and logged.
    const bool beyond = c.size > FlockDataOps::kMaxCodes;
    EXPECT_EQ(FlockDataOps::UnfoldWarriorId(fd).size(), std::min<uint64_t>(c.size, FlockDataOps::kMaxCodes));
    EXPECT_EQ(log().Contains("a wave unfolds to more than 10000 codes"), beyond);
    LevelInfo level;
    level.enemyFlockData = {std::make_shared<FlockData>(fd)};
    std::string why;
    EXPECT_EQ(LevelBehaviour::CheckSetUp(level, &why), !beyond) << why;
    if (beyond) { EXPECT_EQ(why, "enemyFlockData[0].warriorId: the wave unfolds to more than 10000 codes"); }
  }

  // The director takes the failed start's way with such a set-up: the reason logged and reported,
  // the loading screen hidden, the start error shown, nothing set up.
  std::vector<std::string> warnings, failed;
  int hidden = 0;
  SysDelegate::showWarning = [&](const std::string&, const std::string& text, const std::string&, SysDelegate::Action,
                                 bool) { warnings.push_back(text); };
  SysDelegate::hideBattleLoading = [&] { ++hidden; };
  LevelBehaviour::seams().startFailed = [&](const std::string& why) { failed.push_back(why); };
  struct Bad {
    const char* what;
    // Spoils one field of an otherwise good wave. The position cases cover a huge finite number
    // and NaN, and the direction case infinity, values that a single range comparison may treat
    // differently.
    std::function<void(FlockData&)> change;
    std::string named;
  } bad[] = {
      {"a wave beyond the bound", [&](FlockData& f) { f.warriorId = cases[0].codes; }, "playerFlockData[1].warriorId"},
      {"a wave far off the field", [](FlockData& f) { f.posX = 3e38f; }, "playerFlockData[1].posX"},
      {"a wave at no place", [](FlockData& f) { f.posY = std::numeric_limits<float>::quiet_NaN(); },
       "playerFlockData[1].posY"},
      {"a wave facing no direction", [](FlockData& f) { f.dirX = std::numeric_limits<float>::infinity(); },
       "playerFlockData[1].dirX"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.what);
    warnings.clear();
    failed.clear();
    hidden = 0;
    trace.levels.clear();
    auto level = std::make_shared<LevelInfo>();
    level->playerFlockData = {std::make_shared<FlockData>(Wave({-1, 0})), std::make_shared<FlockData>(Wave({-1, 0}))};
    // The first wave stays valid, so the index 1 in the expected message shows that the faulty
    // wave is the one named.
    b.change(*level->playerFlockData[1]);
    director->DoLevelResponse(level);
    EXPECT_TRUE(trace.levels.empty()) << "not handed to the field set-up";
    EXPECT_FALSE(director->leveling);
    EXPECT_FALSE(director->SettingUp());
    // Exactly one report is required before failed[0] is read.
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_NE(failed[0].find(b.named), std::string::npos) << failed[0];
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(warnings, std::vector<std::string>{std::string(LevelBehaviour::kErrorText) + "1155"});
  }
  // The handlers set above capture this test's locals by reference, so they are put back before
  // those locals go out of scope.
  LevelBehaviour::ResetSeams();
  SysDelegate::Reset();
}

// The first batch needs no general on the field; the reinforcement does. It is then placed by the
// general's position rather than the wave's own: the wave stands at y 50, yet the newcomer appears
// at 24.5.
TEST_F(Flocks, AFrontWaveWaitsForALivingPlayerGeneralAndComesTwelveAheadOfIt) {
  Definitions({"guanyu"}, {"soldier_daobing"});
  // Three one-unit rows with batches of one leave two units in reserve after the first placement,
  // and a supplementCnt of 1 makes the side short as soon as it is empty.
  FlockData fd = Wave({-1, 0, -1, 0, -1, 0}, 3, {0, 50}, {0, -1});
  fd.createCnt = 1;
  fd.supplementCnt = 1;
  auto flock = LevelBehaviour::FlockFactory::CreateFlock(fd, 12, Camp::Black);
  flock->PlaceSoldier(false);
  ASSERT_EQ(director->activeEnemy.size(), 1u);
  director->Cache(director->activeEnemy.back().get());
  director->activeEnemy.clear();
  for (int i = 0; i < 90; ++i) {
    Step();
    flock->PlaceSoldier(false);
  }
  EXPECT_TRUE(director->activeEnemy.empty()) << "no living player general: no reinforcement";
  Soldier* general = Field().Unit(Camp::Red, "guanyu", {0, 10}).Build()[0];
  ASSERT_TRUE(general);
  // The predicate also drives the wave: it asks for a placement on each check and then looks at
  // the result.
  ASSERT_TRUE(StepUntil([&] {
    flock->PlaceSoldier(false);
    return !director->activeEnemy.empty();
  }));
  // front 10 + 12, then one melee row further back from the enemy's facing.
  EXPECT_NEAR(director->activeEnemy[0]->Pos().y, 24.5f, 1e-4);
}

// The enemies in the table release by themselves, while a player general does so in PVP and the
// skill preview but not in PVE. The therion flag turns it on for a player's soldier in PVE. The
// last case shows that the main boss flag holds automatic release back without adding to the boss
// count.
TEST_F(Flocks, WhoReleasesMainSkillsByItselfAndWhoCountsAsABoss) {
  struct Case {
    const char* what;
    Mode mode;
    Camp camp;
    std::string name;
    int32_t extraFlag;
    bool autoRelease;
    int32_t playerBosses, enemyBosses;
  } cases[] = {
      {"an enemy soldier", Mode::PVE, Camp::Black, "soldier_daobing", 0, true, 0, 0},
      {"an enemy general", Mode::PVE, Camp::Black, "guanyu", 0, true, 0, 1},
      {"a player general in PVE", Mode::PVE, Camp::Red, "guanyu", 0, false, 1, 0},
      {"a player general in PVP", Mode::PVP, Camp::Red, "guanyu", 0, true, 1, 0},
      {"a player general in the skill preview", Mode::PVE_SHOWSKILL, Camp::Red, "guanyu", 0, true, 1, 0},
      {"a player therion in PVE", Mode::PVE, Camp::Red, "soldier_daobing", WarriorData::FLAG_THERION, true, 0, 0},
      {"a player main boss that is no general", Mode::PVE, Camp::Red, "soldier_daobing", WarriorData::FLAG_MAIN_BOSS,
       false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    director->mode = c.mode;
    // Creating a general raises its side's counter, so both start from zero in each case.
    director->playerBossCnt = director->activeEnemyBossCnt = 0;
    std::shared_ptr<WarriorData> wd = Patched(c.name);
    // The flag goes on the copy made by Patched, so later cases that use the same name do not
    // inherit it.
    wd->flag |= c.extraFlag;
    Soldier* s = LevelBehaviour::FlockBase::CreateSoldier(c.camp, *wd, FightMode::Alarm);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->AutoReleaseMainSkill(), c.autoRelease);
    EXPECT_EQ(s->Mode(), FightMode::Alarm);
    EXPECT_EQ(director->playerBossCnt, c.playerBosses);
    EXPECT_EQ(director->activeEnemyBossCnt, c.enemyBosses);
    director->Cache(s);
  }
}

// The offset is added along the facing: a general at {1, 2} facing +y with startOffsetZ 3 ends at
// {1, 5}. The soldier has the same offset and stays at {0, 8}. Both join the active list, whether
// started or not, but the creation message and the callback come with the start.
TEST_F(Flocks, ActivationMovesATankGeneralAheadPostsPassiveUnitsAndStartsOnlyWhenAsked) {
  int created = 0;
  world.bus->Subscribe(MsgDef::Notify_SoldierCreate,
                       MsgAction::Named(this, "created", [&created](const plat::Value&) { ++created; }));
  LevelBehaviour::SoldierList active;
  Soldier* tank = Make("guanyu", Camp::Red);
  ASSERT_TRUE(tank);
  tank->job = "job19";
  tank->startOffsetZ = 3;
  LevelBehaviour::FlockBase::DoActiveSoldier(tank, active, {1, 2}, {0, 1}, false, {});
  EXPECT_EQ(tank->Pos(), (plat::Vec2{1, 5}));
  EXPECT_EQ(created, 0) << "without createStart the unit only takes its prepare pose";

  Soldier* passive = Make("soldier_daobing", Camp::Black);
  passive->SetMode(FightMode::Passive);
  passive->startOffsetZ = 3;  // not a general: no offset
  int afterStart = 0;
  LevelBehaviour::FlockBase::DoActiveSoldier(passive, active, {0, 8}, {0, -1}, true, [&](Soldier*) { ++afterStart; });
  EXPECT_EQ(passive->Pos(), (plat::Vec2{0, 8}));
  EXPECT_TRUE(passive->IsInDefPos());
  EXPECT_EQ(created, 1);
  EXPECT_EQ(afterStart, 1);
  EXPECT_EQ(active.size(), 2u);
}

// The wave's own fight mode decides, not the unit's. The same passive unit is left alone by the
// passive wave and turned Positive by the alarm wave.
TEST_F(Flocks, AReinforcementOfAPassiveWaveKeepsItsStateAndIsLogged) {
  Definitions({}, {"soldier_daobing"});
  FlockData fd = Wave({-11, 0});
  fd.fightMode = static_cast<int32_t>(FightMode::Passive);
  // Built directly rather than through the factory, so that ForwardAfterStart can be called
  // without a cast.
  LevelBehaviour::ContiFlock flock(fd, 12, Camp::Black);
  Soldier* s = Make("soldier_daobing", Camp::Black);
  s->SetMode(FightMode::Passive);
  flock.ForwardAfterStart(s);
  EXPECT_TRUE(log().Contains("Not implemented yet"));
  EXPECT_EQ(s->Mode(), FightMode::Passive);
  fd.fightMode = static_cast<int32_t>(FightMode::Alarm);
  LevelBehaviour::ContiFlock alarm(fd, 12, Camp::Black);
  alarm.ForwardAfterStart(s);
  EXPECT_EQ(s->Mode(), FightMode::Positive);
}

// The first batch takes the row of two, leaving the second row unplaced. Its empty middle slot is
// not reported but keeps its column, so the two entries have columns 0 and 2. Reporting also uses
// up the remaining codes, after which nothing counts as uncreated.
TEST_F(Flocks, UnplacedEnemiesAreReportedByWaveRowAndColumn) {
  Definitions({}, {"soldier_daobing", "guanyu"});
  // The reported loss is total life less current life: 12000 - 5000 = 7000.
  director->enemyData[1]->data.life = 5000;  // total life 12000
  director->totalEnemyFlockCnt = 1;
  director->enemyFlock.resize(1);
  FlockData fd = Wave({-12, 0, 0, -13, 1, -1, 0}, 2, {0, 20}, {0, -1});
  fd.createCnt = 2;
  auto flock = LevelBehaviour::FlockFactory::CreateFlock(fd, 12, Camp::Black);
  flock->PlaceSoldier(false);
  ASSERT_EQ(director->activeEnemy.size(), 2u);
  std::vector<std::shared_ptr<EnemyInfoOnBattleEnd>> list;
  static_cast<LevelBehaviour::ContiFlock&>(*flock).ExtractInactiveTo(list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->name, "guanyu");
  EXPECT_EQ(list[0]->bloodLoss, 7000);
  EXPECT_EQ(list[0]->flockId, 0);
  EXPECT_EQ(list[0]->rowId, 1);
  EXPECT_EQ(list[0]->colId, 0);
  EXPECT_FALSE(list[0]->alive);
  EXPECT_EQ(list[1]->name, "soldier_daobing");
  EXPECT_EQ(list[1]->colId, 2);
  EXPECT_EQ(flock->Uncreated(), 0);

  std::vector<std::shared_ptr<EnemyInfoOnBattleEnd>> none;
  Definitions({"soldier_daobing"}, {});
  // A player's wave with an unplaced unit adds nothing, since the report covers enemies.
  LevelBehaviour::ContiFlock playerWave(Wave({-11, 0}), 12, Camp::Red);
  playerWave.ExtractInactiveTo(none);
  EXPECT_TRUE(none.empty());
}

TEST_F(Flocks, SlotsThatNameNoDefinitionAreSkippedAndLoggedOncePerWave) {
  Definitions({"soldier_daobing", "soldier_gongbing"}, {});
  // An index past the list and a stray closing marker in the first row; a marker inside a
  // repeated run in the second.
  auto flock = LevelBehaviour::FlockFactory::CreateFlock(
      Wave({-15, 0, 7, 10000, 1, 1, 10001, -11, 10005, 10000}), 12, Camp::Red);
  flock->PlaceSoldier(false);
  // The first row is five wide: 0, 7, 10000, 1, 1. Slots 7 and 10000 name no definition, which
  // leaves three units at columns 0, 3 and 4. The repeated row offers just 10005, so it adds none.
  ASSERT_EQ(director->player.size(), 3u);
  EXPECT_EQ(director->player[0]->Pos().x, -5.0f);
  // Column 3 of five stands at (3 - 2) * 2.5 = 2.5. Had the skipped slots closed up, this unit
  // would stand further left.
  EXPECT_EQ(director->player[1]->Pos().x, 2.5f) << "skipped slots keep their places";
  // Three slots are skipped, 7, 10000 and 10005, yet the wave logs one message.
  EXPECT_EQ(log().Count("names no unit definition"), 1u);
}
