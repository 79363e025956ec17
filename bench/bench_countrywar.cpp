// The country-war map's per-frame step over a large war (10 teams, 300 cities, 50 world events,
// the personal event), in one paired run:
//   acting tick:     one tick that lowers every timer (a second has passed), against the 33 ms of
//                    a frame at 30 frames a second
//   non-acting frame: the map's per-frame hooks (less than a second has passed) and an engine
//                    frame, against the engine frame alone, stepped as the frame-dispatch
//                    benchmark steps it
// No request goes out: every timer is far from running out, and without a session holder the
// silent path answers nothing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "PairedRatio.h"
#include "core/SysDelegate.h"
#include "guild/countrywar/CountryWarHelper.h"
#include "guild/countrywar/CountryWarNimblyUIManager.h"
#include "pack/PackTables.h"
#include "platform/engine/Engine.h"
#include "resources/ResTableContainer.h"

namespace {

constexpr int64_t kFar = int64_t{1} << 50;

// The map window without its layout, taken as enabled by its replies.
class BenchMap : public CountryWarNimblyUIManager {
 public:
  bool CheckEnabled() const override { return true; }
};

std::shared_ptr<InitCountryWarResp> LargeWar() {
  auto r = std::make_shared<InitCountryWarResp>();
  for (int i = 0; i < 10; ++i) {
    auto t = std::make_shared<CountryWarFormation>();
    t->formation = std::make_shared<NimblyFormation>();
    t->formation->name = std::to_string(i);
    t->status = 1;
    t->nextCityTime = kFar;
    t->reviveTime = kFar;
    r->myFormations.push_back(t);
  }
  for (int i = 1; i <= 300; ++i) {
    auto c = std::make_shared<CountryWarCity>();
    c->cityId = i;
    c->leaveTime = kFar;
    r->cities.push_back(c);
  }
  for (int i = 0; i < 50; ++i) {
    auto e = std::make_shared<CountryWarWorldEvent>();
    e->eventId = i + 1;
    e->cityId = i + 1;
    e->leaveTime = kFar;
    r->worldEvents.push_back(e);
  }
  r->personEvent = std::make_shared<CountryWarPersonEvent>();
  r->personEvent->eventId = 1;
  r->personEvent->leaveTime = kFar;
  return r;
}

struct Figures {
  double tickNs = 0, frameRatio = 0, mapFrameNs = 0, emptyFrameNs = 0;
};
Figures g_figures;

// The tables the map reads while it is set up: the war's 300 cities and the localisation table
// (empty: every key reads as itself).
void UseTables() {
  pack::TableSource cities{"CountryWarCityTable", {"cityId", "locationX", "locationY", "cityName", "cityIcon"}, {}};
  for (int i = 1; i <= 300; ++i)
    cities.rows.push_back({std::to_string(i), std::to_string(i % 20 * 40), std::to_string(i / 20 * 40),
                           "city" + std::to_string(i), "ui_guozhan_city1"});
  pack::TableSource location{"location", {"key", "zh-hans", "en"}, {}};
  auto root = pack::BuildRoot({cities, location});
  ResTableContainer::UnloadAll();
  SysDelegate::loadResRoot = [root](const std::string&, bool) { return root; };
}

void BM_CountryWarTick(benchmark::State& state) {
  plat::Engine engine;
  UseTables();
  plat::SceneObject* o = plat::SceneObject::Create("ui_win_CountryWar");
  auto* map = o->AddComponent<BenchMap>();
  map->SetEnabled(false);  // the paired run calls its hooks itself
  engine.driver().Step();
  auto war = LargeWar();
  map->m_InitCountryWarResp = war;
  CountryWarHelper::CountryWarFormationList(CountryWarHelper::ListOf(war, &InitCountryWarResp::myFormations));
  CountryWarHelper::CountryWarCityList(CountryWarHelper::ListOf(war, &InitCountryWarResp::cities));
  CountryWarHelper::CountryWarPersonEvent()->CopyFrom(*war->personEvent);
  CountryWarHelper::CountryWarArmyTokenMaxCount(5);
  CountryWarHelper::CountryWarArmyTokenCount(3);
  CountryWarHelper::State().nextArmyTokenRecoverTime = kFar;
  CountryWarHelper::State().m_RefreshWaitTime = kFar;
  for (auto _ : state) {
    auto tick = benchsupport::PairedRatio(
        [&] {
          map->m_RefreshStartTime = engine.clock().realtimeSinceStartup() - 1.5f;
          map->RefreshTime();
          benchmark::ClobberMemory();
        },
        [&] { benchmark::ClobberMemory(); }, 21, 200);
    auto frame = benchsupport::PairedRatio(
        [&] {
          map->m_RefreshStartTime = engine.clock().realtimeSinceStartup() + 1000.0f;
          map->EveryFrame();
          map->LateFrame();
          engine.driver().Step();
        },
        [&] { engine.driver().Step(); }, 21, 2000);
    g_figures = {tick.ours * 1e9, frame.ratio, frame.ours * 1e9, frame.theirs * 1e9};
    state.counters["tick_ns"] = g_figures.tickNs;
    state.counters["tick_share_of_33ms"] = tick.ours / 0.033;
    state.counters["frame_ratio"] = frame.ratio;
  }
  CountryWarHelper::State().Reset();
  ResTableContainer::UnloadAll();
  SysDelegate::Reset();
}
BENCHMARK(BM_CountryWarTick)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_figures.tickNs > 0) {
    std::printf("country-war acting tick: %.0f ns, %.4f%% of a 33 ms frame (target under 1%%)\n", g_figures.tickNs,
                g_figures.tickNs / 33e6 * 100);
    std::printf("country-war frame without a tick / empty frame: %.3fx (%.0f ns / %.0f ns; target at most 1.05x)\n",
                g_figures.frameRatio, g_figures.mapFrameNs, g_figures.emptyFrameNs);
  }
  return 0;
}
