#pragma once
// The client's start-up against the sample server on a loopback port: a temporary install (the
// packaged archive with the configuration naming the server), the built-in resources of the
// sample content, the first scene built as the client builds it, a fake host, and the widget
// harness to click the update window's buttons. The engine can be torn down and made again to
// restart the client on the same files.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GameServer.h"
#include "Install.h"
#include "SampleServer.h"
#include "UpdateService.h"
#include "boot/BootResources.h"
#include "boot/BootScene.h"
#include "boot/BootSdkBridge.h"
#include "boot/InitManager.h"
#include "boot/ResourceUpdateCheck.h"
#include "boot/UpTips.h"
#include "boot/UpdateUIManager.h"
#include "core/Debuger.h"
#include "core/Format.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/LocalPrefs.h"
#include "core/PrefHelper.h"
#include "core/SysDelegate.h"
#include "net/WWWAdapter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/host/FakeHost.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/PrefStore.h"
#include "platform/io/TempDir.h"
#include "platform/io/ZipArchive.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "records/Session.h"
#include "resources/ResourceUpdateManager.h"
#include "support/UiHarness.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;

inline std::string SourceDir() {
  return testing_support::SourceDir();
}

class BootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = root.File("data");
    streaming = root.File("streaming");
    files = root.File("files");
    fs::create_directories(data);
    fs::create_directories(streaming);
    fs::create_directories(files);
    server.SetFileRoot(files);
    ASSERT_TRUE(server.Start());
    std::string why;
    update.packedDir = testing_support::ContentDataDir();
    update.loginUrl = server.Url("/vornkServer/");
    update.timeoutSeconds = 30;
    ASSERT_TRUE(update.Load(SourceDir() + "/content/update", files, &why)) << why;
    update.Install(game, server);
    WriteInstall(server.Url("/vornkServer/"));
    plat::PrefStore::ResetDefault();
    MakeEngine();
  }
  void TearDown() override {
    DropEngine();
    server.Stop();
    plat::PrefStore::ResetDefault();
    plat::Paths::Reset();
  }

  // The packaged archive "1.0.0-base.zip" of the packed sample content, configured for loginUrl.
  void WriteInstall(const std::string& loginUrl, const std::string& configChanges = "") {
    sample::InstallOptions o;
    o.configChanges = configChanges;
    o.packedDir = testing_support::ContentDataDir();
    o.outDir = streaming;
    o.version = "1.0.0";
    o.loginUrl = loginUrl;
    o.timeoutSeconds = 30;
    std::string why;
    ASSERT_TRUE(sample::WriteInstall(o, &why)) << why;
  }

  void MakeEngine() {
    log = std::make_unique<plat::LogCapture>();
    engine = std::make_unique<plat::Engine>();
    plat::Random::Seed(7);
    plat::Paths::SetPersistentDataPath(data);
    plat::Paths::SetStreamingAssetsPath(streaming);
    BootResources::SetFolder(SourceDir() + "/content/boot/builtin");
    host = std::make_shared<plat::FakeHost>();
    auto text = [](std::string v) { return [v](const plat::ValueArray&) { return plat::Value(v); }; };
    host->Define("activity", "Udid", text("device-42"));
    host->Define("activity", "zoneTag", text("zone-a"));
    host->Define("activity", "idfa", text("idfa-1"));
    host->Define("activity", "androidid", text("aid-1"));
    for (const char* m : {"channel", "subChannel", "platform", "googleInit", "calcSign", "setMode", "sdkInit", "gameUpdate"})
      host->Define("activity", m);
    plat::Host::Of(*engine).Install(host);
    engine->scene().Load(BootScene::kSceneName);
    engine->driver().Step();
    ui = std::make_unique<testing_support::UiHarness>(*engine);
  }
  void DropEngine() {
    if (!engine) return;
    plat::PrefStore::Default().Save();
    ui.reset();
    engine.reset();
    plat::PrefStore::ResetDefault();
    SingletonScriptableRegistry::ResetAll();
    SysDelegate::Reset();
    InitManager::ResetSteps();
    Debuger::ResetForTests();
    plat::ZipArchive::SetDefaultCodePage(plat::ZipArchive::kCodePageIbm437);
    log.reset();
  }
  // A restart of the client on the same files.
  void Restart() {
    DropEngine();
    MakeEngine();
    tips.clear();
    sceneInits = 0;
    quits = 0;
  }

  // Builds the first scene with the boot object; the chain starts inside.
  void Boot() {
    auto& s = InitManager::steps();
    s.deviceUniqueIdentifier = "device-42";
    s.initScene = [this](plat::SceneObject*) { ++sceneInits; };
    s.quit = [this] { ++quits; };
    std::string why;
    BootScene::Build(&why);
    ASSERT_EQ(why, "");
    MsgCenter::instance()->Subscribe(MsgDef::Notify_UpTips, MsgAction::Named(this, "tips", [this](const plat::Value& v) {
      if (auto t = v.As<UpTips>()) tips.push_back(t);
    }));
    MsgCenter::instance()->Subscribe(MsgDef::Notify_ShowDown, MsgAction::Named(this, "down", [this](const plat::Value& v) {
      downs.push_back(v.AsArray());
    }));
  }

  // Steps (letting real time pass for the server and the workers) until pred holds: at least
  // maxFrames frames, and on a loaded machine as many as 60 s of wall time allow.
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 3000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int i = 0; i < maxFrames || std::chrono::steady_clock::now() < until; ++i) {
      if (pred()) return true;
      engine->driver().Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
  }
  bool Started() { return StepUntil([this] { return sceneInits > 0; }); }

  // Frame counts made independent of the machine's speed: before each frame the wait (by wall
  // time, within a generous bound) until every exchange on the wire has its reply and every
  // extraction's workers have reported, so each frame sees what an unloaded machine sees on
  // loopback. The frames counted are then the client's own waits.
  // Steps settled frames until pred holds (or the bound); the frames stepped.
  int SettledFramesUntil(const std::function<bool()>& pred, int bound = 200) {
    int frames = 0;
    while (!pred() && frames < bound) {
      Settle();
      engine->driver().Step();
      ++frames;
    }
    return frames;
  }
  // Every exchange goes through the engine's client, the update's downloads included.
  static bool ExchangesUnderWay() {
    if (Client::Library::WWWAdapter::Client().transfersUnderWay() > 0) return true;
    if (auto* m = ResourceUpdateManager::instance())
      for (Unzip* u : {m->_unzipLocalRes.get(), m->_unzipUpdateRes.get()})
        if (u && !u->WorkersDone()) return true;
    return false;
  }
  static void Settle() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ExchangesUnderWay() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  bool TipShown(size_t count = 1) { return StepUntil([&] { return tips.size() >= count; }); }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      engine->driver().Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  std::string TipText() { return ui->LabelText("UpObj/UpdateUI/Tips/TipLabel"); }
  bool TipVisible() {
    auto* o = ui->Find("UpObj/UpdateUI/Tips");
    return o && o->activeInHierarchy();
  }
  std::string Hint(const std::string& key) { return UpdateUIManager::Inistance()->Text(key); }
  std::string Pref(const std::string& key) { return PrefHelper::instance()->checkString(key); }
  size_t Gets(const std::string& name) { return server.exchanges().Count("GET", "/update/" + name); }
  size_t Posts(const std::string& command) { return game.CommandsNamed(command).size(); }
  std::shared_ptr<CheckResourceReq> LastCheck() {
    auto seen = game.CommandsNamed("CheckResource");
    if (seen.empty()) return nullptr;
    return plat::proto::Decode<CheckResourceReq>(seen.back().plaintext);
  }
  // The client version the last command of that name carried in its headers, "main.sub.macro".
  std::string VersionSent(const std::string& command) {
    auto seen = game.CommandsNamed(command);
    if (seen.empty()) return "(none)";
    auto h = [&](const char* name) { return sample::FindHeader(seen.back().headers, name); };
    return h("mainVersion") + "." + h("subVersion") + "." + h("macroVersion");
  }
  std::string DataFile(const std::string& rel) { return plat::Files::ReadAll(data + "/" + rel).value_or("(none)"); }

  TempDir root;
  std::string data, streaming, files;
  sample::SampleServer server;
  sample::GameServer game{server};
  sample::UpdateService update;
  std::unique_ptr<plat::LogCapture> log;
  std::unique_ptr<plat::Engine> engine;
  std::unique_ptr<testing_support::UiHarness> ui;
  std::shared_ptr<plat::FakeHost> host;
  std::vector<std::shared_ptr<UpTips>> tips;
  std::vector<plat::ValueArray> downs;
  int sceneInits = 0;
  int quits = 0;
};
