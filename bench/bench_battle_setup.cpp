// The field set-up of a 400-unit battle from a decoded set-up over the packed sample content: the
// director's set-up task to event 116, in simulated time. "cold" empties the unit pools before every
// set-up, so that every unit is made anew (the first battle); "pooled" recycles the previous
// battle's units into the pools first (the second battle). Each reports microseconds per unit; the
// pooled case also reports its ratio against the cold one measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "battle/LevelBehaviour.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/proto/Record.h"
#include "records/LevelInfo.h"
#include "support/BattleField.h"

namespace {

constexpr int kUnits = 400;

struct World {
  plat::Engine engine;
  testing_support::BattleContent content;
  std::shared_ptr<LevelInfo> level;
  int loaded = 0;
  double coldMicrosPerUnit = 0;
  bool ok = false;

  World() {
    plat::EngineLog::SetSink([](const plat::LogLine&) {});
    std::string why;
    ok = content.Start(engine, NIMBLY_CONTENT_DATA, &why) &&
         content.CacheUnits({"guanyu", "liubei", "soldier_daobing", "soldier_gongbing"}, &why);
    if (!ok) std::fprintf(stderr, "battle content: %s\n", why.c_str());
    content.bus->Subscribe(MsgDef::Notify_LevelLoaded, MsgAction::Named(this, "loaded", [this](const plat::Value&) {
                             ++loaded;
                           }));
    level = std::make_shared<LevelInfo>();
    level->mode = 1;
    level->map->name = "pve_1";
    LevelBehaviour& d = *content.director;
    level->playerWarrior = {d.GetWarriorData("guanyu"), d.GetWarriorData("liubei")};
    level->enemyWarrior = {d.GetWarriorData("soldier_daobing"), d.GetWarriorData("soldier_gongbing")};
    // 2 player generals; 398 enemies in waves of rows of 8 whose first batch takes every code.
    auto wave = [](int32_t units, float y, float dirY, int32_t slot) {
      auto fd = std::make_shared<FlockData>();
      fd->typeId = 2;
      fd->posY = y;
      fd->dirY = dirY;
      fd->createCnt = 10000;
      for (int32_t placed = 0; placed < units; placed += 8) {
        const int32_t row = std::min(8, units - placed);
        fd->warriorId.push_back(-row);
        for (int32_t i = 0; i < row; ++i) fd->warriorId.push_back(slot);
      }
      return fd;
    };
    level->playerFlockData = {wave(2, 0, 1, 0)};
    level->enemyFlockData = {wave(199, 20, -1, 0), wave(199, 60, -1, 1)};
  }

  // Ends the previous battle by hand: its units back into the pools (or destroyed for "cold").
  void Reset(bool pooled) {
    LevelBehaviour& d = *content.director;
    for (auto* list : {&d.player, &d.activeEnemy})
      for (const auto& s : *list)
        if (Soldier* u = s.get()) {
          if (pooled)
            d.Cache(u);
          else
            plat::Destroy(u->sceneObject());
        }
    if (!pooled) d.inactive.clear();
    d.player.clear();
    d.activeEnemy.clear();
    d.leveling = false;
    d.keepScene = true;
    engine.driver().Run(1);
  }

  bool SetUpOnce() {
    const int before = loaded;
    content.director->DoLevelResponse(plat::proto::Clone(*level));
    for (int i = 0; i < 600 && loaded == before; ++i) engine.driver().Run(1);
    return loaded > before;
  }
};

World& TheWorld() {
  static World w;
  return w;
}

// Seconds per unit of each case, for the ratio printed at the end.
double g_perUnit[2] = {0, 0};

void Run(benchmark::State& state, bool pooled) {
  World& w = TheWorld();
  if (!w.ok) {
    state.SkipWithError("battle content did not start");
    return;
  }
  w.Reset(false);
  if (!w.SetUpOnce()) {
    state.SkipWithError("no field");
    return;
  }
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w.Reset(pooled);
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    if (!w.SetUpOnce()) {
      state.SkipWithError("no field");
      return;
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  const double perUnit = state.iterations() ? seconds / static_cast<double>(state.iterations()) / kUnits : 0;
  g_perUnit[pooled ? 1 : 0] = perUnit;
  state.SetItemsProcessed(state.iterations() * kUnits);
  state.counters["us_per_unit"] = perUnit * 1e6;
}

void BM_BattleSetup_Cold(benchmark::State& state) { Run(state, false); }
void BM_BattleSetup_Pooled(benchmark::State& state) { Run(state, true); }

}  // namespace

BENCHMARK(BM_BattleSetup_Cold)->Name("BM_BattleSetup/cold")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleSetup_Pooled)->Name("BM_BattleSetup/pooled")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  if (g_perUnit[0] > 0 && g_perUnit[1] > 0)
    std::printf("BM_BattleSetup pooled/cold per unit: %.3f (cold %.2f us, pooled %.2f us)\n",
                g_perUnit[1] / g_perUnit[0], g_perUnit[0] * 1e6, g_perUnit[1] * 1e6);
  benchmark::Shutdown();
  return 0;
}
