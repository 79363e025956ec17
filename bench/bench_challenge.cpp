// The endless-attack formation builder (NimblyHttpWrapper::NimblyAlwaysAttackFormation: 150 owned
// generals, carried state for two thirds of them, five run names) against the generals cache's own
// sort of the same 150 summaries (NimblyWuJiangCache::NimblySort, as in bench_caches), in one run,
// the two sides alternating round by round (PairedRatio).
//
// Printed: the microseconds per call of each side and the median of the per-round ratios (target
// at most 2).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "PairedRatio.h"
#include "net/NimblyAlwaysAttackCache.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "records/AllRecords.h"
#include "records/ChallengeRequests.h"

namespace {

constexpr int kGenerals = 150;

struct Result {
  double ratio = 0, oursUs = 0, sortUs = 0;
};
Result g_result;

struct Rig {
  Rig() {
    plat::EngineLog::SetConsoleLevel(plat::LogSeverity::Error);
    wrapper = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
    std::vector<std::shared_ptr<WuJiangBase>> summaries;
    for (int i = 0; i < kGenerals; ++i) {
      auto w = std::make_shared<WuJiangBase>();
      w->name = "wujiang_" + std::to_string(i * 7919 % 100003);
      w->fight = (i * 37) % 5000;
      w->star = i % 6;
      w->level = (i * 13) % 90;
      w->life = 1000 + i;
      w->isWuJiang = true;
      summaries.push_back(w);
      if (i % 3 != 0) {
        auto s = std::make_shared<NimblyAlwaysAttackWuJiang>();
        s->name = w->name;
        s->isDead = i % 7 == 0;
        s->bloodLoss = i * 5;
        wrapper->alwaysAttackCache.NimblyUpdateAlwaysAttackWuJiang(s);
      }
    }
    wrapper->wuJCache.NimblyUpdateWuJiangs(summaries);
    for (int i = 0; i < 5; ++i) {
      wrapper->alwaysAttackCache.alwaysAttackInfo->wuJiangs.push_back(summaries[i * 3 + 1]->name);
      wrapper->wuJCache.formation->wuJiangs.push_back(summaries[i * 3]->name);
    }
  }
  ~Rig() { NimblyHttpWrapper::ResetInstance(); }
  plat::Engine engine;  // first: the scene objects live in it
  NimblyHttpWrapper* wrapper = nullptr;
};

void BM_FormationVsSort(benchmark::State& state) {
  Rig rig;
  NimblyHttpWrapper& w = *rig.wrapper;
  size_t sink = 0;
  auto build = [&] {
    w.NimblyAlwaysAttackFormation(
        [&](std::shared_ptr<FormationResp<AlwaysAttackWuJiangEx>> r) { sink += r->wuJiangs.size(); }, nullptr);
  };
  auto fightOf = [](const WuJiangBase& g) { return static_cast<int32_t>(static_cast<float>(g.fight) * 1.05f) + g.star; };
  bool battledFirst = false;
  auto sort = [&] {
    battledFirst = !battledFirst;
    w.wuJCache.NimblySort(battledFirst, fightOf);
    sink += w.wuJCache.wuJiangs.size();
  };
  for (auto _ : state) {
    auto r = benchsupport::PairedRatio(build, sort, 11, 200);
    g_result = Result{r.ratio, r.ours * 1e6, r.theirs * 1e6};
    state.counters["ratio"] = r.ratio;
  }
  benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_FormationVsSort)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_result.ratio > 0) {
    std::printf("endless-attack formation builder / generals-cache sort, %d generals: %.2fx (%.1f us / %.1f us; "
                "target <= 2)\n",
                kGenerals, g_result.ratio, g_result.oursUs, g_result.sortUs);
  }
  return 0;
}
