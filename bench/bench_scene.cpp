// The scene initialisation's costs, on the packed sample content and the real boot chain against
// the sample server on loopback, headless and unthrottled (frames back to back in simulated time):
//
//  BM_StagesWarm       stage 1 then stage 2 (InitScene::Init, its completion, afterUpdate, its
//                      completion) with the group "first" already cached: µs per cycle
//  BM_ResetAndStage2   the logout reset, one frame, then a new stage 2 on the warm cache
//  BM_ColdStartPeer    the peer: 9 cold client starts on an installed data folder (configuration,
//                      handshake, update check, start-game sequence) up to the scene
//                      initialisation, as the main job's unthrottled cold-start line measures it
//                      (half a millisecond between frames for the loopback exchanges), each the
//                      first start of a fresh process (this program run again with
//                      --cold-start-sample)
//
// Limit: one frame at 30 frames a second (33.3 ms) for each of the first two. After the runs the
// program prints the median of each and its ratio to the peer's median, measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "GameServer.h"
#include "InstalledClient.h"
#include "Install.h"
#include "SampleServer.h"
#include "UpdateService.h"
#include "boot/BootResources.h"
#include "boot/BootScene.h"
#include "boot/InitManager.h"
#include "core/CoreDelegate.h"
#include "core/Debuger.h"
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

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Us(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

using World = benchsupport::InstalledClient;

std::unique_ptr<World> world;
World& TheWorld() {
  if (!world) world = std::make_unique<World>("bench_scene");
  return *world;
}

struct Medians {
  std::vector<double> stages, reset, peer;
} results;

void BM_StagesWarm(benchmark::State& state) {
  World& w = TheWorld();
  if (!w.ok || !w.Boot(false)) {
    state.SkipWithError("the client did not start");
    return;
  }
  std::set<plat::SceneObject*> keep;
  for (plat::SceneObject* r : w.engine->scene().roots()) keep.insert(r);
  // the first cycle caches the group
  if (!w.Stages()) {
    state.SkipWithError("the stages did not finish");
    return;
  }
  w.Undo(keep);
  for (auto _ : state) {
    auto t0 = Clock::now();
    bool done = w.Stages();
    const double us = Us(Clock::now() - t0);
    if (!done) {
      state.SkipWithError("the stages did not finish");
      return;
    }
    state.SetIterationTime(us * 1e-6);
    results.stages.push_back(us);
    w.Undo(keep);
  }
}

void BM_ResetAndStage2(benchmark::State& state) {
  World& w = TheWorld();
  if (!w.ok || !w.Boot(false) || !w.Stages()) {
    state.SkipWithError("the client did not start");
    return;
  }
  for (auto _ : state) {
    auto t0 = Clock::now();
    InitManager::instance()->ClearStatus();
    w.engine->driver().Step();
    InitManager::instance()->afterUpdate();
    bool done = w.StepUntil([] { return InitManager::instance()->BInitOver(); });
    const double us = Us(Clock::now() - t0);
    if (!done) {
      state.SkipWithError("stage 2 did not finish");
      return;
    }
    state.SetIterationTime(us * 1e-6);
    results.reset.push_back(us);
  }
}

// The child's side of a cold start: this process's first start of the client installed under
// `root`, printed as "<start us>".
int ColdStartSample(const std::string& root) {
  World w("bench_scene", root);
  if (!w.ok) return 1;
  const double us = w.TimedBoot();
  if (us < 0) {
    std::fprintf(stderr, "bench_scene: the cold start did not reach the scene initialisation\n");
    return 1;
  }
  std::printf("%.3f\n", us);
  std::fflush(stdout);
  return 0;
}

void BM_ColdStartPeer(benchmark::State& state) {
  World& w = TheWorld();
  if (!w.PrepareColdStarts()) {
    state.SkipWithError("the client did not start");
    return;
  }
  for (auto _ : state) {
    std::vector<double> f;
    std::string why;
    if (!benchsupport::SpawnColdStart(w.root, 1, f, why) || f[0] <= 0) {
      state.SkipWithError(why.empty() ? "the cold start took no time" : why.c_str());
      return;
    }
    state.SetIterationTime(f[0] * 1e-6);
    results.peer.push_back(f[0]);
  }
}

BENCHMARK(BM_StagesWarm)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50);
BENCHMARK(BM_ResetAndStage2)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50);
BENCHMARK(BM_ColdStartPeer)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(9);

}  // namespace

int main(int argc, char** argv) {
  records::RegisterRecordTypes();
  resources::RegisterRecordTypes();
  net::RegisterRecordTypes();
  if (argc == 3 && std::string(argv[1]) == benchsupport::kColdStartFlag) return ColdStartSample(argv[2]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  const double peer = Median(results.peer);
  auto report = [peer](const char* what, const std::vector<double>& v) {
    if (v.empty()) return;
    const double m = Median(v);
    std::printf("%s: %.0f us per cycle (limit 33333 us: %s)", what, m, m <= 33333.0 ? "met" : "MISSED");
    if (peer > 0) std::printf("; ratio to the cold start to the scene initialisation (%.0f us): %.3f", peer, m / peer);
    std::printf("\n");
  };
  report("stage 1 + stage 2, warm cache", results.stages);
  report("reset + stage 2, warm cache", results.reset);
  benchmark::Shutdown();
  world.reset();
  return 0;
}
