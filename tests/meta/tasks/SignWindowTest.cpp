// The monthly sign-in opened by the main window's sign-in button over the sample server: the
// month's entries and cumulative reward as drawn, signing only a signable entry with its gold
// report and reward panel (doubled from the entry's VIP level), today's entry and the main
// window's dot, and the cumulative claim showing what was claimed while the cells move on; the
// sign-in records and the general card alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TasksFixture.h"
#include "meta/tasks/signNimblyUIManager.h"
#include "net/NimblySignCache.h"
#include "ui/DescProp.h"
#include "ui/UIController.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyPayGiftItemRewardProp.h"
#include "ui/NimblyReceivedItemScrollList.h"
#include "ui/NimblyRewardItemProp.h"

namespace {

using W = signNimblyUIManager;
using Entry = NimblySignRewardProp;

std::shared_ptr<NimblyRewardItem> Item(const std::string& name, int32_t count) {
  auto i = std::make_shared<NimblyRewardItem>();
  i->itemName = name;
  i->count = count;
  return i;
}

// A month of eight entries: days 1-5 signed, day 6 signable from VIP 3 on, days 7 and 8 not yet;
// `monthSignTotal` 5.
std::shared_ptr<SignInitResp> Month(bool signable) {
  auto m = std::make_shared<SignInitResp>();
  m->month = 12;
  m->monthSignTotal = 5;
  for (int d = 1; d <= 8; ++d) {
    auto s = std::make_shared<SignReward>();
    s->day = d;
    s->signStatus = d <= 5 ? 2 : (d == 6 && signable ? 1 : 0);
    s->vipLevel = d == 6 ? 3 : 0;
    s->rewardItem = Item(d == 7 ? "wujiang_zhaoyun" : "silver", 100);
    m->signRewards.push_back(s);
  }
  m->totalSignReward = std::make_shared<TotalSignReward>();
  m->totalSignReward->currentDay = 5;
  m->totalSignReward->needDay = 7;
  return m;
}

class SignWindow : public TasksTest {
 protected:
  void SetUp() override {
    TasksTest::SetUp();
    formats["signmonth"] = "Month {0}";
  }
  // The session's sign-in month, then the window opened by the main window's button.
  bool OpenSign(std::shared_ptr<SignInitResp> month) {
    if (!Holder() && !Ready()) return false;
    Holder()->signCache.signInitResp = std::move(month);
    if (!Tap(ui->Find("root/ui_win_main/entries/Login"))) return false;
    return WaitFor(W::kWindowName) && Win() && Win()->signInitResp;
  }
  W* Win() const { return Window<W>(); }
  Entry* EntryOf(int32_t day) const {
    W* w = Win();
    if (!w || !w->signRewardScrollList) return nullptr;
    for (plat::SceneObject* o : w->signRewardScrollList->items)
      if (Entry* e = o ? o->GetComponent<Entry>() : nullptr; e && e->val && e->val->day == day) return e;
    return nullptr;
  }
  std::vector<bool> CellsShown() const {
    std::vector<bool> out;
    for (const auto& c : Win()->totalRewardProps) out.push_back(Shown(c->sceneObject()));
    return out;
  }
};

// The title, count, button and cells of the month; entries with their marks and VIP badge; only a
// signable entry signs: the gold rise is reported, the entry redrawn, the panel shows the reward
// doubled for a player at the entry's VIP level.
TEST_F(SignWindow, OnlyTheSignableEntrySignsAndItsRewardShows) {
  auto month = Month(true);
  month->totalSignReward->rewarItemList = {Item("silver", 500), Item("item_sign", 2)};
  ASSERT_TRUE(OpenSign(month));
  W* w = Win();
  EXPECT_EQ(w->signInitResp, month) << "the cache's own record";
  EXPECT_EQ(w->month->text(), "Month 12");
  EXPECT_EQ(w->totalRewardCount->text(), "[ff5a00]5[-][ffe5d2]/7[-]");
  EXPECT_EQ(CellsShown(), (std::vector<bool>{true, true, false, false}));
  EXPECT_FALSE(Shown(w->rewardPanel.get()));
  Entry* six = EntryOf(6);
  ASSERT_NE(six, nullptr);
  EXPECT_TRUE(Shown(six->vipObj.get()));
  EXPECT_EQ(six->VipLabel->text(), "VIP3");
  EXPECT_TRUE(Shown(six->notSign.get()));
  EXPECT_FALSE(Shown(six->signed_.get()));
  EXPECT_EQ(six->labelCount->text(), "x100");
  EXPECT_EQ(six->logo->width(), 78);
  EXPECT_EQ(six->spItemFrame->width(), 90);
  EXPECT_FALSE(Shown(EntryOf(1)->vipObj.get()));
  EXPECT_TRUE(Shown(EntryOf(1)->signed_.get()));
  EXPECT_EQ(EntryOf(7)->labelCount->text(), "") << "a general shows its stars instead";

  // Signed and unsignable entries send nothing.
  ASSERT_TRUE(Tap(EntryOf(1)->sceneObject()));
  ASSERT_TRUE(Tap(EntryOf(7)->sceneObject()));
  Step(10);
  EXPECT_EQ(Sent("SignToday"), 0u);

  host->ClearCalls();
  const int32_t gold = Holder()->NimblyPlayerInfo()->gold;
  ClaimsAddGold(20);
  ASSERT_TRUE(Tap(EntryOf(6)->sceneObject()));
  ASSERT_TRUE(StepUntil([&] { return Shown(w->rewardPanel.get()); }));
  ASSERT_EQ(Sent("SignToday"), 1u);
  EXPECT_EQ(plat::proto::Decode<SignReq>(game.CommandsNamed("SignToday")[0].plaintext)->day, 6);
  EXPECT_EQ(Reports("give"), (std::vector<plat::ValueArray>{
                                 {plat::Value(20), plat::Value(std::string("Sign")), plat::Value(gold + 20)}}));
  EXPECT_TRUE(Shown(EntryOf(6)->signed_.get()));
  EXPECT_FALSE(Shown(EntryOf(6)->notSign.get()));
  ASSERT_TRUE(w->rewardItemProp.get());
  EXPECT_EQ(Holder()->NimblyPlayerInfo()->VipLevel, 3);
  EXPECT_EQ(w->rewardItemProp->lbCount->text(), "x200") << "doubled at VIP 3";
}

// Holding an entry shows its reward's tooltip above the windows (its depth taken at the first press
// and kept); letting go hides it.
TEST_F(SignWindow, HoldingAnEntryShowsItsRewardsTooltip) {
  ASSERT_TRUE(OpenSign(Month(true)));
  DescProp* tip = DescProp::instance();
  ASSERT_NE(tip, nullptr);
  Entry* seven = EntryOf(7);
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(seven->depth, -1);
  std::optional<plat::Vec2> at = ui->ScreenCentreOf(seven->sceneObject());
  ASSERT_TRUE(at);
  ui->PressAt(*at);
  Step(2);
  EXPECT_EQ(seven->depth, Ctrl()->CalcDepthOffset() + 1);
  EXPECT_EQ(tip->_itemName, "wujiang_zhaoyun");
  ASSERT_TRUE(tip->detailPanel.get());
  EXPECT_TRUE(Shown(tip->detailPanel->sceneObject()));
  const int32_t first = seven->depth;
  ui->Release();
  Step(2);
  EXPECT_FALSE(Shown(tip->detailPanel->sceneObject()));
  EXPECT_EQ(seven->depth, first);
}

// The reward shown after signing: doubled from the entry's VIP level on, plain below it and for an
// entry without one; a missing reward item shows an empty one.
TEST_F(SignWindow, TheShownRewardIsDoubledFromTheEntrysVipLevel) {
  ASSERT_TRUE(Ready());
  struct Case {
    int32_t entryVip, playerVip, count;
  };
  const Case cases[] = {{3, 3, 200}, {3, 2, 100}, {3, 5, 200}, {0, 9, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.entryVip) + " at " + std::to_string(c.playerVip));
    Holder()->NimblyPlayerInfo()->VipLevel = c.playerVip;
    SignReward entry;
    entry.vipLevel = c.entryVip;
    entry.rewardItem = Item("silver", 100);
    EXPECT_EQ(W::getRewardItem(entry)->count, c.count);
    EXPECT_EQ(entry.rewardItem->count, 100) << "the entry's own reward is untouched";
  }
  SignReward none;
  none.rewardItem = nullptr;
  EXPECT_EQ(W::getRewardItem(none)->itemName, "");
}

// Today's entry: day monthSignTotal + 1 while one is signable, else day monthSignTotal; the main
// window's dot follows it and the cumulative reward's claimability.
TEST_F(SignWindow, TodaysEntryAndTheMainWindowsDot) {
  ASSERT_TRUE(Ready());
  struct Case {
    bool signable;
    int32_t totalStatus;
    int32_t today;
    bool dot;
  };
  const Case cases[] = {{true, 0, 6, true}, {false, 0, 5, false}, {false, 1, 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.today);
    auto month = Month(c.signable);
    month->totalSignReward->status = c.totalStatus;
    ASSERT_NE(month->TodaySignReward(), nullptr);
    EXPECT_EQ(month->TodaySignReward()->day, c.today);
    Holder()->signCache.signInitResp = month;
    EXPECT_EQ(Holder()->NimblyHasLoginReward(), c.dot);
  }
}

// The cumulative claim: refused while not claimable and when the server refuses; granted, the
// popup lists the rewards claimed while the cells, button and count show the next reward.
TEST_F(SignWindow, TheCumulativeClaimShowsWhatWasClaimedAndMovesOn) {
  auto month = Month(false);
  month->totalSignReward->rewarItemList = {Item("silver", 500), Item("item_sign", 2)};
  ASSERT_TRUE(OpenSign(month));
  W* w = Win();
  w->OnTotalSignBtnNimblyClick(w->totalRewardBtn.get());
  Step(5);
  EXPECT_EQ(Sent("GetTotalSignReward"), 0u) << "not claimable";

  month->totalSignReward->status = 1;
  w->BindValue();
  daily.SetRefused("GetTotalSignReward", true);
  ASSERT_TRUE(Tap(w->totalRewardBtn.get()));
  ASSERT_TRUE(StepUntil([&] { return Sent("GetTotalSignReward") == 1 && Settled(); }));
  Step(5);
  EXPECT_EQ(w->viewObj.get(), nullptr);

  daily.SetRefused("GetTotalSignReward", false);
  auto next = std::make_shared<TotalSignReward>();
  next->currentDay = 5;
  next->needDay = 14;
  next->status = 2;
  next->rewarItemList = {Item("item_gold_box", 1)};
  daily.SetNextTotal(next);
  // The refused reply's state was taken into the record; it is claimable again.
  month->totalSignReward->status = 1;
  month->totalSignReward->rewarItemList = {Item("silver", 500), Item("item_sign", 2)};
  ASSERT_TRUE(Tap(w->totalRewardBtn.get()));
  ASSERT_TRUE(StepUntil([&] {
    NimblyReceivedItemView* v = Popup(w->viewObj);
    return v && v->itemList && v->itemList->dataValues && !v->itemList->dataValues->empty();
  }));
  const auto& listed = *Popup(w->viewObj)->itemList->dataValues;
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0]->itemName, "silver");
  EXPECT_EQ(listed[1]->itemName, "item_sign");
  EXPECT_EQ(CellsShown(), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(w->totalRewardProps[0]->itemName, "item_gold_box");
  EXPECT_EQ(w->totalRewardCount->text(), "[ff5a00]5[-][ffe5d2]/14[-]");
}

}  // namespace
