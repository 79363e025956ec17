// The forge window's weapon order over 150 weapons and the melee arena's formation builder over 150
// owned generals, each against std::sort of the same elements by one key, in the same run.
//
//  BM_WeaponOrder        NimblySortExclusiveWeapon on a fresh copy of the 150-weapon list
//  BM_WeaponPlainSort    std::sort of the same copy by weaponState
//  BM_MeleeFormation     NimblyMeleePVPFormation over the cache (copies, full-record fights, the order)
//  BM_GeneralsPlainSort  std::sort of a copy of the cached summaries by fight
//  BM_GeneralsCopySort   the same after copying each summary (the builder's copies), by fight
//  BM_WeaponExchangeFlat the same pairwise exchange, written apart over a flat array of plain
//                        (state, experience) values: the floor of the weapon order
// The last lines print our time per call over the plain sorts' (target at most 3x; the weapon
// order is a pairwise exchange of quadratic cost, not a sort, and runs once per window open).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "PairedRatio.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "records/AllRecords.h"

namespace {

constexpr int kCount = 150;

struct Rig {
  Rig() {
    plat::EngineLog::SetConsoleLevel(plat::LogSeverity::Error);
    wrapper = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
    std::vector<std::shared_ptr<WuJiangBase>> summaries;
    for (int i = 0; i < kCount; ++i) {
      auto w = std::make_shared<ExclusiveWeapon>();
      w->wuJiangName = "g" + std::to_string(i);
      w->weaponState = static_cast<int32_t>((i * 5) % 7) - 2;
      w->currentQuenchingExp = (i * 13) % 4;
      weapons.push_back(w);

      auto g = std::make_shared<WuJiangBase>();
      g->name = "g" + std::to_string(i);
      g->fight = (i * 7919) % 100000;
      g->star = i % 6;
      g->isWuJiang = true;
      summaries.push_back(g);
      if (i % 2 == 0) {
        auto full = std::make_shared<NimblyWuJiang>();
        full->name = g->name;
        full->detail = std::make_shared<NimblyWuJiangAttrDetail>();
        full->detail->fight = g->fight + 1000;
        full->countryFightRate = 3;
        fulls.push_back(full);
      }
    }
    wrapper->wuJCache.NimblyUpdateWuJiangs(summaries);
    formation = std::make_shared<NimblyFormation>();
    formation->wuJiangs = {"g1", "g2", "g3"};
  }
  ~Rig() { NimblyHttpWrapper::ResetInstance(); }

  size_t WeaponOrder() {
    auto copy = weapons;
    NimblyHttpWrapper::NimblySortExclusiveWeapon(copy);
    return copy.size();
  }
  // The weapon order's exchange rule and passes, written apart from the client's over plain values
  // (no records, no shared pointers): what the quadratic exchange itself costs.
  struct Flat {
    int32_t state;
    int32_t exp;
    int32_t index;
  };
  static bool FlatMoves(const Flat& a, const Flat& b) {
    if (a.state == b.state) return a.state == 0 && a.exp <= 0 && b.exp >= 1;
    switch (a.state) {
      case -2: return b.state >= -1;
      case -1: return b.state >= 0;
      case 0: return (b.state == 1 && a.exp <= 0) || b.state >= 2;
      case 1: return b.state == 0 && b.exp >= 1;
      case 2: return b.state >= 3;
      case 3: return b.state >= 4;
      default: return false;
    }
  }
  std::vector<Flat> FlatOrder() const {
    std::vector<Flat> v;
    v.reserve(weapons.size());
    for (size_t i = 0; i < weapons.size(); ++i)
      v.push_back(Flat{weapons[i]->weaponState, weapons[i]->currentQuenchingExp, static_cast<int32_t>(i)});
    for (size_t i = 0; i + 1 < v.size(); ++i) {
      if (v[i].state == 4) continue;
      for (size_t j = i + 1; j < v.size(); ++j)
        if (FlatMoves(v[i], v[j])) std::swap(v[i], v[j]);
    }
    return v;
  }
  size_t WeaponFlat() { return FlatOrder().size(); }
  // The floor must give the same order as the client's.
  bool FlatAgrees() {
    auto copy = weapons;
    NimblyHttpWrapper::NimblySortExclusiveWeapon(copy);
    std::vector<Flat> flat = FlatOrder();
    for (size_t i = 0; i < copy.size(); ++i)
      if (copy[i] != weapons[static_cast<size_t>(flat[i].index)]) return false;
    return true;
  }
  size_t WeaponPlain() {
    auto copy = weapons;
    std::sort(copy.begin(), copy.end(), [](const auto& a, const auto& b) { return a->weaponState < b->weaponState; });
    return copy.size();
  }
  size_t Melee() {
    size_t n = 0;
    wrapper->NimblyMeleePVPFormation(
        fulls, formation, [](const WuJiangBase& g) { return g.star == 5; },
        [&n](std::shared_ptr<FormationResp<NimblyMeleePVPWuJiangEx>> r) { n = r->wuJiangs.size(); }, nullptr);
    return n;
  }
  size_t GeneralsPlain() {
    auto copy = wrapper->wuJCache.wuJiangs;
    std::sort(copy.begin(), copy.end(), [](const auto& a, const auto& b) { return a->fight > b->fight; });
    return copy.size();
  }
  size_t GeneralsCopySort() {
    std::vector<std::shared_ptr<WuJiangBase>> copy;
    copy.reserve(wrapper->wuJCache.wuJiangs.size());
    for (const auto& g : wrapper->wuJCache.wuJiangs) {
      auto c = std::make_shared<WuJiangBase>();
      c->CopyFrom(*g);
      copy.push_back(std::move(c));
    }
    std::sort(copy.begin(), copy.end(), [](const auto& a, const auto& b) { return a->fight > b->fight; });
    return copy.size();
  }

  plat::Engine engine;
  NimblyHttpWrapper* wrapper = nullptr;
  NimblyHttpWrapper::ExclusiveWeaponList weapons;
  std::vector<std::shared_ptr<NimblyWuJiang>> fulls;
  std::shared_ptr<NimblyFormation> formation;
};

void BM_WeaponOrder(benchmark::State& state) {
  Rig rig;
  for (auto _ : state) benchmark::DoNotOptimize(rig.WeaponOrder());
}
BENCHMARK(BM_WeaponOrder)->Unit(benchmark::kMicrosecond);

void BM_WeaponPlainSort(benchmark::State& state) {
  Rig rig;
  for (auto _ : state) benchmark::DoNotOptimize(rig.WeaponPlain());
}
BENCHMARK(BM_WeaponPlainSort)->Unit(benchmark::kMicrosecond);

void BM_WeaponExchangeFlat(benchmark::State& state) {
  Rig rig;
  for (auto _ : state) benchmark::DoNotOptimize(rig.WeaponFlat());
}
BENCHMARK(BM_WeaponExchangeFlat)->Unit(benchmark::kMicrosecond);

void BM_MeleeFormation(benchmark::State& state) {
  Rig rig;
  for (auto _ : state) benchmark::DoNotOptimize(rig.Melee());
}
BENCHMARK(BM_MeleeFormation)->Unit(benchmark::kMicrosecond);

void BM_GeneralsPlainSort(benchmark::State& state) {
  Rig rig;
  for (auto _ : state) benchmark::DoNotOptimize(rig.GeneralsPlain());
}
BENCHMARK(BM_GeneralsPlainSort)->Unit(benchmark::kMicrosecond);

void BM_GeneralsCopySort(benchmark::State& state) {
  Rig rig;
  for (auto _ : state) benchmark::DoNotOptimize(rig.GeneralsCopySort());
}
BENCHMARK(BM_GeneralsCopySort)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Rig rig;
  size_t sink = 0;
  auto w = benchsupport::PairedRatio([&] { sink += rig.WeaponOrder(); }, [&] { sink += rig.WeaponPlain(); }, 21, 200);
  std::printf("weapon order / std::sort by one key, %d weapons: %.2fx (%.1f us / %.1f us per call; target <= 3,"
              " a pairwise exchange)\n",
              kCount, w.ratio, w.ours * 1e6, w.theirs * 1e6);
  if (!rig.FlatAgrees()) {
    std::printf("the flat exchange gives another order than the weapon order\n");
    return 1;
  }
  auto f = benchsupport::PairedRatio([&] { sink += rig.WeaponOrder(); }, [&] { sink += rig.WeaponFlat(); }, 21, 200);
  std::printf("weapon order / the same exchange over flat values (floor), %d weapons: %.2fx (%.1f us / %.1f us per call)\n",
              kCount, f.ratio, f.ours * 1e6, f.theirs * 1e6);
  auto m = benchsupport::PairedRatio([&] { sink += rig.Melee(); }, [&] { sink += rig.GeneralsPlain(); }, 21, 200);
  std::printf("melee formation / std::sort by one key, %d generals: %.2fx (%.1f us / %.1f us per call; target <= 3)\n",
              kCount, m.ratio, m.ours * 1e6, m.theirs * 1e6);
  auto c = benchsupport::PairedRatio([&] { sink += rig.Melee(); }, [&] { sink += rig.GeneralsCopySort(); }, 21, 200);
  std::printf("melee formation / copies sorted by one key, %d generals: %.2fx (%.1f us / %.1f us per call)\n", kCount,
              c.ratio, c.ours * 1e6, c.theirs * 1e6);
  return sink == 0;
}
