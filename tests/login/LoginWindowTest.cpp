// The login window over the packed sample content against the sample server on a loopback port
// (the real handshake, "newUserLogin", "newAnonLogin", "newRegister"), with the host bridge on a
// fake host and the preferences and key store in a temporary folder; the player types into the
// real input fields. A "restart" drops the process state (preferences re-read from disk, key store
// and player scope forgotten, transport unconnected) and opens the window again.
#include <gtest/gtest.h>

#include "LoginWindowFixture.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/Toggle.h"
#include "records/SessionCore.h"

using namespace login_window_test;

namespace {

// Both login kinds run in one test, the second as a restart of the first. Restart clears the paths
// and the server's command log, so those are compared per start, while notices keeps adding up: 1
// after the first pass, 2 after the second.
TEST_F(startNimblyUIManagerLoopback, AFirstStartShowsThePanelOfTheLoginKindAndSendsNoLogin) {
  int notices = 0;
  startNimblyUIManager::seams().openNotice = [&](startNimblyUIManager&, const std::string&, const std::string&) {
    ++notices;
  };
  for (const bool own : {true, false}) {
    SCOPED_TRACE(own ? "own login" : "host login");
    b.host.Answer("isSelfLogin", plat::Value(int32_t{own ? 1 : 0}));
    if (!ctrl) Open();
    else Restart();
    ASSERT_TRUE(Wait([&] { return !paths.empty(); }));
    EXPECT_EQ(paths, std::vector<std::string>{own ? "account panel" : "host panel"});
    EXPECT_EQ(Active("login/loginPanel"), own);
    EXPECT_EQ(Active("tolvarlogin"), !own);
    EXPECT_FALSE(Active("login/loginPanel/FacebookLoginGame"));  // hidden unless configured
    EXPECT_EQ(notices, own ? 1 : 2);  // the handshake's notice, once per start
    // A few more frames, so that a login wrongly sent after the path was chosen would reach the
    // server's log before the counts below are taken.
    Step(5);
    EXPECT_EQ(game->CommandsNamed("firstConnect").size(), 1u);
    // Counts commands of every name, so the handshake is the only thing sent at all.
    EXPECT_EQ(game->Commands().size(), 1u);
    EXPECT_TRUE(Win()->isConnect);
  }
}

// Follows one account through a typed login, what it leaves in the preferences and the sealed
// store, and a restart that must log in from those alone. logins_ counts over the whole test and
// Restart does not reset it, hence 1 and then 2.
TEST_F(startNimblyUIManagerLoopback, AnAccountLoginSendsTheDigestRemembersItSealedAndTheNextStartLogsInByItself) {
  Open();
  ASSERT_TRUE(Wait([&] { return !paths.empty(); }));
  TypeAndLogIn(kAccount, kPassword);
  ASSERT_TRUE(Wait([&] { return logins_ == 1; }));
  auto req = LastSent<UserLoginRequest>("newUserLogin");
  ASSERT_TRUE(req);
  EXPECT_EQ(req->usr, kAccount);
  // WirePwd works the digest out again from the password and the salt, so this checks the bytes on
  // the wire without going through the window's own encoding.
  EXPECT_EQ(std::string(req->pwd.begin(), req->pwd.end()), WirePwd(kPassword));
  startNimblyUIManager* w = Win();
  // the zones highest first; the reply's lastZone chosen
  ASSERT_EQ(w->zoneInfo.size(), 23u);
  EXPECT_EQ(w->zoneInfo.front()->zoneId, 23);
  // The fixture registered this account with last zone "1005". That wins over the head of the
  // list, which is zone 23.
  EXPECT_EQ(w->curZoneDbName, "1005");
  EXPECT_EQ(w->curZoneName, "Zone 5");
  EXPECT_EQ(ui->Find(kWin + "zone/zoneName")->GetComponent<plat::ui::Label>()->text(), "start_zoneformat-Zone 5");  // the zone title, the format key unlocalised here
  EXPECT_TRUE(Active("zone"));
  EXPECT_FALSE(Active("login"));
  // the player id "host-guanyu,guanyu": user and host player id, host user id
  EXPECT_TRUE(LocalPrefs::GetBool("IsLogin"));
  EXPECT_EQ(LocalPrefs::GetString("PlayerId"), kAccount);
  EXPECT_EQ(b.bridge->userId, "host-guanyu");
  EXPECT_EQ(b.bridge->playerId, kAccount);
  // remembered sealed: neither the account nor the digest in the clear on disk
  LocalPrefs::SaveToDisk();
  // IsSealed only tells that the stored text has the sealed form, so the plain digest is also
  // searched for inside it.
  const std::string digest = net::PasswordDigest(kPassword);
  const std::string storedPwd = LocalPlayerData::GetString("Password");
  EXPECT_TRUE(plat::KeyStore::IsSealed(storedPwd));
  EXPECT_EQ(storedPwd.find(digest), std::string::npos);
  EXPECT_TRUE(plat::KeyStore::IsSealed(LocalPlayerData::GetString("Account")));

  // The restart also resets the key store, so the sealed account and digest must still open with
  // nothing kept in memory. The server log is emptied too, which makes the request read below the
  // one of this second start.
  Restart();
  ASSERT_TRUE(Wait([&] { return logins_ == 2; }));
  EXPECT_EQ(paths, std::vector<std::string>{"remembered account"});
  // The field shows only a placeholder of six asterisks; the digest itself is held apart from the
  // text.
  EXPECT_EQ(ui->Find(kWin + "login/loginPanel/Password")->GetComponent<plat::ui::InputField>()->value(), "******");
  req = LastSent<UserLoginRequest>("newUserLogin");
  ASSERT_TRUE(req);
  EXPECT_EQ(req->usr, kAccount);
  // Nobody typed the password on this start, yet the wire text is the same, so the remembered
  // digest is enough to build it.
  EXPECT_EQ(std::string(req->pwd.begin(), req->pwd.end()), WirePwd(kPassword));
}

// Two halves: a refused login must leave no trace in the preferences or the player data, and a
// digest put into the panel must be dropped as soon as the player edits the field.
TEST_F(startNimblyUIManagerLoopback, AFailedLoginRemembersNothingAndAnEditForgetsARememberedDigest) {
  // the transport's end-of-exchange notice: the command and its outcome, nothing else
  std::vector<std::pair<std::string, int32_t>> exchanges;
  // Set before the window opens, so the handshake is recorded as well and the list can be compared
  // whole, in order.
  http->exchangeEnded = [&](const std::string& command, int32_t code) { exchanges.emplace_back(command, code); };
  Open();
  ASSERT_TRUE(Wait([&] { return !paths.empty(); }));
  TypeAndLogIn(kAccount, "wrong");
  ASSERT_TRUE(Wait([&] { return !alerts.empty(); }));
  EXPECT_EQ(alerts.back(), "error/933");
  EXPECT_EQ(logins_, 0);
  EXPECT_EQ(exchanges, (std::vector<std::pair<std::string, int32_t>>{{"firstConnect", 0}, {"newUserLogin", 933}}));
  EXPECT_TRUE(Active("login/loginPanel"));
  EXPECT_FALSE(LocalPrefs::GetBool("IsLogin"));
  EXPECT_EQ(LocalPlayerData::GetString("Password"), "");
  EXPECT_EQ(LocalPlayerData::GetString("Account"), "");

  // six asterisks stand for a remembered digest; any edit forgets it and the typed text is digested
  startNimblyUIManager* w = Win();
  // Puts the window in the state a remembered login gives, without a restart: the digest in pwdStr
  // and the asterisks in the field.
  w->NimblySetPanelPwd(net::PasswordDigest(kPassword));
  EXPECT_EQ(w->pwdStr, net::PasswordDigest(kPassword));
  // Type adds to what the field already holds, so the text becomes "******x". That whole text is
  // what gets digested and sent below, asterisks included.
  ASSERT_TRUE(ui->Type(kWin + "login/loginPanel/Password", "x"));
  EXPECT_FALSE(w->pwdStr.has_value());
  ui->Click(kWin + "login/loginPanel/Login");
  // The first alert is still in the list, so a size of 2 means that the second login has been
  // refused too.
  ASSERT_TRUE(Wait([&] { return alerts.size() == 2; }));
  auto req = LastSent<UserLoginRequest>("newUserLogin");
  ASSERT_TRUE(req);
  EXPECT_EQ(std::string(req->pwd.begin(), req->pwd.end()), WirePwd("******x"));
}

// The device id the host gave at the first login is stored under "UDID" and must be used from then
// on, whatever the host answers later.
TEST_F(startNimblyUIManagerLoopback, AfterAnAnonymousLoginTheNextStartLogsInAnonymouslyWithTheStoredDeviceId) {
  Open();
  ASSERT_TRUE(Wait([&] { return !paths.empty(); }));
  ui->Click(kWin + "login/loginPanel/AnonLogin");
  ASSERT_TRUE(Wait([&] { return logins_ == 1; }));
  auto first = LastSent<NimblyAnonLoginReq>("newAnonLogin");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->udid, "host-device");
  EXPECT_EQ(first->channel, "hostch");
  EXPECT_EQ(first->imei, "ad-1");
  EXPECT_EQ(LocalPrefs::GetString("UDID"), "host-device");
  EXPECT_TRUE(LocalPrefs::GetBool("IsAnonLogin"));
  EXPECT_EQ(LocalPrefs::GetString("PlayerId"), "device-1");
  // Account and password are stored sealed after an anonymous login too, so they are read through
  // NimblyDecode.
  EXPECT_EQ(NimblyDecode(LocalPlayerData::GetString("Account")), "device-1");
  EXPECT_EQ(NimblyDecode(LocalPlayerData::GetString("Password")).size(), 32u);

  // The host now gives another id, so "host-device" in the next request can only have come from
  // the preferences.
  b.host.Answer("Udid", plat::Value(std::string("another-device")));
  Restart();
  ASSERT_TRUE(Wait([&] { return logins_ == 2; }));
  EXPECT_EQ(paths, std::vector<std::string>{"anonymous"});
  auto again = LastSent<NimblyAnonLoginReq>("newAnonLogin");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->udid, "host-device");
  // The automatic anonymous login does not repeat the host's values: the channel is "os" and the
  // advertising and Android ids are empty, although the fake host still answers them.
  EXPECT_EQ(again->channel, "os");
  EXPECT_EQ(again->imei, "");
  EXPECT_EQ(again->androidid, "");
  // Both logins landed on one device account; a changed device id would have made a second.
  EXPECT_EQ(logins.deviceAccounts(), 1);
}

TEST_F(startNimblyUIManagerLoopback, AFailedHandshakeLeavesTheWindowUnconnectedAndConnectThenLoginEndsSilently) {
  // Two faults for two handshakes: the first is used up when the window opens, the second when the
  // anonymous button connects again.
  game->InjectFault("firstConnect", sample::PostFault::Code(901).Times(2));
  Open();
  ASSERT_TRUE(Wait([&] { return !alerts.empty(); }));
  EXPECT_EQ(alerts.back(), "networking_cannotConnect/901");
  startNimblyUIManager* w = Win();
  EXPECT_FALSE(w->isConnect);
  // connectDone tells that the attempt has ended, not that it succeeded, so it is true here while
  // isConnect is false.
  EXPECT_TRUE(w->connectDone);
  lastAlertAction();  // retry: not connected, so only the SDK panel again
  EXPECT_TRUE(Active("tolvarlogin"));
  // the anonymous button connects first; the handshake fails again, and nothing is sent after it
  w->OnAnonLoginNimblyClick(nullptr);
  ASSERT_TRUE(Wait([&] { return alerts.size() == 2; }));
  // The second alert ends the handshake; these frames give a login wrongly chained after it time
  // to be sent.
  Step(10);
  EXPECT_FALSE(w->isConnect);
  EXPECT_TRUE(game->CommandsNamed("newAnonLogin").empty());
  // One handshake from opening and one from the button, so the retry from the alert sent none.
  EXPECT_EQ(game->CommandsNamed("firstConnect").size(), 2u);
  EXPECT_EQ(logins_, 0);
}

// The first attempt is stopped by the window's own checks before anything is sent. The second goes
// through the server and must end in a login without another click.
TEST_F(startNimblyUIManagerLoopback, RegistrationRefusesByTheChecksAndLogsTheNewAccountIn) {
  Open();
  ASSERT_TRUE(Wait([&] { return !paths.empty(); }));
  ui->Click(kWin + "login/loginPanel/Register");
  ASSERT_TRUE(Active("register"));
  ASSERT_TRUE(ui->Type(kWin + "register/rAccount", "zhangfei"));
  ASSERT_TRUE(ui->Type(kWin + "register/rPassword", "x"));
  ASSERT_TRUE(ui->Type(kWin + "register/repassword", "x"));
  ui->Click(kWin + "register/RegBtn");
  // Checked straight after the click without waiting, because the refusal is decided locally and
  // needs no reply.
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts.back(), "error/ShortSecret");
  // The refusal empties the account field, and Type adds to existing text, so the second attempt
  // types every field afresh.
  EXPECT_EQ(ui->Find(kWin + "register/rAccount")->GetComponent<plat::ui::InputField>()->value(), "");
  EXPECT_TRUE(game->CommandsNamed("newRegister").empty());

  ASSERT_TRUE(ui->Type(kWin + "register/rAccount", "zhangfei"));
  ASSERT_TRUE(ui->Type(kWin + "register/rPassword", "serpent-spear"));
  ASSERT_TRUE(ui->Type(kWin + "register/repassword", "serpent-spear"));
  ui->Click(kWin + "register/RegBtn");
  ASSERT_TRUE(Wait([&] { return logins_ == 1; }));
  auto reg = LastSent<RegisterRequest>("newRegister");
  ASSERT_TRUE(reg);
  EXPECT_EQ(reg->account, "zhangfei");
  EXPECT_EQ(std::string(reg->pwd.begin(), reg->pwd.end()), WirePwd("serpent-spear"));
  // A successful registration is followed by an ordinary account login with the new name, which is
  // what raises logins_.
  EXPECT_EQ(LastSent<UserLoginRequest>("newUserLogin")->usr, "zhangfei");
  EXPECT_EQ(LocalPrefs::GetString("PlayerId"), "zhangfei");
  EXPECT_GE(b.host.Count("DoRegister"), 1u);
}

// With showPrivacyNotice set, openNotice must stay uncalled, unlike in the first test, where the
// default configuration calls it once per start. The texts from the handshake are then available
// through SysDelegate::privacy, in the order the server sent them.
TEST_F(startNimblyUIManagerLoopback, ShowPrivacyNoticeNeverOpensTheNoticeAndTheHookAnswersTheTexts) {
  ConnectServer config;
  config.showPrivacyNotice = true;
  config.privacyNotice = {"terms", "privacy"};
  game->SetConnectConfig(config);
  int notices = 0;
  startNimblyUIManager::seams().openNotice = [&](startNimblyUIManager&, const std::string&, const std::string&) {
    ++notices;
  };
  Open();
  ASSERT_TRUE(Wait([&] { return !paths.empty(); }));
  Step(10);
  EXPECT_EQ(notices, 0);
  EXPECT_EQ(SysDelegate::privacy(), (std::vector<std::string>{"terms", "privacy"}));
}

// The reset event sends a window that already shows its zones back to the start of its flow, in
// the same process and with the same session.
TEST_F(startNimblyUIManagerLoopback, EventFourConnectsAgainAndTheProgressShowsMegabytes) {
  Open();
  ASSERT_TRUE(Wait([&] { return !paths.empty(); }));
  TypeAndLogIn(kAccount, kPassword);
  ASSERT_TRUE(Wait([&] { return logins_ == 1; }));
  ASSERT_TRUE(Active("zone"));
  bus->Broadcast(SysMsgDef::Notify_ResetStart, plat::Value());
  // No frame is stepped between the broadcast and this check, so the zone group must be hidden
  // inside the handler.
  EXPECT_FALSE(Active("zone"));
  // the session is still open: the window takes the remembered path again
  ASSERT_TRUE(Wait([&] { return logins_ == 2; }));
  // The paths are not cleared here and still begin with the first start's entry, so only the last
  // one is compared.
  EXPECT_EQ(paths.back(), "remembered account");

  startNimblyUIManager* w = Win();
  w->NimblyShowDownloadState(1, 5'242'880, 10'485'760);
  EXPECT_TRUE(Active("progressPanel"));
  EXPECT_EQ(ui->Find(kWin + "progressPanel/Total")->GetComponent<plat::ui::Label>()->text(), "5M/10M");
  // 5242880 of 10485760 bytes is 0.5, the slider's value; the label shows the same two numbers in
  // megabytes.
  EXPECT_FLOAT_EQ(ui->Find(kWin + "progressPanel/Bar")->GetComponent<plat::ui::Slider>()->value(), 0.5f);
}

// The replies are handed straight to NimblyafterLogin, with no server involved. An id that cannot
// be split makes it return false and leaves "IsLogin" unset.
TEST_F(startNimblyUIManagerLoopback, RepliesWithoutUsablePlayerIdsOrZonesAreHandled) {
  Open();
  ASSERT_TRUE(Wait([&] { return !paths.empty(); }));
  startNimblyUIManager* w = Win();
  for (const char* bad : {"", "a,b,c", ",p", "u,"}) {
    UserLoginResponse reply;
    reply.playerId = bad;
    EXPECT_FALSE(w->NimblyafterLogin(reply)) << bad;
  }
  EXPECT_FALSE(LocalPrefs::GetBool("IsLogin"));
  // A reply with a good id but no zones is still a login: the list stays empty, the index is -1
  // for no choice, and the single id serves as both user and player.
  UserLoginResponse empty;
  empty.playerId = "solo";
  EXPECT_TRUE(w->NimblyafterLogin(empty));
  EXPECT_EQ(w->curZoneIndex, -1);
  EXPECT_TRUE(w->zoneInfo.empty());
  EXPECT_EQ(b.bridge->userId, "solo");
  EXPECT_EQ(b.bridge->playerId, "solo");
}

// ---- what the next start remembers ----

// The login window with the session holder whose caches a login clears.
class LoginWindow : public startNimblyUIManagerLoopback {
 protected:
  // A failed ASSERT in the base set-up returns only from that method, so the check is needed
  // before the holder is created on top of it.
  void SetUp() override {
    startNimblyUIManagerLoopback::SetUp();
    if (HasFatalFailure()) return;
    holder = plat::SceneObject::Create("holder")->AddComponent<NimblyHttpWrapper>();
  }
  // The session holder is reset before the base takes the scene and the stores down, the reverse
  // of the order in SetUp.
  void TearDown() override {
    NimblyHttpWrapper::ResetInstance();
    startNimblyUIManagerLoopback::TearDown();
  }
  // Opens the login window and waits until it has chosen its path.
  void OpenAndWait() {
    Open();
    ASSERT_TRUE(Wait([&] { return !paths.empty(); }));
  }
  NimblyHttpWrapper* holder = nullptr;
};

// An anonymous attempt that fails must not replace what the earlier account login stored. Each
// pass fails in one way, a refusal code or an HTTP error, then restarts and expects the account to
// log in by itself.
TEST_F(LoginWindow, ARefusedOrFailedAnonymousLoginKeepsTheRememberedAccount) {
  OpenAndWait();
  TypeAndLogIn(kAccount, kPassword);
  ASSERT_TRUE(Wait([&] { return logins_ == 1; }));
  const std::pair<const char*, sample::PostFault> failures[] = {
      {"refused", sample::PostFault::Code(933)},
      {"HTTP 500", sample::PostFault::Http(500)},
  };
  for (const auto& [name, fault] : failures) {
    SCOPED_TRACE(name);
    alerts.clear();
    game->InjectFault("newAnonLogin", fault);
    Win()->OnAnonLoginNimblyClick(nullptr);
    ASSERT_TRUE(Wait([&] { return !alerts.empty(); }));
    // rfind from position 0 is a starts-with test. Only the title is fixed, since the text after
    // the slash differs between the two failures.
    EXPECT_EQ(alerts.back().rfind("error/", 0), 0u) << alerts.back();
    EXPECT_EQ(logins_, 1);
    EXPECT_FALSE(LocalPrefs::GetBool("IsAnonLogin"));

    Restart();
    ASSERT_TRUE(Wait([&] { return logins_ == 2; }));
    EXPECT_EQ(paths, std::vector<std::string>{"remembered account"});
    EXPECT_EQ(LastSent<UserLoginRequest>("newUserLogin")->usr, kAccount);
    EXPECT_TRUE(game->CommandsNamed("newAnonLogin").empty());
    // Put back to the count at the start of the pass, so the next failure can use the same
    // numbers.
    logins_ = 1;
  }
}

// Three starts in a row: anonymous, account panel after the logout, then automatic. The last one
// shows whether the account login replaced the anonymous memory, since a leftover would take the
// "anonymous" path.
TEST_F(LoginWindow, AnAccountLoginAfterAnAnonymousOneAndAHostLogoutIsRememberedAsAnAccount) {
  OpenAndWait();
  ui->Click(kWin + "login/loginPanel/AnonLogin");
  ASSERT_TRUE(Wait([&] { return logins_ == 1; }));
  ASSERT_TRUE(LocalPrefs::GetBool("IsAnonLogin"));
  // The host logs out: the next start shows the account panel, and the player logs in by account.
  const std::string sampleServer = http->serverURL;
  b.bridge->doLogout(std::string());
  http->serverURL = sampleServer;  // the configured login server is the sample server here
  Restart();
  ASSERT_TRUE(Wait([&] { return !paths.empty(); }));
  EXPECT_EQ(paths, std::vector<std::string>{"account panel"});
  TypeAndLogIn(kAccount, kPassword);
  ASSERT_TRUE(Wait([&] { return logins_ == 2; }));

  Restart();
  ASSERT_TRUE(Wait([&] { return logins_ == 3; }));
  EXPECT_EQ(paths, std::vector<std::string>{"remembered account"});
  EXPECT_TRUE(game->CommandsNamed("newAnonLogin").empty());
  EXPECT_EQ(LastSent<UserLoginRequest>("newUserLogin")->usr, kAccount);
}

// The caches are filled by hand between two logins of one process, and the reset event brings
// about the second. What belonged to the earlier session must be gone when that login is reported.
TEST_F(LoginWindow, ALoginClearsTheSessionCachesAndKeepsTheNewPlayerId) {
  OpenAndWait();
  TypeAndLogIn(kAccount, kPassword);
  ASSERT_TRUE(Wait([&] { return logins_ == 1; }));
  // What the session of the earlier login left behind.
  holder->isEnteredGame = true;
  holder->friends.push_back(std::make_shared<NimblyFriendRecord>());
  holder->guoGuanFormation.push_back("guanyu");
  if (!holder->playerInfo) holder->playerInfo = std::make_shared<NimblyPlayerInfo>();
  holder->playerInfo->playerId = "an-earlier-player";
  bus->Broadcast(SysMsgDef::Notify_ResetStart, plat::Value());
  ASSERT_TRUE(Wait([&] { return logins_ == 2; }));
  EXPECT_FALSE(holder->isEnteredGame);
  EXPECT_TRUE(holder->friends.empty());
  EXPECT_TRUE(holder->guoGuanFormation.empty());
  // The record must carry the new login's id, so clearing the caches may not come after that id is
  // stored, or it would be lost.
  EXPECT_EQ(holder->playerInfo->playerId, kAccount);
}

// ---- zone entry ----

TEST_F(ZoneEntryLoopback, AReturningPlayerEntersTheChosenZoneAndTheNextRequestGoesToItsServer) {
  Open();
  ASSERT_TRUE(Wait([&] { return !paths.empty(); }));
  TypeAndLogIn(kAccount, kPassword);
  ASSERT_TRUE(Wait([&] { return logins_ == 1; }));
  // Kept because entering a zone moves serverURL to the zone's address, which is compared with
  // this one below.
  const std::string loginUrl = http->serverURL;
  ui->Click(kWin + "zone/gotoGame");
  ASSERT_TRUE(Wait([&] { return !entered.empty(); }));
  EXPECT_FALSE(entered[0].needNickName);
  EXPECT_EQ(LastSent<NimblyLoginZoneRequest>("doChooseZone")->zone, "1005");
  EXPECT_EQ(http->serverURL, loginUrl + "zone1005/");
  EXPECT_EQ(LocalPlayerData::CurrentZoneName(), "1005");
  // The zone name is emptied before the read so that LASTZONE is looked up in the user's scope and
  // not in the one of zone 1005.
  LocalPlayerData::SetCurrentZoneName("");
  EXPECT_EQ(LocalPrefs::GetInt("LASTZONE"), 1005);  // in the user scope
  EXPECT_GE(b.host.Count("selectServer"), 1u);
  EXPECT_EQ(ctrl->MainWindow, "ui_win_main");
  EXPECT_TRUE(alerts.empty());
}

// One window goes through three refused addresses and then a good one, so a refusal must also
// leave it able to try again.
TEST_F(ZoneEntryLoopback, ANewAccountGoesToTheNicknameWindowAndBadAddressesAreRefused) {
  Open();
  ASSERT_TRUE(Wait([&] { return !paths.empty(); }));
  ui->Click(kWin + "login/loginPanel/Register");
  ASSERT_TRUE(ui->Type(kWin + "register/rAccount", "zhangfei"));
  ASSERT_TRUE(ui->Type(kWin + "register/rPassword", "serpent-spear"));
  ASSERT_TRUE(ui->Type(kWin + "register/repassword", "serpent-spear"));
  ui->Click(kWin + "register/RegBtn");
  ASSERT_TRUE(Wait([&] { return logins_ == 1; }));
  const std::string loginUrl = http->serverURL;
  // an unusable address: refused with an error, the transport stays, the zone group stays
  sample::GameServer::Handler zones;
  // One wrong scheme, one address with no scheme and one with no host.
  for (const char* bad : {"ftp://127.0.0.1/x", "127.0.0.1:80", "http://"}) {
    SCOPED_TRACE(bad);
    sample::GameServer::Handler replaced = game->Replace("doChooseZone", [bad](const sample::GameServer::Command&) {
      NimblyLoginZoneResponse r;
      r.url = bad;
      return sample::GameServer::Answer::Ok(r);
    });
    // Replace hands back the handler it displaced. Only the first pass gets the real one, later
    // passes get the previous bad answer, so just the first is kept for putting back after the
    // loop.
    if (!zones) zones = std::move(replaced);
    alerts.clear();
    Win()->OngotoGameNimblyClick(nullptr);
    ASSERT_TRUE(Wait([&] { return !alerts.empty(); }));
    EXPECT_EQ(http->serverURL, loginUrl);
    EXPECT_TRUE(entered.empty());
    EXPECT_TRUE(Active("zone"));
  }
  game->Replace("doChooseZone", std::move(zones));
  Win()->OngotoGameNimblyClick(nullptr);
  ASSERT_TRUE(Wait([&] { return !entered.empty(); }));
  EXPECT_TRUE(entered[0].needNickName);
  // Zone 23 heads the list and is named 1023, as zone 5 is 1005.
  EXPECT_EQ(http->serverURL, loginUrl + "zone1023/");  // no lastZone: the newest zone
  EXPECT_FALSE(Active("zone"));
  EXPECT_NE(ctrl->MainWindow, "ui_win_main");
}

// ---- the language window ----

class LanguageWindow : public startNimblyUIManagerLoopback {
 protected:
  // The quit step refers to counters local to the test body, which are gone by now, so the steps
  // are put back before the rest is taken down.
  void TearDown() override {
    InitManager::ResetSteps();
    startNimblyUIManagerLoopback::TearDown();
  }
  // The language is stored before the window is shown, because the rows take their toggles from it
  // on opening. The main window is started first as the one to open it from.
  void OpenLanguages(const std::string& stored) {
    LocalPrefs::SetString("LocalLanguage", stored);
    StartController("ui_win_main");
    ctrl->ShowWindow(ctrl->CurrentWindowObject(), ChangeLanguageNimblyUIManager::kWindow, std::nullopt, true, nullptr);
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_EQ(ctrl->currentWindow, ChangeLanguageNimblyUIManager::kWindow);
  }
  plat::SceneObject* Row(const std::string& code) {
    return ui->Find("root/ui_win_ChangeLanguage/window/Scroll View/Grid/" + code);
  }
  // A missing row also counts as off, so a test that expects off should check that the row exists.
  bool On(const std::string& code) {
    plat::SceneObject* r = Row(code);
    return r && r->GetComponent<plat::ui::Toggle>()->value();
  }
};

TEST_F(LanguageWindow, RowsOfTwoCellsTogglesByContainmentAndSureQuitsOneSecondLater) {
  int quits = 0, loading = 0, collider = 0;
  InitManager::steps().quit = [&] { ++quits; };
  SysDelegate::showLoading = [&] { ++loading; };
  SysDelegate::showLoadCollider = [&] { ++collider; };
  std::vector<std::string> asked;
  SysDelegate::Action sure;
  SysDelegate::showAlertView = [&](const std::string& title, const std::string& content, const std::string&,
                                   SysDelegate::Action, const std::string&, SysDelegate::Action onSure, bool, bool, bool,
                                   SysDelegate::Action) {
    asked.push_back(title + "/" + content);
    sure = std::move(onSure);
  };
  OpenLanguages("zh-hans");
  auto* w = ui->Find("root/ui_win_ChangeLanguage")->GetComponent<ChangeLanguageNimblyUIManager>();
  // Only entries of exactly two cells become rows, which leaves three.
  EXPECT_EQ(w->LanguageStr.size(), 3u);  // "fr" has three cells, "de" one
  EXPECT_FALSE(Row("fr") || Row("de"));
  EXPECT_TRUE(On("zh-hans"));
  EXPECT_TRUE(On("zh"));  // "zh-hans" contains "zh"
  EXPECT_FALSE(On("en"));
  EXPECT_EQ(Row("en")->Find("Label")->GetComponent<plat::ui::Label>()->text(), "English");

  w->ItemClick(Row("zh-hans"));  // the language already chosen
  EXPECT_TRUE(asked.empty());
  w->ItemClick(Row("en"));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].substr(0, asked[0].find('/')), "changelanTitle");
  // Opening the windows may already have raised these counters, so only the increase after the
  // confirmation is compared.
  const int loadingBefore = loading, colliderBefore = collider;
  sure();
  EXPECT_EQ(LocalPrefs::GetString("LocalLanguage"), "en");
  Step();
  EXPECT_EQ(loading - loadingBefore, 1);
  EXPECT_EQ(collider - colliderBefore, 1);
  // With the single step above this makes 26 frames after the confirmation, still too few; the
  // next 10 make 36 and pass the one-second mark.
  Step(25);  // under a second of simulated time
  EXPECT_EQ(quits, 0);
  Step(10);
  EXPECT_EQ(quits, 1);
  // stored on disk for the next start
  plat::PrefStore::ResetDefault();
  EXPECT_EQ(LocalPrefs::GetString("LocalLanguage"), "en");
}

// A row is on when the stored text contains its code, and an empty text contains none of them. The
// test the other way round would switch every row on, since any string contains the empty one.
TEST_F(LanguageWindow, AnEmptyStoredLanguageSwitchesNoRowOn) {
  OpenLanguages("");
  for (const char* code : {"zh-hans", "en", "zh"}) {
    ASSERT_NE(Row(code), nullptr) << code;
    EXPECT_FALSE(On(code)) << code;
  }
}

// ---- the privacy window over the login window ----

class PrivacyWindowAtLogin : public startNimblyUIManagerLoopback {};

// The server's configuration stays the same over the restart and still asks for the notice, so
// only a consent kept from the first start can hold the window back.
TEST_F(PrivacyWindowAtLogin, ConsentIsAskedOnceAndNotAgainAfterARestart) {
  ConnectServer config;
  config.showPrivacyNotice = true;
  config.privacyNotice = {"Notice", "Text", "Agreement", "Agreement text", "Policy", "Policy text"};
  game->SetConnectConfig(config);
  Open();
  // currentWindow alone is not enough: the click below needs the window to have finished opening,
  // hence the wait on isShowingWindow.
  ASSERT_TRUE(Wait([&] { return ctrl->currentWindow == "ui_win_PrivacyPolicy" && !ctrl->isShowingWindow; }));
  EXPECT_EQ(ui->LabelText("root/ui_win_PrivacyPolicy/panel/title"), "Notice");
  ui->Click("root/ui_win_PrivacyPolicy/panel/sure");
  ASSERT_TRUE(Wait([&] { return ctrl->currentWindow == "ui_win_start" && !ctrl->isShowingWindow; }));
  Restart();
  ASSERT_TRUE(Wait([&] { return !paths.empty(); }));
  Step(10);
  EXPECT_EQ(ctrl->currentWindow, "ui_win_start");
  // Looks for the object itself, so a privacy window opened and merely hidden would fail here too.
  EXPECT_EQ(ui->Find("root/ui_win_PrivacyPolicy"), nullptr);
}

}  // namespace
