// Start-up against the sample server with the host bridge in place of the boot stand-in: the
// chain reaches the scene initialisation, the bridge answers the update check's device values and
// takes the handshake's flags.
#include "boot/BootFixture.h"
#include "core/PresentationDelegate.h"
#include "login/GenSDKHelper.h"
#include "login/LoginWiring.h"
#include "login/startNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"

namespace {

class GenSDKHelperBoot : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    login::WireStartUp(nullptr);
    update.adjust = [](const CheckResourceReq&, CheckResourceResp& r) {
      r.status = 0;
      r.updateFiles.clear();
      r.backUpdateFiles.clear();
    };
  }
  void TearDown() override {
    BootTest::TearDown();
    GenSDKHelper::ResetInstance();
    PresentationDelegate::Reset();
    plat::TypeRegistry::Instance().Unregister("unhunterNimblyUIManager");
    // What the wiring bound outlives the engine: the next test in this process starts without it.
    startNimblyUIManager::ResetSeams();
  }
};

TEST_F(GenSDKHelperBoot, TheChainStartsWithTheBridgeOnSdkInPlaceOfTheStandIn) {
  Boot();
  plat::SceneObject* sdk = engine->scene().FindObject("sdk");
  ASSERT_TRUE(sdk);
  EXPECT_TRUE(sdk->GetComponent<GenSDKHelper>());
  EXPECT_FALSE(sdk->GetComponent<BootSdkBridge>());
  EXPECT_EQ(GenSDKHelper::instance()->Udid(), "device-42");
  ASSERT_TRUE(Started());
  auto calls = host->calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0].method, "init");
  EXPECT_EQ(host->CountCalls("activity", "sdkInit"), 1u);
  EXPECT_EQ(host->CountCalls("activity", "setMode"), 1u);
  EXPECT_EQ(HttpBehaviour::instance()->zoneTag, "zone-a");
  EXPECT_EQ(HttpBehaviour::instance()->platform, "os");
  auto req = LastCheck();
  ASSERT_TRUE(req);
  EXPECT_EQ(req->udid, "device-42");
  EXPECT_EQ(req->zoneTag, "zone-a");
  EXPECT_EQ(req->channel, "os");
  EXPECT_EQ(req->idfa, "idfa-1");
  EXPECT_EQ(req->androidid, "aid-1");
  EXPECT_EQ(InitManager::instance()->state(), BootState::WaitingForLoginWindow);
  EXPECT_TRUE(SysDelegate::ReportInstall);
  EXPECT_TRUE(PresentationDelegate::inAudit);
}

TEST_F(GenSDKHelperBoot, TheHandshakesFlagsReachTheBridgeInReviewMode) {
  ConnectServer config;
  config.submitTag = 1;
  config.isTest = true;
  config.hideChannel = true;
  config.hasPrologue = true;
  game.SetConnectConfig(config);
  Boot();
  ASSERT_TRUE(Started());
  GenSDKHelper* sdk = GenSDKHelper::instance();
  ASSERT_TRUE(sdk);
  EXPECT_TRUE(sdk->IsTest());
  EXPECT_TRUE(sdk->flags.HideChannel);
  EXPECT_TRUE(sdk->flags.hasPrologue);
  EXPECT_FALSE(sdk->HasPrologue());  // never under the test flag
  EXPECT_EQ(InitManager::instance()->FirstWindow(), "ui_win_strategy");
}

}  // namespace
