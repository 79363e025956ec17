// The silver window over the main window against the sample server's money tree: the buttons'
// look from the shakes left, the refusals, a shake that goes out only once the tree's "play" has
// ended (with the input blocked until then), the single result rising and dismissed, the ten
// results with their own total and the celebration, and a window closed while the tree plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuyCountFixture.h"
#include "core/NimblyLoading.h"
#include "meta/shop/buysilverNimblyUIManager.h"
#include "platform/widgets/Label.h"

namespace {

using Silver = buysilverNimblyUIManager;
using Counts = sample::BuyCountContent;

class BuySilverWindow : public BuyCountTest {
 protected:
  Silver* Open(int32_t vip, int32_t gold = 1000) {
    shapePlayer = [vip, gold](NimblyPlayerInfo& p) {
      p.VipLevel = vip;
      p.gold = gold;
      p.Level = 30;
    };
    return OpenOverMain<Silver>(Silver::kWindowName);
  }
  static bool Loading() {
    NimblyLoading* l = NimblyLoading::instance();
    return l && l->isLoading();
  }
};

// With s shakes a day and b bought: one enabled below s, ten only with at least ten left; both
// always clickable; a press beyond what is left shows the count refusal and sends nothing.
TEST_F(BuySilverWindow, TheButtonsFollowTheShakesLeftAndAPressBeyondShowsTheRefusal) {
  Silver* w = Open(1);
  ASSERT_TRUE(w);
  const int32_t s = Counts::SilverAllowance(1);
  struct Case {
    int32_t bought;
    bool one, ten;
  } const cases[] = {{s - 10, true, true}, {s - 9, true, false}, {s, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bought);
    w->myResp->buyCount = c.bought;
    w->NimblyBindValue();
    EXPECT_EQ(TextOf(w->lbTips), "Shakes left today: " + std::to_string(s - c.bought) + "/" + std::to_string(s));
    EXPECT_EQ(LooksEnabled(w->btnBuy.get()), c.one);
    EXPECT_EQ(LooksEnabled(w->btntenBuy.get()), c.ten);
    EXPECT_TRUE(Clickable(w->btnBuy.get()));
    EXPECT_TRUE(Clickable(w->btntenBuy.get()));
    if (c.ten) continue;
    alerts.clear();
    ASSERT_TRUE(Tap(c.one ? "ten/BuyTenBtn" : "one/BuyBtn"));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0], "Not enough shakes left today. Raise your VIP level for more.");
  }
  EXPECT_EQ(w->treeSkeleton->PlayCount("play"), 0);
  // "vipup" opens the recharge window in its place.
  ASSERT_TRUE(alertSure);
  alertSure();
  ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_pay" && Settled(); }));
  EXPECT_EQ(Sent("BuySilver"), 0u);
}

TEST_F(BuySilverWindow, AVipLevelWithoutShakesOrGoldShortOrTheTreeLockedSendsNothing) {
  Silver* w = Open(0, 5);
  ASSERT_TRUE(w);
  EXPECT_EQ(TextOf(w->lbTips), "Shakes left today: 0/0");
  alerts.clear();
  ASSERT_TRUE(Tap("one/BuyBtn"));
  ASSERT_EQ(alerts.size(), 1u);
  Player().VipLevel = 1;
  ASSERT_TRUE(Tap("one/BuyBtn"));
  ASSERT_EQ(alerts.size(), 2u);
  EXPECT_EQ(alerts[1], "buy_gold");
  Player().gold = 1000;
  Player().Level = 0;
  ClearToast();
  ASSERT_TRUE(Tap("one/BuyBtn"));
  EXPECT_EQ(alerts.size(), 2u);
  EXPECT_NE(Toast(), "");
  w->NimblyBindValue();
  EXPECT_FALSE(LooksEnabled(w->btnBuy.get()));
  ASSERT_TRUE(Drain());
  EXPECT_EQ(Sent("BuySilver"), 0u);
  EXPECT_TRUE(Spends().empty());
}

TEST_F(BuySilverWindow, OneShakeGoesOutAfterTheTreeAndItsResultRisesUntilDismissed) {
  Silver* w = Open(1);
  ASSERT_TRUE(w);
  ASSERT_TRUE(Tap("one/BuyBtn"));
  EXPECT_TRUE(w->Shaking());
  EXPECT_TRUE(Loading());
  EXPECT_EQ(Sent("BuySilver"), 0u);
  EXPECT_TRUE(Spends().empty());
  ASSERT_TRUE(StepUntil([&] { return !w->Shaking(); }));
  EXPECT_EQ(w->treeSkeleton->AnimationName(), "loop");
  EXPECT_TRUE(w->treeSkeleton->Loops());
  EXPECT_EQ(Spends(), std::vector<std::string>{"BuySilver_1 10"});
  ASSERT_TRUE(StepUntil([&] { return w->goSuccess->activeSelf() && !Holder()->isRequiring; }));
  EXPECT_EQ(TextOf(w->oneProp->Addsilver), std::to_string(Counts::kSilverNum));
  EXPECT_FALSE(w->oneProp->baojiLabel->sceneObject()->activeSelf());
  EXPECT_EQ(w->myResp->buyCount, 1);
  const plat::Vec3 rest = w->originPos;
  // The picture rises after the wait, then the overlay is dismissed in the middle of it.
  ASSERT_TRUE(StepUntil([&] { return w->oneSilver->localPosition().y > 1.0f; }));
  EXPECT_LT(w->oneSilver->localPosition().y, Silver::kRise);
  ASSERT_TRUE(Tap("Success/Stretch"));
  EXPECT_FALSE(w->goSuccess->activeSelf());
  EXPECT_EQ(w->oneSilver->localPosition().y, rest.y);
  EXPECT_EQ(w->oneSilver->localPosition().x, rest.x);
  Step(60);
  EXPECT_EQ(w->oneSilver->localPosition().y, rest.y);
  EXPECT_FALSE(w->goSuccess->activeSelf());
}

TEST_F(BuySilverWindow, TenShakesListTheirResultsWithTheirOwnTotal) {
  Silver* w = Open(1);
  ASSERT_TRUE(w);
  ASSERT_TRUE(Tap("ten/BuyTenBtn"));
  ASSERT_TRUE(StepUntil([&] { return w->goTenSuccess->activeSelf() && !Holder()->isRequiring; }));
  EXPECT_EQ(Spends(), std::vector<std::string>{"BuySilver_10 90"});
  ASSERT_TRUE(w->buySilverList->NimblyData());
  const auto& rows = *w->buySilverList->NimblyData();
  ASSERT_EQ(rows.size(), 10u);
  int64_t total = 0;
  for (const auto& r : rows) total += r->addSilver;
  EXPECT_NE(total, Counts::kWrongTotal);
  EXPECT_EQ(TextOf(w->totalSilver), std::to_string(total));
  EXPECT_EQ(w->joySkeleton->playLog().size(), 1u);
  // The critical row and a plain one as the rows draw them.
  int crit = 0;
  plat::SceneObject* grid = w->buySilverList->sceneObject()->Find("Grid");
  for (size_t i = 0; grid && i < grid->childCount(); ++i)
    if (auto* row = grid->GetChild(i)->GetComponent<NimblyBuySilverResultItem>();
        row && row->val && grid->GetChild(i)->activeSelf()) {
      const bool shown = row->baojiLabel->sceneObject()->activeSelf();
      EXPECT_EQ(shown, row->val->multiple >= 2);
      if (shown) {
        ++crit;
        EXPECT_EQ(row->baojiLabel->text(), "Critical x2");
      }
    }
  EXPECT_EQ(crit, 1);
  ASSERT_TRUE(Tap("TenSuccess/Stretch"));
  EXPECT_FALSE(w->goTenSuccess->activeSelf());
  EXPECT_EQ(w->myResp->buyCount, 10);
}

// Closed while the tree plays: the input is freed, nothing is reported or sent, and opening the
// window again later buys nothing on its own.
TEST_F(BuySilverWindow, ClosingWhileTheTreePlaysBuysNothing) {
  Silver* w = Open(1);
  ASSERT_TRUE(w);
  ASSERT_TRUE(Tap("one/BuyBtn"));
  ASSERT_TRUE(w->Shaking());
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_main" && Settled(); }));
  EXPECT_FALSE(Loading());
  Step(120);
  ASSERT_TRUE(OpenOverMain<Silver>(Silver::kWindowName));
  Step(120);
  ASSERT_TRUE(Drain());
  EXPECT_EQ(Sent("BuySilver"), 0u);
  EXPECT_TRUE(Spends().empty());
}

// A refused purchase leaves the window as it was; the tree keeps looping.
TEST_F(BuySilverWindow, ARefusedShakeLeavesTheWindowAsItWas) {
  Silver* w = Open(1);
  ASSERT_TRUE(w);
  counts.FailNext();
  ASSERT_TRUE(Tap("one/BuyBtn"));
  ASSERT_TRUE(StepUntil([&] { return Sent("BuySilver") == 1 && !Holder()->isRequiring; }));
  Step(5);
  EXPECT_FALSE(w->goSuccess->activeSelf());
  EXPECT_EQ(w->myResp->buyCount, 0);
  EXPECT_TRUE(w->treeSkeleton->Loops());
}

// A reply with fewer results than shakes: those given are listed and summed; none for one shake
// draws an empty cell.
TEST_F(BuySilverWindow, AReplyWithTooFewResultsShowsThoseGiven) {
  Silver* w = Open(1);
  ASSERT_TRUE(w);
  int32_t given = 2;
  game.Replace("BuySilver", [&given](const sample::GameServer::Command&) {
    NimblyBuySilverResp r;
    r.resp = std::make_shared<NimblyBuySilver>();
    r.resp->success = true;
    r.resp->buyCount = 10;
    for (int32_t i = 0; i < given; ++i) {
      auto one = std::make_shared<NimblyBuySilverResult>();
      one->multiple = 1;
      one->addSilver = 100 + i;
      r.results.push_back(one);
    }
    return sample::GameServer::Answer::Ok(r);
  });
  ASSERT_TRUE(Tap("ten/BuyTenBtn"));
  ASSERT_TRUE(StepUntil([&] { return w->goTenSuccess->activeSelf() && !Holder()->isRequiring; }));
  EXPECT_EQ(w->buySilverList->NimblyData()->size(), 2u);
  EXPECT_EQ(TextOf(w->totalSilver), "201");
  ASSERT_TRUE(Tap("TenSuccess/Stretch"));
  given = 0;
  w->myResp->buyCount = 0;
  ASSERT_TRUE(Tap("one/BuyBtn"));
  ASSERT_TRUE(StepUntil([&] { return w->goSuccess->activeSelf() && !Holder()->isRequiring; }));
  EXPECT_EQ(TextOf(w->oneProp->Addsilver), "0");
}

}  // namespace
