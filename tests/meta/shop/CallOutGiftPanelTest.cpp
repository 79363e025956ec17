// The hub's call-out gift panel against the sample server's gift: the first four rewards, the rule
// and shout texts kept as first cached through a later refresh, the one refresh per panel, the
// disabled button of a given or ended gift, the countdown to the end, and the go button's way to
// the chat with the text.
#include <gtest/gtest.h>

#include <string>

#include "JiangLiHubFixture.h"
#include "meta/shop/CallOutGiftNimblyUIManager.h"
#include "platform/physics/Collider.h"
#include "social/chat/NimblyChatWindow.h"
#include "ui/NimblyPayGiftItemRewardProp.h"

namespace {

using Content = sample::RewardHubContent;
using Panel = CallOutGiftNimblyUIManager;

class CallOutGiftPanel : public JiangLiHubTest {
 protected:
  Panel* Open() {
    if (!Main(false, std::nullopt, true)) return nullptr;
    auto& gift = Holder()->payCache.callOutGiftResp;
    if (!gift) {
      ADD_FAILURE() << "no call-out gift cached";
      return nullptr;
    }
    gift->reminTime = Content::kEndsIn;
    gift->timesup = true;
    gift->status = 0;
    if (!OpenHub() || !Select(Panel::kEntry) || !ShowsPanel<Panel>() || !Drain()) return nullptr;
    return Shown()->GetComponent<Panel>();
  }
  static bool ButtonOn(Panel* p) {
    auto* box = p->btnLingqu->sceneObject()->GetComponent<plat::BoxCollider>();
    return box && box->enabled();
  }
};

TEST_F(CallOutGiftPanel, ShowsFourRewardsTheFirstTextsAndTheTimeLeftAfterOneRefresh) {
  Panel* p = Open();
  ASSERT_TRUE(p);
  EXPECT_EQ(Sent("hanHuaInit"), 1u);
  for (size_t i = 0; i < p->rewards.size(); ++i) EXPECT_TRUE(p->rewards[i]->sceneObject()->activeSelf()) << i;
  // The refresh's copy brought its time but not its texts.
  EXPECT_EQ(p->ruleLabel->text(), "Shout the line in the zone channel");
  EXPECT_EQ(p->contentLabel->text(), "Join the sample legion!");
  EXPECT_EQ(p->myResp, Holder()->payCache.callOutGiftResp);
  EXPECT_EQ(p->leaveDayLabel->text(), "1");
  EXPECT_EQ(p->leaveTimeLabel->text(), "01:00:01");
  EXPECT_TRUE(p->timeObj->activeSelf());
  EXPECT_TRUE(ButtonOn(p));

  // Shown again: the record held is bound again, nothing is asked.
  ASSERT_TRUE(Select(7));
  ASSERT_TRUE(Select(Panel::kEntry));
  ASSERT_TRUE(ShowsPanel<Panel>());
  ASSERT_TRUE(Drain());
  EXPECT_EQ(Sent("hanHuaInit"), 1u);
  EXPECT_EQ(p->RunningRoutineCount(), 1u);

  // Given while it runs: the time goes on, the button is off.
  p->myResp->status = 2;
  p->NimblyBindPayGift();
  EXPECT_TRUE(p->timeObj->activeSelf());
  EXPECT_FALSE(ButtonOn(p));
}

TEST_F(CallOutGiftPanel, AtTheEndTheCountdownShowsTheEndAndTheButtonAnswersWithTheEndedText) {
  Panel* p = Open();
  ASSERT_TRUE(p);
  p->myResp->reminTime = 0;
  ASSERT_TRUE(StepUntil([&] { return p->endObj->activeSelf() && !p->timeObj->activeSelf(); }));
  EXPECT_TRUE(ButtonOn(p));
  // The caches' clock marks the gift over; the button goes nowhere.
  p->myResp->timesup = false;
  ClearToast();
  p->OnGoBtnNimblyClick(nullptr);
  EXPECT_EQ(Toast(), "The activity is over");
  Step(5);
  EXPECT_EQ(Current(), jiangliNimblyUIManager::kWindowName);
  // Bound after the end: the end and a disabled button.
  p->NimblyBindPayGift();
  EXPECT_TRUE(p->endObj->activeSelf());
  EXPECT_FALSE(ButtonOn(p));
}

TEST_F(CallOutGiftPanel, GoLeavesTheHubAndOffersTheLineInTheZoneChannel) {
  Panel* p = Open();
  ASSERT_TRUE(p);
  p->OnGoBtnNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_main" && Settled(); }));
  NimblyChatWindow* chat = NimblyChatWindow::instance();
  ASSERT_TRUE(chat);
  EXPECT_EQ(chat->chatContent, "Join the sample legion!");
  EXPECT_EQ(chat->NimblyCurrentChatType(), 1);
}

}  // namespace
