// The summoning window's candidates over 300 generals against std::sort of the same 300 summaries by
// one integer key, in one run (PairedRatio: the two sides alternate in short batches).
//
//  ours   the candidates built (150 owned summaries, then the 150 listed generals the "startAni"
//         table names, each a new summary from its "actor" cells and the cache's souls), sorted on
//         their three keys (the "quality" cells read once per build) and grouped by country, as the
//         window does on opening, after a summon and after each reload
//  peer   std::sort of a copy of the same 300 summaries by star alone
//  floor  the same work written here over the cells read once in advance: the summaries made, the
//         sort on the three keys by a hand-written comparison, the groups
// Printed: microseconds per build for each side and the median of the per-round ratios (target at
// most 3x) and to the floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "PairedRatio.h"
#include "core/SysDelegate.h"
#include "generals/growth/summonNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "pack/PackTables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/ResTableContainer.h"

namespace {

constexpr int kGenerals = 300;
constexpr int kOwned = 150;

benchsupport::Ratio g_result;
benchsupport::Ratio g_floor;

using Summon = summonNimblyUIManager;
using Ptr = std::shared_ptr<WuJiangBase>;

std::string Name(int i) { return "wujiang_g" + std::to_string(i * 7919 % 100003); }

struct Rig {
  Rig() {
    plat::EngineLog::SetConsoleLevel(plat::LogSeverity::Error);
    holder = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
    holder->playerInfo = std::make_shared<NimblyPlayerInfo>();
    holder->sysInfo = std::make_shared<NimblySysInfo>();
    std::mt19937 rng(159);
    pack::TableSource actor{"actor", {"actorName", "quality", "soulRescruit", "initialstar", "country"}, {}};
    pack::TableSource startAni{"startAni", {"actorName", "weaponHandType"}, {}};
    std::vector<Ptr> summaries;
    for (int i = 0; i < kGenerals; ++i) {
      const std::string name = Name(i);
      actor.rows.push_back({name, std::to_string(rng() % 6), "80", std::to_string(1 + rng() % 5), std::to_string(rng() % 4)});
      auto w = std::make_shared<WuJiangBase>();
      w->name = name;
      w->isWuJiang = i < kOwned;
      w->star = static_cast<int32_t>(1 + rng() % 7);
      w->county = static_cast<int32_t>(rng() % 4);
      w->soulCount = static_cast<int32_t>(rng() % 100);
      w->soulRescruit = 80;
      summaries.push_back(w);
      if (i >= kOwned) {
        startAni.rows.push_back({name, "0"});
        holder->sysInfo->showWuJiangs.push_back(name);
      }
    }
    std::shuffle(summaries.begin(), summaries.end(), rng);
    holder->wuJCache.NimblyUpdateWuJiangs(summaries);
    for (const auto& s : summaries)
      if (s->isWuJiang) owned.push_back(s);
    all = summaries;
    auto root = pack::BuildRoot({actor, startAni, pack::TableSource{"location", {"key", "zh-hans"}, {}}});
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = [root](const std::string&, bool) { return root; };
    // The cells the floor reads in advance.
    for (const auto& row : actor.rows) cells[row[0]] = {std::stoi(row[1]), std::stoi(row[2]), std::stoi(row[3]), std::stoi(row[4])};
  }
  ~Rig() {
    ResTableContainer::UnloadAll();
    SysDelegate::Reset();
    NimblyHttpWrapper::ResetInstance();
  }
  struct Cells {
    int32_t quality, soulRescruit, star, country;
  };
  plat::Engine engine;  // first: the scene objects live in it
  NimblyHttpWrapper* holder = nullptr;
  std::vector<Ptr> owned, all;
  std::map<std::string, Cells> cells;
};

void BM_SummonCandidatesVsSort(benchmark::State& state) {
  Rig rig;
  int64_t sink = 0;
  auto ours = [&] {
    std::vector<Ptr> list = Summon::NimblyGetAllWuJiang(rig.owned);
    Summon::NimblySortList(list);
    const auto groups = Summon::GroupByCountry(list);
    sink += static_cast<int64_t>(list.size() + groups.size()) + list.front()->star;
  };
  std::vector<Ptr> peerList;
  auto peer = [&] {
    peerList = rig.all;
    std::sort(peerList.begin(), peerList.end(), [](const Ptr& a, const Ptr& b) { return a->star > b->star; });
    sink += peerList.front()->star;
  };
  std::vector<std::string> listed;
  for (const auto& n : rig.holder->sysInfo->showWuJiangs) listed.push_back(n);
  auto floor = [&] {
    struct Entry {
      Ptr g;
      int32_t quality;
    };
    std::vector<Entry> list;
    list.reserve(kGenerals);
    for (const auto& g : rig.owned) list.push_back({g, rig.cells[g->name].quality});
    for (const auto& name : listed) {
      const auto& c = rig.cells[name];
      auto g = std::make_shared<WuJiangBase>();
      g->name = name;
      const auto cached = rig.holder->wuJCache.NimblyFindWuJiangInfo(name);
      g->soulCount = cached ? cached->soulCount : 0;
      g->soulRescruit = c.soulRescruit;
      g->star = c.star;
      g->county = c.country;
      list.push_back({std::move(g), c.quality});
    }
    std::sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
      const WuJiangBase &x = *a.g, &y = *b.g;
      if (x.isWuJiang != y.isWuJiang) return !x.isWuJiang;
      if (!x.isWuJiang) {
        const bool rx = x.soulCount >= x.soulRescruit, ry = y.soulCount >= y.soulRescruit;
        if (rx != ry) return rx;
      }
      if (a.quality != b.quality) return a.quality > b.quality;
      return x.star > y.star;
    });
    std::map<int32_t, std::vector<Ptr>> groups;
    for (const auto& e : list) groups[e.g->county].push_back(e.g);
    sink += static_cast<int64_t>(list.size() + groups.size()) + list.front().g->star;
  };
  {
    std::vector<Ptr> list = Summon::NimblyGetAllWuJiang(rig.owned);
    if (list.size() != static_cast<size_t>(kGenerals)) state.SkipWithError("the candidates are not all 300 generals");
  }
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
BENCHMARK(BM_SummonCandidatesVsSort)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_result.ratio > 0) {
    std::printf("summoning candidates built, sorted and grouped / std::sort by one key, 300 generals: %.2fx (%.1f us / %.1f us; target <= 3)\n",
                g_result.ratio, g_result.ours * 1e6, g_result.theirs * 1e6);
    std::printf("summoning candidates / the same work over cells read in advance (floor): %.2fx (%.1f us / %.1f us)\n",
                g_floor.ratio, g_floor.ours * 1e6, g_floor.theirs * 1e6);
  }
  return 0;
}
