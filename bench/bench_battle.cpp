// The battle: units fighting on the shared battle fixture (the frame driver in simulated time, real
// physics, clips and tables of the packed sample content). BM_BattleUnits/N runs the mixed battle
// of N units (BattleFixture::Mixed: half a side, melee in front of ranged; generals with main
// skills, summons, flights, halos, stuns and shields among the sample round skills) for 2,700
// frames (90 s of battle) and reports frames per second, nanoseconds per unit-frame, the living
// units per frame and the nanoseconds per living unit-frame (live_per_frame,
// ns_per_live_unit_frame), the ratio of battle time to wall time, the skill tick's share of the
// wall time and, for N above 100 when 100 ran first, the cost ratio to the 100-unit battle
// (cost_vs_100: 4 for 400 units when the cost is linear). wide:0 puts the units in rows of 10, so
// that a larger battle is deeper; wide:1 keeps the rows of the 100-unit battle and makes them
// longer, on a wider road, so that every unit stands as it did in the small battle. Targets: 100
// units in under 90 ms on one core (at least 1,000x real time), cost linear in units (400/100 at
// most 4.4).
//
// floor_ms is the floor under the battle's cost: the exact shape tests the battle counted (its
// casts' sweeps, its casts' tests of whether they meet a shape at all, and its contact step's pair
// tests), made on its own field of unit capsules by a plain loop with nothing else (no engine,
// states, grids or frames); x_floor is the battle's time
// over it. floor_vs_100 is the floor's own ratio to the 100-unit battle's: the battle counts more
// shape tests per unit when it is larger (a deeper crowd waits longer behind the front), and no
// implementation of the same course gets its cost_vs_100 below that.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PairedRatio.h"
#include "battle/LevelBehaviour.h"
#include "battle/runner/BattleRunner.h"
#include "battle/runner/BattleSetup.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Shapes.h"
#include "support/BattleField.h"
#include "support/BattleFixture.h"
#include "battle/SoldierSkill.h"

namespace {

constexpr int32_t kFrames = 2700;

// The seconds of `sweeps` capsule sweeps, `meets` tests of whether a sweep meets its target and
// `pairs` overlap tests between neighbouring unit capsules of the fixture's formation for `units`
// units.
double FloorSeconds(int32_t units, uint64_t sweeps, uint64_t meets, uint64_t pairs) {
  std::vector<plat::WorldShape> caps;
  const int32_t perRow = 10;
  for (int32_t i = 0; i < units; ++i) {
    const float x = (static_cast<float>(i % perRow) - 4.5f) * 1.5f, z = static_cast<float>(i / perRow) * 1.5f;
    caps.push_back(plat::WorldShape::Capsule({x, 0.5f, z}, {x, 1.5f, z}, 0.5f));
  }
  const auto n = static_cast<uint64_t>(units);
  uint64_t met = 0;
  const auto t0 = std::chrono::steady_clock::now();
  for (uint64_t k = 0; k < sweeps + meets; ++k) {
    const plat::WorldShape& me = caps[k % n];
    const plat::WorldShape& other = caps[(k + static_cast<uint64_t>(perRow)) % n];
    const plat::WorldShape cast = plat::WorldShape::Capsule(me.a - plat::Vec3{0, 0.5f, 0}, me.b + plat::Vec3{0, 0.5f, 0}, 0.6f);
    const plat::Vec3 d = other.center - me.center;
    const float len = d.Length();
    if (!(len > 0)) continue;
    met += k < sweeps ? plat::Sweep(cast, d / len, len, other).has_value() : plat::SweepMeets(cast, d / len, len, other);
  }
  for (uint64_t k = 0; k < pairs; ++k) met += plat::Overlaps(caps[k % n], caps[(k + 1) % n]);
  benchmark::DoNotOptimize(met);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double costOf100 = 0;   // seconds per run of the 100-unit case, when it ran
double liveCostOf100 = 0;  // and its seconds per living unit-frame
double floorOf100 = 0;  // and its floor

void BM_BattleUnits(benchmark::State& state) {
  const auto units = static_cast<int32_t>(state.range(0));
  const int32_t frames = benchsupport::SmokeRun() ? 30 : kFrames;
  double wall = 0, floor = 0;
  double tickSeconds = 0;
  uint64_t sweeps = 0, meets = 0, pairs = 0;
  int64_t runs = 0, liveUnitFrames = 0;
  int32_t battleFrames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<plat::Engine>();
    auto world = std::make_unique<testing_support::BattleContent>();
    std::string why;
    if (!world->Start(*engine, NIMBLY_CONTENT_DATA, &why) ||
        !world->CacheUnits({"guanyu", "liubei", "zhaohuan_wusheng", "soldier_daobing", "soldier_gongbing"}, &why,
                           testing_support::BattleFixture::MixedGenerals(*world->director))) {
      state.SkipWithError(why.c_str());
      return;
    }
    auto battle = std::make_unique<testing_support::BattleFixture>(*world);
    testing_support::BattleFixture::Shape shape = testing_support::BattleFixture::Mixed(*world->director, units / 2);
    Soldier::SkillManager::TickStats::Current().timed = true;
    if (state.range(1) != 0) {
      // As wide: the rows of the 100-unit battle, units / 100 times as long, on a road as much wider.
      shape.perRow = shape.perRow * units / 100;
      shape.roadWidth = shape.roadWidth * static_cast<float>(units) / 100;
    }
    if (!battle->Build(shape, 7, 11, &why)) {
      state.SkipWithError(why.c_str());
      return;
    }
    plat::Physics::Stats().Clear();
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    // The whole length: a battle that ends early goes on with its survivors' poses. The living
    // units on the director's two lists (summons too) are counted after every frame, as the
    // runner counts them for BM_BattleRun.
    LevelBehaviour& director = *world->director;
    int32_t done = 0;
    while (done < frames) {
      if (battle->Over())
        engine->driver().Run(1);
      else
        battleFrames = done + battle->Run(1);
      ++done;
      for (const LevelBehaviour::SoldierList* side : {&director.player, &director.activeEnemy})
        for (const auto& ref : *side) liveUnitFrames += Soldier::Alive(ref.get()) ? 1 : 0;
    }
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    tickSeconds += Soldier::SkillManager::TickStats::Current().seconds;
    ++runs;
    state.PauseTiming();
    meets = plat::Physics::Stats().meetTests;
    sweeps = plat::Physics::Stats().castShapeTests - meets;
    pairs = plat::Physics::Stats().pairTests;
    floor += FloorSeconds(units, sweeps, meets, pairs);
    battle.reset();
    world->Stop();
    world.reset();
    engine.reset();
    state.ResumeTiming();
  }
  const double perRun = runs ? wall / static_cast<double>(runs) : 0;
  state.counters["fps"] = perRun > 0 ? frames / perRun : 0;
  // The frame in which one side had no one left (the whole length when neither ran out).
  state.counters["battle_frames"] = battleFrames;
  state.counters["ns_per_unit_frame"] = perRun > 0 ? perRun * 1e9 / (static_cast<double>(frames) * units) : 0;
  state.counters["x_real_time"] = perRun > 0 ? (frames / 30.0) / perRun : 0;
  state.counters["skill_tick_share"] = wall > 0 ? tickSeconds / wall : 0;
  const double liveFrames = static_cast<double>(liveUnitFrames);
  state.counters["live_per_frame"] = runs ? liveFrames / (static_cast<double>(runs) * frames) : 0;
  state.counters["ns_per_live_unit_frame"] = liveFrames > 0 ? wall * 1e9 / liveFrames : 0;
  const double floorPerRun = runs ? floor / static_cast<double>(runs) : 0;
  state.counters["floor_ms"] = floorPerRun * 1e3;
  state.counters["shape_tests"] = static_cast<double>(sweeps + meets);
  state.counters["meet_tests"] = static_cast<double>(meets);
  state.counters["pair_tests"] = static_cast<double>(pairs);
  state.counters["x_floor"] = floorPerRun > 0 ? perRun / floorPerRun : 0;
  if (units == 100) {
    costOf100 = perRun, floorOf100 = floorPerRun;
    liveCostOf100 = liveFrames > 0 ? wall / liveFrames : 0;
  }
  if (units > 100 && costOf100 > 0) state.counters["cost_vs_100"] = perRun / costOf100;
  if (units > 100 && floorOf100 > 0) state.counters["floor_vs_100"] = floorPerRun / floorOf100;
}
BENCHMARK(BM_BattleUnits)
    ->ArgNames({"units", "wide"})
    ->Args({100, 0})
    ->Args({200, 0})
    ->Args({400, 0})
    ->Args({200, 1})
    ->Args({400, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// ---- BM_BattleRun: whole battles through the headless runner ----
//
// BM_BattleRun plays the committed campaign-100 set-up from its set-up to event 111 through
// BattleRunner, the content loaded once outside the timing: ms per battle, the ratio of battle time
// to wall time (goal: at least 1,000), ns per unit-frame, the frames run and the mean of living
// units per frame (live_per_frame). BM_BattleRun/N plays the same shape (five generals a side,
// rows of five soldiers behind) at N units for at most 2,700 frames: ns per unit-frame, and for
// N = 400 the cost per frame against the 100-unit shape (cost_vs_100, target at most 4.4) and the
// living units per frame against that shape's (live_vs_100). The peer is the engine core's bare
// per-frame dispatch of as many components for as many frames; x_bare is the battle's time over it
// (the director's and the units' overhead). floor_ms and x_floor are as in BM_BattleUnits: the
// shape tests this battle counted, made by the plain loop of FloorSeconds; for N = 400,
// floor_vs_100 is that floor against the 100-unit shape's per frame, below which no
// implementation of the same course gets its cost_vs_100.

class BareComponent : public plat::Component {
 public:
  void EveryFrame() override { ++ticks; }
  uint64_t ticks = 0;
};

// Seconds of `frames` frames of an engine with `units` objects of one per-frame component each.
double BareSeconds(int32_t units, int64_t frames) {
  plat::Engine engine;
  for (int32_t i = 0; i < units; ++i) plat::SceneObject::Create("bare")->AddComponent<BareComponent>();
  const auto t0 = std::chrono::steady_clock::now();
  engine.driver().Run(static_cast<int>(frames));
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

std::string ReadBattle(const std::string& name) {
  std::ifstream in(std::string(NIMBLY_BATTLES_DIR) + "/" + name + ".json", std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The campaign-100 set-up at `units` units (0: as committed).
bool CampaignSetup(int32_t units, BattleSetup& out, std::string* why) {
  nlohmann::json j = nlohmann::json::parse(ReadBattle("campaign-100"), nullptr, false);
  if (j.is_discarded()) {
    *why = "no campaign-100 set-up";
    return false;
  }
  if (units > 0) {
    const int32_t rows = (units / 2 - 5) / 5;
    for (const char* side : {"playerFlockData", "enemyFlockData"}) {
      nlohmann::json& f = j["level"][side][0];
      for (nlohmann::json& code : f["warriorId"])
        if (code.get<int32_t>() > 10000) code = 10000 + rows;
      f["createCnt"] = units / 2;
    }
    j["frameCap"] = kFrames;
  }
  if (benchsupport::SmokeRun()) j["frameCap"] = 30;
  return BattleSetup::Parse(j.dump(), out, why);
}

double runCostPerFrameOf100 = 0, runLivePerFrameOf100 = 0, runFloorPerFrameOf100 = 0;

void BM_BattleRun(benchmark::State& state, int32_t units) {
  BattleSetup setup;
  std::string why;
  if (!CampaignSetup(units, setup, &why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  double wall = 0, floor = 0;
  int64_t frames = 0, liveUnitFrames = 0;
  int32_t onField = 0;
  int64_t runs = 0;
  // The content is loaded once; each battle follows the previous one's recycle on that engine.
  BattleRunner runner;
  if (!runner.Open(NIMBLY_CONTENT_DATA, &why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  for (auto _ : state) {
    plat::Physics::Stats().Clear();
    const auto t0 = std::chrono::steady_clock::now();
    const BattleRunner::Result r = runner.Run(setup);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.PauseTiming();
    const plat::PhysicsStats work = plat::Physics::Stats();
    floor += FloorSeconds(r.units, work.castShapeTests - work.meetTests, work.meetTests, work.pairTests);
    state.ResumeTiming();
    frames += r.frames;
    liveUnitFrames += r.liveUnitFrames;
    onField = r.units;
    ++runs;
  }
  runner.Close();
  if (runs == 0 || frames == 0) return;
  const double perRun = wall / static_cast<double>(runs);
  const double framesPerRun = static_cast<double>(frames) / static_cast<double>(runs);
  state.counters["ms_per_battle"] = perRun * 1e3;
  state.counters["frames"] = framesPerRun;
  state.counters["units"] = onField;
  state.counters["x_real_time"] = (framesPerRun / 30.0) / perRun;
  state.counters["ns_per_unit_frame"] = onField > 0 ? perRun * 1e9 / (framesPerRun * onField) : 0;
  const double bare = BareSeconds(onField, static_cast<int64_t>(framesPerRun));
  state.counters["x_bare"] = bare > 0 ? perRun / bare : 0;
  const double floorPerRun = floor / static_cast<double>(runs);
  state.counters["floor_ms"] = floorPerRun * 1e3;
  state.counters["x_floor"] = floorPerRun > 0 ? perRun / floorPerRun : 0;
  const double perFrame = perRun / framesPerRun;
  const double livePerFrame = static_cast<double>(liveUnitFrames) / static_cast<double>(frames);
  state.counters["live_per_frame"] = livePerFrame;
  const double perLiveUnitFrame = liveUnitFrames > 0 ? wall / static_cast<double>(liveUnitFrames) : 0;
  state.counters["ns_per_live_unit_frame"] = perLiveUnitFrame * 1e9;
  // The whole battle's cost per living unit-frame over the units' share alone (BM_BattleUnits at
  // 100 units, when it ran first): what the director and the runner add to each living unit.
  if (liveCostOf100 > 0) state.counters["live_vs_units"] = perLiveUnitFrame / liveCostOf100;
  const double floorPerFrame = floorPerRun / framesPerRun;
  if (units == 100)
    runCostPerFrameOf100 = perFrame, runLivePerFrameOf100 = livePerFrame, runFloorPerFrameOf100 = floorPerFrame;
  if (units == 400 && runCostPerFrameOf100 > 0) {
    state.counters["cost_vs_100"] = perFrame / runCostPerFrameOf100;
    // The living units per frame against the 100-unit shape's: a cost linear in the units that
    // are alive grows by this much, whatever the implementation.
    if (runLivePerFrameOf100 > 0) state.counters["live_vs_100"] = livePerFrame / runLivePerFrameOf100;
    if (runFloorPerFrameOf100 > 0) state.counters["floor_vs_100"] = floorPerFrame / runFloorPerFrameOf100;
  }
}

const bool kBattleRunRegistered = [] {
  benchmark::RegisterBenchmark("BM_BattleRun", BM_BattleRun, 0)->Unit(benchmark::kMillisecond)->Iterations(3);
  for (int32_t n : {50, 100, 200, 400})
    benchmark::RegisterBenchmark(("BM_BattleRun/" + std::to_string(n)).c_str(), BM_BattleRun, n)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
