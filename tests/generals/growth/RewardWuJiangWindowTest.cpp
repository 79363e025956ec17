// The daily reward general on the window stack against the sample server's "RewardWuJiang": the day
// or night scene by the local hour, the general taken from the offer's soul name, the claim button by
// the offer's status, and a claim whose received state shows after the background tap without a
// further request.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RecruitFixture.h"
#include "core/Utility.h"
#include "generals/growth/rewardwujiangNimblyUIManager.h"
#include "records/Draws.h"
#include "records/LightmapInfo.h"

namespace growth_test {
namespace {

using W = rewardwujiangNimblyUIManager;
using Client::Library::LocalClock;
using Client::Library::LocalDateTime;

// The date is the same for each case, so two clocks differ only in hour and minute;
// LocalClock::Set keeps the result in force until it is given nullopt.
LocalDateTime Clock(int32_t hour, int32_t minute) {
  LocalDateTime t;
  t.year = 2026;
  t.month = 12;
  t.day = 31;
  t.hour = hour;
  t.minute = minute;
  return t;
}

class RewardWuJiangWindow : public RecruitWindowTest<W> {
 protected:
  // Clearing the set clock here, not at the end of the test, also covers a test that a failed
  // assertion ends early.
  void TearDown() override {
    LocalClock::Set(std::nullopt);
    RecruitWindowTest<W>::TearDown();
  }
  // The offer goes into the holder before the window opens, because the window shows the cached
  // one. A failed assertion leaves only this helper, so a caller has to check HasFatalFailure
  // before it uses win.
  void Ready(int32_t status) {
    EnterServed();
    ASSERT_FALSE(HasFatalFailure());
    auto offer = std::make_shared<NimblyRewardWuJiangInitResp>();
    offer->rewardWuJiangStatus = status;
    offer->soulName = "soul_wujiang_zhaoyun";
    offer->totalDay = 7;
    offer->dailyCount = 5;
    offer->validity = 3;
    server.holder->rewardWuJiangInit = offer;
    ASSERT_TRUE(OpenWindow(W::kWindowName)) << ctrl->currentWindow << testing::PrintToString(log().texts());
    win = Window(W::kWindowName)->GetComponent<W>();
    ASSERT_NE(win, nullptr);
  }

  W* win = nullptr;
};

TEST(RewardWuJiangScene, DayFromSevenToEighteenNightOtherwise) {
  struct Case {
    int32_t hour, minute;
    const char* scene;
    LightmapTime light;
  } const cases[] = {
      {6, 59, W::kNightScene, LightmapTime::Night},
      {7, 0, W::kDayScene, LightmapTime::Day},
      {18, 59, W::kDayScene, LightmapTime::Day},
      {19, 0, W::kNightScene, LightmapTime::Night},
  };
  // The cases stand on both sides of each limit: 6:59 is night and 7:00 day, 18:59 is still day
  // and 19:00 night.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hour * 100 + c.minute);
    LocalClock::Set(Clock(c.hour, c.minute));
    EXPECT_EQ(W::SceneName(W::LocalHour()), c.scene);
    EXPECT_EQ(W::LightTime(W::LocalHour()), c.light);
  }
  // This test has no fixture whose TearDown would clear the clock.
  LocalClock::Set(std::nullopt);
}

TEST_F(RewardWuJiangWindow, TheButtonFollowsTheStatusAndAClaimShowsItsSoulsThenTheReceivedState) {
  LocalClock::Set(Clock(6, 59));
  Ready(0);
  ASSERT_FALSE(HasFatalFailure());
  // The pointers are equal, so the status written through win->myResp below changes the cached
  // offer too.
  EXPECT_EQ(win->myResp, server.holder->rewardWuJiangInit) << "the cached offer itself";
  EXPECT_EQ(win->NimblyWuJiangName(), "wujiang_zhaoyun");
  EXPECT_EQ(Label("detail/name"), "Zhao Yun");
  EXPECT_EQ(Label("detail/tip"), "For 3 days of validity and 7 days in all, Zhao Yun sends you 5 souls a day. "
                                 "A general of the prologue.");
  EXPECT_EQ(Sprite("detail/pos"), "ui_com_qian1");
  EXPECT_EQ(Label("detail/RewardBtn/label"), "monthCard_lingqu");
  EXPECT_EQ(Sprite("detail/RewardBtn"), "ui_com_anniu1");
  // Received and finished look alike, and send nothing.
  for (int32_t status : {1, 2, 0}) {
    SCOPED_TRACE(status);
    win->myResp->rewardWuJiangStatus = status;
    // The window redraws from myResp. The loop ends on status 0 so that the offer can be claimed
    // afterwards.
    win->NimblyLoadValue();
    EXPECT_EQ(Label("detail/RewardBtn/label"), status ? "MailAttach_Rewarded" : "monthCard_lingqu");
    EXPECT_EQ(Sprite("detail/RewardBtn"), status ? "ui_com_anniu2" : "ui_com_anniu1");
    if (status) {
      win->OnRewardBtnNimblyClick(nullptr);
      // Thirty frames give a wrongly made request the time to reach the server before the count is
      // read.
      Step(30);
      EXPECT_EQ(server.Sent("RewardWuJiang"), 0u);
    }
  }
  Reply<NimblyRewardWuJiangResp>("RewardWuJiang", [](const auto&) {
    NimblyRewardWuJiangResp r;
    r.success = true;
    r.rewardWuJiangStatus = 1;
    return r;
  });
  // The reply carries only success and the new status; the "x5" checked below agrees with the
  // offer's dailyCount of 5.
  ClickFull(P("detail/RewardBtn"));
  ASSERT_TRUE(StepUntil([&] { return On("continue/hint"); }));
  EXPECT_TRUE(On("result"));
  EXPECT_EQ(Label("result/count"), "x5");
  EXPECT_FALSE(On("stretch"));
  ClickFull(P("continue/Background"));
  EXPECT_FALSE(On("result"));
  EXPECT_EQ(Label("detail/RewardBtn/label"), "MailAttach_Rewarded");
  // A late second request would arrive within these frames and raise the count above 1.
  Step(30);
  EXPECT_EQ(server.Sent("RewardWuJiang"), 1u) << "the received state comes from the cache";
}

}  // namespace
}  // namespace growth_test
