#pragma once
// The login window over the packed sample content against the sample server on a loopback port,
// with the host bridge on a fake host, the preferences and key store in a temporary folder, the
// dimming shadow and the toast made from their assets (unless a deriving fixture leaves them
// out), and the login subsystem's windows known by name. A "restart" drops the process state
// (preferences re-read from disk, key store and player scope forgotten, transport unconnected)
// and opens the login window again.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GameServer.h"
#include "LoginFixture.h"
#include "LoginService.h"
#include "SampleServer.h"
#include "core/LocalPlayerData.h"
#include "core/LocalPrefs.h"
#include "login/LoginWiring.h"
#include "login/startNimblyUIManager.h"
#include "net/HttpBehaviour.h"
#include "net/PasswordSettings.h"
#include "net/WWWAdapter.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/io/KeyStore.h"
#include "platform/io/Paths.h"
#include "platform/io/PrefStore.h"
#include "platform/proto/Record.h"
#include "resources/ResDelegateBinding.h"
#include "resources/ResTableContainer.h"
#include "resources/ResourceManager.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyShadow.h"
#include "ui/UI3DFX.h"
#include "ui/UiFixture.h"

namespace login_test {

inline constexpr const char* kLoopbackAccount = "guanyu";
inline constexpr const char* kLoopbackPassword = "green-dragon";
inline constexpr const char* kLoginWindowClasses[] = {"startNimblyUIManager", "ChangeLanguageNimblyUIManager",
                                                      "unhunterNimblyUIManager", "noticeNimblyUIManager",
                                                      "bindNimblyUIManager", "BulletinBoardUIManager"};

class LoginLoopback : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The assets first, from the content folder; then the preferences and key go to this test's own.
    bool cached = false;
    std::vector<std::string> assets = {"ui_win_start", "ui_win_main",  "ui_win_a", "ui_win_notice",
                                       "ui_win_bind",  "shadow",       "floatView"};
    assets.insert(assets.end(), extraAssets.begin(), extraAssets.end());
    cache->CacheAssets(true, "loginLoopback", nullptr, [&] { cached = true; }, assets);
    ASSERT_TRUE(engine().driver().RunUntil([&] { return cached; }, 100));
    ResTableContainer::UnloadAll();
    ResDelegateBinding::BindTableLoader();
    ResTableContainer::LoadTables();
    plat::Paths::SetPersistentDataPath(b.prefs.path());
    plat::PrefStore::ResetDefault();
    plat::KeyStore::Reset();
    LocalPlayerData::Reset();
    b.Make(engine(), false);
    b.host.Answer("isSelfLogin", plat::Value(int32_t{1}));
    b.host.Answer("Udid", plat::Value(std::string("host-device")));
    b.host.Answer("channel", plat::Value(std::string("hostch")));
    login::RegisterWindowTypes(plat::TypeRegistry::Instance());
    RegisterUi3DFxComponents();
    UIController::BindWidgetEvents();
    if (withOverlays) {
      // the overlays the windows use
      plat::SceneObject* dim = cache->CreateObject(NimblyShadow::kAssetName, true, nullptr);
      ASSERT_TRUE(dim);
      shadow = dim->AddComponent<NimblyShadow>();
      SysDelegate::showShadow = [this](bool before3D, int32_t depth) {
        if (shadow) shadow->Show(before3D, depth);
      };
      SysDelegate::hideShadow = [this] {
        if (shadow) shadow->Hide();
      };
      plat::SceneObject* toastObj = cache->CreateObject(NimblyFloatView::kAssetName, true, nullptr);
      ASSERT_TRUE(toastObj);
      toast = toastObj->AddComponent<NimblyFloatView>();
    }

    server = std::make_unique<sample::SampleServer>();
    game = std::make_unique<sample::GameServer>(*server);
    logins.Register(*game);
    logins.AddAccount(*game, sample::SampleAccount{kLoopbackAccount, kLoopbackPassword, "1005"});
    ASSERT_TRUE(server->Start());
    http = plat::SceneObject::Create("boot")->AddComponent<HttpBehaviour>();
    http->serverURL = server->Url("/vornkServer/");
    http->deviceUniqueIdentifier = "engine-device";
    saveTimeOut = HttpBehaviour::TIME_OUT_SEC;
    HttpBehaviour::TIME_OUT_SEC = 600;
    Client::Library::WWWAdapter::Install();
    SysDelegate::getLocalStr = [](const std::string& key) { return key; };
    SysDelegate::showWarning = [this](const std::string& title, const std::string& content, const std::string&,
                                      SysDelegate::Action, bool) { alerts.push_back(title + "/" + content); };
    auto& seams = startNimblyUIManager::seams();
    seams.onPath = [this](const std::string& p) { paths.push_back(p); };
    seams.onLoggedIn = [this](startNimblyUIManager&) { ++loggedIn; };
  }
  void TearDown() override {
    ResTableContainer::UnloadAll();
    startNimblyUIManager::ResetSeams();
    if (server) server->Stop();
    HttpBehaviour::TIME_OUT_SEC = saveTimeOut;
    HttpBehaviour::ResetInstance();
    b.Drop(false);
    for (const char* c : kLoginWindowClasses) plat::TypeRegistry::Instance().Unregister(c);
    UiTest::TearDown();
    plat::PrefStore::ResetDefault();
    plat::KeyStore::Reset();
    LocalPlayerData::Reset();
  }

  // Steps frames, pausing between them, until pred holds or 20 s of wall time passed.
  bool Wait(const std::function<bool()>& pred) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!pred() && std::chrono::steady_clock::now() < until) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
  }
  // Opens the login window and waits until it has chosen its path.
  void Open() {
    StartController(startNimblyUIManager::kWindow);
    ASSERT_NE(Login(), nullptr);
    ASSERT_TRUE(Wait([&] { return !paths.empty(); }));
  }
  // A new process: the preferences from disk, no key, no player scope, no session.
  void Restart() {
    LocalPrefs::SaveToDisk();
    plat::PrefStore::ResetDefault();
    plat::KeyStore::Reset();
    LocalPlayerData::Reset();
    http->SetConnectState(false);
    http->curConnect = nullptr;
    paths.clear();
    game->ClearLog();
    plat::Destroy(ui->Find("root/ui_win_start"));
    Step();
    ctrl->ResetMain(startNimblyUIManager::kWindow, true, nullptr);
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_NE(Login(), nullptr);
  }
  startNimblyUIManager* Login() const {
    plat::SceneObject* o = ui->Find("root/ui_win_start");
    return o ? o->GetComponent<startNimblyUIManager>() : nullptr;
  }
  template <class T>
  std::shared_ptr<T> LastSent(const std::string& command) {
    auto seen = game->CommandsNamed(command);
    if (seen.empty()) return nullptr;
    return plat::proto::Decode<T>(seen.back().plaintext);
  }
  // The wire text of a digest computed here from the password and the salt.
  static std::string WirePwd(const std::string& password) {
    const std::string hex = plat::crypto::Md5Hex(password + net::PasswordSalt());
    return plat::crypto::Base64Encode(plat::Bytes(hex.begin(), hex.end()));
  }
  std::string ToastText() const {
    return toast && toast->content ? toast->content->text() : std::string();
  }

  // Set by a deriving fixture's constructor: the dimming shadow and the toast, and further assets.
  bool withOverlays = true;
  std::vector<std::string> extraAssets;

  BridgeOnHost b;
  std::unique_ptr<sample::SampleServer> server;
  std::unique_ptr<sample::GameServer> game;
  sample::LoginService logins;
  HttpBehaviour* http = nullptr;
  float saveTimeOut = 0;
  plat::LiveRef<NimblyShadow> shadow;
  plat::LiveRef<NimblyFloatView> toast;
  std::vector<std::string> paths;
  std::vector<std::string> alerts;
  int loggedIn = 0;
};

}  // namespace login_test
