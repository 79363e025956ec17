#pragma once
// The login window over the packed sample content against the sample server on a loopback port
// (the real handshake, "newUserLogin", "newAnonLogin", "newRegister", "doChooseZone"), with the
// host bridge on a fake host and the preferences and key store in a temporary folder; the player
// types into the real input fields. A "restart" drops the process state (preferences re-read from
// disk, key store and player scope forgotten, transport unconnected) and opens the window again.
#include <gtest/gtest.h>
#include <chrono>
#include <thread>
#include "GameServer.h"
#include "LoginFixture.h"
#include "LoginService.h"
#include "SampleServer.h"
#include "core/LocalPlayerData.h"
#include "core/LocalPrefs.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "login/ChangeLanguageNimblyUIManager.h"
#include "boot/InitManager.h"
#include "login/LoginWiring.h"
#include "login/NimblyEncode.h"
#include "login/startNimblyUIManager.h"
#include "net/HttpBehaviour.h"
#include "resources/ResTableContainer.h"
#include "resources/ResourceManager.h"
#include "net/PasswordSettings.h"
#include "net/WWWAdapter.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/Xxtea.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/io/KeyStore.h"
#include "platform/io/Paths.h"
#include "platform/io/PrefStore.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "ui/UiFixture.h"

namespace login_window_test {

inline constexpr const char* kAccount = "guanyu";
inline constexpr const char* kPassword = "green-dragon";
inline const std::string kWin = "root/ui_win_start/";

class startNimblyUIManagerLoopback : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The assets first, from the content folder; then the preferences and key go to this test's own.
    bool cached = false;
    cache->CacheAssets(true, "loginTest", nullptr, [&] { cached = true; },
                       {"ui_win_start", "ui_win_main", "ui_win_ChangeLanguage", "ui_item_ChangeLanguage"});
    ASSERT_TRUE(engine().driver().RunUntil([&] { return cached; }, 100));
    ResTableContainer::UnloadAll();
    // the table file of the packed content, as start-up points the slot at it
    SysDelegate::loadResRoot = [](const std::string& name, bool decode) {
      return ResourceManager::instance()->LoadResTable<ResTableContainer::ResRoot>(name, decode);
    };
    ResTableContainer::LoadTables();
    plat::Paths::SetPersistentDataPath(b.prefs.path());
    plat::PrefStore::ResetDefault();
    plat::KeyStore::Reset();
    LocalPlayerData::Reset();
    b.Make(engine(), false);
    b.host.Answer("isSelfLogin", plat::Value(int32_t{1}));
    b.host.Answer("Udid", plat::Value(std::string("host-device")));
    b.host.Answer("channel", plat::Value(std::string("hostch")));
    b.host.Answer("idfa", plat::Value(std::string("ad-1")));
    b.host.Answer("androidid", plat::Value(std::string("and-1")));
    login::RegisterWindowTypes(plat::TypeRegistry::Instance());
    UIController::BindWidgetEvents();

    server = std::make_unique<sample::SampleServer>();
    game = std::make_unique<sample::GameServer>(*server);
    logins.Register(*game);
    logins.AddAccount(*game, sample::SampleAccount{kAccount, kPassword, "1005"});
    ASSERT_TRUE(server->Start());
    http = plat::SceneObject::Create("boot")->AddComponent<HttpBehaviour>();
    http->serverURL = server->Url("/vornkServer/");
    http->deviceUniqueIdentifier = "engine-device";
    saveTimeOut = HttpBehaviour::TIME_OUT_SEC;
    HttpBehaviour::TIME_OUT_SEC = 600;
    Client::Library::WWWAdapter::Install();
    SysDelegate::getLocalStr = [](const std::string& key) { return key; };
    SysDelegate::showWarning = [this](const std::string& title, const std::string& content, const std::string&,
                                      SysDelegate::Action onSure, bool) {
      alerts.push_back(title + "/" + content);
      lastAlertAction = std::move(onSure);
    };
    auto& seams = startNimblyUIManager::seams();
    seams.onPath = [this](const std::string& p) { paths.push_back(p); };
    seams.onLoggedIn = [this](startNimblyUIManager&) { ++logins_; };
  }
  void TearDown() override {
    ResTableContainer::UnloadAll();
    startNimblyUIManager::ResetSeams();
    if (server) server->Stop();
    HttpBehaviour::TIME_OUT_SEC = saveTimeOut;
    HttpBehaviour::ResetInstance();
    b.Drop(false);
    plat::TypeRegistry::Instance().Unregister("startNimblyUIManager");
    plat::TypeRegistry::Instance().Unregister("ChangeLanguageNimblyUIManager");
    plat::TypeRegistry::Instance().Unregister("unhunterNimblyUIManager");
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
  void Open() {
    plat::LogCapture cap;
    StartController("ui_win_start");
    if (!Win())
      for (const auto& t : cap.texts()) ADD_FAILURE() << t;
    ASSERT_NE(Win(), nullptr);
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
    // A new process makes a new window.
    plat::Destroy(ui->Find("root/ui_win_start"));
    Step();
    ctrl->ResetMain("ui_win_start", true, nullptr);
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_NE(Win(), nullptr);
  }
  startNimblyUIManager* Win() const {
    plat::SceneObject* o = ui->Find("root/ui_win_start");
    return o ? o->GetComponent<startNimblyUIManager>() : nullptr;
  }
  bool Active(const std::string& path) const {
    plat::SceneObject* o = ui->Find(kWin + path);
    return o && o->activeInHierarchy();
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
  void TypeAndLogIn(const std::string& acc, const std::string& pwd) {
    ASSERT_TRUE(ui->Type(kWin + "login/loginPanel/Account", acc));
    ASSERT_TRUE(ui->Type(kWin + "login/loginPanel/Password", pwd));
    ui->Click(kWin + "login/loginPanel/Login");
  }

  login_test::BridgeOnHost b;
  std::unique_ptr<sample::SampleServer> server;
  std::unique_ptr<sample::GameServer> game;
  sample::LoginService logins;
  HttpBehaviour* http = nullptr;
  float saveTimeOut = 0;
  std::vector<std::string> paths;
  std::vector<std::string> alerts;
  SysDelegate::Action lastAlertAction;
  int logins_ = 0;
};

// Zone entry over loopback: the sample server answers "doChooseZone" with its own address.
class ZoneEntryLoopback : public startNimblyUIManagerLoopback {
 protected:
  void SetUp() override {
    startNimblyUIManagerLoopback::SetUp();
    if (HasFatalFailure()) return;
    logins.RegisterZones(*game, server->Url("/vornkServer/"));
    b.host.Answer("chooseZoneUrl", plat::Value(std::string("doChooseZone")));
    startNimblyUIManager::seams().onZoneEntered = [this](startNimblyUIManager&, const NimblyLoginZoneResponse& r) {
      entered.push_back(r);
    };
  }
  std::vector<NimblyLoginZoneResponse> entered;
};

}  // namespace login_window_test
