// The Lua host's costs, each against a peer measured in the same run:
//
//  BM_TickPerFrame    100,000 simulated frames of the host's per-frame hook (its comparison of the
//                     game time, the VM's step about once a second and a full collection every
//                     120th), and the same with the comparison alone, each against 100,000
//                     per-frame calls of one plain component in the same run: ns per frame.
//                     Target: the hook at most 2x one component's dispatch (the VM's own step,
//                     once a second, is printed beside it).
//  BM_StartUpAndItsHost  20 fresh client starts on an installed data folder up to the scene
//                     initialisation against the sample server on loopback (the main job's
//                     unthrottled start), and inside each the host's own start-up: the VM with its
//                     five modules and loader, "Core.Main", "protoMap" and the data store's script,
//                     from the packed sample bundles, as the start-game sequence creates them.
//                     Both on wall time, both from the same starts, which are warm ones: the
//                     process has made a first start before (files read once, code loaded).
//                     Target for the host's start-up: at most 10% of the start.
//
// After the runs the program prints both figures and their ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GameServer.h"
#include "InstalledClient.h"
#include "PairedRatio.h"
#include "Install.h"
#include "SampleServer.h"
#include "UpdateService.h"
#include "boot/BootResources.h"
#include "boot/BootScene.h"
#include "boot/InitManager.h"
#include "core/CoreDelegate.h"
#include "core/GlobalDelegate.h"
#include "core/PresentationDelegate.h"
#include "core/ResDelegate.h"
#include "core/Singleton.h"
#include "core/SysDelegate.h"
#include "core/UIDelegate.h"
#include "game/GameWiring.h"
#include "game/InitScene.h"
#include "net/RecordTypes.h"
#include "pack/PackContent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/host/FakeHost.h"
#include "platform/host/HostBridge.h"
#include "platform/io/Paths.h"
#include "platform/io/PrefStore.h"
#include "records/Schemas.h"
#include "resources/RecordTypes.h"
#include "script/AppData.h"
#include "script/LuaHelper.h"
#include "script/ProtoManager.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Client::Library::AppData;
using Client::Library::LuaHelper;
using Client::Library::ProtoManager;

double Us(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// ---- the tick ----

class Ticker : public plat::Component {
 public:
  void EveryFrame() override { ++ticks; }
  int ticks = 0;
};

struct TickFigures {
  double checkNs = 0, frameNs = 0, componentNs = 0;
} tick;

// 100,000 simulated frames of the host's tick (scaled game time advancing 1/30 s a frame, so the
// VM steps about once a second and collects fully every 120th step), and 100,000 calls of the
// host's per-frame hook between steps (the comparison alone), each against 100,000 per-frame
// calls of one plain component, alternated in rounds of thread CPU time.
void BM_TickPerFrame(benchmark::State& state) {
  constexpr int kFrames = 100000;
  LuaHelper::ResetState();
  LuaHelper::state().loadLua = [](const std::string&) { return plat::Bytes(); };
  auto engine = std::make_unique<plat::Engine>();
  plat::Component* host = plat::SceneObject::Create(LuaHelper::kObjectName)->AddComponent<LuaHelper>();
  plat::Component* ticker = plat::SceneObject::Create("one")->AddComponent<Ticker>();
  engine->driver().Step();
  auto& s = LuaHelper::state();
  auto hostFrames = [&] {
    s.lastGCTime = 0;
    float now = 0;
    for (int i = 0; i < kFrames; ++i) {
      now += 1.0f / 30.0f;
      LuaHelper::Tick(now);
    }
  };
  // The hook as the frame calls it, between two steps (the engine's clock stands still).
  auto checkFrames = [&] {
    s.lastGCTime = engine->clock().time();
    for (int i = 0; i < kFrames; ++i) host->EveryFrame();
    benchmark::ClobberMemory();
  };
  auto componentFrames = [&] {
    for (int i = 0; i < kFrames; ++i) ticker->EveryFrame();
    benchmark::ClobberMemory();
  };
  for (auto _ : state) {
    auto frame = benchsupport::PairedRatio(hostFrames, componentFrames, 11, 1);
    auto check = benchsupport::PairedRatio(checkFrames, componentFrames, 11, 1);
    tick.frameNs = frame.ours * 1e9 / kFrames;
    tick.checkNs = check.ours * 1e9 / kFrames;
    tick.componentNs = (frame.theirs + check.theirs) * 0.5e9 / kFrames;
    state.counters["host_ns_per_frame"] = tick.frameNs;
    state.counters["comparison_ns_per_frame"] = tick.checkNs;
    state.counters["component_ns_per_frame"] = tick.componentNs;
    state.counters["vm_steps"] = static_cast<double>(s.ticks);
    state.counters["full_collections"] = static_cast<double>(s.fullCollections);
  }
  engine.reset();
  LuaHelper::ResetState();
  LuaHelper::ResetInstance();
}
BENCHMARK(BM_TickPerFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- the start-up ----

// The installed client; the Lua host's instances go with each engine.
struct World : benchsupport::InstalledClient {
  World() : InstalledClient("bench_script") {
    onDrop = [] {
      LuaHelper::ResetState();
      LuaHelper::ResetInstance();
      ProtoManager::ResetInstance();
      AppData::ResetInstance();
    };
  }
};

std::unique_ptr<World> world;
World& TheWorld() {
  if (!world) world = std::make_unique<World>();
  return *world;
}

struct Medians {
  std::vector<double> host, peer, ratio;
  bool scriptsRan = true;
} results;

// The host's three services as the start-game sequence creates them, timed within the start.
bool IsHostService(const std::string& name) {
  return name == LuaHelper::kObjectName || name == ProtoManager::kObjectName || name == AppData::kObjectName;
}

void BM_StartUpAndItsHost(benchmark::State& state) {
  World& w = TheWorld();
  double hostUs = 0;
  w.onWired = [&hostUs] {
    auto& steps = InitManager::steps();
    auto add = steps.addService;
    steps.addService = [add, &hostUs](const std::string& name, plat::SceneObject* obj) {
      auto t0 = Clock::now();
      if (add) add(name, obj);
      if (IsHostService(name)) hostUs += Us(Clock::now() - t0);
    };
  };
  if (!w.ok || !w.Boot(true)) {  // the first start, which makes the later ones warm
    state.SkipWithError("the client did not start");
    return;
  }
  for (auto _ : state) {
    hostUs = 0;
    auto t0 = Clock::now();
    bool done = w.Boot(false);
    const double us = Us(Clock::now() - t0);
    if (!done) {
      state.SkipWithError("the client did not reach the scene initialisation");
      return;
    }
    results.scriptsRan = results.scriptsRan && LuaHelper::state().mainRan && ProtoManager::instance() &&
                         ProtoManager::instance()->hasLuaScript && AppData::instance() &&
                         AppData::instance()->hasLuaScript;
    state.SetIterationTime(us * 1e-6);
    results.peer.push_back(us);
    results.host.push_back(hostUs);
    results.ratio.push_back(hostUs / us);
  }
  w.onWired = nullptr;
  w.Drop();
}

BENCHMARK(BM_StartUpAndItsHost)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  records::RegisterRecordTypes();
  resources::RegisterRecordTypes();
  net::RegisterRecordTypes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  if (tick.componentNs > 0) {
    std::printf("tick: the host's per-frame hook %.2f ns per frame against one component's dispatch %.2f ns: "
                "ratio %.2f (target at most 2: %s); with the VM's step once a second of game time and its full "
                "collection every 120th, %.2f ns per frame on average (ratio %.1f)\n",
                tick.checkNs, tick.componentNs, tick.checkNs / tick.componentNs,
                tick.checkNs / tick.componentNs <= 2.0 ? "met" : "MISSED", tick.frameNs, tick.frameNs / tick.componentNs);
  }
  const double host = Median(results.host), peer = Median(results.peer), ratio = Median(results.ratio);
  if (host > 0 && peer > 0)
    std::printf("start-up: the host with its scripts / the whole start to the scene initialisation that contains it "
                "(the same warm starts, wall time): %.3f (target at most 0.10: %s; %.2f ms%s / %.2f ms)\n",
                ratio, ratio <= 0.10 ? "met" : "MISSED", host / 1000.0,
                results.scriptsRan ? "" : " (a script did not run)", peer / 1000.0);
  benchmark::Shutdown();
  world.reset();
  return 0;
}
