// The generals and bag cache under main-sync-sized replies.
//
//  BM_MainSyncRefill/N   the reset, then N summaries, N/2 full records and 4N bag items merged into
//                        the emptied cache (what every main sync does)
//  BM_ReplyMerge/N       the same replies merged into the filled cache: every record is copied into
//                        its cached object by key
//  BM_Sort/N             the formation-first sort of N summaries with a fight formula
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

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

}  // namespace

BENCHMARK_MAIN();
