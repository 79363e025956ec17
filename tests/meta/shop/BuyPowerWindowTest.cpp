// The stamina window over the main window against the sample server's purchase state: the texts
// and button look from the VIP row, a purchase reported before it goes out, the refusals for
// purchases used up (also for a VIP level without a row) and for gold short, and the countdown to
// the next point and to full stamina.
#include <gtest/gtest.h>

#include <string>

#include "BuyCountFixture.h"
#include "core/BoxedAction.h"
#include "core/TimeTools.h"
#include "login/GenSDKHelper.h"
#include "meta/shop/buypowerNimblyUIManager.h"
#include "net/NimblyPayCache.h"

namespace {

using Power = buypowerNimblyUIManager;
using Counts = sample::BuyCountContent;

class BuyPowerWindow : public BuyCountTest {
 protected:
  Power* Open() {
    updates = 0;
    return OpenOverMain<Power>(Power::kWindowName, {BoxedAction::Make([this] { ++updates; })});
  }
  int updates = 0;
};

TEST_F(BuyPowerWindow, APurchaseIsReportedBeforeItGoesOutAndRedrawsTheWindow) {
  shapePlayer = [](NimblyPlayerInfo& p) {
    p.VipLevel = 1;
    p.gold = 500;
  };
  Power* w = Open();
  ASSERT_TRUE(w);
  const int32_t allowed = Counts::PowerAllowance(1);
  EXPECT_EQ(TextOf(w->lbTips), "Purchases left today: " + std::to_string(allowed) + "/" + std::to_string(allowed));
  EXPECT_EQ(TextOf(w->des), "Buy 60 stamina for 50 gold");
  EXPECT_TRUE(LooksEnabled(w->btnBuy.get()));
  size_t spendsAtRequest = 99;
  auto served = std::make_shared<sample::GameServer::Handler>();
  *served = game.Replace("BuyPower", [&, served](const sample::GameServer::Command& cmd) {
    spendsAtRequest = Spends().size();
    return (*served)(cmd);
  });
  const int32_t power = Player().power;
  ClearToast();
  ASSERT_TRUE(Tap("BuyBtn"));
  ASSERT_TRUE(StepUntil([&] { return updates == 1; }));
  EXPECT_EQ(spendsAtRequest, 1u);
  EXPECT_EQ(Spends(), std::vector<std::string>{"BuyPower 50"});
  EXPECT_EQ(Toast(), "Purchase made");
  EXPECT_EQ(Player().power, power + Counts::kPowerNum);
  EXPECT_EQ(Player().gold, 450);
  EXPECT_EQ(TextOf(w->lbTips), "Purchases left today: " + std::to_string(allowed - 1) + "/" + std::to_string(allowed));

  // A refused purchase redraws and runs the action, without the success text.
  counts.FailNext();
  ClearToast();
  ASSERT_TRUE(Tap("BuyBtn"));
  ASSERT_TRUE(StepUntil([&] { return updates == 2; }));
  EXPECT_EQ(Toast(), "");
  EXPECT_EQ(Player().gold, 450);
}

// No purchases left, or none allowed at all: the button looks off yet answers every click with the
// refusal, whose "vipup" leads to the recharge page; nothing is sent.
TEST_F(BuyPowerWindow, PurchasesUsedUpOrNoneAllowedShowTheRefusalOnEveryClick) {
  struct Case {
    const char* name;
    int32_t vip, bought;
    std::string tips;
  } const cases[] = {
      {"used up", 0, Counts::kVip0Power, "Purchases left today: 0/2"},
      {"a VIP level without a row", 99, 0, "Purchases left today: 0/0"},
      {"more bought than allowed", 0, 5, "Purchases left today: 0/2"},
  };
  shapePlayer = [](NimblyPlayerInfo& p) { p.gold = 500; };
  ASSERT_TRUE(Open());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ShowMain());
    Player().VipLevel = c.vip;
    Holder()->payCache.buyPower->buyCount = c.bought;
    Power* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(TextOf(w->lbTips), c.tips);
    EXPECT_FALSE(LooksEnabled(w->btnBuy.get()));
    EXPECT_TRUE(Clickable(w->btnBuy.get()));
    alerts.clear();
    alertSure = nullptr;
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Tap("BuyBtn"));
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0], "No stamina purchases left today. Raise your VIP level for more.");
    ASSERT_TRUE(alertSure);
    alertSure();
    ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_pay" && Settled(); }));
    EXPECT_EQ(Sent("BuyPower"), 0u);
    EXPECT_TRUE(Spends().empty());
  }
}

TEST_F(BuyPowerWindow, GoldShortOffersGoldAndTheRechargeWindowReplacesTheStack) {
  shapePlayer = [](NimblyPlayerInfo& p) {
    p.VipLevel = 1;
    p.gold = 10;
  };
  Power* w = Open();
  ASSERT_TRUE(w);
  alerts.clear();
  ASSERT_TRUE(Tap("BuyBtn"));
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0], "buy_gold");
  ASSERT_TRUE(alertSure);
  alertSure();
  ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_pay" && Settled(); }));
  EXPECT_EQ(Sent("BuyPower"), 0u);
  EXPECT_TRUE(Spends().empty());
}

// One point missing: the full time equals the next point's; more missing: whole points added;
// full stamina: only the hint.
TEST_F(BuyPowerWindow, TheCountdownShowsTheNextPointAndFullStamina) {
  shapePlayer = [](NimblyPlayerInfo& p) {
    p.maxPower = 100;
    p.power = 99;
  };
  Power* w = Open();
  ASSERT_TRUE(w);
  auto shown = [&](int64_t missing) {
    const int64_t next = std::max<int64_t>(0, Holder()->NextPowerTime());
    return TextOf(w->nextTime) == LocalUtils::Utils::TimeSpanText(next) &&
           TextOf(w->fullTime) == LocalUtils::Utils::TimeSpanText(missing * Power::reconvertime + next);
  };
  Holder()->nextPowerTime = 125000;
  ASSERT_TRUE(StepUntil([&] { return shown(0); }));
  EXPECT_EQ(TextOf(w->fullTime), TextOf(w->nextTime));
  EXPECT_TRUE(w->nextObj->activeSelf());
  EXPECT_FALSE(w->fullHint->activeSelf());

  Player().power = 97;
  ASSERT_TRUE(StepUntil([&] { return shown(2); }));
  // A negative remainder (a record with gaps) reads as none.
  Holder()->nextPowerTime = -5000;
  ASSERT_TRUE(StepUntil([&] { return TextOf(w->nextTime) == "00:00:00"; }));
  EXPECT_EQ(TextOf(w->fullTime), "00:12:00");

  Player().power = 100;
  ASSERT_TRUE(StepUntil([&] { return w->fullHint->activeSelf(); }));
  EXPECT_FALSE(w->nextObj->activeSelf());
  EXPECT_FALSE(w->fullObj->activeSelf());
}

// The refusals by how the host takes payments: hidden, a warning only; paying on its own page,
// the host's entry and no window (one case: the host takes one purchase at a time, and both
// refusals share the step). The recharge window route is tested above.
TEST_F(BuyPowerWindow, TheRefusalsFollowHowTheHostTakesPayments) {
  shapePlayer = [](NimblyPlayerInfo& p) {
    p.VipLevel = 1;
    p.gold = 10;
  };
  ASSERT_TRUE(Open());
  struct Case {
    const char* name;
    bool hidden, hostPays, usedUp;
    const char* warning;
    size_t hostEntries;
    const char* after;
  } const cases[] = {
      {"gold short, payment hidden", true, false, false, "BuyTitle/Not enough store_type_yuanbao", 0, Power::kWindowName},
      {"used up, payment hidden", true, false, true, "BuyTitle/No purchases left today.", 0, Power::kWindowName},
      {"used up, the host pays", false, true, true, "", 1, Power::kWindowName},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ShowMain());
    GenSDKHelper::instance()->flags.hideSubmit = c.hidden;
    host->Define("activity", "is3rdPay", [c](const plat::ValueArray&) { return plat::Value(int32_t{c.hostPays ? 1 : 0}); });
    Holder()->payCache.buyPower->buyCount = c.usedUp ? Counts::PowerAllowance(1) : 0;
    ASSERT_TRUE(Open());
    host->ClearCalls();
    warnings.clear();
    alerts.clear();
    alertSure = nullptr;
    ASSERT_TRUE(Tap("BuyBtn"));
    if (c.hidden) {
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_EQ(warnings[0], c.warning);
      EXPECT_TRUE(alerts.empty());
      ASSERT_TRUE(ConfirmWarning());
    } else {
      ASSERT_TRUE(alertSure);
      alertSure();
    }
    Step(10);
    EXPECT_EQ(HostCalls("pay3rd"), c.hostEntries);
    EXPECT_EQ(Current(), c.after);
    EXPECT_EQ(Sent("BuyPower"), 0u);
  }
  GenSDKHelper::instance()->flags.hideSubmit = false;
}

}  // namespace
