// The hub's timed activity gift panels against the sample server's six activity records: the rows
// (progress clamped to the target, three reward cells at most, the button by the state), the order
// of the sorted and the plain panels, the countdown and the ended / not started activities, the
// claim with its report and popup, the recharge-day total gift, the summon jump and its way back,
// the gold-spending progress, and the two stand-alone windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "JiangLiHubFixture.h"
#include "core/BoxedAction.h"
#include "meta/shop/HuoDongGiftPanels.h"
#include "platform/widgets/Panel.h"
#include "records/CardRequests.h"
#include "ui/NimblyPayGiftItemRewardProp.h"
#include "ui/UIController.h"

namespace {

using Content = sample::RewardHubContent;

class TimedGiftPanels : public JiangLiHubTest {
 protected:
  // The hub with the sample server's records, their windows as the server's records have them:
  // the pay gift ended, the recharge days not yet started, the others running.
  bool OpenWithGifts() {
    if (!Main(false, std::nullopt, true)) return false;
    auto& c = Holder()->payCache;
    auto window = [](auto& r, int64_t start, int64_t end) {
      if (!r) return ADD_FAILURE() << "an activity record is missing";
      r->startTime = start;
      r->endTime = end;
      r->timesup = start <= 0 && end > 0;
    };
    window(c.lookForGiftResp, 0, Content::kEndsIn);
    window(c.huntSoulGiftResp, 0, Content::kEndsIn);
    window(c.payGiftResp, 0, 0);
    window(c.payDayGiftResp, 3600000, Content::kEndsIn);
    window(c.dailyPayGiftResp, 0, Content::kEndsIn);
    window(c.spendgoldGiftResp, 0, Content::kEndsIn);
    return OpenHub();
  }
  template <class T>
  T* ShowEntry(int32_t id) {
    if (!Select(id) || !ShowsPanel<T>()) return nullptr;
    T* p = Shown()->GetComponent<T>();
    // Settled once the panel's own refresh, if any, has come back.
    return Drain() ? p : nullptr;
  }
  // The gift ids of the rows in use, in row order.
  static std::vector<int32_t> RowIds(NimblyHuoDongGiftPanel* p) {
    std::vector<int32_t> ids;
    for (plat::SceneObject* o : p->huoDongGiftList->items)
      if (auto* r = o->GetComponent<NimblyHuoDongGiftItemProp>(); r && r->val && o->activeSelf()) ids.push_back(r->val->id);
    return ids;
  }
  static NimblyHuoDongGiftItemProp* RowOf(NimblyHuoDongGiftPanel* p, int32_t id) {
    for (plat::SceneObject* o : p->huoDongGiftList->items)
      if (auto* r = o->GetComponent<NimblyHuoDongGiftItemProp>(); r && r->val && r->val->id == id) return r;
    return nullptr;
  }
  static std::vector<bool> CellsShown(NimblyHuoDongGiftItemProp* r) {
    std::vector<bool> out;
    for (auto& c : r->items) out.push_back(c && c->sceneObject()->activeSelf());
    return out;
  }
  static void ClickClaim(NimblyHuoDongGiftPanel* p, int32_t id) {
    NimblyHuoDongGiftItemProp* r = RowOf(p, id);
    ASSERT_TRUE(r && r->onBtnNimblyClick && r->onBtnNimblyClick->onClick);
    r->onBtnNimblyClick->onClick(r->sceneObject());
  }
  // The reason text of the last "give" report.
  std::string LastGiveReason() const {
    std::string why = "(none)";
    for (const auto& c : host->calls())
      if (c.method == "give" && c.args.size() >= 2) why = c.args[c.args.size() - 2].AsText();
    return why;
  }
  NimblyGetHuoDongGiftReq LastClaim(const std::string& command) {
    auto s = game.CommandsNamed(command);
    if (s.empty()) return {};
    auto r = plat::proto::Decode<NimblyGetHuoDongGiftReq>(s.back().plaintext);
    return r ? *r : NimblyGetHuoDongGiftReq{};
  }
};

TEST_F(TimedGiftPanels, RowsClampTheProgressShowThreeCellsAtMostAndTheButtonByState) {
  ASSERT_TRUE(OpenWithGifts());
  auto* p = ShowEntry<lookforgiftNimblyUIManager>(8);
  ASSERT_TRUE(p);
  // Sorted: claimable, then not reached, then claimed, each by id.
  EXPECT_EQ(RowIds(p), (std::vector<int32_t>{2, 4, 1, 5, 3}));
  // Gift 2 counted 15 of 10: drawn and kept as 10.
  NimblyHuoDongGiftItemProp* two = RowOf(p, 2);
  EXPECT_EQ(two->lbTitle->text(), "Gold summons 10/10");
  EXPECT_EQ(Holder()->NimblyGetLookForGiftItem(2)->count, 10);
  EXPECT_EQ(CellsShown(two), (std::vector<bool>{true, true, false}));
  // Four rewards, the third of count 0: two cells, the fourth reward never.
  EXPECT_EQ(CellsShown(RowOf(p, 4)), (std::vector<bool>{true, true, false}));
  struct Face {
    int32_t id;
    const char* caption;
    const char* sprite;
  };
  for (const Face& f : {Face{2, "gift_CAN_RECEIVE", "ui_com_anniu1"}, Face{1, "gift_CANNOT_RECEIVE", "ui_com_anniu2"},
                        Face{3, "gift_RECEIVED", ""}}) {
    NimblyHuoDongGiftItemProp* r = RowOf(p, f.id);
    EXPECT_EQ(r->btnGetLabel->text(), f.caption) << f.id;
    EXPECT_EQ(r->spGetBtn->spriteName(), f.sprite) << f.id;
  }
  // Running: the time object and the countdown from the record, 1 day 01:01:01.
  EXPECT_TRUE(p->timeObj->activeSelf());
  EXPECT_FALSE(p->endObj->activeSelf());
  EXPECT_EQ(p->leaveDayLabel->text(), "1");
  EXPECT_EQ(p->leaveTimeLabel->text(), "01:01:01");
  // The summon panel asked the server while the activity runs; the plain panels never do.
  EXPECT_EQ(Sent("LoadLookForGift"), 1u);
  ASSERT_TRUE(ShowEntry<dailypayNimblyUIManager>(12));
  EXPECT_EQ(Sent("LoadLookForGift"), 1u);
}

TEST_F(TimedGiftPanels, AClaimReportsTheGoldRedrawsAndResortsAndShowsThePopup) {
  ASSERT_TRUE(OpenWithGifts());
  auto* p = ShowEntry<lookforgiftNimblyUIManager>(8);
  ASSERT_TRUE(p);
  const int32_t gold = Holder()->NimblyPlayerInfo()->gold;

  // Refused by the server: nothing changes, no report.
  gifts.FailNextClaim();
  ClickClaim(p, 2);
  ASSERT_TRUE(Drain());
  EXPECT_EQ(Sent("GetLookForGift"), 1u);
  EXPECT_EQ(HostCalls("give"), 0u);
  EXPECT_EQ(RowIds(p), (std::vector<int32_t>{2, 4, 1, 5, 3}));
  EXPECT_EQ(p->viewObj.get(), nullptr);

  ClickClaim(p, 2);
  ASSERT_TRUE(StepUntil([&] { return p->viewObj.get() != nullptr; }));
  const NimblyGetHuoDongGiftReq sent = LastClaim("GetLookForGift");
  EXPECT_EQ(sent.activityID, Content::kLookFor);
  EXPECT_EQ(sent.giftID, 2);
  EXPECT_EQ(HostCalls("give"), 1u);
  EXPECT_EQ(LastGiveReason(), "LookForGift_801_2");
  EXPECT_EQ(Holder()->NimblyPlayerInfo()->gold, gold + Content::kClaimGold);
  // Claimed: drawn again and moved behind the others.
  EXPECT_EQ(RowOf(p, 2)->btnGetLabel->text(), "gift_RECEIVED");
  EXPECT_EQ(RowIds(p), (std::vector<int32_t>{4, 1, 5, 2, 3}));
  EXPECT_EQ(p->viewObj->localPosition(), (plat::Vec3{-113, 33, 0}));
  EXPECT_EQ(p->viewObj->parent(), p->sceneObject());
}

TEST_F(TimedGiftPanels, EndedAndNotStartedActivitiesRefuseClaimsAndPlainPanelsKeepTheRecordOrder) {
  ASSERT_TRUE(OpenWithGifts());
  // The pay gift has ended: not listed, and selected from elsewhere it shows its end.
  const std::vector<int32_t> listed = Listed();
  EXPECT_EQ(std::count(listed.begin(), listed.end(), 5), 0);
  auto* pay = ShowEntry<paygiftNimblyUIManager>(5);
  ASSERT_TRUE(pay);
  EXPECT_TRUE(pay->endObj->activeSelf());
  EXPECT_FALSE(pay->timeObj->activeSelf());
  EXPECT_EQ(RowIds(pay), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  ClearToast();
  ClickClaim(pay, 2);
  EXPECT_EQ(Toast(), "The activity is over");

  // The recharge days have not started: the same refusal; its range and its total gift.
  auto* day = ShowEntry<paydaygiftNimblyUIManager>(9);
  ASSERT_TRUE(day);
  EXPECT_EQ(day->timeLabel->text(), "2026-12-30--2027-01-01");
  EXPECT_EQ(day->totalDesp->text(), "All days 2/7");
  EXPECT_EQ(day->totalRewardBtn->GetComponent<plat::ui::Sprite>()->spriteName(), "ui_com_lingjiang1");
  EXPECT_TRUE(day->vipRewards[0]->sceneObject()->activeSelf());
  EXPECT_TRUE(day->vipRewards[1]->sceneObject()->activeSelf());
  ClearToast();
  ClickClaim(day, 2);
  EXPECT_EQ(Toast(), "The activity is over");
  day->OnRewardTotalNimblyClick(nullptr);
  ASSERT_TRUE(Drain());
  EXPECT_EQ(Sent("GetPayGift") + Sent("GetPayDayGift"), 0u);

  // Started: the total gift is claimed without a report.
  Holder()->payCache.payDayGiftResp->startTime = 0;
  day->OnRewardTotalNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return day->viewObj.get() != nullptr; }));
  EXPECT_EQ(LastClaim("GetPayDayGift").giftID, Content::kTotalGiftId);
  EXPECT_EQ(day->totalRewardBtn->GetComponent<plat::ui::Sprite>()->spriteName(), "ui_com_lingjiang2");
  EXPECT_EQ(HostCalls("give"), 0u);

  // Without a total gift: no text, no face, no cells; the button does nothing.
  Holder()->payCache.payDayGiftResp->totalGift = nullptr;
  day->NimblyBindTotalGift();
  EXPECT_EQ(day->totalDesp->text(), "");
  EXPECT_EQ(day->totalRewardBtn->GetComponent<plat::ui::Sprite>()->spriteName(), "");
  EXPECT_FALSE(day->vipRewards[0]->sceneObject()->activeSelf());
  day->OnRewardTotalNimblyClick(nullptr);
  ASSERT_TRUE(Drain());
  EXPECT_EQ(Sent("GetPayDayGift"), 1u);
}

TEST_F(TimedGiftPanels, TheCountdownEndsOnTheEndAndOneRunsPerPanel) {
  ASSERT_TRUE(OpenWithGifts());
  auto* p = ShowEntry<dailypayNimblyUIManager>(12);
  ASSERT_TRUE(p);
  // Bound again and again: still the one countdown, which ends the panel when the time is out.
  for (int i = 0; i < 5; ++i) p->NimblyBindPayGift();
  p->NimblyUpdateValue();
  EXPECT_EQ(p->RunningRoutineCount(), 1u);
  Holder()->payCache.dailyPayGiftResp->endTime = 0;
  ASSERT_TRUE(StepUntil([&] { return p->endObj->activeSelf() && !p->timeObj->activeSelf(); }));
  ClearToast();
  ClickClaim(p, 2);
  EXPECT_EQ(Toast(), "The activity is over");
}

TEST_F(TimedGiftPanels, AMissingRecordOrGiftsWithGapsShowTheEndAndNothingToClaim) {
  ASSERT_TRUE(OpenWithGifts());
  // Gaps in a record: a null gift, one without rewards, a duplicate id, negative times.
  auto& daily = Holder()->payCache.dailyPayGiftResp;
  daily->huoDongGifts.insert(daily->huoDongGifts.begin(), nullptr);
  daily->huoDongGifts.push_back(std::make_shared<NimblyHuoDongGift>());
  daily->huoDongGifts.push_back(daily->huoDongGifts[2]);
  daily->startTime = -5;
  auto* p = ShowEntry<dailypayNimblyUIManager>(12);
  ASSERT_TRUE(p);
  // The null gift is left out; the others are bound in the record's order.
  std::vector<int32_t> bound;
  for (const auto& g : *p->huoDongGiftList->NimblyData()) bound.push_back(g ? g->id : -1);
  EXPECT_EQ(bound, (std::vector<int32_t>{1, 2, 3, 4, 5, 0, 2}));
  ClickClaim(p, 2);
  ASSERT_TRUE(StepUntil([&] { return p->viewObj.get() != nullptr; }));
  EXPECT_EQ(RowOf(p, 2)->btnGetLabel->text(), "gift_RECEIVED");

  // No record at all: the end, no rows, nothing sent.
  Holder()->payCache.lookForGiftResp = nullptr;
  auto* summon = ShowEntry<lookforgiftNimblyUIManager>(8);
  ASSERT_TRUE(summon);
  EXPECT_TRUE(summon->endObj->activeSelf());
  EXPECT_FALSE(summon->timeObj->activeSelf());
  EXPECT_TRUE(RowIds(summon).empty());
  ClearToast();
  summon->OnGetBtnNimblyClick(nullptr);
  EXPECT_EQ(Sent("GetLookForGift"), 0u);
}

TEST_F(TimedGiftPanels, SpendingProgressComesFromTodaysSpentGold) {
  ASSERT_TRUE(OpenWithGifts());
  Holder()->NimblyPlayerInfo()->todaySpendGold = 25;
  auto* p = ShowEntry<spendgoldNimblyUIManager>(13);
  ASSERT_TRUE(p);
  // 25 for every gift, clamped to each target; reached targets became claimable.
  EXPECT_EQ(RowOf(p, 1)->lbTitle->text(), "Spent today 10/10");
  EXPECT_EQ(RowOf(p, 1)->btnGetLabel->text(), "gift_CAN_RECEIVE");
  EXPECT_EQ(RowOf(p, 4)->lbTitle->text(), "Spent today 25/30");
  EXPECT_EQ(RowOf(p, 5)->lbTitle->text(), "Spent today 25/40");
  EXPECT_EQ(RowOf(p, 5)->btnGetLabel->text(), "gift_CANNOT_RECEIVE");
  EXPECT_EQ(p->timeLabel->text(), "2026-12-30~2027-01-01");
}

TEST_F(TimedGiftPanels, TheSummonJumpNeedsTheLevelAndComingBackSelectsTheSummonGift) {
  ASSERT_TRUE(OpenWithGifts());
  auto* p = ShowEntry<lookforgiftNimblyUIManager>(8);
  ASSERT_TRUE(p);
  NimblySysInfo& sys = *Holder()->NimblySysInfo();
  const int32_t level = Holder()->NimblyPlayerInfo()->Level;
  sys.lookForLevel = level + 1;
  ClearToast();
  p->OnButtonNimblyClick(nullptr);
  EXPECT_EQ(Toast(), "Summons open at level " + std::to_string(level + 1));
  EXPECT_EQ(Current(), jiangliNimblyUIManager::kWindowName);

  sys.lookForLevel = 0;
  sys.lookForLevelId = -1;
  p->OnButtonNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_lookfor" && Settled(); }));
  // The summon window's own way back runs the action it was handed.
  plat::SceneObject* summon = Ctrl()->CurrentWindowObject();
  summon->GetComponent<UIManager>()->Invoke(summon->FindDeep("CloseBtn"), "OnCloseBtnNimblyClick");
  ASSERT_TRUE(StepUntil([this] { return Current() == jiangliNimblyUIManager::kWindowName && Settled(); })) << Current();
  ASSERT_TRUE(StepUntil([this] { return HubWin()->currentId == 8 && Shown() && Shown()->GetComponent<lookforgiftNimblyUIManager>(); }));
}

TEST_F(TimedGiftPanels, TheStandAloneWindowShowsItsPanelAboveTheWindowBelow) {
  ASSERT_TRUE(Main(false, std::nullopt, true));
  int refreshes = 0;
  ::mainNimblyUIManager* m = ShopTest::Main();
  const int32_t d = Ctrl()->CalcDepthOffset();
  m->NimblyShowWindow(m->sceneObject(), dailypayjlNimblyUIManager::kWindowName,
                      plat::ValueArray{BoxedAction::Make([&refreshes] { ++refreshes; })}, false, nullptr);
  ASSERT_TRUE(StepUntil([this] { return Current() == dailypayjlNimblyUIManager::kWindowName && Settled(); }));
  auto* w = Window<dailypayjlNimblyUIManager>();
  ASSERT_TRUE(w && w->panelObj);
  auto* p = w->panelObj->GetComponent<dailypayNimblyUIManager>();
  ASSERT_TRUE(p);
  EXPECT_EQ(w->panelObj->parent(), w->window.get());
  ASSERT_FALSE(p->panels.empty());
  for (size_t i = 0; i < p->panels.size(); ++i) EXPECT_EQ(p->panels[i]->depth, d + static_cast<int32_t>(i)) << i;
  // A claim calls the opener's refresh.
  ClickClaim(p, 2);
  ASSERT_TRUE(StepUntil([&] { return refreshes == 1; }));
  ASSERT_TRUE(Tap("CloseBtn"));
  ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_main" && Settled(); }));
}

}  // namespace
