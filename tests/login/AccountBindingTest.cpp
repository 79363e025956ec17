// The account binding window "ui_win_bind" against the sample server's "newBindUser" over
// loopback: a player who logged in anonymously binds the device account while a zone is current;
// the account and the digest land sealed in the user scope, and the next start logs in with them
// through the remembered-account path. Refused inputs send nothing; refused bindings and transport
// failures leave the session anonymous and remember nothing. No secret reaches the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoginLoopback.h"
#include "login/bindNimblyUIManager.h"
#include "login/NimblyEncode.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/widgets/InputField.h"

namespace {

using login_test::LoginLoopback;

const std::string kBind = "root/ui_win_bind/window/";
constexpr const char* kZone = "1023";
constexpr const char* kBound = "zilong";
constexpr const char* kBoundPassword = "dragon-courage";

class AccountBinding : public LoginLoopback {
 protected:
  void SetUp() override {
    LoginLoopback::SetUp();
    if (HasFatalFailure()) return;
    holder = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
  }
  void TearDown() override {
    NimblyHttpWrapper::ResetInstance();
    LoginLoopback::TearDown();
  }
  // Logs in anonymously (a new device account) and makes a zone current.
  void AnonymousInAZone() {
    Open();
    ui->Click("root/ui_win_start/login/loginPanel/AnonLogin");
    ASSERT_TRUE(Wait([&] { return loggedIn == 1; }));
    ASSERT_TRUE(holder->NimblyIsAnonLogin());
    ASSERT_TRUE(LocalPrefs::GetBool("IsAnonLogin"));
    device = LocalPrefs::GetString("PlayerId");
    ASSERT_FALSE(device.empty());
    LocalPlayerData::SetCurrentZoneName(kZone);
  }
  // Opens a window between the login window and the binding (as the player information window
  // is), then the binding with `level`.
  void OpenBinding(int32_t level) {
    ctrl->ShowWindow(ctrl->CurrentWindowObject(), "ui_win_a", std::nullopt, true, nullptr);
    ASSERT_TRUE(StepUntilIdle());
    ctrl->ShowWindow(ctrl->CurrentWindowObject(), bindNimblyUIManager::kWindow,
                     plat::ValueArray{plat::Value(level)}, false, nullptr);
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_EQ(ctrl->currentWindow, bindNimblyUIManager::kWindow);
  }
  void Fill(const std::string& account, const std::string& password, const std::string& again) {
    ASSERT_TRUE(ui->Type(kBind + "rAccount", account));
    ASSERT_TRUE(ui->Type(kBind + "rPassword", password));
    ASSERT_TRUE(ui->Type(kBind + "repassword", again));
  }
  std::string Field(const std::string& name) const {
    return ui->Find(kBind + name)->GetComponent<plat::ui::InputField>()->value();
  }
  // The stored value under the user scope (no zone) and under the zone.
  std::string UserScoped(const std::string& key) const { return LocalPrefs::GetString(device + "_" + key); }
  std::string ZoneScoped(const std::string& key) const {
    return LocalPrefs::GetString(device + "_" + kZone + "_" + key);
  }
  bool Binds() const { return !game->CommandsNamed("newBindUser").empty(); }

  NimblyHttpWrapper* holder = nullptr;
  std::string device;
};

TEST_F(AccountBinding, ABindingInAZoneIsRememberedForTheUserAndTheNextStartLogsInWithIt) {
  AnonymousInAZone();
  OpenBinding(2);
  plat::LogCapture log;
  Fill(kBound, kBoundPassword, kBoundPassword);
  ui->Click(kBind + "Bind");
  ASSERT_TRUE(Wait([&] { return ctrl->currentWindow == startNimblyUIManager::kWindow && !ctrl->IsShowingWindow(); }));
  // the request: the name and the Base64 text of the salted digest
  auto req = LastSent<NimblyBindUserReq>("newBindUser");
  ASSERT_TRUE(req);
  EXPECT_EQ(req->user, kBound);
  EXPECT_EQ(std::string(req->pwd.begin(), req->pwd.end()), WirePwd(kBoundPassword));
  EXPECT_EQ(logins.BoundAccount(device), kBound);
  // level 2: the binding and the window under it are gone
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(ctrl->currentWindow, startNimblyUIManager::kWindow);
  EXPECT_EQ(ToastText(), "bindStatus_0");
  EXPECT_FALSE(holder->NimblyIsAnonLogin());
  EXPECT_FALSE(LocalPrefs::GetBool("IsAnonLogin"));
  // sealed in the user scope; the zone scope untouched and the zone current again
  const std::string digest = net::PasswordDigest(kBoundPassword);
  EXPECT_TRUE(plat::KeyStore::IsSealed(UserScoped("Account")));
  EXPECT_TRUE(plat::KeyStore::IsSealed(UserScoped("Password")));
  EXPECT_EQ(NimblyDecode(UserScoped("Account")), kBound);
  EXPECT_EQ(NimblyDecode(UserScoped("Password")), digest);
  EXPECT_EQ(UserScoped("Password").find(digest), std::string::npos);
  EXPECT_EQ(ZoneScoped("Account"), "");
  EXPECT_EQ(ZoneScoped("Password"), "");
  EXPECT_EQ(LocalPlayerData::CurrentZoneName(), kZone);
  // neither the password nor its digest in any log line
  for (const std::string& line : log.texts()) {
    EXPECT_EQ(line.find(kBoundPassword), std::string::npos) << line;
    EXPECT_EQ(line.find(digest), std::string::npos) << line;
    EXPECT_EQ(line.find(WirePwd(kBoundPassword)), std::string::npos) << line;
  }

  // the next start takes the remembered account, not the device login
  Restart();
  ASSERT_TRUE(Wait([&] { return loggedIn == 2; }));
  EXPECT_EQ(paths, std::vector<std::string>{"remembered account"});
  EXPECT_TRUE(game->CommandsNamed("newAnonLogin").empty());
  auto login = LastSent<UserLoginRequest>("newUserLogin");
  ASSERT_TRUE(login);
  EXPECT_EQ(login->usr, kBound);
  EXPECT_EQ(std::string(login->pwd.begin(), login->pwd.end()), WirePwd(kBoundPassword));
  EXPECT_EQ(LocalPrefs::GetString("PlayerId"), kBound);
  EXPECT_TRUE(alerts.empty());
}

TEST_F(AccountBinding, RefusedInputsSendNothingAndKeepTheFields) {
  AnonymousInAZone();
  OpenBinding(1);
  struct Case {
    std::string account;
    std::string password;
    std::string again;
    std::string alert;
  };
  const std::vector<Case> cases = {
      {"", "secret", "secret", "error/NullAccount"},
      {"zhaoyun", "", "", "error/NullSecret"},
      {"zhaoyun", "x", "x", "error/ShortSecret"},
      {"zhaoyun", std::string(33, 'p'), std::string(33, 'p'), "error/ShortSecret"},
      {"z", "secret", "secret", "error/ShortAccount"},
      {"zhao#yun", "secret", "secret", "error/InvalidAccount"},
      {"zhaoyun", "secret", "secreT", "error/NotMacthPassword"},
      {"you 笨蛋", "secret", "secret", "tip/warning_name_invalid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alert);
    for (const char* f : {"rAccount", "rPassword", "repassword"})
      ui->Find(kBind + f)->GetComponent<plat::ui::InputField>()->SetValue("");
    Fill(c.account, c.password, c.again);
    alerts.clear();
    ui->Click(kBind + "Bind");
    Step(3);
    EXPECT_EQ(alerts, std::vector<std::string>{c.alert});
    EXPECT_EQ(Field("rAccount"), c.account);
    EXPECT_EQ(Field("rPassword"), c.password);
    EXPECT_EQ(ctrl->currentWindow, bindNimblyUIManager::kWindow);
  }
  EXPECT_FALSE(Binds());
  // cancel returns one window back
  ui->Click(kBind + "Cancel");
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(ctrl->currentWindow, "ui_win_a");
}

TEST_F(AccountBinding, ARefusedOrFailedBindingLeavesTheSessionAnonymousAndRemembersNothing) {
  AnonymousInAZone();
  const std::string account = NimblyDecode(UserScoped("Account"));
  const std::string password = NimblyDecode(UserScoped("Password"));
  ASSERT_EQ(account, device);  // the device account, as the device login remembered it
  OpenBinding(2);
  struct Case {
    const char* name;
    const char* account;
    std::function<void()> fault;
    const char* toast;
  };
  const std::vector<Case> cases = {
      {"a name that is taken", login_test::kLoopbackAccount, nullptr, "bindStatus_2"},
      {"a server refusal", kBound, [this] { game->InjectFault("newBindUser", sample::PostFault::Code(908)); }, "908"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.fault) c.fault();
    for (const char* f : {"rAccount", "rPassword", "repassword"})
      ui->Find(kBind + f)->GetComponent<plat::ui::InputField>()->SetValue("");
    Fill(c.account, kBoundPassword, kBoundPassword);
    const size_t before = game->CommandsNamed("newBindUser").size();
    ui->Click(kBind + "Bind");
    ASSERT_TRUE(Wait([&] { return game->CommandsNamed("newBindUser").size() == before + 1 && ToastText() == c.toast; }));
    Step(2);
    EXPECT_EQ(ctrl->currentWindow, bindNimblyUIManager::kWindow);  // the window stays
    EXPECT_TRUE(holder->NimblyIsAnonLogin());
    EXPECT_TRUE(LocalPrefs::GetBool("IsAnonLogin"));
    EXPECT_EQ(NimblyDecode(UserScoped("Account")), account);
    EXPECT_EQ(NimblyDecode(UserScoped("Password")), password);
    EXPECT_EQ(ZoneScoped("Account"), "");
    toast->NimblyHide();
  }
  // the close button returns one window back
  ui->Click(kBind + "CloseBtn");
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(ctrl->currentWindow, "ui_win_a");
}

}  // namespace
