// The fight-soul reads over 500 cached souls against std::sort of the same 500 souls by one key,
// in one run (PairedRatio: the two sides alternate in short batches).
//
//  ours    NimblycheckFightSouls (the cache list sorted in place by its four keys and answered as a
//          new array), then both soul counts
//  peer    std::sort of a copy of the same list by star alone
//  floor   the same work written independently here: the list restored, a hand-written stable
//          merge sort on the same four keys, the sorted copy handed back, both counts
// Each call starts from the same shuffled order on every side (restoring it is part of each).
// Printed: microseconds per call for each side and the median of the per-round ratios, to the
// one-key sort (target at most 2x) and to the floor.
//
// BM_FightSoulPageVsSort: the fight-soul window's first page rebuilt over the same 500 cached souls
// (the cache's read, the page's filter, one unticked row per soul, the capacity count) against the
// same one-key sort (target at most 3x); its floor is the floor above with the rows made by hand
// (in one block, as the page makes them).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "PairedRatio.h"
#include "generals/growth/eatsoulNimblyUIManager.h"
#include "net/NimblyFightSoulCache.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "records/Generals.h"

namespace {

constexpr int kSouls = 500;

benchsupport::Ratio g_result;
benchsupport::Ratio g_floor;
benchsupport::Ratio g_page;
benchsupport::Ratio g_pageFloor;

using Soul = std::shared_ptr<FightSoulItem>;

// Experience souls (kind 6) first, then higher star, higher level, lower total experience; nulls last.
bool FloorBefore(const Soul& a, const Soul& b) {
  if (!a || !b) return a && !b;
  const bool ea = a->type == 6, eb = b->type == 6;
  if (ea != eb) return ea;
  if (a->star != b->star) return a->star > b->star;
  if (a->level != b->level) return a->level > b->level;
  return a->totalExp < b->totalExp;
}

// Top-down merge sort: stable, a right element moves ahead only when strictly before.
void FloorMergeSort(std::vector<Soul>& v, std::vector<Soul>& tmp, size_t lo, size_t hi) {
  if (hi - lo < 2) return;
  const size_t mid = lo + (hi - lo) / 2;
  FloorMergeSort(v, tmp, lo, mid);
  FloorMergeSort(v, tmp, mid, hi);
  size_t i = lo, j = mid, k = lo;
  while (i < mid && j < hi) tmp[k++] = FloorBefore(v[j], v[i]) ? std::move(v[j++]) : std::move(v[i++]);
  while (i < mid) tmp[k++] = std::move(v[i++]);
  while (j < hi) tmp[k++] = std::move(v[j++]);
  for (k = lo; k < hi; ++k) v[k] = std::move(tmp[k]);
}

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

// The peer of both benchmarks: a copy of the shuffled souls sorted by star alone.
struct OneKeySort {
  const std::vector<Soul>& shuffled;
  int64_t& sink;
  std::vector<Soul> list;
  void operator()() {
    list = shuffled;
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->star > b->star; });
    sink += list.front()->star;
  }
};

// Ours against the peer and against the floor, the figures kept for the summary and as counters.
template <class Ours, class Floor>
void Measure(benchmark::State& state, Ours& ours, OneKeySort& peer, Floor& floor, benchsupport::Ratio& result,
             benchsupport::Ratio& floorResult) {
  for (auto _ : state) {
    result = benchsupport::PairedRatio(ours, peer, 41, 200);
    floorResult = benchsupport::PairedRatio(ours, floor, 41, 200);
  }
  benchmark::DoNotOptimize(peer.sink);
  state.counters["ratio"] = result.ratio;
  state.counters["ours_us"] = result.ours * 1e6;
  state.counters["sort_us"] = result.theirs * 1e6;
  state.counters["floor_ratio"] = floorResult.ratio;
  state.counters["floor_us"] = floorResult.theirs * 1e6;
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
  OneKeySort peer{shuffled, sink, {}};
  std::vector<Soul> floorList, floorTmp;
  auto floor = [&] {
    floorList = shuffled;
    floorTmp.resize(floorList.size());
    FloorMergeSort(floorList, floorTmp, 0, floorList.size());
    std::vector<Soul> handedBack = floorList;
    int32_t count = 0, typed = 0;
    for (const auto& s : floorList) {
      if (s && s->type != 6) ++count;
      if (s && s->type == 3 && s->star == 4 && s->subType == 0) ++typed;
    }
    sink += static_cast<int64_t>(handedBack.size()) + count + typed;
  };
  // The floor gives the order of the operation under test.
  wrapper->fightSoulCache.soulItems = shuffled;
  floor();
  if (wrapper->NimblycheckFightSouls() != floorList) state.SkipWithError("the floor sorts differently");
  Measure(state, ours, peer, floor, g_result, g_floor);
  NimblyHttpWrapper::ResetInstance();
}
BENCHMARK(BM_FightSoulReadsVsSort)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FightSoulPageVsSort(benchmark::State& state) {
  plat::EngineLog::SetConsoleLevel(plat::LogSeverity::Error);
  plat::Engine engine;
  auto* wrapper = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
  const auto shuffled = MakeSouls();
  int64_t sink = 0;
  auto ours = [&] {
    wrapper->fightSoulCache.soulItems = shuffled;
    const auto rows = eatsoulNimblyUIManager::PageRows(1, wrapper->NimblycheckFightSouls());
    sink += static_cast<int64_t>(rows.size()) + wrapper->NimblyNimblyFightSoulCount();
  };
  OneKeySort peer{shuffled, sink, {}};
  std::vector<Soul> floorList, floorTmp;
  auto floor = [&] {
    floorList = shuffled;
    floorTmp.resize(floorList.size());
    FloorMergeSort(floorList, floorTmp, 0, floorList.size());
    std::vector<Soul> handedBack = floorList;
    auto block = std::make_shared<std::vector<NimblyCheckedFightSoulItem>>(handedBack.size());
    std::vector<std::shared_ptr<NimblyCheckedFightSoulItem>> rows;
    rows.reserve(handedBack.size());
    int32_t count = 0;
    for (size_t i = 0; i < handedBack.size(); ++i) {
      if (!handedBack[i]) continue;
      if (handedBack[i]->type != 6) ++count;
      (*block)[i].soulItem = std::move(handedBack[i]);
      rows.emplace_back(block, &(*block)[i]);
    }
    sink += static_cast<int64_t>(rows.size()) + count;
  };
  wrapper->fightSoulCache.soulItems = shuffled;
  if (eatsoulNimblyUIManager::PageRows(1, wrapper->NimblycheckFightSouls()).size() != shuffled.size())
    state.SkipWithError("the first page does not keep every soul");
  Measure(state, ours, peer, floor, g_page, g_pageFloor);
  NimblyHttpWrapper::ResetInstance();
}
BENCHMARK(BM_FightSoulPageVsSort)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_result.ratio > 0) {
    std::printf("fight-soul sort and counts / std::sort by one key, 500 souls: %.2fx (%.1f us / %.1f us; target <= 2)\n",
                g_result.ratio, g_result.ours * 1e6, g_result.theirs * 1e6);
    std::printf("fight-soul sort and counts / hand-written stable sort of the same work (floor): %.2fx (%.1f us / %.1f us)\n",
                g_floor.ratio, g_floor.ours * 1e6, g_floor.theirs * 1e6);
  }
  if (g_page.ratio > 0) {
    std::printf("fight-soul window's first page rebuilt / std::sort by one key, 500 souls: %.2fx (%.1f us / %.1f us; target <= 3)\n",
                g_page.ratio, g_page.ours * 1e6, g_page.theirs * 1e6);
    std::printf("fight-soul window's first page rebuilt / the same work written by hand (floor): %.2fx (%.1f us / %.1f us)\n",
                g_pageFloor.ratio, g_pageFloor.ours * 1e6, g_pageFloor.theirs * 1e6);
  }
  return 0;
}
