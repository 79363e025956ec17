// The threshold box view (its picture by position and status, the glow, the reward cells, clicks
// and the held detail, and the growth windows' slot that reaches it), the roulette's progress fill,
// and the roulette window over the main window against the sample server's event: the binding, the
// spin's highlight run and selections, the spend reports, the guards against double spins, the
// refresh held back during a spin, the box claim, and the window closing itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "EventWindowFixture.h"
#include "core/SocialMetaDelegate.h"
#include "core/SysDelegate.h"
#include "meta/activities/NimblyBoxRewardProp.h"
#include "meta/activities/rouletteNimblyUIManager.h"
#include "net/NimblyRouletteCache.h"
#include "platform/widgets/Panel.h"
#include "records/RouletteRequests.h"
#include "records/TimedModes.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"

namespace {

using W = rouletteNimblyUIManager;
using BoxPtr = W::BoxPtr;

BoxPtr Box(int32_t need, int32_t status, int rewards = 1) {
  auto b = std::make_shared<NimblyBoxRewardItem>();
  b->needCount = need;
  b->status = status;
  for (int i = 0; i < rewards; ++i) {
    auto r = std::make_shared<NimblyRewardItem>();
    r->itemName = "item_" + std::to_string(2 + i);
    r->count = 1;
    b->rewardItems.push_back(r);
  }
  return b;
}

TEST(RouletteProgress, FillsBetweenTheBoxesReachedWithItsGuards) {
  const std::vector<int32_t> needs = {10, 30, 60, 100, 150, 200};
  auto boxes = [&](int reached, std::vector<int32_t> n = {}) {
    if (n.empty()) n = needs;
    std::vector<BoxPtr> out;
    for (size_t i = 0; i < n.size(); ++i) out.push_back(Box(n[i], static_cast<int>(i) < reached ? 1 : 0));
    return out;
  };
  struct Case {
    const char* name;
    std::vector<BoxPtr> boxes;
    int32_t count;
    float fill;
  } const cases[] = {
      {"none reached, 5 of a first box at 10", boxes(0), 5, 0.045f},
      {"two reached at 10 and 30, 45 towards 60", boxes(2), 45, 0.34f},
      {"the sixth reached", boxes(6), 200, 1.0f},
      {"a first box needing 0", boxes(0, {0, 30, 60, 100, 150, 200}), 5, 0.0f},
      {"neighbours needing the same", boxes(1, {10, 10, 60, 100, 150, 200}), 10, 0.09f},
      {"the last box of a shorter list reached", boxes(2, {10, 30}), 40, 0.26f},
      {"a count far past the next box is clamped", boxes(0), 500, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto fill = W::ProgressFill(c.boxes, c.count);
    ASSERT_TRUE(fill.has_value());
    EXPECT_TRUE(std::isfinite(*fill));
    EXPECT_NEAR(*fill, c.fill, 1e-5);
  }
  // Seven or more boxes reached: nothing to draw, the bar stays.
  EXPECT_FALSE(W::ProgressFill(boxes(7, {1, 2, 3, 4, 5, 6, 7}), 7).has_value());
}

TEST(RouletteProgress, TheRunStepsTwiceRoundTheWheelThenOnToTheResult) {
  std::vector<int32_t> run;
  for (int32_t i = 0; i < W::RunLength(5); ++i) run.push_back(W::RunIndex(i));
  std::vector<int32_t> want;
  for (int32_t i = 0; i <= 12; ++i) want.push_back(i);
  for (int32_t i = 1; i <= 11; ++i) want.push_back(i);
  for (int32_t i : {0, 1, 2, 3, 4}) want.push_back(i);
  EXPECT_EQ(run, want);
  // Ids off the wheel run 24 steps and then the id taken round the wheel.
  EXPECT_EQ(W::RunLength(17), 29);
  EXPECT_EQ(W::RunLength(-7), 29);
  EXPECT_EQ(W::RunLength(12), 36);
}

class RouletteWindow : public EventWindowTest {
 protected:
  // Opens the window on the sample state as changed by `shape`.
  W* Open(const std::function<void(NimblyRouletteResp&)>& shape = nullptr) {
    auto s = sample::RouletteDiceContent::SampleRoulette();
    if (shape) shape(*s);
    events.PutRoulette(*s);
    win = OpenFromMain<W>(&mainNimblyUIManager::OnRouletteNimblyClick);
    return win;
  }
  // The ids of the cells whose highlight shows.
  std::set<int32_t> Lit() const {
    std::set<int32_t> out;
    for (const auto& c : win->items)
      if (c && c->selectedObj && c->selectedObj->activeSelf()) out.insert(c->item ? c->item->id : -1);
    return out;
  }
  std::set<int32_t> Selected() const {
    std::set<int32_t> out;
    for (const auto& c : win->items)
      if (c && c->isSelected) out.insert(c->item ? c->item->id : -1);
    return out;
  }
  NimblyReceivedItemView* Popup() const {
    plat::SceneObject* v = win->viewObj.get();
    return v && v->activeSelf() ? v->GetComponent<NimblyReceivedItemView>() : nullptr;
  }
  size_t PopupCount() const {
    NimblyReceivedItemView* p = Popup();
    return p && p->itemList && p->itemList->NimblyData() ? p->itemList->NimblyData()->size() : 0;
  }
  bool SpinEnded() { return StepUntil([&] { return win->canRefresh && !Holder()->isRequiring; }); }
  // The spin's popup once it is up, with that many rewards.
  bool PopupShows(size_t n) { return StepUntil([&] { return PopupCount() == n; }); }
  void ClosePopup() {
    if (NimblyReceivedItemView* p = Popup()) p->OnCloseBtnNimblyClick(nullptr);
  }

  W* win = nullptr;
};

TEST_F(RouletteWindow, BindsTheCachedStateWithItsRankScoreBoxesAndFreeSpin) {
  ASSERT_TRUE(Open([](NimblyRouletteResp& s) {
    s.isFree = false;
    s.nextFreeTime = 0;  // counts as free
    s.myRank = 0;
    s.leaveTime = 90061000;
  }));
  EXPECT_EQ(win->myResp, Holder()->rouletteCache.resp) << "the cached state itself";
  EXPECT_EQ(Text("rank"), SysDelegate::Localised("unladder"));
  EXPECT_NE(Text("rank"), "unladder") << "the key's text";
  EXPECT_EQ(Text("count"), "45");
  EXPECT_EQ(Text("spin/money/price"), "20");
  EXPECT_EQ(Text("spin/tenPrice"), "180");
  EXPECT_EQ(Text("refresh/price"), "5000");
  EXPECT_TRUE(On("spin/free"));
  EXPECT_FALSE(On("spin/money"));
  EXPECT_FALSE(On("spin/nextFree"));
  // The boxes by status: claimed, claimable with its glow, below the threshold.
  EXPECT_EQ(SpriteAt("boxes/box0/icon")->spriteName(), "ui_com_baoxiang1_3");
  EXPECT_EQ(SpriteAt("boxes/box1/icon")->spriteName(), "ui_com_baoxiang2_2");
  EXPECT_EQ(SpriteAt("boxes/box2/icon")->spriteName(), "ui_com_baoxiang3");
  EXPECT_EQ(Text("boxes/box1/need"), "30");
  // Two boxes reached at 10 and 30, 45 spins towards 60.
  EXPECT_NEAR(SpriteAt("progress/fill")->fillAmount(), 0.34f, 1e-5);
  // The event countdown with a day and the day's text.
  ASSERT_TRUE(StepUntil([&] { return !Text("activityTime").empty(); }));
  EXPECT_EQ(Text("activityTime"), "1" + win->dayStr + ":01:01:01");
  EXPECT_EQ(win->ActivityTimeText(3661000), "01:01:01");
  // The minimum score of the roulette's ranking: hidden at 0, shown from 1.
  auto entry = [](int32_t type, int32_t score) {
    auto e = std::make_shared<RankNeedScore>();
    e->rankType = type;
    e->needScore = score;
    return e;
  };
  Holder()->NimblySysInfo()->rankNeedScoreList = {entry(2, 50), entry(3, 0)};
  win->NimblyLoadValue();
  EXPECT_FALSE(On("integralLimit"));
  Holder()->NimblySysInfo()->rankNeedScoreList = {entry(2, 50), entry(3, 80), entry(3, 90)};
  win->NimblyLoadValue();
  EXPECT_TRUE(On("integralLimit"));
  EXPECT_NE(Text("integralLimit").find("80"), std::string::npos);
  // Own rank 1 shows the number.
  win->myResp->myRank = 1;
  win->NimblyLoadValue();
  EXPECT_EQ(Text("rank"), "1");
}

TEST_F(RouletteWindow, ShortListsDrawEmptyCellsAndHideTheMissingBoxes) {
  ASSERT_TRUE(Open([](NimblyRouletteResp& s) {
    s.items.resize(10);
    s.items[3]->itemName.clear();
    s.rewards.resize(4);
  }));
  EXPECT_TRUE(win->items[9]->item != nullptr);
  EXPECT_EQ(win->items[10]->item, nullptr);
  EXPECT_TRUE(win->items[10]->isNull);
  EXPECT_FALSE(On("wheel/cell10/icon"));
  EXPECT_TRUE(On("boxes/box3"));
  EXPECT_FALSE(On("boxes/box4"));
  EXPECT_FALSE(On("boxes/box5"));
}

TEST_F(RouletteWindow, ASpinRunsTheHighlightTwiceRoundThenSelectsTheResult) {
  ASSERT_TRUE(Open());
  events.SetSpinResults({5});
  // Every change of the lit cells, and the frames each lit state lasted.
  std::vector<int32_t> run;
  std::vector<int> frames;
  ASSERT_TRUE(Tap("spin/RouletteBtn"));
  ASSERT_TRUE(StepUntil([&] { return !win->canRefresh; }));
  int32_t last = -2;
  ASSERT_TRUE(StepUntil([&] {
    if (!win->canRefresh && Selected().empty()) {
      const std::set<int32_t> lit = Lit();
      const int32_t now = lit.empty() ? 0 : *lit.begin();
      if (now != last) {
        run.push_back(now);
        frames.push_back(0);
        last = now;
      } else {
        ++frames.back();
      }
    }
    return !Selected().empty();
  }));
  std::vector<int32_t> want;
  for (int32_t i = 0; i <= 12; ++i) want.push_back(i);
  for (int32_t i = 1; i <= 11; ++i) want.push_back(i);
  for (int32_t i : {0, 1, 2, 3, 4}) want.push_back(i);
  EXPECT_EQ(run, want);
  // The waits grow: the last steps last longer than the first.
  ASSERT_GE(frames.size(), 3u);
  EXPECT_GT(frames[frames.size() - 2], frames[1]);
  EXPECT_EQ(Selected(), (std::set<int32_t>{5}));
  ASSERT_TRUE(SpinEnded());
  ASSERT_TRUE(PopupShows(1));
  EXPECT_FALSE(On("stretch"));
  EXPECT_EQ(Text("count"), "46");
}

TEST_F(RouletteWindow, TenSpinsSelectOneMoreCellAtATimeKeepingRepeats) {
  ASSERT_TRUE(Open());
  Player().gold = 1000;
  events.SetSpinResults({3, 7, 3, 9, 1, 12, 7, 2, 4, 6});
  ASSERT_TRUE(Tap("spin/RouletteTenBtn"));
  ASSERT_TRUE(StepUntil([&] { return Selected() == std::set<int32_t>{3}; }));
  std::vector<size_t> sizes;
  ASSERT_TRUE(StepUntil([&] {
    if (sizes.empty() || sizes.back() != Selected().size()) sizes.push_back(Selected().size());
    return win->canRefresh;
  }));
  // 3, 7, (3 again), 9, 1, 12, (7 again), 2, 4, 6
  EXPECT_EQ(sizes, (std::vector<size_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(Selected(), (std::set<int32_t>{1, 2, 3, 4, 6, 7, 9, 12}));
  EXPECT_TRUE(PopupShows(10)) << "every result, repeats not merged";
}

TEST_F(RouletteWindow, OnlyAPaidSpinReportsItsSpend) {
  ASSERT_TRUE(Open([](NimblyRouletteResp& s) {
    s.isFree = true;
    s.nextFreeTime = 0;
  }));
  Player().gold = 0;
  host->ClearCalls();
  // Free: no gold check and no report.
  ASSERT_TRUE(Tap("spin/RouletteBtn"));
  ASSERT_TRUE(SentAndAnswered("StartRoulette", 1));
  ASSERT_TRUE(SpinEnded());
  ASSERT_TRUE(PopupShows(1));
  EXPECT_TRUE(ConsumeArgs().empty());
  // The free time restarted: the next spin is paid, reported with the price and the gold held.
  EXPECT_FALSE(win->IsFree());
  ClosePopup();
  Player().gold = 500;
  ASSERT_TRUE(Tap("spin/RouletteBtn"));
  ASSERT_TRUE(SentAndAnswered("StartRoulette", 2));
  ASSERT_TRUE(SpinEnded());
  ASSERT_TRUE(PopupShows(1));
  ASSERT_EQ(ConsumeArgs().size(), 1u);
  const std::vector<std::string> paid = ConsumeArgs()[0];
  ASSERT_GE(paid.size(), 8u);
  EXPECT_EQ(paid[3], Player().playerId);
  EXPECT_EQ(paid[4], Player().nickName);
  EXPECT_EQ(paid[5], "20");
  EXPECT_EQ(paid[6], "Roulette_1");
  EXPECT_EQ(paid[7], "500") << "the gold held at the click";
  // Ten spins always pay.
  ClosePopup();
  ASSERT_TRUE(Tap("spin/RouletteTenBtn"));
  ASSERT_TRUE(SentAndAnswered("StartRoulette", 3));
  ASSERT_TRUE(SpinEnded());
  ASSERT_EQ(ConsumeArgs().size(), 2u);
  EXPECT_EQ(ConsumeArgs()[1][5], "180");
  EXPECT_EQ(ConsumeArgs()[1][6], "Roulette_10");
}

TEST_F(RouletteWindow, OneSpinAtATimeAndARefusedSpinLetsTheNextGo) {
  ASSERT_TRUE(Open());
  // Two clicks in one frame: one request.
  win->OnRouletteBtnNimblyClick(nullptr);
  win->OnRouletteBtnNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return !win->canRefresh; }));
  EXPECT_EQ(Sent("StartRoulette"), 1u);
  // A click while the wheel runs sends nothing.
  win->OnRouletteBtnNimblyClick(nullptr);
  win->OnRouletteTenBtnNimblyClick(nullptr);
  win->OnRefreshBtnNimblyClick(nullptr);
  Step(30);
  EXPECT_EQ(Sent("StartRoulette"), 1u);
  EXPECT_EQ(Sent("RefreshRoulette"), 0u);
  ASSERT_TRUE(SpinEnded());
  ASSERT_TRUE(PopupShows(1));
  // A refused spin changes nothing; the next click sends again.
  ClosePopup();
  Player().gold = 1000;
  events.Refuse("StartRoulette");
  win->OnRouletteBtnNimblyClick(nullptr);
  ASSERT_TRUE(SentAndAnswered("StartRoulette", 2));
  Step(5);
  EXPECT_TRUE(win->canRefresh);
  EXPECT_FALSE(win->requesting);
  events.Refuse("StartRoulette", false);
  win->OnRouletteBtnNimblyClick(nullptr);
  ASSERT_TRUE(SentAndAnswered("StartRoulette", 3));
  ASSERT_TRUE(SpinEnded());
  EXPECT_EQ(Selected(), (std::set<int32_t>{5}));
}

TEST_F(RouletteWindow, AnAutomaticRefreshDueDuringASpinWaitsForItsEnd) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Tap("spin/RouletteBtn"));
  ASSERT_TRUE(StepUntil([&] { return !win->canRefresh; }));
  // The cache's clock lowers the time to 0 while the wheel runs.
  win->myResp->autoRefreshTime = 0;
  Step(90);
  EXPECT_EQ(Sent("RefreshRoulette"), 0u);
  ASSERT_TRUE(SpinEnded());
  ASSERT_TRUE(SentAndAnswered("RefreshRoulette", 1));
  // The refresh restarted the countdown and drew the new cells; no second refresh follows.
  Step(120);
  EXPECT_EQ(Sent("RefreshRoulette"), 1u);
  EXPECT_EQ(win->myResp->autoRefreshTime, sample::RouletteDiceContent::kRefreshWait);
}

TEST_F(RouletteWindow, AClaimableBoxIsClaimedAndOthersDoNothing) {
  ASSERT_TRUE(Open());
  win->rewards[0]->NimblyDoClick(nullptr);  // claimed already
  win->rewards[2]->NimblyDoClick(nullptr);  // below its threshold
  Step(20);
  EXPECT_EQ(Sent("RewardRoulette"), 0u);
  win->rewards[1]->NimblyDoClick(nullptr);
  ASSERT_TRUE(SentAndAnswered("RewardRoulette", 1));
  auto sent = game.CommandsNamed("RewardRoulette");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(plat::proto::Decode<NimblyRewardRouletteReq>(sent[0].plaintext)->rouletteCount, 30);
  ASSERT_TRUE(StepUntil([&] { return PopupCount() == 2; }));
  EXPECT_EQ(win->myResp->rewards[1]->status, 2) << "the cache took the claimed box";
  EXPECT_EQ(SpriteAt("boxes/box1/icon")->spriteName(), "ui_com_baoxiang2_3");
}

TEST_F(RouletteWindow, TheWindowClosesWhenTheEventEnds) {
  // No time left when it opens: back right after the first binding.
  auto s = sample::RouletteDiceContent::SampleRoulette();
  s->leaveTime = 0;
  events.PutRoulette(*s);
  ASSERT_TRUE(OpenMain());
  Quiet();
  Main()->OnRouletteNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return Sent("InitRoulette") == 1 && Current() == mainNimblyUIManager::kWindowName && Settled(); }));
  // The week flag cleared: back on the next frame.
  ASSERT_TRUE(Open());
  Holder()->weekActivities.assign(16, false);
  ASSERT_TRUE(StepUntil([&] { return Current() == mainNimblyUIManager::kWindowName; }));
}

// ---- the box view ----

class BoxRewardProp : public RouletteWindow {};

TEST_F(BoxRewardProp, PicturesGlowCellsClicksAndTheHeldDetail) {
  ASSERT_TRUE(Open());
  NimblyBoxRewardProp* box = win->rewards[3].get();
  ASSERT_NE(box, nullptr);
  struct Case {
    int32_t status;
    const char* sprite;
  } const cases[] = {{0, "ui_com_baoxiang4"}, {1, "ui_com_baoxiang4_2"}, {2, "ui_com_baoxiang4_3"}, {5, "ui_com_baoxiang4_3"}};
  for (const Case& c : cases) {
    box->NimblyBindValue(3, Box(100, c.status), nullptr);
    EXPECT_EQ(box->icon->spriteName(), c.sprite) << c.status;
  }
  // The glow: started for a claimable box, kept running when bound claimable again, stopped once
  // claimed.
  box->NimblyBindValue(3, Box(100, 1), nullptr);
  Step(3);
  ASSERT_TRUE(box->glow->IsPlaying());
  box->NimblyBindValue(3, Box(100, 1), nullptr);
  EXPECT_TRUE(box->glow->IsPlaying());
  box->NimblyBindValue(3, Box(100, 2), nullptr);
  Step(1);
  EXPECT_FALSE(box->glow->IsPlaying());
  // Two rewards: two cells; five rewards: four.
  box->NimblyBindValue(3, Box(100, 0, 2), nullptr);
  EXPECT_TRUE(ui->Find(P("boxes/box3/detail/cell1"))->activeSelf());
  EXPECT_FALSE(ui->Find(P("boxes/box3/detail/cell2"))->activeSelf());
  box->NimblyBindValue(3, Box(100, 0, 5), nullptr);
  EXPECT_TRUE(ui->Find(P("boxes/box3/detail/cell3"))->activeSelf());
  // No click action: a click does nothing, the press still shows the detail at one above the
  // window stack's depth.
  int clicks = 0;
  box->NimblyDoClick(nullptr);
  EXPECT_EQ(clicks, 0);
  const int32_t depth = UIController::instance()->CalcDepthOffset() + 1;
  box->OnPress(true);
  EXPECT_TRUE(box->detailPanel->sceneObject()->activeSelf());
  EXPECT_EQ(box->depth, depth);
  EXPECT_EQ(box->detailPanel->depth, depth);
  box->OnPress(false);
  EXPECT_FALSE(box->detailPanel->sceneObject()->activeSelf());
  box->NimblyBindValue(3, Box(100, 1), [&clicks](const BoxPtr&) { ++clicks; });
  box->NimblyDoClick(nullptr);
  EXPECT_EQ(clicks, 1);
  // The growth windows' slot reaches the same view on their box objects.
  plat::SceneObject* other = ui->Find(P("boxes/box5"));
  SocialMetaDelegate::bindBoxReward(other, 5, Box(70, 1), nullptr);
  EXPECT_EQ(SpriteAt("boxes/box5/icon")->spriteName(), "ui_com_baoxiang6_2");
  EXPECT_EQ(Text("boxes/box5/need"), "70");
}

}  // namespace
