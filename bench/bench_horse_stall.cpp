// The horse panel's list pane rebuild over 300 owned horses against std::sort of the same 300
// horses by one integer key, in one run (PairedRatio: the two sides alternate in short batches).
//
//  ours   the horses sorted by level then star (from the order the server sent) and the three tab
//         lists made anew (a row holding a copy of each horse, free horses in two tabs, other
//         riders' horses in two, the rider's own in none), as the pane does on each opening and
//         after an unload or a change
//  peer   std::sort of a copy of the same 300 horses by level alone
//  floor  the same sort and the three tabs of bare pointers to the horses (no rows, no copies)
// Printed: microseconds per rebuild for each side and the median of the per-round ratios (target
// at most 3x) and to the floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "PairedRatio.h"
#include "generals/horses/HorseStallTabs.h"
#include "records/Horses.h"

namespace {

constexpr int kHorses = 300;
constexpr const char* kRider = "wujiang_rider";

benchsupport::Ratio g_result;
benchsupport::Ratio g_floor;

using Ptr = std::shared_ptr<NimblyHorseBase>;

std::vector<Ptr> MakeHorses() {
  std::mt19937 rng(170);
  const char* kinds[] = {"horse_chitu", "horse_dilu", "horse_jueying", "horse_dawan"};
  std::vector<Ptr> out;
  for (int i = 0; i < kHorses; ++i) {
    auto h = std::make_shared<NimblyHorseBase>();
    h->horseId = i + 1;
    h->horseName = kinds[rng() % 4];
    h->level = static_cast<int32_t>(1 + rng() % 60);
    h->star = static_cast<int32_t>(1 + rng() % 5);
    h->lifeAptitude = static_cast<int32_t>(rng() % 3000);
    // One horse in five is ridden, one of those by the pane's own rider.
    if (rng() % 5 == 0) h->owner = (i % 25 == 0) ? kRider : "wujiang_" + std::to_string(rng() % 40);
    out.push_back(std::move(h));
  }
  return out;
}

void BM_HorseStallRebuildVsSort(benchmark::State& state) {
  const std::vector<Ptr> sent = MakeHorses();
  std::vector<Ptr> horses;
  horse_stall::HorseTabs tabs;
  int64_t sink = 0;
  auto ours = [&] {
    horses = sent;
    horse_stall::SortHorses(horses);
    horse_stall::BuildTabs(horses, kRider, tabs);
    sink += static_cast<int64_t>(tabs[0].size()) + tabs[0].front()->horse->level;
  };
  auto peer = [&] {
    horses = sent;
    std::sort(horses.begin(), horses.end(), [](const Ptr& a, const Ptr& b) { return a->level > b->level; });
    sink += horses.front()->level;
  };
  std::vector<const NimblyHorseBase*> all, free, ridden;
  auto floor = [&] {
    horses = sent;
    horse_stall::SortHorses(horses);
    all.clear();
    free.clear();
    ridden.clear();
    for (const auto& h : horses) {
      if (h->owner == kRider) continue;
      all.push_back(h.get());
      (h->owner.empty() ? free : ridden).push_back(h.get());
    }
    sink += static_cast<int64_t>(all.size()) + all.front()->level;
  };
  ours();
  if (tabs[0].size() + 1 > sent.size() || tabs[1].size() + tabs[2].size() != tabs[0].size())
    state.SkipWithError("the tabs do not hold the horses as expected");
  for (auto _ : state) {
    g_result = benchsupport::PairedRatio(ours, peer, 41, 50);
    g_floor = benchsupport::PairedRatio(ours, floor, 41, 50);
  }
  benchmark::DoNotOptimize(sink);
  state.counters["ratio"] = g_result.ratio;
  state.counters["ours_us"] = g_result.ours * 1e6;
  state.counters["sort_us"] = g_result.theirs * 1e6;
  state.counters["floor_ratio"] = g_floor.ratio;
  state.counters["floor_us"] = g_floor.theirs * 1e6;
}
BENCHMARK(BM_HorseStallRebuildVsSort)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_result.ratio > 0) {
    std::printf("horse list pane sorted and its three tabs rebuilt / std::sort by one key, 300 horses: %.2fx (%.1f us / %.1f us; target <= 3)\n",
                g_result.ratio, g_result.ours * 1e6, g_result.theirs * 1e6);
    std::printf("horse list pane rebuild / the same sort with tabs of bare pointers (floor): %.2fx (%.1f us / %.1f us)\n",
                g_floor.ratio, g_floor.ours * 1e6, g_floor.theirs * 1e6);
  }
  return 0;
}
