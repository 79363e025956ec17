// The treasure bowl over the main window against the sample server's bowl: empty until its first
// state arrives, the bound state with its record rows, the claim button that looks disabled below
// the VIP level yet opens the VIP dialog, the own gold check leading to the recharge window and the
// look reset on the way back, and the claim with the input blocked until the popup and no report.
#include <gtest/gtest.h>

#include <string>

#include "JiangLiHubFixture.h"
#include "core/NimblyLoading.h"
#include "meta/shop/jubaopenNimblyUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Sprite.h"

namespace {

using Bowl = jubaopenNimblyUIManager;

class JuBaoPenWindow : public JiangLiHubTest {
 protected:
  Bowl* Open() {
    if (!Main(false, std::nullopt, true)) return nullptr;
    CaptureAlerts();
    ::mainNimblyUIManager* m = ShopTest::Main();
    m->NimblyChangeWindow(m->sceneObject(), Bowl::kWindowName, plat::ValueArray{}, true, nullptr);
    if (!StepUntil([this] { return Current() == Bowl::kWindowName && Settled(); }) || !Drain()) return nullptr;
    return Window<Bowl>();
  }
  static bool Clickable(Bowl* w) {
    auto* box = w->lingquBtn->GetComponent<plat::BoxCollider>();
    return box && box->enabled();
  }
  static std::string Face(Bowl* w) { return w->lingquBtn->GetComponent<plat::ui::Sprite>()->spriteName(); }
};

TEST_F(JuBaoPenWindow, StaysEmptyUntilTheFirstStateAndAClaimBeforeDoesNothing) {
  game.Replace("RefreshJuBaoPen", [](const sample::GameServer::Command&) { return sample::GameServer::Answer::NoRecord(); });
  Bowl* w = Open();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->myResp, nullptr);
  EXPECT_EQ(w->timeLabel->text(), "");
  ClearToast();
  w->OnGetBtnNimblyClick(nullptr);
  ASSERT_TRUE(Drain());
  EXPECT_EQ(Toast(), "");
  EXPECT_EQ(Sent("RewardJuBaoPen"), 0u);
}

TEST_F(JuBaoPenWindow, BelowTheVipLevelTheButtonLooksOffButOpensTheVipDialog) {
  gifts.SetJuBaoPenVip(99);
  Bowl* w = Open();
  ASSERT_TRUE(w && w->myResp);
  EXPECT_EQ(w->timeLabel->text(), "2026-12-30--2027-01-01");
  EXPECT_EQ(w->rewardList->NimblyData()->size(), 2u);
  const std::string off = Face(w);
  EXPECT_TRUE(Clickable(w));
  w->OnGetBtnNimblyClick(nullptr);
  ASSERT_FALSE(alerts.empty());
  EXPECT_NE(alerts.back().find("VIP 99 is needed"), std::string::npos);
  // The level reached (as after a recharge) and the window shown again: the look follows.
  w->myResp->vipLevel = 0;
  w->NimblydoUnhide();
  EXPECT_NE(Face(w), off);
  ASSERT_TRUE(Drain());
  EXPECT_EQ(Sent("RewardJuBaoPen"), 0u);
}

TEST_F(JuBaoPenWindow, ShortOfGoldTheAlertLeadsToTheRechargeWindow) {
  Bowl* w = Open();
  ASSERT_TRUE(w && w->myResp);
  Holder()->NimblyPlayerInfo()->gold = 10;
  alertSure = nullptr;
  w->OnGetBtnNimblyClick(nullptr);
  ASSERT_FALSE(alerts.empty());
  EXPECT_NE(alerts.back().find("buy_gold"), std::string::npos);
  ASSERT_TRUE(alertSure);
  alertSure();
  ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_pay" && Settled(); }));
  EXPECT_EQ(Sent("RewardJuBaoPen"), 0u);
}

TEST_F(JuBaoPenWindow, AClaimBlocksInputUntilThePopupAndReportsNothing) {
  Bowl* w = Open();
  ASSERT_TRUE(w && w->myResp);
  w->OnGetBtnNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return w->treeSkeleton->PlayCount("play") == 1; }));
  // The reply is in; the tree plays and the input waits.
  NimblyLoading* loading = NimblyLoading::instance();
  ASSERT_TRUE(loading);
  EXPECT_TRUE(loading->isLoading());
  EXPECT_EQ(w->viewObj.get(), nullptr);
  ASSERT_GT(w->treeSkeleton->Length("play"), 0.5f) << "the template gives the play its length";
  const double played = plat::Engine::Current().clock().timeD();
  ASSERT_TRUE(StepUntil([&] { return w->viewObj.get() != nullptr; }));
  // the popup and the end of the block wait for the end of the tree's play
  EXPECT_GE(plat::Engine::Current().clock().timeD() - played, w->treeSkeleton->Length("play") - 0.05);
  EXPECT_EQ(w->treeSkeleton->AnimationName(), "loop");
  ASSERT_TRUE(StepUntil([&] { return !loading->isLoading(); }));
  EXPECT_EQ(HostCalls("give"), 0u);
  EXPECT_TRUE(w->myResp->allRecieved);
}

}  // namespace
