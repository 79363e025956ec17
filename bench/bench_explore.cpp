// The expedition window's load over three generals with 300 events each: the split into revealed
// and pending events (each list sorted by second, the cities reached recorded) and the reward
// totals with their order (the drop colours read from the table "item"), against std::stable_sort
// of the same 900 events by second, in the same run. Both run on every load and reload of the
// window.
//
//  BM_ExploreLoad   the split and the reward totals half-way through the expedition
//  BM_StableSort    a copy of the 900 events sorted by second
// The last line: our time per load over the plain sort's (target at most 3x).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PairedRatio.h"
#include "core/SysDelegate.h"
#include "modes/timed/exploreNimblyUIManager.h"
#include "pack/PackTables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "records/TimedModes.h"
#include "resources/ResTableContainer.h"

namespace {

constexpr int kGenerals = 3;
constexpr int kEvents = 300;
constexpr int kItemKinds = 24;
constexpr int64_t kHours = 8;

using W = exploreNimblyUIManager;

struct Rig {
  Rig() {
    plat::EngineLog::SetConsoleLevel(plat::LogSeverity::Error);
    pack::TableSource table{"item", {"itemName", "name", "color"}, {}};
    for (int i = 0; i < kItemKinds; ++i)
      table.rows.push_back({"item_explore_" + std::to_string(i), "Item " + std::to_string(i), std::to_string(i % 6)});
    pack::TableSource location{"location", {"key", "zh-hans"}, {}};
    auto root = pack::BuildRoot({table, location});
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = [root](const std::string&, bool) { return root; };
    state.status = 1;
    state.grade = 3;
    for (int g = 0; g < kGenerals; ++g) {
      auto item = std::make_shared<NimblyExploreItem>();
      item->wuJiang = "wujiang_" + std::to_string(g);
      for (int e = 0; e < kEvents; ++e) {
        auto ev = std::make_shared<NimblyEventResult>();
        ev->eventId = e % 17 == 0 ? -1 : e % 5 + 1;
        ev->city = "city_" + std::to_string((e * 7 + g) % 12);
        const int kind = (e * 13 + g) % (kItemKinds + 2);
        ev->rewardName = kind == kItemKinds ? "exp_wujiang"
                         : kind == kItemKinds + 1 ? "money_silver"
                                                  : "item_explore_" + std::to_string(kind);
        ev->rewardCount = e % 9 + 1;
        // Seconds in order with a few repeats, as the server sends them.
        ev->seconds = static_cast<int32_t>(e * kHours * 3600 / kEvents);
        item->results.push_back(ev);
        all.push_back(ev);
      }
      state.items.push_back(item);
    }
  }
  ~Rig() {
    ResTableContainer::UnloadAll();
    SysDelegate::Reset();
  }

  size_t Ours() {
    const int64_t elapsed = kHours * 3600 / 2;
    std::vector<NimblyEventResultPtr> pending;
    const auto shown = W::Split(state, elapsed, false, pending, cities);
    int64_t exp = 0, silver = 0;
    const auto rewards = W::SumRewards(state, elapsed, false, exp, silver);
    return shown.size() + pending.size() + rewards.size() + static_cast<size_t>(exp + silver > 0);
  }
  size_t Plain() {
    std::vector<NimblyEventResultPtr> copy = all;
    std::stable_sort(copy.begin(), copy.end(), [](const auto& a, const auto& b) { return a->seconds < b->seconds; });
    return copy.size();
  }

  plat::Engine engine;
  NimblyExploreResp state;
  std::vector<NimblyEventResultPtr> all;
  std::map<std::string, std::string> cities;
};

void BM_ExploreLoad(benchmark::State& st) {
  Rig rig;
  for (auto _ : st) benchmark::DoNotOptimize(rig.Ours());
}
BENCHMARK(BM_ExploreLoad)->Unit(benchmark::kMicrosecond);

void BM_StableSort(benchmark::State& st) {
  Rig rig;
  for (auto _ : st) benchmark::DoNotOptimize(rig.Plain());
}
BENCHMARK(BM_StableSort)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Rig rig;
  size_t sink = 0;
  auto r = benchsupport::PairedRatio([&] { sink += rig.Ours(); }, [&] { sink += rig.Plain(); }, 21, 200);
  std::printf("expedition load / std::stable_sort of its %d events: %.2fx (%.1f us / %.1f us per load; target <= 3)\n",
              kGenerals * kEvents, r.ratio, r.ours * 1e6, r.theirs * 1e6);
  return sink == 0;
}
