// The main window's opening, on the packed sample content and the real boot chain against the
// sample server on loopback, headless and unthrottled, for the grown sample player
// (sample::MainSyncShape::Grown(), about 390 KB of main sync):
//
//  BM_MainWindowOpening  from the home window's replacement by "ui_win_main" (where the zone
//                        entry hands over) to the main window shown and settled, into empty caches
//                        (each opening sends "syncMainInfo"): the client's CPU time on the main
//                        thread per opening, summed over its frames (the waits for the loopback
//                        server between frames are not counted); the longest frame's own CPU time
//                        is reported too
//  BM_MainSyncApplyPeer  the peer: the main sync's apply alone (NimblyOnMainSync) of the same
//                        reply into empty caches
//
// Limits: the opening's client work at most one frame at 30 frames a second (33.3 ms), and no
// single frame's own work above 10 ms. After the runs the program prints the medians, the longest
// frame and the ratio of the opening to the apply, measured in the same run.
#include <benchmark/benchmark.h>

#include <time.h>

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
#include "MainSyncContent.h"
#include "SampleServer.h"
#include "UpdateService.h"
#include "boot/BootResources.h"
#include "boot/BootScene.h"
#include "boot/InitManager.h"
#include "core/CoreDelegate.h"
#include "core/Debuger.h"
#include "core/GlobalDelegate.h"
#include "core/NimblyLoading.h"
#include "core/PresentationDelegate.h"
#include "core/ResDelegate.h"
#include "core/Singleton.h"
#include "core/SysDelegate.h"
#include "core/UIDelegate.h"
#include "game/GameWiring.h"
#include "game/InitScene.h"
#include "hub/mainNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "net/RecordTypes.h"
#include "pack/PackContent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/host/FakeHost.h"
#include "platform/host/HostBridge.h"
#include "platform/io/Paths.h"
#include "platform/io/PrefStore.h"
#include "platform/proto/Record.h"
#include "records/MainSync.h"
#include "records/Schemas.h"
#include "resources/RecordTypes.h"
#include "ui/UIController.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The installed client with the grown sample player's main sync.
struct World : benchsupport::InstalledClient {
  sample::MainSyncContent content{sample::MainSyncShape::Grown()};
  World() : InstalledClient("bench_main_window") {
    extraHostMethods.push_back("enterGame");
    if (ok) content.Register(game);
  }
};

std::unique_ptr<World> world;
World& TheWorld() {
  if (!world) world = std::make_unique<World>();
  return *world;
}

// The main thread's CPU time, in microseconds.
double ThreadCpuUs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

struct Results {
  std::vector<double> opening, apply;
  double longestFrame = 0;
} results;

bool Settled(const char* window) {
  UIController* c = UIController::instance();
  NimblyLoading* l = NimblyLoading::instance();
  return c && c->currentWindow == window && !c->isShowingWindow && !(l && l->isLoading());
}

// Runs frames until the window is current and settled; the CPU time of the frames is added to
// `cpu`, the longest frame kept. The loopback server gets half a millisecond between frames.
bool RunUntilShown(World& w, const char* window, double* cpu, double* longest) {
  for (int i = 0; i < 3000; ++i) {
    if (Settled(window)) return true;
    const double t0 = ThreadCpuUs();
    w.engine->driver().Step();
    const double d = ThreadCpuUs() - t0;
    if (cpu) *cpu += d;
    if (longest) *longest = std::max(*longest, d);
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return Settled(window);
}

// Back to the login window with empty caches, so that the next opening syncs afresh.
bool Reset(World& w) {
  UIController::instance()->ResetMain(UIController::kLoginWindow, true, nullptr);
  if (!RunUntilShown(w, UIController::kLoginWindow, nullptr, nullptr)) return false;
  NimblyHttpWrapper::instance()->NimblyClearForLogout();
  mainNimblyUIManager::clear(true);
  return true;
}

void BM_MainWindowOpening(benchmark::State& state) {
  World& w = TheWorld();
  if (!w.ok || !w.Boot(true) || !w.Stages()) {
    state.SkipWithError("the client did not start");
    return;
  }
  // The first opening caches the window's groups.
  UIController::instance()->ResetMain(mainNimblyUIManager::kWindowName, false, nullptr);
  if (!RunUntilShown(w, mainNimblyUIManager::kWindowName, nullptr, nullptr) || !Reset(w)) {
    state.SkipWithError("the main window did not open");
    return;
  }
  for (auto _ : state) {
    double cpu = 0;
    const double c0 = ThreadCpuUs();
    UIController::instance()->ResetMain(mainNimblyUIManager::kWindowName, false, nullptr);
    cpu += ThreadCpuUs() - c0;
    if (!RunUntilShown(w, mainNimblyUIManager::kWindowName, &cpu, &results.longestFrame)) {
      state.SkipWithError("the main window did not open");
      return;
    }
    state.SetIterationTime(cpu * 1e-6);
    results.opening.push_back(cpu);
    if (!Reset(w)) {
      state.SkipWithError("the login window did not come back");
      return;
    }
  }
}

void BM_MainSyncApplyPeer(benchmark::State& state) {
  World& w = TheWorld();
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!w.ok || !w.engine || !h) {
    state.SkipWithError("no client");
    return;
  }
  const plat::Bytes bytes = plat::proto::Encode(*sample::BuildMainSync(sample::MainSyncShape::Grown()));
  for (auto _ : state) {
    h->NimblyClearForLogout();
    auto reply = plat::proto::Decode<NimblyMainPBRespExt>(bytes);
    const double t0 = ThreadCpuUs();
    h->NimblyOnMainSync(reply, nullptr);
    const double us = ThreadCpuUs() - t0;
    state.SetIterationTime(us * 1e-6);
    results.apply.push_back(us);
  }
}

BENCHMARK(BM_MainWindowOpening)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(30);
BENCHMARK(BM_MainSyncApplyPeer)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

int main(int argc, char** argv) {
  records::RegisterRecordTypes();
  resources::RegisterRecordTypes();
  net::RegisterRecordTypes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  const double opening = Median(results.opening), apply = Median(results.apply);
  if (!results.opening.empty())
    std::printf("main window opening: %.0f us client CPU (limit 33333 us: %s); longest frame %.0f us (limit 10000 us: %s)\n",
                opening, opening <= 33333.0 ? "met" : "MISSED", results.longestFrame,
                results.longestFrame <= 10000.0 ? "met" : "MISSED");
  if (!results.apply.empty()) std::printf("main sync apply alone: %.0f us", apply);
  if (!results.opening.empty() && apply > 0) std::printf("; ratio opening / apply: %.2f", opening / apply);
  std::printf("\n");
  benchmark::Shutdown();
  world.reset();
  return 0;
}
