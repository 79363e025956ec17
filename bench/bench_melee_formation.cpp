// The melee formation window's candidate pass over 300 owned generals under a season that uses
// every rule (two barred countries, a barred sex, row and damage kind, and barred names), against
// std::sort of the same 300 summaries by fight alone, in the same run (PairedRatio: the two sides
// alternate in short batches).
//
//  ours  each general checked against the season's rules (checkModeWujiang, the sex read from the
//        "actor" table's "isgirl" cell), the candidate entries made with their limit marks, and
//        the window's order (open, then barred, then locked; fight descending within each)
//  peer  std::sort of a copy of the 300 summaries by fight
// Printed: microseconds per opening for each side and the median of the per-round ratios (target
// at most 3x: the pass runs on every opening of the formation window).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "PairedRatio.h"
#include "core/SysDelegate.h"
#include "generals/FormationBaseNimblyUIManager.h"
#include "modes/arena/MeleePvpformationNimblyUIManager.h"
#include "pack/PackTables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "records/Arena.h"
#include "records/Generals.h"
#include "resources/ResTableContainer.h"

namespace {

constexpr int kGenerals = 300;

using W = MeleePvpformationNimblyUIManager;
using Ptr = std::shared_ptr<WuJiangBase>;

benchsupport::Ratio g_result, g_floor;

struct Rig {
  Rig() {
    plat::EngineLog::SetConsoleLevel(plat::LogSeverity::Error);
    std::mt19937 rng(193);
    pack::TableSource actor{"actor", {"actorName", "isgirl"}, {}};
    for (int i = 0; i < kGenerals; ++i) {
      auto g = std::make_shared<WuJiangBase>();
      g->name = "wujiang_m" + std::to_string(i * 7919 % 100003);
      g->isWuJiang = true;
      g->fight = static_cast<int32_t>(rng() % 200000);
      g->county = static_cast<int32_t>(rng() % 4);
      g->posType = static_cast<int32_t>(rng() % 2);
      g->hurtType = static_cast<int32_t>(rng() % 2);
      actor.rows.push_back({g->name, rng() % 3 == 0 ? "1" : "0"});
      summaries.push_back(g);
    }
    auto root = pack::BuildRoot({actor, pack::TableSource{"location", {"key", "zh-hans"}, {}}});
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = [root](const std::string&, bool) { return root; };
    mode.wuJiangCount = 5;
    mode.countries = {1, 3};
    mode.gender = 2;
    mode.posType = 1;
    mode.hurtType = 2;
    for (int i = 0; i < 20; ++i) mode.wuJiangNames.push_back(summaries[static_cast<size_t>(i * 13)]->name);
    window = plat::SceneObject::Create("melee")->AddComponent<W>();
  }
  ~Rig() {
    ResTableContainer::UnloadAll();
    SysDelegate::Reset();
  }
  plat::Engine engine;  // first: the scene objects live in it
  std::vector<Ptr> summaries;
  NimblyMeleePvpMode mode;
  W* window = nullptr;
};

void BM_MeleeCandidatesVsSort(benchmark::State& state) {
  Rig rig;
  int64_t sink = 0;
  std::vector<W::Entry> entries;
  auto ours = [&] {
    entries.clear();
    entries.reserve(rig.summaries.size());
    for (const Ptr& g : rig.summaries) {
      auto ex = std::make_shared<NimblyMeleePVPWuJiangEx>();
      ex->wuJiang = g;
      ex->isLimit = !W::checkModeWujiang(*g, rig.mode);
      auto e = std::make_shared<FormationWuJiangExt<NimblyMeleePVPWuJiangEx>>();
      e->wuJiangEx = std::move(ex);
      entries.push_back(std::move(e));
    }
    rig.window->SortWuJiangList(entries);
    sink += entries.front()->wuJiangEx->wuJiang->fight;
  };
  std::vector<Ptr> peerList;
  auto peer = [&] {
    peerList = rig.summaries;
    std::sort(peerList.begin(), peerList.end(), [](const Ptr& a, const Ptr& b) { return a->fight > b->fight; });
    sink += peerList.front()->fight;
  };
  // The floor: the same rules (the same table cell for the sex) and the same three-part order by
  // the same keys, over flat entries (a pointer and the limit mark) made in place: what the pass
  // costs without an entry object and its candidate made for each general.
  struct Flat {
    const WuJiangBase* g;
    bool isLimit;
  };
  struct Key {
    int64_t fight;
    uint32_t index;
    int32_t cls;
  };
  std::vector<Flat> flat, flatSorted;
  std::vector<Key> keys;
  auto floor = [&] {
    flat.clear();
    keys.clear();
    flatSorted.clear();
    for (const Ptr& g : rig.summaries) flat.push_back({g.get(), !W::checkModeWujiang(*g, rig.mode)});
    for (uint32_t i = 0; i < flat.size(); ++i)
      keys.push_back({formation_base::DisplayedFight(*flat[i].g), i, flat[i].isLimit ? 1 : 0});
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
      return a.cls != b.cls ? a.cls < b.cls : a.fight > b.fight;
    });
    for (const Key& k : keys) flatSorted.push_back(flat[k.index]);
    sink += flatSorted.front().g->fight;
  };
  for (auto _ : state) {
    g_result = benchsupport::PairedRatio(ours, peer, 15, 20);
    g_floor = benchsupport::PairedRatio(floor, peer, 15, 20);
  }
  benchmark::DoNotOptimize(sink);
  state.counters["floor_ratio"] = g_floor.ratio;
  state.counters["us_ours"] = g_result.ours * 1e6;
  state.counters["us_sort"] = g_result.theirs * 1e6;
  state.counters["ratio"] = g_result.ratio;
}
BENCHMARK(BM_MeleeCandidatesVsSort)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("melee formation candidates / std::sort by fight, %d generals: %.2fx (%.1f us / %.1f us per opening; target <= 3)\n",
              kGenerals, g_result.ratio, g_result.ours * 1e6, g_result.theirs * 1e6);
  std::printf("floor (the same rules and order over flat entries, none made) / std::sort by fight: %.2fx (%.1f us / %.1f us)\n",
              g_floor.ratio, g_floor.ours * 1e6, g_floor.theirs * 1e6);
  return 0;
}
