// The displayed fight value of the whole general list, as the main window recomputes it (its top
// fight, the catalogue's sorts): 150 owned generals with 20 destinies each (three members; one in
// four waits for a general known only by its souls), five legion researches read from the table
// "legiontech" and a team fight factor, in one run against a floor (PairedRatio: the two sides
// alternate in short batches).
//
//  ours    generals::Fight of each cached summary: the destiny index by name, each member's summary
//          by name in the general cache, each research's table cell parsed
//  floor   the same sums written by hand over the same inputs resolved once beforehand: each
//          general's destinies as indices, ownership as a flat array, the research rates parsed, the
//          same float and double arithmetic and clamp
// Printed: microseconds per full pass of each side and the median of the per-round ratios.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "PairedRatio.h"
#include "core/SysDelegate.h"
#include "generals/NimblyDestinyHelper.h"
#include "generals/WuJiangFight.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "pack/PackTables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/ResTableContainer.h"

namespace {

constexpr int kGenerals = 150;
constexpr int kDestinies = 20;
constexpr int kKnown = 30;  // generals known only by their souls
const char* const kResearch[] = {"attack", "life", "defense", "crit", "speed"};

benchsupport::Ratio g_result;

std::string Name(int i) { return "wujiang_" + std::to_string(i * 7919 % 100003); }

struct Rig {
  Rig() {
    plat::EngineLog::SetConsoleLevel(plat::LogSeverity::Error);
    holder = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
    holder->playerInfo = std::make_shared<NimblyPlayerInfo>();
    holder->sysInfo = std::make_shared<NimblySysInfo>();
    holder->NimblyTeamFightSum = 0.0523f;
    pack::TableSource tech{"legiontech", {"type", "fightPerLevel"}, {}};
    for (int k = 0; k < 5; ++k) {
      tech.rows.push_back({kResearch[k], std::to_string(0.25 * (k + 1))});
      holder->wuJCache.NimblyupdateLegionTechInfo(kResearch[k], k + 2, 0);
    }
    auto root = pack::BuildRoot({tech, pack::TableSource{"location", {"key", "zh-hans"}, {}}});
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = [root](const std::string&, bool) { return root; };

    std::vector<std::shared_ptr<WuJiangBase>> summaries;
    for (int i = 0; i < kGenerals + kKnown; ++i) {
      auto w = std::make_shared<WuJiangBase>();
      w->name = Name(i);
      w->isWuJiang = i < kGenerals;
      w->fight = 20000 + (i * 37) % 5000;
      w->FactionSkillFightRate = static_cast<float>(i % 7) * 0.5f;
      w->countryFightRate = static_cast<float>(i % 3);
      summaries.push_back(w);
    }
    holder->wuJCache.NimblyUpdateWuJiangs(summaries);
    for (int i = 0; i < kGenerals; ++i) {
      for (int k = 0; k < kDestinies; ++k) {
        auto d = std::make_shared<NimblyDestiny>();
        d->id = i * kDestinies + k;
        d->wuJiang = Name(i);
        const int third = k % 4 == 3 ? kGenerals + (i + k) % kKnown : (i + 2 * k + 2) % kGenerals;
        for (int m : {i, (i + k + 1) % kGenerals, third}) d->wuJiangs.push_back(Name(m));
        d->currentdestinyLv = std::make_shared<NimblyDestinyLvItem>();
        d->currentdestinyLv->fight = 1 + k % 5;
        holder->sysInfo->destinyItems.push_back(d);
      }
    }
    NimblyDestinyHelper::Clear();
  }
  ~Rig() {
    NimblyDestinyHelper::Clear();
    ResTableContainer::UnloadAll();
    SysDelegate::Reset();
    NimblyHttpWrapper::ResetInstance();
  }
  plat::Engine engine;  // first: the scene objects live in it
  NimblyHttpWrapper* holder = nullptr;
};

// The floor's inputs, resolved once from the rig's caches.
struct Floor {
  struct General {
    int32_t fight;
    float rate;
    std::vector<int> destinies;  // indices into fights/members
  };
  std::vector<General> generals;
  std::vector<float> fights;
  std::vector<std::vector<int>> members;  // general indices
  std::vector<char> owned;
  std::vector<float> research;
  double team = 0;

  explicit Floor(const NimblyHttpWrapper& h) {
    std::vector<std::string> names;
    for (const auto& g : h.wuJCache.wuJiangs) {
      names.push_back(g->name);
      owned.push_back(g->isWuJiang ? 1 : 0);
    }
    auto indexOf = [&](const std::string& n) {
      for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == n) return static_cast<int>(i);
      return -1;
    };
    for (const auto& g : h.wuJCache.wuJiangs)
      generals.push_back({g->fight, g->FactionSkillFightRate + g->countryFightRate, {}});
    for (const auto& d : h.sysInfo->destinyItems) {
      const int owner = indexOf(d->wuJiang);
      generals[static_cast<size_t>(owner)].destinies.push_back(static_cast<int>(fights.size()));
      fights.push_back(static_cast<float>(d->currentdestinyLv->fight));
      std::vector<int> m;
      for (const auto& n : d->wuJiangs) m.push_back(indexOf(n));
      members.push_back(m);
    }
    for (int k = 0; k < 5; ++k) research.push_back(0.25f * static_cast<float>(k + 1) * static_cast<float>(k + 2));
    team = std::nearbyint(static_cast<double>(h.NimblyTeamFightSum) * 100000.0) / 100000.0;
  }
  int64_t Pass() const {
    int64_t sum = 0;
    for (const General& g : generals) {
      float rate = g.rate;
      for (int d : g.destinies) {
        bool all = true;
        for (int m : members[static_cast<size_t>(d)]) all = all && m >= 0 && owned[static_cast<size_t>(m)];
        if (all) rate += fights[static_cast<size_t>(d)];
      }
      for (float r : research) rate += r;
      const float percent = rate + 100.0f;
      double x = (team + 1.0) * static_cast<double>(g.fight) * static_cast<double>(percent) / 100.0;
      if (x > 2147483647.0) x = 2147483647.0;
      sum += static_cast<int32_t>(x);
    }
    return sum;
  }
};

void BM_DestinyFight(benchmark::State& state) {
  Rig rig;
  Floor floor(*rig.holder);
  int64_t ours = 0, theirs = 0;
  auto pass = [&] {
    int64_t sum = 0;
    for (const auto& g : rig.holder->wuJCache.wuJiangs) sum += generals::Fight(*g);
    ours = sum;
  };
  auto hand = [&] { theirs = floor.Pass(); };
  pass();
  hand();
  if (ours != theirs) state.SkipWithError("the formula and the floor disagree");
  for (auto _ : state) {
    auto r = benchsupport::PairedRatio(pass, hand, 11, 20);
    g_result = r;
    state.counters["ratio"] = r.ratio;
    state.counters["us_per_pass"] = r.ours * 1e6;
  }
  benchmark::DoNotOptimize(ours);
  benchmark::DoNotOptimize(theirs);
}
BENCHMARK(BM_DestinyFight)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_result.ratio > 0) {
    std::printf("displayed fight of %d generals with %d destinies each, one full pass: %.1f us; against the "
                "floor over pre-resolved inputs (%.1f us): %.2fx\n",
                kGenerals, kDestinies, g_result.ours * 1e6, g_result.theirs * 1e6, g_result.ratio);
  }
  return 0;
}
