// The daily buy gift over the main window (the shop's fixture) with the sample buy gift: the day's
// offer from "checkBuyGift", the rewards popup and what closing it does, the warning
// without an offer, and the purchase up to the order for the recharge item built from the offer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BuyGiftContent.h"
#include "ShopFixture.h"
#include "meta/shop/buygiftNimblyUIManager.h"
#include "platform/proto/Record.h"
#include "platform/widgets/Sprite.h"
#include "records/BossForgeWiseRequests.h"
#include "records/Orders.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "ui/NimblyReceivedItemScrollList.h"

namespace {

using BG = buygiftNimblyUIManager;

class BuyGiftWindow : public ShopTest {
 protected:
  static std::shared_ptr<NimblyRewardItem> Reward(const std::string& name, int32_t count) {
    auto r = std::make_shared<NimblyRewardItem>();
    r->itemName = name;
    r->count = count;
    return r;
  }
  // The sample offer open or not, and a delivery of rewards for the first check or not.
  void Answer(bool offer, bool rewards) {
    gifts.Register(game);
    gifts.SetOffer(offer);
    if (rewards) gifts.Deliver({Reward("silver", 500)}, nullptr);
  }
  bool Open() {
    if (!OpenMain()) return false;
    CaptureWarnings();
    Quiet();
    Main()->NimblyShowWindow(Main()->sceneObject(), BG::kWindowName, std::nullopt, true, nullptr);
    if (!StepUntil([this] { return Current() == BG::kWindowName && Settled() && !Holder()->isRequiring; })) return false;
    w = Ctrl()->CurrentWindowObject()->GetComponent<BG>();
    return w && w->resp;
  }
  std::string P(const std::string& p) const { return "root/" + std::string(BG::kWindowName) + "/" + p; }
  bool PopupShown() const { return w->viewObj && w->viewObj->activeInHierarchy(); }
  bool ClosePopup() {
    plat::SceneObject* sure = w->viewObj ? w->viewObj->Find("TextPanel/SureBtn") : nullptr;
    auto at = sure ? ui->ScreenCentreOf(sure) : std::nullopt;
    if (!at) return false;
    Step(10);
    return ui->ClickAt(*at) != nullptr;
  }
  bool BackOnMain() {
    return StepUntil([this] { return Current() == mainNimblyUIManager::kWindowName && Settled(); });
  }

  BG* w = nullptr;
  sample::BuyGiftContent gifts;
};

TEST_F(BuyGiftWindow, AnOfferWithRewardsShowsBothAndClosingThePopupKeepsTheWindow) {
  Answer(true, true);
  ASSERT_TRUE(Open());
  EXPECT_TRUE(Holder()->NimblyShowBuyGift());
  EXPECT_EQ(ui->LabelText(P("title")), "Today's offer for 6");
  EXPECT_EQ(ui->LabelText(P("desc")), "Pay 6 and receive 60 gold and these rewards");
  ASSERT_TRUE(w->rewardList && w->rewardList->NimblyData());
  EXPECT_EQ(w->rewardList->NimblyData()->size(), 2u);
  EXPECT_EQ(ui->Find(P("PayBtn"))->GetComponent<plat::ui::Sprite>()->spriteName(), "ui_com_anniu1");
  ASSERT_TRUE(StepUntil([this] { return PopupShown(); }));
  ASSERT_TRUE(ClosePopup());
  Step(20);
  EXPECT_EQ(Current(), BG::kWindowName) << "the window stays for the open offer";
}

TEST_F(BuyGiftWindow, RewardsWithoutAnOfferCloseTheWindowWithThePopup) {
  Answer(false, true);
  ASSERT_TRUE(Open());
  EXPECT_FALSE(Holder()->NimblyShowBuyGift());
  EXPECT_EQ(ui->Find(P("PayBtn"))->GetComponent<plat::ui::Sprite>()->spriteName(), "ui_com_anniu14");
  ASSERT_TRUE(StepUntil([this] { return PopupShown(); }));
  ASSERT_TRUE(ClosePopup());
  EXPECT_TRUE(BackOnMain());
}

TEST_F(BuyGiftWindow, NeitherOfferNorRewardsWarnsAndTheWarningCloses) {
  Answer(false, false);
  ASSERT_TRUE(Open());
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(warnings.back(), "Hint/There is no offer today.");
  ASSERT_TRUE(lastWarningAction);
  lastWarningAction();
  EXPECT_TRUE(BackOnMain());
}

TEST_F(BuyGiftWindow, BuyingSendsTheGiftThenTheOrderOfTheOffersRechargeItem) {
  Answer(true, false);
  ASSERT_TRUE(Open());
  // The recharge item: the offer's id, key and point, the whole price as a real number, the rest at
  // its defaults.
  const auto item = BG::RechargeItemOf(*w->resp);
  EXPECT_EQ(item->id, 5);
  EXPECT_EQ(item->itemId, "buygift_5");
  EXPECT_FLOAT_EQ(item->price, 6.0f);
  EXPECT_EQ(item->count, 60);
  EXPECT_EQ(item->giftType, 0);
  EXPECT_FALSE(item->isFirstPay);
  ASSERT_TRUE(Tap("PayBtn"));
  ASSERT_TRUE(StepUntil([this] { return Sent("CreateOnlyOrder") == 1 && !Holder()->isRequiring; }));
  EXPECT_EQ(Sent("DoBuyGift"), 1u);
  EXPECT_TRUE(gifts.Bought());
  auto req = plat::proto::Decode<NimblyCreateOrderReq>(game.CommandsNamed("CreateOnlyOrder")[0].plaintext);
  ASSERT_TRUE(req);
  EXPECT_EQ(req->productId, 5);
}

TEST_F(BuyGiftWindow, ACreditedPaymentDeliversTheRewardsAndTheRaisedLevelShowsAfterThePopup) {
  Answer(true, false);
  gifts.Orderable(shop);
  shop.RaiseVipOn(sample::BuyGiftContent::kOfferId, 5);
  ASSERT_TRUE(Open());
  const int32_t vip = Holder()->NimblyPlayerInfo()->VipLevel;
  ASSERT_LT(vip, 5);
  ASSERT_TRUE(Tap("PayBtn"));
  ASSERT_TRUE(StepUntil([this] { return host->CountCalls("activity", "pay") == 1; }));
  const size_t checksBefore = Sent("checkBuyGift");
  host->PostCallback("sdk", "doSubmitSuccess", "receipt-1");
  // The check credits the offer; a new check of the gift hands its rewards out.
  ASSERT_TRUE(StepUntil([&] { return Sent("checkBuyGift") == checksBefore + 1 && PopupShown(); }));
  ASSERT_TRUE(w->resp && w->resp->hasRewardItem && w->resp->buyGiftResp);
  EXPECT_EQ(w->resp->buyGiftResp->rewardItems.size(), 2u);
  EXPECT_EQ(w->oldVip, vip);
  EXPECT_EQ(Current(), BG::kWindowName);
  ASSERT_TRUE(ClosePopup());
  ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_viplevelup" && Settled(); }));
}

}  // namespace
