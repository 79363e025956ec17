// Start-up from the boot object to the scene initialisation against the sample server: the steps
// in order, the handshake's failure notices and their retry, review mode.
#include "BootFixture.h"
#include "net/WWWAdapter.h"
#include "resources/AtlasManager.h"
#include "resources/LocalVerison.h"
#include "resources/ResourceManager.h"

namespace {

// No update offered: the sample server's update answers status 0.
class BootChainTest : public BootTest {
 protected:
  void NoUpdate() {
    update.adjust = [](const CheckResourceReq&, CheckResourceResp& r) {
      r.status = 0;
      r.updateFiles.clear();
      r.backUpdateFiles.clear();
    };
  }
};

// The frame count of a cold start, settled frame by frame (BootTest::SettledFramesUntil): the
// frames are the chain's own waits.
class BootFrameCountTest : public BootChainTest {
 protected:
  // Frames until the scene initialisation (or the bound).
  int FramesToTheSceneInitialisation() {
    return SettledFramesUntil([this] { return sceneInits > 0; });
  }
};

// Without an update:
//   1 the extraction's workers have reported; the configuration bundle is opened
//   2 the configuration is read; the handshake is sent
//   3 the handshake's reply; the update check is sent
//   4 the check's reply; the start-game sequence begins and waits its frame
//   5 the bundle manager opens the manifest bundle
//   6 it is open: its manifest asset loads
//   7 the manifest is in; the global configuration bundle is opened
//   8 it is open and read: the files of the script and schema bundles and of the local resources'
//     bundles are opened ahead, side by side
//   9 they are open: the script bundle, then the schema bundle are taken, the script host is made,
//     the local resources' group takes its bundles and loads its assets (at least one frame)
//   10 the scene initialisation
constexpr int kFramesWithoutAnUpdate = 10;

TEST_F(BootFrameCountTest, WithoutAnUpdateTheSceneInitialisationComesAtTheFrameTheChainsWaitsGive) {
  NoUpdate();
  Boot();
  const int frames = FramesToTheSceneInitialisation();
  ASSERT_EQ(sceneInits, 1);
  EXPECT_EQ(frames, kFramesWithoutAnUpdate);
}

// With the sample's foreground update of one archive (below the size that asks the player), the
// same waits with two more between the check's reply and the start-game sequence:
//   1-3 as without an update
//   4 the check's reply; the archive's download is sent
//   5 the archive's reply: it is stored, the download task ends and in the same pass the
//     extraction of the download folder starts on the workers
//   6 the workers have reported: the sums are checked, the version is stored, the start-game
//     sequence begins and waits its frame
//   7-11 the bundles and the local resources' group, as without an update
//   12 the scene initialisation
constexpr int kFramesWithTheForegroundUpdate = kFramesWithoutAnUpdate + 2;

TEST_F(BootFrameCountTest, WithAForegroundUpdateEachDownloadAndTheExtractionCostOneFrame) {
  ASSERT_EQ(update.foreground.size(), 1u);
  ASSERT_LE(update.foreground[0].size, update.noHintSize);
  Boot();
  const int frames = FramesToTheSceneInitialisation();
  ASSERT_EQ(sceneInits, 1);
  EXPECT_EQ(frames, kFramesWithTheForegroundUpdate);
  EXPECT_EQ(Gets(update.foreground[0].name), 1u);
  EXPECT_EQ(Pref("resVersion"), "1.0.1");
}

TEST_F(BootChainTest, ColdStartRunsEveryStepInOrderAndReachesTheSceneInitialisation) {
  NoUpdate();
  Boot();
  InitManager* boot = InitManager::instance();
  ASSERT_TRUE(boot);
  // fixed at creation
  EXPECT_EQ(engine->clock().targetFrameRate(), 30);
  EXPECT_EQ(engine->clock().vSyncCount(), 0);
  EXPECT_EQ(boot->screen.orientation, InitManager::Orientation::LandscapeLeft);
  EXPECT_TRUE(engine->scene().FindObject("ScaleManager"));
  EXPECT_TRUE(engine->scene().FindObject("sdk"));
  EXPECT_TRUE(boot->sceneObject()->GetComponent<MsgCenter>());
  EXPECT_TRUE(ui->Find("UpObj/UpdateUI")->activeSelf());  // the window listens from now on
  EXPECT_EQ(plat::ZipArchive::DefaultCodePage(), plat::ZipArchive::kCodePageUtf8);

  ASSERT_TRUE(Started());
  EXPECT_FALSE(boot->screen.autorotateToPortrait);
  EXPECT_EQ(boot->screen.sleepTimeout, -1);
  // extraction put the packaged bundles (the configuration among them) into the data folder
  EXPECT_NE(DataFile("sources/product/localresource/config"), "(none)");
  EXPECT_EQ(host->CountCalls("activity", "sdkInit"), 1u);
  // the transport talks to the configured login server
  ASSERT_TRUE(HttpBehaviour::instance());
  EXPECT_EQ(HttpBehaviour::instance()->serverURL, server.Url("/vornkServer/"));
  EXPECT_EQ(HttpBehaviour::instance()->platform, "os");
  EXPECT_EQ(HttpBehaviour::instance()->zoneTag, "zone-a");
  EXPECT_EQ(Posts("firstConnect"), 1u);
  // the check reports the client's versions and device values
  auto req = LastCheck();
  ASSERT_TRUE(req);
  EXPECT_EQ(req->version, "1.0.0");
  EXPECT_EQ(req->installVersion, "1.0.0");
  EXPECT_EQ(req->udid, "device-42");
  EXPECT_EQ(req->zoneTag, "zone-a");
  EXPECT_EQ(req->channel, "os");
  EXPECT_EQ(req->platform, "os");
  EXPECT_EQ(req->idfa, "idfa-1");
  EXPECT_EQ(req->androidid, "aid-1");
  EXPECT_EQ(req->imei, "");
  EXPECT_FALSE(req->hasBackUpdated);
  EXPECT_TRUE(req->fileInfos.empty());
  // status 0: the update object is gone, the start-game sequence made its objects
  Step();
  EXPECT_FALSE(ResourceUpdateManager::instance());
  for (const char* name : {"ResManager", "ObjectCache", "ResourceManager", "LuaHelper", "ProtoManager", "atlasManager",
                           "codeHelper"})
    EXPECT_TRUE(engine->scene().FindObject(name)) << name;
  EXPECT_TRUE(AtlasManager::instance());
  EXPECT_EQ(boot->FirstWindow(), "ui_win_start");
  EXPECT_EQ(boot->state(), BootState::WaitingForLoginWindow);
  EXPECT_EQ(LocalPrefs::GetString("LocalLanguage"), "zhhans");
  EXPECT_TRUE(tips.empty());
}

TEST_F(BootChainTest, EveryStartSendsTheRememberedVersionAndANewPackageResetsTheDownloadPreferences) {
  // The sample update changes the configuration's version to 1.0.1; the start that follows takes
  // it as a newly installed package.
  struct Start {
    const char* what;
    const char* sent;          // by the handshake and by the update check
    bool downloadPrefsReset;   // "hasDownloadResource" and "DownloadResource" cleared
  };
  const Start starts[] = {
      {"first start, before the foreground update", "1.0.0", true},
      {"the start after the foreground update", "1.0.1", true},
      {"a restart of the same package", "1.0.1", false},
  };
  bool first = true;
  for (const Start& st : starts) {
    SCOPED_TRACE(st.what);
    if (!first) Restart();
    first = false;
    LocalPrefs::SetBool("hasDownloadResource", true);
    LocalPrefs::SetString("DownloadResource", "pending.zip");
    Boot();
    ASSERT_TRUE(Started());
    EXPECT_EQ(VersionSent("firstConnect"), st.sent);
    EXPECT_EQ(VersionSent("CheckResource"), st.sent);
    EXPECT_EQ(LocalVerison::LocalVersion().ToString(), st.sent);
    EXPECT_EQ(LocalVerison::BackVersion().ToString(), st.sent);
    EXPECT_EQ(LocalPrefs::GetBool("hasDownloadResource", true), !st.downloadPrefsReset);
    EXPECT_EQ(LocalPrefs::GetString("DownloadResource"), st.downloadPrefsReset ? "" : "pending.zip");
    // the background update, so that the next start is offered nothing
    if (ResourceUpdateManager::instance()) ResourceUpdateManager::instance()->bBeginBackDown = true;
    ASSERT_TRUE(StepUntil([] { return !ResourceUpdateManager::instance(); }));
  }
}

TEST_F(BootChainTest, AfterTheForegroundUpdateTheConfigurationIsReadFromTheUpdatedFiles) {
  Boot();  // the sample update changes "MacroVersion" of the configuration to 1
  ASSERT_TRUE(StepUntil([] { return ResourceManager::instance() && ResourceManager::instance()->configDict &&
                                    !ResourceManager::instance()->configDict->empty(); }));
  EXPECT_EQ(InitManager::ConfigText("MacroVersion"), "0");  // the packaged configuration
  ASSERT_TRUE(Started());
  EXPECT_EQ(Pref("resVersion"), "1.0.1");
  EXPECT_EQ(InitManager::ConfigText("MacroVersion"), "1");
  auto installed = ResourceManager::instance()->installVersion();
  ASSERT_TRUE(installed);
  EXPECT_EQ(installed->ToString(), "1.0.1");
  // the requests of this run keep the version remembered at its first request
  EXPECT_EQ(VersionSent("CheckResource"), "1.0.0");
}

TEST_F(BootChainTest, TheTimeOutComesFromTheConfigurationAndABadValueKeepsTheDefaultWithALogLine) {
  struct Case {
    const char* what;
    const char* changes;
    float timeOut;
    const char* logged;  // or null for no complaint
  };
  const Case cases[] = {
      {"a whole number", R"({"timeout": 7})", 7, nullptr},
      {"missing", R"({"timeout": null})", HttpBehaviour::kDefaultTimeOutSec, "localconfig has no key timeout"},
      {"a text", R"({"timeout": "7"})", HttpBehaviour::kDefaultTimeOutSec, "not a 32-bit integer"},
      {"a fraction", R"({"timeout": 7.5})", HttpBehaviour::kDefaultTimeOutSec, "not a 32-bit integer"},
      {"not positive", R"({"timeout": 0})", HttpBehaviour::kDefaultTimeOutSec, "\"timeout\" is 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NoUpdate();
    WriteInstall(server.Url("/vornkServer/"), c.changes);
    HttpBehaviour::TIME_OUT_SEC = HttpBehaviour::kDefaultTimeOutSec;
    Boot();
    ASSERT_TRUE(Started());
    EXPECT_FLOAT_EQ(HttpBehaviour::TIME_OUT_SEC, c.timeOut);
    if (c.logged) {
      EXPECT_TRUE(log->Contains(c.logged));
      EXPECT_TRUE(log->Contains("the request time-out stays at 10 s"));
    } else {
      EXPECT_FALSE(log->Contains("the request time-out stays"));
    }
    DropEngine();  // the next case starts on a fresh device
    fs::remove_all(data);
    fs::create_directories(data);
    Restart();
  }
  HttpBehaviour::TIME_OUT_SEC = HttpBehaviour::kDefaultTimeOutSec;
}

TEST_F(BootChainTest, ReviewModeSkipsTheUpdateCheckAndOpensTheReviewWindow) {
  ConnectServer config;
  config.submitTag = 1;
  config.defaultLanguage = "en";
  config.isTest = true;
  game.SetConnectConfig(config);
  LocalPrefs::SetString("LocalLanguage", "vi");  // a language the player has is kept
  Boot();
  ASSERT_TRUE(Started());
  EXPECT_EQ(Posts("CheckResource"), 0u);
  EXPECT_EQ(InitManager::instance()->FirstWindow(), "ui_win_strategy");
  EXPECT_EQ(InitManager::instance()->submitTag, 1);
  EXPECT_TRUE(BootSdkBridge::instance()->IsTest());
  EXPECT_EQ(host->CountCalls("activity", "setMode"), 1u);
  EXPECT_EQ(LocalPrefs::GetString("LocalLanguage"), "vi");
}

TEST_F(BootChainTest, HandshakeFailuresShowTheirNoticeAndConfirmRepeatsOnlyTheHandshake) {
  struct Case {
    const char* what;
    sample::PostFault fault;
    int tipsType;
    const char* hintKey;  // the window's own text, or null for the server's text
    std::string text;
  };
  const std::string longText(201, 'x');
  const std::string shortText(200, 'y');
  const Case cases[] = {
      {"server refuses with a long page", sample::PostFault::Code(950, longText), 100, "resUpTips100", ""},
      {"server refuses with a short text", sample::PostFault::Code(950, shortText), 100, nullptr, shortText},
      {"no reply at all", sample::PostFault::Drop(), 3, "resUpTips3", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NoUpdate();
    game.ClearFaults();
    game.ClearLog();
    game.InjectFault("firstConnect", c.fault);
    Boot();
    ASSERT_TRUE(TipShown());
    EXPECT_EQ(tips[0]->tipsType, c.tipsType);
    EXPECT_EQ(tips[0]->tipsStr, "");
    EXPECT_EQ(TipText(), c.hintKey ? Hint(c.hintKey) : c.text);
    EXPECT_TRUE(TipVisible());
    EXPECT_EQ(sceneInits, 0);
    const std::string extracted = Pref("LocalBundleRes_1.0.0");
    // confirm: the handshake again, and on from there
    ASSERT_EQ(ui->Click("UpObj/UpdateUI/Tips/BtnOK"), ui->Find("UpObj/UpdateUI/Tips/BtnOK"));
    ASSERT_TRUE(Started());
    EXPECT_EQ(Posts("firstConnect"), 2u);
    EXPECT_EQ(Pref("LocalBundleRes_1.0.0"), extracted);
    EXPECT_EQ(host->CountCalls("activity", "sdkInit"), 1u);  // extraction did not run again
    Restart();
  }
}

TEST_F(BootChainTest, AHandshakeWithTheServerDownShowsTheNumericNoticeAndCancelQuits) {
  WriteInstall("http://127.0.0.1:1/vornkServer/");  // nothing listens there
  Boot();
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(tips[0]->tipsType, 3);
  EXPECT_EQ(tips[0]->sysTips, "");
  EXPECT_EQ(TipText(), Hint("resUpTips3"));
  EXPECT_EQ(ui->LabelText("UpObj/UpdateUI/Tips/BtnOK/Label"), Hint("OkBtn1"));
  EXPECT_EQ(ui->LabelText("UpObj/UpdateUI/Tips/BtnCancel/Label"), Hint("CancleBtn1"));
  ui->Click("UpObj/UpdateUI/Tips/BtnCancel");
  EXPECT_EQ(quits, 1);
  EXPECT_FALSE(TipVisible());
  EXPECT_EQ(sceneInits, 0);
}

TEST_F(BootChainTest, AConfigurationWithoutTheLoginAddressStopsWithAVisibleTip) {
  WriteInstall("");
  Boot();
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(tips[0]->tipsType, 100);
  EXPECT_EQ(TipText(), "localconfig: LoginURL is missing");
  EXPECT_EQ(Posts("firstConnect"), 0u);
  ui->Click("UpObj/UpdateUI/Tips/BtnOK");
  EXPECT_EQ(quits, 1);
}

}  // namespace
