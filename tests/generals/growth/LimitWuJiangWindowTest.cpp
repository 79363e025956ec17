// The limited-time general event: the progress fill over the reward boxes (with its guards), the
// event state's merge of its boxes, and the window on the window stack against the sample server's
// event ("InitLimitWuJiang", "StartLimitWuJiang", "RewardLimitWuJiang"): the free one-draw and its
// spend report, the free timer's text, the ten-draw paid with tokens, the own rank, the showcase of
// a ten-draw with the same new general twice, a box claim, and the window closing itself once the
// event's week flag is clear.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "RecruitFixture.h"
#include "core/SocialMetaDelegate.h"
#include "generals/growth/limitwujiangNimblyUIManager.h"
#include "net/NimblyLimitWuJiangCache.h"
#include "records/RouletteRequests.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "ui/EscapeMarkup.h"

namespace growth_test {
namespace {

using W = limitwujiangNimblyUIManager;
using BoxPtr = W::BoxPtr;

// The tests use three statuses: 0 for a box not reached, 1 for one reached and still to be
// claimed, 2 for one claimed.
BoxPtr Box(int32_t need, int32_t status) {
  auto b = std::make_shared<NimblyBoxRewardItem>();
  b->needCount = need;
  b->status = status;
  return b;
}
// The first `reached` boxes get status 1 and the rest 0, whatever the points are. A case can
// therefore set points that disagree with the statuses, as the clamping case does with 200 points
// and no box reached.
std::vector<BoxPtr> Boxes(const std::vector<int32_t>& needs, int reached) {
  std::vector<BoxPtr> out;
  for (size_t i = 0; i < needs.size(); ++i) out.push_back(Box(needs[i], static_cast<int>(i) < reached ? 1 : 0));
  return out;
}

// The fill moves between fixed stops, one per box, in proportion to the points between two needs.
// With the first stop at 0.09, 5 of 10 points give 0.045. With the second at 0.27, 20 points lie
// halfway from 10 to 30 and give 0.18. Where two needs are equal the fill stays on the stop
// reached, 0.09, and with only two boxes, both reached, it ends at 0.27 rather than 1.
TEST(LimitWuJiangProgress, FillsBetweenTheBoxesReachedAndGuardsItsDivisions) {
  const std::vector<int32_t> six = {10, 30, 40, 50, 60, 70};
  struct Case {
    const char* name;
    std::vector<BoxPtr> boxes;
    int32_t points;
    float fill;
  } const cases[] = {
      {"none reached, 5 of a first box at 10", Boxes(six, 0), 5, 0.045f},
      {"the first reached, 20 points, the second at 30", Boxes(six, 1), 20, 0.18f},
      {"the sixth reached", Boxes(six, 6), 70, 1.0f},
      {"a claimed box counts as reached", {Box(10, 2), Box(30, 0), Box(40, 0), Box(50, 0), Box(60, 0), Box(70, 0)}, 20,
       0.18f},
      // The guarded divisions.
      {"a first box needing 0", Boxes({0, 30, 40, 50, 60, 70}, 0), 5, 0.0f},
      {"neighbouring boxes needing the same", Boxes({10, 10, 40, 50, 60, 70}, 1), 10, 0.09f},
      {"fewer than six boxes, the last reached", Boxes({10, 30}, 2), 40, 0.27f},
      {"no boxes", {}, 5, 0.0f},
      {"points far beyond the next box are clamped", Boxes(six, 0), 200, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto fill = W::ProgressFill(c.boxes, c.points);
    // Even an empty box list must give a value, 0, rather than an empty optional.
    ASSERT_TRUE(fill.has_value());
    EXPECT_TRUE(std::isfinite(*fill));
    EXPECT_NEAR(*fill, c.fill, 1e-5);
  }
}

TEST(LimitWuJiangProgress, TheStateMergeAdoptsCopiesOrKeepsTheBoxesByLength) {
  struct Case {
    const char* name;
    size_t kept, received;
    bool adopted, copied;
  } const cases[] = {
      {"empty kept list takes the received list", 0, 6, true, false},
      {"the same length copies box by box", 6, 6, false, true},
      {"another length keeps the kept boxes", 6, 3, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NimblyLimitWuJiangCache cache;
    cache.resp->rewards.clear();
    for (size_t i = 0; i < c.kept; ++i) cache.resp->rewards.push_back(Box(10 * (i + 1), 0));
    // Copies the pointers, not the boxes, so the comparison below can tell a box updated in place
    // from one replaced.
    const auto keptList = cache.resp->rewards;
    auto received = std::make_shared<NimblyLimitWuJiangResp>();
    received->myRank = 4;
    for (size_t i = 0; i < c.received; ++i) received->rewards.push_back(Box(10 * (i + 1), 1));
    cache.NimblyUpdateLimitWuJiangResp(received);
    // The rank is taken over in every case, also when the box lists differ in length and the boxes
    // are left alone.
    EXPECT_EQ(cache.resp->myRank, 4);
    if (c.adopted) {
      ASSERT_EQ(cache.resp->rewards.size(), c.received);
      EXPECT_EQ(cache.resp->rewards[0], received->rewards[0]);
      continue;
    }
    ASSERT_EQ(cache.resp->rewards.size(), c.kept);
    EXPECT_EQ(cache.resp->rewards[0], keptList[0]) << "the kept boxes stay the same objects";
    // Kept boxes start at status 0 and received ones at 1, so the status alone shows whether the
    // copy took place.
    EXPECT_EQ(cache.resp->rewards[0]->status, c.copied ? 1 : 0);
  }
}

class LimitWuJiangWindow : public RecruitWindowTest<W> {
 protected:
  void SetUp() override {
    RecruitWindowTest<W>::SetUp();
    texts["limitwujiang_unrank"] = "unranked";
    // Stands in for the drawing of the reward boxes. Each binding is logged as
    // "index:need/status", and its click is kept by index so that a test can fire it without a tap
    // on screen.
    SocialMetaDelegate::bindBoxReward = [this](plat::SceneObject*, int32_t index, const BoxPtr& box,
                                               SocialMetaDelegate::BoxClick click) {
      bound.push_back(std::to_string(index) + ":" + std::to_string(box->needCount) + "/" + std::to_string(box->status));
      clicks[index] = std::move(click);
    };
  }
  void TearDown() override {
    // The hook captures this fixture and is shared by all tests, so it is dropped before the base
    // takes the rest down.
    SocialMetaDelegate::Reset();
    RecruitWindowTest<W>::TearDown();
  }
  // Enters the game, lets `shape` adjust the server's event and opens the window. The adjustment
  // has to come before the opening, so that the window's first load already shows it.
  void Ready(const std::function<void(NimblyLimitWuJiangResp&)>& shape = nullptr) {
    EnterServed();
    ASSERT_FALSE(HasFatalFailure());
    // The window closes itself once its week flag is clear, so the flags must be set before it
    // opens.
    server.holder->weekActivities.assign(16, true);
    Player().playerId = "p-7";
    Player().nickName = "Liu";
    if (shape) {
      auto s = growth.LimitWuJiang();
      shape(*s);
      growth.PutLimitWuJiang(*s);
    }
    ASSERT_TRUE(OpenWindow(W::kWindowName)) << ctrl->currentWindow << testing::PrintToString(log().texts());
    win = Window(W::kWindowName)->GetComponent<W>();
    ASSERT_NE(win, nullptr);
  }
  // `n` is the running total of draws sent in the test, not the number since the last tap: the
  // second draw waits for 2. Settle() is tried only once that count matches.
  bool Drawn(size_t n) { return StepUntil([&] { return server.Sent("StartLimitWuJiang") == n && Settle(); }); }

  W* win = nullptr;
  std::vector<std::string> bound;
  std::map<int32_t, SocialMetaDelegate::BoxClick> clicks;
};

TEST_F(LimitWuJiangWindow, ShowsTheCachedStateWithItsBoxesRankAndTimer) {
  Ready([](NimblyLimitWuJiangResp& s) {
    s.isFree = false;
    // In milliseconds: 3725 s are 1 h, 2 min and 5 s, the "01:02:05" awaited below.
    s.nextFreeTime = 3725000;
    // Another player's name is shown as typed, its markup inert.
    s.singleRankResp->players[3]->playerBaseInfo->playerName = "[ff0000]player 4";
  });
  ASSERT_FALSE(HasFatalFailure());
  // Compares pointers. The shrinking of the reward list further down relies on it: it edits the
  // cache and expects the window to show the change.
  EXPECT_EQ(win->myResp, server.holder->limitWuJiangCache.resp) << "the cached state itself";
  EXPECT_EQ(Label("rank"), "unranked");
  EXPECT_EQ(Label("draw/money/price"), "100");
  EXPECT_EQ(Label("draw/tenPrice"), "900");
  EXPECT_EQ(Sprite("draw/tenIcon"), "ui_com_yuanbao");
  EXPECT_EQ(Label("info/startTime"), "2026-12-28 00:00");
  EXPECT_EQ(bound, (std::vector<std::string>{"0:10/0", "1:20/0", "2:30/0", "3:40/0", "4:50/0", "5:60/0"}));
  ASSERT_TRUE(StepUntil([&] { return Label("draw/nextFree/time") == "01:02:05"; }));
  EXPECT_FALSE(On("draw/free"));
  EXPECT_TRUE(On("draw/money"));
  EXPECT_EQ(W::FreeTimeText(9000), "00:00:09");
  // The ranking's rows: medals for 1 to 3 without a number, the background on even ranks.
  std::vector<std::string> rows;
  // The rows are rebuilt on every step, since the grid may still be missing or filling. Inactive
  // items and items without a value are skipped, so the count reaches 5 only when all the players
  // are shown.
  ASSERT_TRUE(StepUntil([&] {
    rows.clear();
    plat::SceneObject* grid = ui->Find(P("rankList/Grid"));
    for (size_t i = 0; grid && i < grid->childCount(); ++i) {
      auto* item = grid->GetChild(i)->GetComponent<NimblyPointRankItem>();
      if (!item || !item->sceneObject()->activeSelf() || !item->val) continue;
      rows.push_back(item->rankLabel->text() + "|" +
                     (item->medal->sceneObject()->activeSelf() ? item->medal->spriteName() : std::string("-")) + "|" +
                     (item->background->sceneObject()->activeSelf() ? "bg" : "") + "|" + item->nameLabel->text());
    }
    return rows.size() == 5;
  }));
  // Each row reads number|medal|background|name. Ranks 1 to 3 leave the number empty, and "-"
  // marks a hidden medal.
  EXPECT_EQ(rows, (std::vector<std::string>{"|ui_paihangbang_xiao1||player 1", "|ui_paihangbang_xiao2|bg|player 2",
                                            "|ui_paihangbang_xiao3||player 3", "4|-|bg|" + EscapeMarkup("[ff0000]player 4"),
                                            "5|-||player 5"}));
  // Fewer than six boxes: the cells without one are hidden.
  auto s = server.holder->limitWuJiangCache.resp;
  // Boxes 0 to 3 remain, so box3 is the last cell shown and box4 the first one hidden.
  s->rewards.resize(4);
  bound.clear();
  win->NimblyLoadValue();
  EXPECT_EQ(bound.size(), 4u);
  EXPECT_TRUE(On("boxes/box3"));
  EXPECT_FALSE(On("boxes/box4"));
  // The event ends: the window goes back on its own.
  server.holder->weekActivities.assign(16, false);
  // Either sign will do: the window object is gone, or another window is current.
  ASSERT_TRUE(StepUntil([&] { return !Window(W::kWindowName) || ctrl->currentWindow != W::kWindowName; }));
}

TEST_F(LimitWuJiangWindow, DrawsReportTheirSpendAndShowTheResults) {
  Ready([](NimblyLimitWuJiangResp& s) {
    // The flag is off but the wait is over, and a time of 0 alone has to make the draw free.
    s.isFree = false;
    s.nextFreeTime = 0;
  });
  ASSERT_FALSE(HasFatalFailure());
  // Free without isFree: no gold check, and no spend reported (no gold went).
  EXPECT_TRUE(On("draw/free"));
  // The gold is emptied on the server and on the client, so a draw that wanted gold would be
  // stopped on either side.
  growth.SetPurse(0, 0);
  Player().gold = 0;
  // Forgets earlier host calls, so that ConsumeArgs() speaks for this draw alone.
  host->ClearCalls();
  Tap("draw/LimitWuJiangBtn");
  ASSERT_TRUE(Drawn(1));
  EXPECT_TRUE(ConsumeArgs().empty()) << "a free draw spends no gold";
  EXPECT_TRUE(alerts.empty()) << "no gold check";
  ASSERT_TRUE(StepUntil([&] { return On("result/continue"); }));
  EXPECT_TRUE(On("result/one"));
  Tap("result/continue/Continue");
  EXPECT_FALSE(On("result"));

  // Tokens held: the ten-draw shows them, and goes out without a gold check or a report.
  Bag(W::limitWujiangMat, 2);
  // The server's count has to match the tokens put in the client's bag: the window reads the bag
  // for its price, while the server settles the draw. Gold is still 0 here, so the price of 900
  // could not have been paid.
  growth.SetLimitTokens(2);
  win->NimblyLoadValue();
  EXPECT_EQ(Label("draw/tenPrice"), "2");
  EXPECT_EQ(Sprite("draw/tenIcon"), "ui_com_jiasu02");
  host->ClearCalls();
  Tap("draw/LimitWuJiangTenBtn");
  ASSERT_TRUE(Drawn(2));
  EXPECT_TRUE(ConsumeArgs().empty());
  EXPECT_FALSE(Sent<NimblyStartLimitWuJiangReq>("StartLimitWuJiang").back()->isOne);
  ASSERT_TRUE(StepUntil([&] { return On("result/continue"); }));
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(On("result/ten" + std::to_string(i))) << i;
  // The same new general twice: two entries, the first new.
  ASSERT_TRUE(StepUntil([&] { return Showcase() != nullptr; }));
  // Both entries are built with the star of the first, so the second must have the same star and
  // differ only in being old.
  EXPECT_EQ(ShowcaseEntries(), (std::vector<std::string>{std::string(sample::GrowthContent::kLimitNewGeneral) + "/" +
                                                             std::to_string(Showcase()->wuJiangs[0]->star) + "/new",
                                                         std::string(sample::GrowthContent::kLimitNewGeneral) + "/" +
                                                             std::to_string(Showcase()->wuJiangs[0]->star) + "/old"}));
}

TEST_F(LimitWuJiangWindow, AnOpenBoxIsClaimedAndOthersDoNothing) {
  // 25 points lie past the boxes at 10 and 20 and short of the one at 30, so boxes 0 and 1 are
  // open and box 2 is not.
  Ready([](NimblyLimitWuJiangResp& s) {
    s.limitWuJiangCount = 25;
    s.rewards[0]->status = 1;
    s.rewards[1]->status = 1;
    s.myRank = 3;
  });
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Label("rank"), "3");
  auto* progress = ui->Find(P("progress/fill"))->GetComponent<plat::ui::Sprite>();
  // The stops of the second and third box are 0.27 and 0.44; 25 is 5 of the 10 points between
  // them, which gives 0.355.
  EXPECT_NEAR(progress->fillAmount(), 0.27f + (0.44f - 0.27f) * 5 / 10, 1e-5);
  // A reference to the cached list, so the last check sees the status after the claim.
  const auto& boxes = server.holder->limitWuJiangCache.resp->rewards;
  clicks[2](boxes[2]);
  // Leaves time for a wrongly sent request to show up before the count is read.
  Step(30);
  EXPECT_EQ(server.Sent("RewardLimitWuJiang"), 0u) << "a box not reached";
  clicks[0](boxes[0]);
  ASSERT_TRUE(StepUntil([&] { return server.Sent("RewardLimitWuJiang") == 1 && Settle(); }));
  // The request names the box by the points it needs, 10, not by its index 0.
  EXPECT_EQ(Sent<NimblyRewardLimitWuJiangReq>("RewardLimitWuJiang").back()->limitWuJiangCount, 10);
  ASSERT_TRUE(StepUntil([&] { return win->viewObj.get() != nullptr; }));
  EXPECT_EQ(boxes[0]->status, 2);
}

}  // namespace
}  // namespace growth_test
