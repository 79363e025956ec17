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

double Us(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The installed client (packed sample content, configuration pointing at the sample server) and
// one client engine at a time.
struct World {
  std::string root, data, streaming, files, packed;
  sample::SampleServer server;
  sample::GameServer game{server};
  sample::UpdateService update;
  sample::MainSyncContent content{sample::MainSyncShape::Grown()};
  std::unique_ptr<plat::Engine> engine;
  bool reached = false;
  bool ok = false;

  World() {
    std::string pattern = (fs::temp_directory_path() / "bench_main_window_XXXXXX").string();
    root = ::mkdtemp(pattern.data());
    data = root + "/data";
    streaming = root + "/streaming";
    files = root + "/files";
    packed = root + "/packed";
    for (const std::string& d : {data, streaming, files}) fs::create_directories(d);
    // the client's own log lines would flood the table: they are dropped
    plat::EngineLog::SetSink([](const plat::LogLine&) {});
    pack::ContentResult r = pack::PackContent(std::string(NIMBLY_SOURCE_DIR) + "/content", packed);
    if (!r.ok) {
      std::fprintf(stderr, "bench_main_window: packing failed: %s\n", r.error.c_str());
      return;
    }
    server.SetFileRoot(files);
    if (!server.Start()) return;
    std::string why;
    update.packedDir = packed;
    update.loginUrl = server.Url("/vornkServer/");
    update.timeoutSeconds = 30;
    if (!update.Load(std::string(NIMBLY_SOURCE_DIR) + "/content/update", files, &why)) {
      std::fprintf(stderr, "bench_main_window: %s\n", why.c_str());
      return;
    }
    update.Install(game, server);
    content.Register(game);
    sample::InstallOptions o;
    o.packedDir = packed;
    o.outDir = streaming;
    o.version = "1.0.0";
    o.loginUrl = server.Url("/vornkServer/");
    o.timeoutSeconds = 30;
    if (!sample::WriteInstall(o, &why)) {
      std::fprintf(stderr, "bench_main_window: %s\n", why.c_str());
      return;
    }
    ok = true;
  }
  ~World() {
    Drop();
    server.Stop();
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  // A fresh client start up to the scene initialisation; with runInit the initialisation runs.
  bool Boot(bool runInit) {
    Drop();
    reached = false;
    engine = std::make_unique<plat::Engine>();
    plat::Paths::SetPersistentDataPath(data);
    plat::Paths::SetStreamingAssetsPath(streaming);
    BootResources::SetFolder(std::string(NIMBLY_SOURCE_DIR) + "/content/boot/builtin");
    auto host = std::make_shared<plat::FakeHost>();
    auto text = [](std::string v) { return [v](const plat::ValueArray&) { return plat::Value(v); }; };
    host->Define("activity", "Udid", text("bench-device"));
    host->Define("activity", "zoneTag", text("sample"));
    host->Define("activity", "idfa", text(""));
    host->Define("activity", "androidid", text(""));
    for (const char* m : {"channel", "subChannel", "platform", "googleInit", "calcSign", "setMode", "sdkInit", "gameUpdate",
                          "enterGame"})
      host->Define("activity", m);
    plat::Host::Of(*engine).Install(host);
    game::WireStartUp();
    auto& s = InitManager::steps();
    s.deviceUniqueIdentifier = "bench-device";
    auto init = s.initScene;
    s.initScene = [this, init, runInit](plat::SceneObject* boot) {
      reached = true;
      if (runInit) init(boot);
    };
    engine->scene().Load(BootScene::kSceneName);
    engine->driver().Step();
    std::string why;
    BootScene::Build(&why);
    for (int i = 0; i < 3000 && !reached; ++i) {
      engine->driver().Step();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return reached;
  }
  void Drop() {
    if (!engine) return;
    plat::PrefStore::Default().Save();
    engine.reset();
    plat::PrefStore::ResetDefault();
    SingletonScriptableRegistry::ResetAll();
    SysDelegate::Reset();
    GlobalDelegate::Reset();
    UIDelegate::Reset();
    ResDelegate::Reset();
    PresentationDelegate::Reset();
    CoreDelegate::Reset();
    InitManager::ResetSteps();
    InitSceneHooks::Reset();
  }
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 300) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      engine->driver().Step();
    }
    return done();
  }
  plat::SceneObject* BootObject() const { return InitManager::instance()->sceneObject(); }
  // Stage 1 and stage 2 from the boot object as start-up left it.
  bool Stages() {
    int stage1 = 0;
    InitSceneHooks::Current().stage1Ready = [&stage1] { ++stage1; };
    InitScene().Init(BootObject());
    if (!StepUntil([&] { return stage1 > 0; })) return false;
    InitManager::instance()->afterUpdate();
    return StepUntil([] { return InitManager::instance()->BInitOver(); });
  }
  // Takes away what the scene initialisation made, so that the next Init starts as start-up left it.
  void Undo(const std::set<plat::SceneObject*>& keep) {
    for (plat::SceneObject* r : engine->scene().roots())
      if (!keep.count(r)) plat::Destroy(r);
    for (const char* c : {"InitBehaviour", "AudioManager", "FXManager", "LevelBehaviour"})
      if (plat::Component* comp = InitScene::FindByClassName(BootObject(), c)) plat::Destroy(comp);
    engine->driver().Step();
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
