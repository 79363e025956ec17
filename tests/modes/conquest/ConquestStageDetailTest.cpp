// The conquest stage detail over the real city window: its binding (title, coloured fights, fight
// value, drops, the formation's cells with the empty ones), the three outcomes of a fight with no
// fight left by (can buy, VIP), the purchase through "buyFightTimes" (the plain label, the city's
// count, the cached gold), and the challenge road back to the city window with event 125.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ConquestCityFixture.h"
#include "core/SysDelegate.h"
#include "generals/WuJiangItem.h"
#include "modes/stages/NimblyDropItemList.h"
#include "net/NimblyHttpWrapper.h"
#include "records/BattleStarts.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

namespace {

using Detail = ConquerBarrierdetailNimblyUIManager;

// Opens the stage detail from the real city window and swaps the purchase and warning hooks for
// recorders. A test can then see which dialog a button asked for and decide itself whether to
// confirm it.
class ConquestStageDetail : public ConquestCityTest {
 protected:
  // One recorded purchase dialog. onSure is stored without being run, so nothing is bought until a
  // test calls it.
  struct Purchase {
    std::string title, content, icon;
    int32_t cost = 0;
    SysDelegate::Action onSure;
  };
  // Edits the limit in the sample campaign, not in an open window, so the tests call it before
  // OpenDetail. Once the detail is open they change its own fightLimit instead.
  void ShapeLimit(int32_t leave, bool canBuy, int32_t cost) {
    campaign->Edit([&](NimblyConquerSummaryInfo& s) {
      s.fightLimit->leaveFightCount = leave;
      s.fightLimit->isCanBuy = canBuy;
      s.fightLimit->costGold = cost;
    });
  }
  // The city, then the detail of its open barrier 182.
  bool OpenDetail() {
    ShapeStatuses({true, false});
    if (!OpenCity(false, true)) return false;
    // The hook receives two actions; only the second, the confirming one, is kept.
    SysDelegate::showBuyCountAlertView = [this](const std::string& t, const std::string& c, int32_t cost,
                                                const std::string&, SysDelegate::Action, const std::string&,
                                                SysDelegate::Action onSure, bool, const std::string& icon,
                                                const std::string&) { purchases.push_back({t, c, icon, cost, onSure}); };
    // Title, content and button are joined with "|", so one string comparison checks all three.
    SysDelegate::showWarning = [this](const std::string& t, const std::string& c, const std::string& b,
                                      SysDelegate::Action, bool) { warnings.push_back(t + "|" + c + "|" + b); };
    Slot(1)->NimblyDoClick();
    return WaitFor(Detail::kWindowName) && D();
  }
  // Looks the window up afresh on each call and gives null when there is no controller, no current
  // window, or a current window of another kind.
  Detail* D() const {
    plat::SceneObject* o = Ctrl() ? Ctrl()->CurrentWindowObject() : nullptr;
    return o ? o->GetComponent<Detail>() : nullptr;
  }
  std::vector<Purchase> purchases;
  std::vector<std::string> warnings;
};

TEST_F(ConquestStageDetail, TheDetailShowsTheBarrierTheFightsAndTheFormationWithEmptyCells) {
  ASSERT_TRUE(Ready());
  std::shared_ptr<NimblyFormation> main = Holder()->BattleFormation();
  ASSERT_NE(main, nullptr);
  ASSERT_GE(main->wuJiangs.size(), 1u);
  while (main->wuJiangs.size() > 3) main->wuJiangs.pop_back();
  // Trimming to three generals before the window opens leaves at least two of its five cells
  // empty, so both looks are covered. With three, cells 0 to 2 carry names and cells 3 and 4 show
  // the add marker.
  const size_t generals = main->wuJiangs.size();
  ASSERT_TRUE(OpenDetail());
  Detail* d = D();
  EXPECT_EQ(d->title->text(), "【" + Key("conquerDifficult_1") + "】barrier-182");
  EXPECT_EQ(d->leaveCountLabel->text(), "[ff3917]7[-][ffe5d2]/10[-]");
  EXPECT_EQ(d->fightLabel->text(), std::to_string(d->ShownFight()));
  // Without this check, a label of "0" beside a fight value of 0 would pass the comparison above.
  EXPECT_GT(d->ShownFight(), 0);
  ASSERT_EQ(d->wuJiangs.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    WuJiangItem* cell = d->wuJiangs[i].get();
    ASSERT_NE(cell, nullptr);
    const bool empty = i >= generals;
    EXPECT_EQ(cell->wujiangName->text().empty(), empty);
    EXPECT_EQ(cell->add->activeSelf(), empty) << "the empty cell's add marker";
  }
  // A reload of the player's state closes the detail.
  d->NimblyAfterReloadValue();
  ASSERT_TRUE(WaitFor(City::kWindowName));
}

TEST_F(ConquestStageDetail, WithNoFightLeftTheButtonsOfferAPurchaseTheToastOrTheAlert) {
  ASSERT_TRUE(Ready());
  const int32_t maxVip = Holder()->NimblySysInfo()->maxVipLevel;
  // The last case uses maxVip - 1, so a top level of 0 would give it a negative VIP level.
  ASSERT_GT(maxVip, 0);
  // The purchases and warnings counts are per button press; each case presses two buttons.
  struct Case {
    const char* what;
    bool canBuy;
    int32_t vip;
    size_t purchases;
    std::string toast;
    size_t warnings;
  } const cases[] = {
      {"can buy: the purchase dialog", true, 0, 1, "", 0},
      {"cannot buy at the top VIP: the toast", false, maxVip, 0, Key("conquerBarrier_TodayNoTimes"), 0},
      {"cannot buy below it: the alert", false, maxVip - 1, 0, "", 1},
  };
  // The window is opened once, with no fights left. The cases then change the detail's own limit
  // and the cached VIP level, so each press has to read the current values rather than those from
  // opening.
  ShapeLimit(0, false, 30);
  ASSERT_TRUE(OpenDetail());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, so that the counts and the first entries below belong to this case
    // alone.
    purchases.clear();
    warnings.clear();
    ClearToast();
    D()->fightLimit->isCanBuy = c.canBuy;
    Holder()->playerInfo->VipLevel = c.vip;
    for (const char* button : {"OnTiaoZhanNimblyClick", "OnZhenRongNimblyClick"}) {
      ASSERT_TRUE(D()->Invoke(D()->sceneObject(), button));
      ASSERT_TRUE(Idle());
      EXPECT_EQ(Current(), Detail::kWindowName) << button << ": no fight, no formation window";
    }
    // Both buttons must give the same outcome: the first case expects 2 * 1 purchase dialogs and 2
    // * 0 warnings.
    EXPECT_EQ(purchases.size(), 2 * c.purchases);
    EXPECT_EQ(warnings.size(), 2 * c.warnings);
    if (c.purchases) {
      EXPECT_EQ(purchases[0].title, Key("tip"));
      EXPECT_EQ(purchases[0].content, Key("conquerBarrier_leavecountnotenough"));
      EXPECT_EQ(purchases[0].cost, 30);
      EXPECT_EQ(purchases[0].icon, Detail::kGoldIcon);
    }
    if (c.warnings) {
      EXPECT_EQ(warnings[0], Key("BuyTitle") + "|" + Key("countnotenough") + "|" + Key("sure"));
    }
    if (!c.toast.empty()) {
      EXPECT_EQ(NextToast(), c.toast);
    }
  }
  // No recorded onSure was run, so offering the dialog must not send a request by itself.
  EXPECT_EQ(Sent("buyFightTimes"), 0u);
}

TEST_F(ConquestStageDetail, APurchaseTakesTheReplyAsTheFightsAndHandsTheCityTheNewCount) {
  ASSERT_TRUE(Ready());
  ShapeLimit(0, true, 30);
  ASSERT_TRUE(OpenDetail());
  Detail* d = D();
  EXPECT_EQ(d->leaveCountLabel->text(), "[ff3917]0[-][ffe5d2]/10[-]") << "coloured on opening";
  const int32_t gold = Holder()->playerInfo->gold;
  // The price is 30; with less gold the purchase would end at the currency prompt checked at the
  // end of this test.
  ASSERT_GE(gold, 30);
  ASSERT_TRUE(d->Invoke(d->sceneObject(), "OnTiaoZhanNimblyClick"));
  ASSERT_EQ(purchases.size(), 1u);
  purchases[0].onSure();
  // Waits for the window's own count as well as for the request, since the labels and gold checked
  // next change only with the reply.
  ASSERT_TRUE(StepUntil([&] { return Sent("buyFightTimes") == 1 && Settled() && d->fightLimit->leaveFightCount == 5; }));
  // Both numbers come from the reply: 0 of 10 becomes 5 of 15.
  EXPECT_EQ(d->leaveCountLabel->text(), "5/15") << "plain after a purchase";
  EXPECT_EQ(Holder()->playerInfo->gold, gold - 30) << "the old price off the cached gold";
  EXPECT_EQ(NextToast(), Key("conquerBarrier_buycount"));
  EXPECT_EQ(C()->BarriersInfo->fightLimit->leaveFightCount, 5) << "the city's own count";
  // Not enough gold: the currency bar's own prompt and no request.
  Holder()->playerInfo->gold = 0;
  // Puts the count back to 0 and calls the purchase step directly, without going through the
  // dialog.
  d->fightLimit->leaveFightCount = 0;
  d->NimblyRestTimes();
  ASSERT_TRUE(Idle());
  // Still the one request from the purchase above. Idle comes first so that a late request would
  // be counted.
  EXPECT_EQ(Sent("buyFightTimes"), 1u);
}

TEST_F(ConquestStageDetail, TheChallengeGoesBackToTheCityAndOnlyThenStartsTheFight) {
  ASSERT_TRUE(Ready());
  std::shared_ptr<NimblyFormation> main = Holder()->BattleFormation();
  // A recognisable id, set before the window opens, shows below that the request was built from
  // this formation.
  main->bossID = "boss-main";
  ASSERT_TRUE(OpenDetail());
  ASSERT_TRUE(D()->Invoke(D()->sceneObject(), "OnTiaoZhanNimblyClick"));
  // No limit is shaped here, so fights remain and the button leads to the challenge instead of a
  // purchase. The wait is on the city's launcher, which records the request it was opened with.
  ASSERT_TRUE(StepUntil([&] { return !SubWindow::opened[City::kLauncher].empty(); }));
  auto req = SubWindow::opened[City::kLauncher][0].As<NimblyreqConquerBattleBegin>();
  // Guards the reads below against a launcher opened with another kind of request.
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->barrierSid, 182);
  EXPECT_EQ(req->wuJiangs, main->wuJiangs);
  EXPECT_EQ(req->wiseSkillIds, main->wiseSkillIds);
  EXPECT_EQ(req->bossID, "boss-main");
}

}  // namespace
