// The fight-soul reads over 500 cached souls against std::sort of the same 500 souls by one key,
// in one run (PairedRatio: the two sides alternate in short batches).
//
//  ours    NimblycheckFightSouls (the cache list sorted in place by its four keys and answered as a
//          new array), then both soul counts
//  peer    std::sort of a copy of the same list by star alone
// Each call starts from the same shuffled order on both sides (restoring it is part of both).
// Printed: microseconds per call for each side and the median of the per-round ratios (target at
// most 2x).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "PairedRatio.h"
#include "net/NimblyFightSoulCache.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "records/Generals.h"

namespace {

constexpr int kSouls = 500;

benchsupport::Ratio g_result;

std::vector<std::shared_ptr<FightSoulItem>> MakeSouls() {
  std::mt19937 rng(46);
  std::vector<std::shared_ptr<FightSoulItem>> out;
  for (int i = 0; i < kSouls; ++i) {
    auto s = std::make_shared<FightSoulItem>();
    s->id = i + 1;
    s->type = static_cast<int32_t>(rng() % 11) + 1;
    s->star = static_cast<int32_t>(rng() % 6) + 1;
    s->level = static_cast<int32_t>(rng() % 10) + 1;
    s->totalExp = static_cast<int32_t>(rng() % 5000);
    s->subType = static_cast<int32_t>(rng() % 2);
    out.push_back(s);
  }
  std::shuffle(out.begin(), out.end(), rng);
  return out;
}

void BM_FightSoulReadsVsSort(benchmark::State& state) {
  plat::EngineLog::SetConsoleLevel(plat::LogSeverity::Error);
  plat::Engine engine;
  auto* wrapper = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
  const auto shuffled = MakeSouls();
  int64_t sink = 0;
  auto ours = [&] {
    wrapper->fightSoulCache.soulItems = shuffled;
    auto sorted = wrapper->NimblycheckFightSouls();
    sink += static_cast<int64_t>(sorted.size()) + wrapper->NimblyNimblyFightSoulCount() +
            wrapper->NimblyNimblyFightSoulCount(3, 4, 0);
  };
  std::vector<std::shared_ptr<FightSoulItem>> peerList;
  auto peer = [&] {
    peerList = shuffled;
    std::sort(peerList.begin(), peerList.end(), [](const auto& a, const auto& b) { return a->star > b->star; });
    sink += peerList.front()->star;
  };
  for (auto _ : state) g_result = benchsupport::PairedRatio(ours, peer, 41, 200);
  benchmark::DoNotOptimize(sink);
  state.counters["ratio"] = g_result.ratio;
  state.counters["ours_us"] = g_result.ours * 1e6;
  state.counters["sort_us"] = g_result.theirs * 1e6;
  NimblyHttpWrapper::ResetInstance();
}
BENCHMARK(BM_FightSoulReadsVsSort)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_result.ratio > 0) {
    std::printf("fight-soul sort and counts / std::sort by one key, 500 souls: %.2fx (%.1f us / %.1f us; target <= 2)\n",
                g_result.ratio, g_result.ours * 1e6, g_result.theirs * 1e6);
  }
  return 0;
}
