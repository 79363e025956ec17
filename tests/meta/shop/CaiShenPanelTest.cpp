// The hub's money-god panel against the sample server's money god: the bound state (range, cost,
// claim records against the labels), the countdown's day word, one refresh at once and one every
// 30 seconds however often it is bound, the claim's refusals (ended, claimed, VIP), the claim with
// the tree's animations, the net gain's report and the popup, and a win below the cost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JiangLiHubFixture.h"
#include "meta/shop/caishenNimblyUIManager.h"
#include "platform/engine/Engine.h"

namespace {

using Content = sample::RewardHubContent;
using Panel = caishenNimblyUIManager;

class CaiShenPanel : public JiangLiHubTest {
 protected:
  Panel* Open() {
    if (!Main(false, std::nullopt, true)) return nullptr;
    auto& state = Holder()->payCache.caiShenResp;
    if (!state) {
      ADD_FAILURE() << "no money-god state cached";
      return nullptr;
    }
    CaptureAlerts();
    if (!OpenHub() || !Select(Panel::kEntry) || !ShowsPanel<Panel>() || !Drain()) return nullptr;
    // The server's copy has been merged; the times as a test wants them.
    state->startTime = 0;
    state->endTime = Content::kEndsIn;
    state->timesup = true;
    return Shown()->GetComponent<Panel>();
  }
  std::vector<std::string> Records(Panel* p) const {
    std::vector<std::string> out;
    for (auto& l : p->rewardLabels) out.push_back(l->text());
    return out;
  }
  std::string LastGive(size_t fromEnd) const {
    std::string v = "(none)";
    for (const auto& c : host->calls())
      if (c.method == "give" && c.args.size() > fromEnd) {
        const plat::Value& a = c.args[c.args.size() - 1 - fromEnd];
        v = a.IsText() ? a.AsText() : std::to_string(a.ToInt64());
      }
    return v;
  }
};

TEST_F(CaiShenPanel, TheStateTheRecordsAndTheTimeWithItsDayWord) {
  Panel* p = Open();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->timeLabel->text(), "2026-12-30--2027-01-01");
  EXPECT_EQ(p->needGold->text(), "100");
  // Three records for four labels: the last one empty; six: the first four.
  EXPECT_EQ(Records(p), (std::vector<std::string>{"Zhou paid 100 and won 120", "Wang paid 100 and won 90",
                                                 "Li paid 100 and won 300", ""}));
  auto& items = p->myResp->rewardItemList->items;
  for (int i = 0; i < 3; ++i) items.push_back(items[static_cast<size_t>(i)]);
  p->NimblyBindValue();
  EXPECT_EQ(Records(p)[3], "Zhou paid 100 and won 120");
  // 1 day 01:01:01: the days, and the day word before the clock.
  EXPECT_EQ(p->leaveDayLabel->text(), "1");
  EXPECT_EQ(p->leaveTimeLabel->text(), "days01:01:01");
  // Under a day: no days, the clock alone.
  p->myResp->endTime = 3661000;
  ASSERT_TRUE(StepUntil([&] { return p->leaveTimeLabel->text() == "01:01:01"; }));
  EXPECT_EQ(p->leaveDayLabel->text(), "");
}

TEST_F(CaiShenPanel, OneRefreshAtOnceAndOneEvery30SecondsHoweverOftenItLoads) {
  Panel* p = Open();
  ASSERT_TRUE(p);
  EXPECT_EQ(Sent("RefreshCaiShen"), 1u);
  for (int i = 0; i < 4; ++i) p->NimblyBindValue();
  EXPECT_EQ(p->RunningRoutineCount(), 2u);  // the countdown and the refresh
  const size_t before = Sent("RefreshCaiShen");
  ASSERT_TRUE(StepUntil([&] { return Sent("RefreshCaiShen") == before + 1; }));
  ASSERT_TRUE(StepUntil([&] { return Sent("RefreshCaiShen") == before + 2; }));
  EXPECT_EQ(p->RunningRoutineCount(), 2u);
}

TEST_F(CaiShenPanel, ClaimsAreRefusedWhenEndedOrTooLowInVip) {
  // Ended at 0; running at endTime 1 (and start 0).
  Panel* p = Open();
  ASSERT_TRUE(p);
  p->myResp->endTime = 0;
  ClearToast();
  p->OnGetBtnNimblyClick(nullptr);
  EXPECT_EQ(Toast(), "The activity is over");
  p->myResp->endTime = 1;
  p->myResp->vipLevel = Holder()->NimblyPlayerInfo()->VipLevel + 1;
  ClearToast();
  p->OnGetBtnNimblyClick(nullptr);
  ASSERT_FALSE(alerts.empty());
  EXPECT_NE(alerts.back().find("VIP " + std::to_string(p->myResp->vipLevel) + " is needed"), std::string::npos);
  ASSERT_TRUE(Drain());
  EXPECT_EQ(Sent("RewardCaiShen"), 0u);
}

TEST_F(CaiShenPanel, AClaimPlaysTheTreeReportsTheNetGainAndShowsTheGold) {
  Panel* p = Open();
  ASSERT_TRUE(p);
  p->OnGetBtnNimblyClick(nullptr);
  // The report and the popup wait for the end of the tree's play.
  ASSERT_TRUE(StepUntil([&] { return p->treeSkeleton->PlayCount("play") == 1; }));
  ASSERT_GT(p->treeSkeleton->Length("play"), 0.5f) << "the template gives the play its length";
  const double played = plat::Engine::Current().clock().timeD();
  EXPECT_EQ(HostCalls("give"), 0u);
  ASSERT_TRUE(StepUntil([&] { return p->viewObj.get() != nullptr; }));
  EXPECT_GE(plat::Engine::Current().clock().timeD() - played, p->treeSkeleton->Length("play") - 0.05);
  EXPECT_EQ(p->treeSkeleton->PlayCount("play"), 1);
  EXPECT_EQ(p->treeSkeleton->AnimationName(), "loop");
  EXPECT_TRUE(p->treeSkeleton->Loops());
  EXPECT_EQ(HostCalls("give"), 1u);
  EXPECT_EQ(LastGive(1), "RewardCaiShen");
  EXPECT_EQ(LastGive(2), "50");
  EXPECT_EQ(p->viewObj->localPosition(), (plat::Vec3{-113, 33, 0}));
  // Claimed: the next press floats the refusal and sends nothing.
  ClearToast();
  p->OnGetBtnNimblyClick(nullptr);
  EXPECT_EQ(Toast(), "Already claimed");
  EXPECT_EQ(Sent("RewardCaiShen"), 1u);
}

TEST_F(CaiShenPanel, AWinBelowTheCostReportsNothing) {
  gifts.SetCaiShenWin(40);
  Panel* p = Open();
  ASSERT_TRUE(p);
  p->OnGetBtnNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return p->viewObj.get() != nullptr; }));
  EXPECT_EQ(HostCalls("give"), 0u);
}

}  // namespace
