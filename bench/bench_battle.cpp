// The battle: plain units fighting on the shared battle fixture (the frame driver in simulated
// time, real physics, clips and tables of the packed sample content). BM_BattleUnits/N runs N
// units (half a side, melee in front of ranged; each with a round, a time and a rage skill) for
// 2,700 frames (90 s of battle) and reports frames per second, nanoseconds per unit-frame, the
// ratio of battle time to wall time and the skill tick's share of the wall time; the
// 400/100 cost ratio is the ratio of the ns_per_unit_frame figures times 4. Targets: 100 units in
// under 90 ms on one core (at least 1,000x real time), cost linear in units (ratio at most 4.4).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "PairedRatio.h"
#include "platform/engine/Engine.h"
#include "support/BattleField.h"
#include "support/BattleFixture.h"
#include "battle/SoldierSkill.h"

namespace {

constexpr int32_t kFrames = 2700;

void BM_BattleUnits(benchmark::State& state) {
  const auto units = static_cast<int32_t>(state.range(0));
  const int32_t frames = benchsupport::SmokeRun() ? 30 : kFrames;
  double wall = 0;
  double tickSeconds = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<plat::Engine>();
    auto world = std::make_unique<testing_support::BattleContent>();
    std::string why;
    if (!world->Start(*engine, NIMBLY_CONTENT_DATA, &why) ||
        !world->CacheUnits({"soldier_daobing", "soldier_gongbing"}, &why)) {
      state.SkipWithError(why.c_str());
      return;
    }
    auto battle = std::make_unique<testing_support::BattleFixture>(*world);
    testing_support::BattleFixture::Shape shape;
    shape.meleePerSide = shape.rangedPerSide = units / 4;
    shape.skills = testing_support::BattleFixture::ThreeSkills();
    Soldier::SkillManager::TickStats::Current().timed = true;
    if (!battle->Build(shape, 7, 11, &why)) {
      state.SkipWithError(why.c_str());
      return;
    }
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    // The whole length: a battle that ends early goes on with its survivors' poses.
    int32_t done = battle->Run(frames);
    while (done < frames) {
      engine->driver().Run(1);
      ++done;
    }
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    tickSeconds += Soldier::SkillManager::TickStats::Current().seconds;
    ++runs;
    state.PauseTiming();
    battle.reset();
    world->Stop();
    world.reset();
    engine.reset();
    state.ResumeTiming();
  }
  const double perRun = runs ? wall / static_cast<double>(runs) : 0;
  state.counters["fps"] = perRun > 0 ? frames / perRun : 0;
  state.counters["ns_per_unit_frame"] = perRun > 0 ? perRun * 1e9 / (static_cast<double>(frames) * units) : 0;
  state.counters["x_real_time"] = perRun > 0 ? (frames / 30.0) / perRun : 0;
  state.counters["skill_tick_share"] = wall > 0 ? tickSeconds / wall : 0;
}
BENCHMARK(BM_BattleUnits)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
