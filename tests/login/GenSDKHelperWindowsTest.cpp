// The bridge with the window stack over the packed sample content: the host's logout at the login
// window and elsewhere (through the common logout sequence), and the web
// pages: the address check, the close actions and the cover window "ui_win_unhunter".
#include <gtest/gtest.h>

#include <optional>

#include "LoginFixture.h"
#include "core/LocalPrefs.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "login/LoginWiring.h"
#include "net/HttpBehaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/PrefStore.h"
#include "ui/NimblyAlertView.h"
#include "ui/OverlayDelegate.h"
#include "ui/UIEvent.h"
#include "ui/UiFixture.h"

namespace {

// The sample content's configuration names this login server.
constexpr const char* kLoginUrl = "http://127.0.0.1:18080/";

// Runs the bridge together with the window controller to check effects that cross both: logout,
// web pages and the quit confirmation. The fixture starts from a logged-in player on a game zone's
// address, so a logout has something to undo, and it records events and the status clearing in one
// shared list to check their order. Window changes take several frames, so tests call
// StepUntilIdle before looking at the current window.
class GenSDKHelperWindowsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    b.Make(engine(), false);
    login::RegisterWindowTypes(plat::TypeRegistry::Instance());
    UIController::BindWidgetEvents();
    http = plat::SceneObject::Create("http")->AddComponent<HttpBehaviour>();
    http->serverURL = "http://zone-3.test/game/";
    // Each subscription gets its own name, "ev" plus the id, and logs the id as a number, so the
    // expected lists below read "event 3" and "event 4".
    for (int32_t id : {SysMsgDef::Notify_Battle_Recyle, SysMsgDef::Notify_ResetStart})
      bus->Subscribe(id, MsgAction::Named(this, "ev" + std::to_string(id), [this, id](const plat::Value&) {
        order.push_back("event " + std::to_string(id));
      }));
    SysDelegate::clearStatus = [this] { order.push_back("clearStatus"); };
    SysDelegate::showLoading = [this] { ++loadingShown; };
    LocalPrefs::SetBool("IsLogin", true);
    LocalPrefs::SetString("PlayerId", "p-77");
  }
  void TearDown() override {
    // The overlay switches read the bridge, so they are cleared before Drop takes it away.
    OverlayDelegate::Reset();
    LoginDelegate::Reset();
    b.Drop(false);
    HttpBehaviour::ResetInstance();
    // The type registry is shared by the whole process, so a type registered in SetUp would
    // otherwise still be there for the next test.
    plat::TypeRegistry::Instance().Unregister("unhunterNimblyUIManager");
    UiTest::TearDown();
    // The quit test opens the default store over its own folder; dropping the store here keeps it
    // from being reused later.
    plat::PrefStore::ResetDefault();
  }
  // Makes a window object named "ui_win_start" the controller's current window.
  void StandOnTheLoginWindow() {
    auto* obj = plat::SceneObject::Create("ui_win_start", ctrl->UIRoot());
    ctrl->uiManager = plat::LiveRef<UIManager>(obj->AddComponent<UIManager>());
    ctrl->currentWindow = "ui_win_start";
  }
  // The close button with its widget event, clicked as a player does.
  void ClickClose() {
    plat::SceneObject* close = ui->Find("root/ui_win_unhunter/Close");
    // A failed ASSERT in a helper leaves the helper only; the calling test goes on.
    ASSERT_NE(close, nullptr);
    close->AddComponent<UIEvent>()->trigger = UIEvent::Trigger::OnClick;
    ui->Click("root/ui_win_unhunter/Close");  // the window leaves within the click: no object is reported
  }
  void ExpectForgotten() {
    // The fallbacks are the opposite of what is expected, so deleting the keys would fail: logout
    // has to store false and an empty text.
    EXPECT_FALSE(LocalPrefs::GetBool("IsLogin", true));
    EXPECT_EQ(LocalPrefs::GetString("PlayerId", "x"), "");
  }

  login_test::BridgeOnHost b;
  HttpBehaviour* http = nullptr;
  std::vector<std::string> order;
  int loadingShown = 0;
};

// Away from the login window, logout resets the window stack, seen as a higher generation and a
// new MainWindow. Event 4 must not appear, as it belongs to the other path.
TEST_F(GenSDKHelperWindowsTest, LogoutAwayFromTheLoginWindowResetsTheStackToTheLoginWindow) {
  StartController("ui_win_main");
  const uint64_t gen = ctrl->generation();
  // Both flags start set, so finding them clear at the end shows that logout ended any purchase in
  // progress.
  b.bridge->isInSubmit = b.bridge->isInWebSubmit = true;
  b.host.fake->PostCallback("sdk", "doLogout", "anything");
  Step();
  ExpectForgotten();
  EXPECT_EQ(order, (std::vector<std::string>{"event 3", "clearStatus"}));
  EXPECT_EQ(http->serverURL, kLoginUrl);
  EXPECT_GT(ctrl->generation(), gen);  // ResetMain ran
  EXPECT_EQ(ctrl->MainWindow, "ui_win_start");
  EXPECT_FALSE(b.bridge->isInSubmit || b.bridge->isInWebSubmit);
  EXPECT_TRUE(StepUntilIdle());
}

TEST_F(GenSDKHelperWindowsTest, LogoutAtTheLoginWindowRestartsItThroughEventFourWithoutAReset) {
  StartController("ui_win_main");
  StandOnTheLoginWindow();
  const uint64_t gen = ctrl->generation();
  // Called directly, so the whole sequence has run when it returns and no Step is needed. The
  // restart event must come last, after the status is cleared.
  b.bridge->doLogout(std::string());
  ExpectForgotten();
  EXPECT_EQ(order, (std::vector<std::string>{"event 3", "clearStatus", "event 4"}));
  EXPECT_EQ(http->serverURL, kLoginUrl);
  EXPECT_EQ(ctrl->generation(), gen);
  EXPECT_EQ(ctrl->MainWindow, "ui_win_main");
}

TEST_F(GenSDKHelperWindowsTest, OnlyHttpAndHttpsAddressesWithAHostAreOpened) {
  const std::pair<const char*, bool> cases[] = {
      {"http://pay.test/p?o=1", true},   {"HTTPS://pay.test:8443/x", true}, {"https://pay.test", true},
      {"javascript:alert(1)", false},    {"file:///etc/passwd", false},      {"intent://pay#Intent;end", false},
      {"http://", false},                {"https:///only/path", false},      {"http://user@evil.test/", false},
      {"http://pay.test/a b", false},    {"", false},                        {"//pay.test/x", false},
      {"http://:80/x", false},
  };
  int closed = 0;
  for (const auto& [url, ok] : cases) {
    // Clears the record so that the count of 0 or 1 belongs to this address alone.
    b.host.fake->ClearCalls();
    EXPECT_EQ(NimblyHunterer::OpenURL(url, [&] { ++closed; }), ok) << url;
    EXPECT_EQ(b.host.fake->CountCalls(plat::FakeHost::kBrowser, "OpenURL"), ok ? 1u : 0u) << url;
  }
  // Opening a page never runs its close action, whether the address was accepted or refused.
  EXPECT_EQ(closed, 0);
}

TEST_F(GenSDKHelperWindowsTest, ClosingAPageRunsTheActionOfTheLastOpenedPageOnly) {
  std::vector<std::string> ran;
  NimblyHunterer::closeHunter();  // nothing opened: only the flag
  EXPECT_FALSE(NimblyHunterer::state().isLoadUrl);
  ASSERT_TRUE(NimblyHunterer::OpenURL("http://a.test/", [&] { ran.push_back("a"); }));
  // The second page replaces the first one's action, so "a" never runs and two closes give "b"
  // twice.
  ASSERT_TRUE(NimblyHunterer::OpenURL("http://b.test/", [&] { ran.push_back("b"); }));
  NimblyHunterer::closeHunter();
  NimblyHunterer::closeHunter();  // the action stays set after it ran
  EXPECT_EQ(ran, (std::vector<std::string>{"b", "b"}));
  // A refused address keeps the earlier action.
  EXPECT_FALSE(NimblyHunterer::OpenURL("javascript:x", [&] { ran.push_back("bad"); }));
  // If the refused call had stored its action, this close would add "bad".
  NimblyHunterer::closeHunter();
  EXPECT_EQ(ran.back(), "b");
}

TEST_F(GenSDKHelperWindowsTest, TheCoverWindowsCloseButtonReturnsAndThenEndsThePage) {
  StartController("ui_win_main");
  std::vector<std::string> ran;
  ASSERT_TRUE(NimblyHunterer::OpenURL("http://pay.test/", [&] { ran.push_back("page closed"); }));
  // Marks a page as loading and brings up the cover window. The page's close action has to wait
  // for the button.
  NimblyHunterer::loadUrl("unused");
  EXPECT_TRUE(NimblyHunterer::state().isLoadUrl);
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(ctrl->currentWindow, "ui_win_unhunter");
  EXPECT_GE(loadingShown, 1);
  EXPECT_TRUE(ran.empty());
  ClickClose();
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(ctrl->currentWindow, "ui_win_main");
  // One click runs the action exactly once, and the player is back on the window that was open
  // before.
  EXPECT_EQ(ran, (std::vector<std::string>{"page closed"}));
  EXPECT_FALSE(NimblyHunterer::state().isLoadUrl);
}

TEST_F(GenSDKHelperWindowsTest, TheCoverWindowOpenedWithoutParametersClosesWithoutAnAction) {
  StartController("ui_win_main");
  int ran = 0;
  ASSERT_TRUE(NimblyHunterer::OpenURL("http://pay.test/", [&] { ++ran; }));
  // Opens the same window without going through loadUrl and without parameters. The page's action
  // is set, yet the button must not run it: it does so only for a cover window opened with
  // parameters.
  ctrl->ShowWindow(ctrl->CurrentWindowObject(), "ui_win_unhunter", std::nullopt, true, nullptr);
  ASSERT_TRUE(StepUntilIdle());
  ASSERT_EQ(ctrl->currentWindow, "ui_win_unhunter");
  ClickClose();
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(ctrl->currentWindow, "ui_win_main");
  EXPECT_EQ(ran, 0);
}

// The host's quit request over the real alert view: the quit confirmation opens, and its sure
// button has the preferences on disk before the host is asked to finish.
TEST_F(GenSDKHelperWindowsTest, TheHostsQuitRequestOpensTheAlertViewsConfirmationWhoseSureSavesBeforeFinish) {
  StartController("ui_win_main");
  bool cached = false;
  cache->CacheAssets(true, "first", nullptr, [&] { cached = true; }, {"alertview"});
  // Assets load over several frames, so the view can be created only once the callback has fired.
  // The limit turns a stuck load into a failure instead of an endless wait.
  ASSERT_TRUE(engine().driver().RunUntil([&] { return cached; }, 100));
  plat::SceneObject* obj = cache->CreateObject("alertview", true, ctrl->UIRoot());
  ASSERT_NE(obj, nullptr);
  NimblyAlertView::ResetInstance();
  obj->AddComponent<NimblyAlertView>();
  login::BindOverlaySeams();

  // The preferences go to a folder of this test's own: the content folder is shared by the suites.
  plat::Paths::SetPersistentDataPath(b.prefs.path());
  // Drops the store already opened over the shared content folder, so the next write goes to the
  // new path.
  plat::PrefStore::ResetDefault();
  LocalPrefs::SetString("LocalLanguage", "en");
  const std::string file = plat::Paths::PersistentDataPath() + "/" + plat::PrefStore::kFileName;
  std::optional<std::string> atFinish;
  // Captures the file while finish is being handled, which is what proves the save came before it.
  b.host.onCall = [&](const std::string& method, const plat::ValueArray&) {
    if (method == "finish") atFinish = plat::Files::ReadAll(file);
  };
  b.host.fake->PostCallback("sdk", "DoGameQuit", "1");
  Step();
  plat::SceneObject* quit = ui->Find("root/alertview/quitWindow");
  ASSERT_NE(quit, nullptr);
  EXPECT_TRUE(quit->activeInHierarchy());
  // Opening the confirmation must not quit by itself; only the click below may.
  EXPECT_EQ(b.host.Count("finish"), 0u);
  ui->Step(4);
  ui->Click("root/alertview/quitWindow/QuitSureBtn");
  ASSERT_EQ(b.host.Count("finish"), 1u);
  ASSERT_TRUE(atFinish.has_value());
  EXPECT_NE(atFinish->find("LocalLanguage"), std::string::npos);
  // The view's instance was created by this test, and the fixture's TearDown does not clear it.
  NimblyAlertView::ResetInstance();
}

// The overlays' switches read the bridge's flags.
TEST_F(GenSDKHelperWindowsTest, TheOverlaysSwitchesFollowTheBridge) {
  // Bound once, before the flags change: the later results show that each query reads the bridge's
  // current value.
  login::BindOverlaySeams();
  EXPECT_FALSE(OverlayDelegate::Flag(OverlayDelegate::HideChannel));
  EXPECT_FALSE(OverlayDelegate::Flag(OverlayDelegate::IsPlatformSubmit));
  b.bridge->flags.HideChannel = true;
  b.bridge->flags.isPlatformSubmit = true;
  EXPECT_TRUE(OverlayDelegate::Flag(OverlayDelegate::HideChannel));
  EXPECT_TRUE(OverlayDelegate::Flag(OverlayDelegate::IsPlatformSubmit));
  EXPECT_FALSE(OverlayDelegate::Flag(OverlayDelegate::HideSubmit));  // never hidden by this bridge
  // Set explicitly, so the result does not depend on the flag's value after Make.
  b.bridge->flags.isTest = false;
  EXPECT_FALSE(OverlayDelegate::Flag(OverlayDelegate::HideActivity));  // asked only under isTest
}

}  // namespace
