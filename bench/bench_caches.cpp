// The generals and bag cache under main-sync-sized replies.
//
//  BM_MainSyncRefill/N   the reset, then N summaries, N/2 full records and 4N bag items merged into
//                        the emptied cache (what every main sync does)
//  BM_ReplyMerge/N       the same replies merged into the filled cache: every record is copied into
//                        its cached object by key
//  BM_Sort/N             the formation-first sort of N summaries with a fight formula
//  BM_BagRefill/N        N bag items into the emptied bag (the main sync's refill)
//  BM_BagMerge/N         a reply of N bag items merged into a bag of N, one in ten removed (count
//                        0), then put back by a second reply
// The last lines: the bag's cost per item at 4,800 items over that at 300 (1.0: linear growth).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PairedRatio.h"
#include "net/NimblyWuJiangCache.h"

namespace {

struct Replies {
  std::vector<std::shared_ptr<WuJiangBase>> summaries;
  std::vector<std::shared_ptr<NimblyWuJiang>> details;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> bag;
};

Replies MakeReplies(int n) {
  Replies r;
  for (int i = 0; i < n; ++i) {
    auto w = std::make_shared<WuJiangBase>();
    w->name = "wujiang_" + std::to_string(i * 7919 % 100003);
    w->fight = (i * 37) % 5000;
    w->star = i % 6;
    w->isWuJiang = i % 3 != 0;
    r.summaries.push_back(w);
    if (i % 2 == 0) {
      auto d = std::make_shared<NimblyWuJiang>();
      d->name = w->name;
      d->detail->level = i % 90;
      r.details.push_back(d);
    }
  }
  for (int i = 0; i < 4 * n; ++i) {
    auto p = std::make_shared<NimblyPackageItemInfo>();
    p->itemId = "item_" + std::to_string(i);
    p->count = 1 + i % 50;
    r.bag.push_back(p);
  }
  return r;
}

void Fill(NimblyWuJiangCache& cache, const Replies& r) {
  cache.NimblyUpdateWuJiangs(r.summaries);
  cache.NimblyUpdateWuJiangDetails(r.details);
  cache.NimblyUpdatePackageItems(r.bag);
}

void BM_MainSyncRefill(benchmark::State& state) {
  const auto replies = MakeReplies(static_cast<int>(state.range(0)));
  NimblyWuJiangCache cache;
  for (auto _ : state) {
    cache.NimblyClear();
    Fill(cache, replies);
    benchmark::DoNotOptimize(cache.packageItems.data());
  }
}
BENCHMARK(BM_MainSyncRefill)->Arg(100)->Arg(300);

void BM_ReplyMerge(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  NimblyWuJiangCache cache;
  Fill(cache, MakeReplies(n));
  const auto replies = MakeReplies(n);
  for (auto _ : state) {
    Fill(cache, replies);
    benchmark::DoNotOptimize(cache.packageItems.data());
  }
}
BENCHMARK(BM_ReplyMerge)->Arg(100)->Arg(300);

void BM_Sort(benchmark::State& state) {
  NimblyWuJiangCache cache;
  Fill(cache, MakeReplies(static_cast<int>(state.range(0))));
  for (size_t i = 0; i < 5 && i < cache.wuJiangs.size(); ++i) cache.formation->wuJiangs.push_back(cache.wuJiangs[i * 3]->name);
  // A formula of the cost of the real one: a few look-ups and float steps per read.
  auto fightOf = [](const WuJiangBase& w) { return static_cast<int32_t>(static_cast<float>(w.fight) * 1.05f) + w.star; };
  bool battledFirst = false;
  for (auto _ : state) {
    battledFirst = !battledFirst;
    cache.NimblySort(battledFirst, fightOf);
    benchmark::DoNotOptimize(cache.wuJiangs.data());
  }
}
BENCHMARK(BM_Sort)->Arg(100)->Arg(300);

std::vector<std::shared_ptr<NimblyPackageItemInfo>> BagItems(int n, int zeroEvery) {
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> out;
  for (int i = 0; i < n; ++i) {
    auto p = std::make_shared<NimblyPackageItemInfo>();
    p->itemId = "item_" + std::to_string(i * 7919 % 1000003);
    p->count = zeroEvery > 0 && i % zeroEvery == 0 ? 0 : 1 + i % 50;
    out.push_back(p);
  }
  return out;
}

// ns per item of each bag benchmark, by size.
std::map<std::string, std::map<int64_t, double>> g_perItem;

void NotePerItem(benchmark::State& state, const char* what, double seconds) {
  const double n = static_cast<double>(state.range(0)) * static_cast<double>(state.iterations());
  g_perItem[what][state.range(0)] = seconds * 1e9 / n;
  state.counters["ns_per_item"] = seconds * 1e9 / n;
}

void BM_BagRefill(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const auto items = BagItems(n, 0);
  NimblyWuJiangCache cache;
  double seconds = 0;
  for (auto _ : state) {
    cache.NimblyClear();
    const double t0 = benchsupport::ThreadCpuSeconds();
    cache.NimblyUpdatePackageItems(items);
    seconds += benchsupport::ThreadCpuSeconds() - t0;
    benchmark::DoNotOptimize(cache.packageItems.data());
  }
  if (cache.packageItems.size() != items.size()) state.SkipWithError("the refill lost items");
  NotePerItem(state, "refill", seconds);
}
BENCHMARK(BM_BagRefill)->Arg(300)->Arg(1200)->Arg(4800);

void BM_BagMerge(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const auto full = BagItems(n, 0);
  const auto reply = BagItems(n, 10);
  NimblyWuJiangCache cache;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> copies;
  for (const auto& p : full) copies.push_back(std::make_shared<NimblyPackageItemInfo>(*p));
  cache.NimblyUpdatePackageItems(copies);
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> putBack;
  for (int i = 0; i < n; i += 10) putBack.push_back(std::make_shared<NimblyPackageItemInfo>(*full[i]));
  double seconds = 0;
  for (auto _ : state) {
    const double t0 = benchsupport::ThreadCpuSeconds();
    cache.NimblyUpdatePackageItems(reply);
    cache.NimblyUpdatePackageItems(putBack);
    seconds += benchsupport::ThreadCpuSeconds() - t0;
    state.PauseTiming();
    // what the second reply adopted must be fresh objects again next time
    for (auto& p : putBack) p = std::make_shared<NimblyPackageItemInfo>(*p);
    state.ResumeTiming();
  }
  if (cache.packageItems.size() != full.size()) state.SkipWithError("the merge lost items");
  NotePerItem(state, "merge", seconds);
}
BENCHMARK(BM_BagMerge)->Arg(300)->Arg(1200)->Arg(4800);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [what, bySize] : g_perItem) {
    auto small = bySize.find(300), large = bySize.find(4800);
    if (small == bySize.end() || large == bySize.end() || small->second <= 0) continue;
    std::printf("bag %s, ns per item at 4,800 items / at 300 (1.0: linear growth): %.2fx (%.0f ns / %.0f ns)\n",
                what.c_str(), large->second / small->second, large->second, small->second);
  }
  return 0;
}
