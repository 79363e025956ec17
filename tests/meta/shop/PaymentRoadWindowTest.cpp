// A real-money payment started from the recharge window: the order, the host's purchase with its
// thirteen values, the check and its merge, then the window's own step; and the same payment when
// the window is gone before the host answers.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "api/NimblyOrders.h"
#include "platform/engine/Engine.h"

namespace {

using S = sample::ShopContent;

class PaymentRoadWindow : public ShopTest {
 protected:
  // Counts event 134 from now on (the event bus is made by the boot).
  void Listen() {
    if (auto* bus = MsgCenter::instance())
      bus->Subscribe(MsgDef::Notify_PlayerInfoChanged,
                     MsgAction::Named(this, "count", [this](const plat::Value&) { ++changed; }));
  }
  void TearDown() override {
    if (auto* bus = MsgCenter::instance())
      bus->Unsubscribe(MsgDef::Notify_PlayerInfoChanged, MsgAction::Named(this, "count", nullptr));
    ShopTest::TearDown();
  }
  size_t PayCalls() const { return host->CountCalls("activity", "pay"); }
  plat::ValueArray LastPay() const {
    plat::ValueArray out;
    for (const auto& c : host->calls())
      if (c.className == "activity" && c.method == "pay") out = c.args;
    return out;
  }
  // The host's purchase answered with this text.
  void HostAnswers(const std::string& text) { host->PostCallback("sdk", "doSubmitSuccess", text); }
  int changed = 0;
};

TEST_F(PaymentRoadWindow, APaymentIsOrderedPaidCheckedMergedAndShown) {
  shop.RaiseVipOn(S::kGold, 5);
  int updates = 0;
  ASSERT_TRUE(OpenPay({BoxedAction::Make([&] { ++updates; })}));
  Listen();
  const int32_t gold = Holder()->NimblyPlayerInfo()->gold;
  const auto item = Item(S::kGold);
  ASSERT_TRUE(item && item->isFirstPay);
  ASSERT_TRUE(TapRow(S::kGold));
  ASSERT_TRUE(StepUntil([&] { return PayCalls() == 1; }));
  EXPECT_EQ(shop.orders(), (std::vector<int32_t>{S::kGold}));
  // The host gets the zone, the player, the order and the product.
  const plat::ValueArray args = LastPay();
  ASSERT_EQ(args.size(), 14u);
  EXPECT_EQ(args[4].ToDisplayString(), "sample player");
  EXPECT_EQ(args[5].ToDisplayString(), "42");
  EXPECT_EQ(args[6].ToDisplayString(), "3");
  EXPECT_EQ(args[7].ToDisplayString(), "order-1");
  EXPECT_EQ(args[8].ToDisplayString(), "gold_small");
  EXPECT_EQ(args[9].ToDisplayString(), "Pouch of gold");
  EXPECT_EQ(args[10].ToDisplayString(), "60 gold");
  EXPECT_EQ(args[11].ToDisplayString(), "6");
  EXPECT_EQ(args[12].ToDisplayString(), "60");
  EXPECT_EQ(updates, 0);
  HostAnswers("receipt-1");
  // The check merges the new player and the item, then the window refreshes and, the level having
  // risen, shows the level-up popup with the old level.
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_viplevelup" && Settled(); }));
  EXPECT_EQ(updates, 1);
  EXPECT_GE(changed, 1);
  EXPECT_EQ(Holder()->NimblyPlayerInfo()->gold, gold + 120);
  EXPECT_EQ(Holder()->NimblyPlayerInfo()->VipLevel, 5);
  EXPECT_FALSE(item->isFirstPay);
  EXPECT_EQ(Text("spOldLevel"), "VIP3");
  // A package locks nothing.
  EXPECT_TRUE(PayLocks::Current().canBuyMonthCard);
}

TEST_F(PaymentRoadWindow, OnAStandardClientTheReceiptIsStoredCheckedSettledAndShown) {
  host->Define("activity", "isStandardClientPay", [](const plat::ValueArray&) { return plat::Value(int32_t{1}); });
  checks.hostTakesReceipts = true;
  checks.settleAll = true;
  shop.RaiseVipOn(S::kGold, 5);
  int updates = 0;
  ASSERT_TRUE(OpenPay({BoxedAction::Make([&] { ++updates; })}));
  ASSERT_TRUE(Holder()->isEnteredGame);
  Listen();
  const int32_t gold = Holder()->NimblyPlayerInfo()->gold;
  ASSERT_TRUE(TapRow(S::kGold));
  ASSERT_TRUE(StepUntil([&] { return PayCalls() == 1; }));
  HostAnswers("receipt-std");
  // The receipt goes to the check, which credits and settles it; the window then refreshes.
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_viplevelup" && Settled(); }));
  ASSERT_FALSE(checks.receiptChecks().empty());
  EXPECT_EQ(checks.receiptChecks().front(), std::vector<std::string>{"receipt-std"});
  EXPECT_TRUE(NimblyOrders::loadOrders().empty());
  EXPECT_EQ(updates, 1);
  EXPECT_GE(changed, 1);
  EXPECT_EQ(Holder()->NimblyPlayerInfo()->gold, gold + 120);
  EXPECT_EQ(Holder()->NimblyPlayerInfo()->VipLevel, 5);
}

TEST_F(PaymentRoadWindow, ACardIsLockedAfterItsCheckAlsoWhenTheCheckFails) {
  ASSERT_TRUE(OpenPay());
  shop.FailNextCheck();
  const int32_t gold = Holder()->NimblyPlayerInfo()->gold;
  ASSERT_TRUE(TapRow(S::kMonthCard));
  ASSERT_TRUE(StepUntil([&] { return PayCalls() == 1; }));
  HostAnswers("receipt-2");
  ASSERT_TRUE(StepUntil([&] { return !PayLocks::Current().canBuyMonthCard; }));
  EXPECT_EQ(Holder()->NimblyPlayerInfo()->gold, gold);
  EXPECT_EQ(Current(), Pay::kWindowName);
  // A second month card waits; a lifetime card may still be ordered.
  warnings.clear();
  Win()->ClickOnItem(Item(S::kMonthCard));
  EXPECT_EQ(warnings, (std::vector<std::string>{"BuyTitle/monthcardWait"}));
  Win()->ClickOnItem(Item(S::kLifeTime));
  ASSERT_TRUE(StepUntil([&] { return PayCalls() == 2; }));
}

TEST_F(PaymentRoadWindow, AWindowClosedBeforeTheHostAnswersIsLeftOutOfTheRoad) {
  int updates = 0;
  ASSERT_TRUE(OpenPay({BoxedAction::Make([&] { ++updates; })}));
  Listen();
  const int32_t gold = Holder()->NimblyPlayerInfo()->gold;
  ASSERT_TRUE(TapRow(S::kFund));
  ASSERT_TRUE(StepUntil([&] { return PayCalls() == 1; }));
  ASSERT_TRUE(Tap("CloseBtn"));
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_main" && Settled(); }));
  // Destroyed, not only hidden.
  Step(5);
  ASSERT_TRUE(StepUntil([&] { return ui->Find("root/ui_win_pay") == nullptr; }));
  const int before = changed;
  HostAnswers("receipt-3");
  ASSERT_TRUE(StepUntil([&] { return Holder()->NimblyPlayerInfo()->gold == gold + 980; }));
  EXPECT_GT(changed, before);
  EXPECT_EQ(updates, 0);
  EXPECT_TRUE(PayLocks::Current().canBuyGrowFund);
  EXPECT_EQ(Current(), "ui_win_main");
}

TEST_F(PaymentRoadWindow, AnOrderTheServerDidNotCreateIsNotPaid) {
  ASSERT_TRUE(OpenPay());
  auto unknown = std::make_shared<NimblyGiftItem>(*Item(S::kGold));
  unknown->id = 99;
  Win()->ClickOnItem(unknown);
  ASSERT_TRUE(Drain());
  Step(10);
  EXPECT_EQ(Sent("CreateOnlyOrder"), 1u);
  EXPECT_EQ(PayCalls(), 0u);
}

}  // namespace
