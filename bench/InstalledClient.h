#pragma once
// The installed client the start-up benchmarks run on: the packed sample content, the sample
// server on loopback with its update service, a configuration pointing at it, and one client
// engine at a time started through the real boot chain. A cold start, the first of a process as
// the main job's is, comes from the benchmark program run again (SpawnColdStart).
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameServer.h"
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
#include "pack/PackContent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/host/FakeHost.h"
#include "platform/host/HostBridge.h"
#include "platform/io/Paths.h"
#include "platform/io/PrefStore.h"

namespace benchsupport {

class InstalledClient {
 public:
  std::string root, data, streaming, files, packed;
  sample::SampleServer server;
  sample::GameServer game{server};
  sample::UpdateService update;
  std::unique_ptr<plat::Engine> engine;
  // The host methods the fake host answers beyond the start-up's own.
  std::vector<std::string> extraHostMethods;
  // Resets of the benchmark's own singletons, run when an engine is dropped.
  std::function<void()> onDrop;
  // Runs once the start-up is wired, before the boot scene is built (to wrap its steps).
  std::function<void()> onWired;
  bool reached = false;
  bool ok = false;

  // Packs the content and installs the client in a fresh temporary folder; `name` prefixes the
  // folder and the error lines. ok tells whether it worked.
  explicit InstalledClient(const std::string& name) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / (name + "_XXXXXX")).string();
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
      std::fprintf(stderr, "%s: packing failed: %s\n", name.c_str(), r.error.c_str());
      return;
    }
    server.SetFileRoot(files);
    if (!server.Start()) return;
    std::string why;
    update.packedDir = packed;
    update.loginUrl = server.Url("/vornkServer/");
    update.timeoutSeconds = 30;
    if (!update.Load(std::string(NIMBLY_SOURCE_DIR) + "/content/update", files, &why)) {
      std::fprintf(stderr, "%s: %s\n", name.c_str(), why.c_str());
      return;
    }
    update.Install(game, server);
    sample::InstallOptions o;
    o.packedDir = packed;
    o.outDir = streaming;
    o.version = "1.0.0";
    o.loginUrl = server.Url("/vornkServer/");
    o.timeoutSeconds = 30;
    if (!sample::WriteInstall(o, &why)) {
      std::fprintf(stderr, "%s: %s\n", name.c_str(), why.c_str());
      return;
    }
    ok = true;
  }
  // Attaches to the client that another process installed under `installedRoot` and whose server
  // answers it: nothing is packed, served or removed here. ok tells whether the folder is there.
  InstalledClient(const std::string& name, const std::string& installedRoot) : owned_(false) {
    root = installedRoot;
    data = root + "/data";
    streaming = root + "/streaming";
    files = root + "/files";
    packed = root + "/packed";
    plat::EngineLog::SetSink([](const plat::LogLine&) {});
    ok = std::filesystem::is_directory(streaming) && std::filesystem::is_directory(data);
    if (!ok) std::fprintf(stderr, "%s: no installed client under %s\n", name.c_str(), root.c_str());
  }
  ~InstalledClient() {
    Drop();
    server.Stop();
    std::error_code ec;
    if (owned_) std::filesystem::remove_all(root, ec);
  }
  InstalledClient(const InstalledClient&) = delete;
  InstalledClient& operator=(const InstalledClient&) = delete;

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
    for (const char* m : {"channel", "subChannel", "platform", "googleInit", "calcSign", "setMode", "sdkInit", "gameUpdate"})
      host->Define("activity", m);
    for (const std::string& m : extraHostMethods) host->Define("activity", m);
    plat::Host::Of(*engine).Install(host);
    game::WireStartUp();
    if (onWired) onWired();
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
    for (int i = 0; i < 20000 && !reached; ++i) {  // a generous bound: a loaded machine extracts slowly
      engine->driver().Step();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return reached;
  }
  // One start up to the scene initialisation (no initialisation run), timed on the wall clock:
  // its microseconds, or a negative number when it did not get there.
  double TimedBoot() {
    const auto t0 = std::chrono::steady_clock::now();
    const bool done = Boot(false);
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    return done ? us : -1;
  }
  // The first start on this folder, which extracts and updates it, so that the cold starts of the
  // processes that follow (SpawnColdStart) start on an installed folder; the engine goes after it.
  bool PrepareColdStarts() {
    if (!ok || !Boot(true)) return false;
    Drop();
    return true;
  }
  void Drop() {
    if (!engine) return;
    plat::PrefStore::Default().Save();
    engine.reset();
    if (onDrop) onDrop();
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
 private:
  bool owned_ = true;
};

// The argument under which a benchmark program makes one cold start and prints its figures.
inline constexpr const char* kColdStartFlag = "--cold-start-sample";

// Runs this program again as `program kColdStartFlag root`, for a cold start of the client installed
// under `root` (whose server runs in this process), and reads the numbers it prints on standard
// output into `figures`; false, with why, when it did not start, failed or printed fewer than
// `count`.
inline bool SpawnColdStart(const std::string& root, size_t count, std::vector<double>& figures, std::string& why) {
  figures.clear();
  int fds[2];
  if (::pipe(fds) != 0) {
    why = "no pipe for the cold start";
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  std::string self = "/proc/self/exe", flag = kColdStartFlag, where = root;
  char* argv[] = {self.data(), flag.data(), where.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (rc != 0) {
    ::close(fds[0]);
    why = "the cold start's process did not start";
    return false;
  }
  std::string out;
  char buf[256];
  for (;;) {
    const ssize_t n = ::read(fds[0], buf, sizeof buf);
    if (n > 0) {
      out.append(buf, static_cast<size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  std::istringstream in(out);
  for (double v = 0; in >> v;) figures.push_back(v);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || figures.size() < count) {
    why = "the cold start failed";
    return false;
  }
  return true;
}

}  // namespace benchsupport
