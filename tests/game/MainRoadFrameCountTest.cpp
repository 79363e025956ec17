// The frame counts of the main road, settled frame by frame as the start-up's frame count is
// (BootTest::Settle before each frame): a start with a remembered account, wired as the client wires
// it, from the boot object to the scene initialisation and on to the main window, the player
// closing the login window's notice and pressing the zone's enter button as the headless client's
// player does (a press before one frame, the release before the next). With every exchange's reply
// in before each frame, the frames counted are the client's own waits and the player's taps.
#include "InitSceneFixture.h"
#include "LoginService.h"
#include "OrderCheckService.h"
#include "TutorialContent.h"
#include "core/LocalPlayerData.h"
#include "core/LocalPrefs.h"
#include "core/NimblyLoading.h"
#include "login/NimblyEncode.h"
#include "login/startNimblyUIManager.h"
#include "net/PasswordSettings.h"

namespace {

class BootFrameCountMainRoadTest : public InitSceneTest {
 protected:
  void SetUp() override {
    InitSceneTest::SetUp();
    std::string why;
    auto sample = sample::LoginService::Load(SourceDir() + "/content/accounts/sample-account.json", &why);
    ASSERT_TRUE(sample) << why;
    account = *sample;
    logins.AddAccount(game, account);
    logins.Register(game);
    logins.RegisterZones(game, server.Url("/vornkServer/"));
    orderChecks.Register(game);
    tutorial.Register(game);
    // nothing to update
    update.adjust = [](const CheckResourceReq&, CheckResourceResp& r) {
      r.status = 0;
      r.updateFiles.clear();
      r.backUpdateFiles.clear();
    };
    // the host of a standard client with the game's own account login, as the headless client's
    auto text = [](std::string v) { return [v](const plat::ValueArray&) { return plat::Value(v); }; };
    auto flag = [](int32_t v) { return [v](const plat::ValueArray&) { return plat::Value(v); }; };
    for (const char* m : {"init", "enterGame", "selectServer", "doInstall", "loginUrl", "gameQuit", "finish"})
      host->Define("activity", m);
    host->Define("activity", "isSelfLogin", flag(1));
    host->Define("activity", "chooseZoneUrl", text("doChooseZone"));
    for (const char* m : {"hidePay", "hideActivity", "is3rdPay", "isStandardClientPay", "payShowLoading"})
      host->Define("activity", m, flag(0));
    // the player logged in before: the remembered account, as the login window keeps it
    LocalPrefs::SetBool("IsLogin", true);
    LocalPrefs::SetString("PlayerId", account.account);
    LocalPrefs::SaveToDisk();
    LocalPlayerData::SetCurrentUser(account.account);
    NimblyRemember("Account", account.account);
    NimblyRemember("Password", net::PasswordDigest(account.password));
    LocalPlayerData::SaveToDisk();
  }
  void TearDown() override {
    startNimblyUIManager::ResetSeams();
    InitSceneTest::TearDown();
  }

  // The window is current and no change of windows is under way.
  static bool Settled(const std::string& window) {
    UIController* c = UIController::instance();
    return c && c->currentWindow == window && !c->isShowingWindow;
  }
  // The headless client's test for the main window shown: current, settled, the loading shade gone.
  static bool MainWindowShown() {
    NimblyLoading* loading = NimblyLoading::instance();
    return Settled("ui_win_main") && !(loading && loading->isLoading());
  }
  // Presses the pointer on the object's centre (released before the next frame).
  void Press(const std::string& path) {
    plat::SceneObject* o = ui->Find("root/" + path);
    ASSERT_TRUE(o) << path;
    auto at = ui->ScreenCentreOf(o);
    ASSERT_TRUE(at) << path;
    ui->input().SetMousePosition(*at);
    ui->input().PressMouseButton(0);
  }

  sample::SampleAccount account;
  sample::LoginService logins;
  sample::OrderCheckService orderChecks;
  sample::TutorialContent tutorial;
};

// A start with nothing to update and the remembered account:
//   1-10 the chain's own waits to the scene initialisation (BootChainTest.cpp); the stage-1 group
//     "first" asks for the window bundle
//   11 the window bundle is open; the window stack's first frame opens the login window, whose
//     group waits for that bundle in the same pass and asks for its asset
//   12 stage 1 is ready; the login window's asset is in: the window is made and shown
//   13 the login window's first frame: the handshake the transport holds is taken, stage 2 asks
//     for its group
//   14 stage 2 is ready (the group's assets, at least a frame): the remembered account's login is
//     sent and the notice window asked for
//   15 the login's reply; the notice window is made and plays its opening animation
//   21 the animation's 0.2 s are over: the notice is shown
//   22-23 the player's tap on its close button (press, release): the closing animation
//   29 the login window is current again
//   30-31 the player's tap on the zone's enter button: the zone choice is sent
//   32 its reply: the zone is entered, the tutorial's progress check is sent
//   33 its reply: the main window asked for (its asset)
//   34 the main window is made; its own group is asked for
//   35 the group is cached: the main sync is sent
//   36 the main sync's reply: the main window is current; the order check is sent (loading shade)
//   37 the order check's reply: the chat window's start ("chatInitInfo") is sent
//   38 its reply: the wise-skill query is sent
//   39 its reply: the loading shade is gone, the main window shown
constexpr int kSceneInitialisation = 10;
constexpr int kMainWindow = 39;

TEST_F(BootFrameCountMainRoadTest, TheRememberedAccountsStartReachesTheMainWindowAtTheFrameTheWaitsGive) {
  StartGame(nullptr, true);
  const std::string notice = "ui_win_notice";
  const std::string start = startNimblyUIManager::kWindow;
  enum class Next { CloseNotice, EnterZone, Done } next = Next::CloseNotice;
  bool release = false;
  int frames = 0, sceneInitFrame = 0;
  while (!MainWindowShown() && frames < 400) {
    // the player, between two frames
    if (release) {
      ui->input().ReleaseMouseButton(0);
      release = false;
    } else if (next == Next::CloseNotice && Settled(notice)) {
      Press(notice + "/window/CloseBtn");
      release = true;
      next = Next::EnterZone;
    } else if (plat::SceneObject* zone = ui->Find("root/" + start + "/zone");
               next == Next::EnterZone && Settled(start) && zone && zone->activeInHierarchy()) {
      Press(start + "/zone/gotoGame");
      release = true;
      next = Next::Done;
    }
    Settle();
    engine->driver().Step();
    ++frames;
    if (sceneInits > 0 && sceneInitFrame == 0) sceneInitFrame = frames;
  }
  ASSERT_TRUE(MainWindowShown());
  EXPECT_EQ(next, Next::Done);
  EXPECT_EQ(sceneInitFrame, kSceneInitialisation);
  EXPECT_EQ(frames, kMainWindow);
  EXPECT_EQ(game.CommandsNamed("newUserLogin").size(), 1u);
}

}  // namespace
