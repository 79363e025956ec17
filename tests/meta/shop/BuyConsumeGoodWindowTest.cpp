// The consumables window over the main window against the sample server's offers: the number pad
// and the count buttons within the offer's limit, the empty dialog of a consumable not on offer, a
// purchase through the buy dialog with its report and popup, and the wandering trader's script
// table, whose callback gets the count after the window has gone back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuyCountFixture.h"
#include "core/BoxedAction.h"
#include "meta/shop/ConsumeGoodItems.h"
#include "meta/shop/buyConsumeGoodNimblyUIManager.h"
#include "platform/lua/Vm.h"
#include "records/Orders.h"
#include "ui/NimblyDropHelper.h"
#include "script/LuaHelper.h"

namespace {

using Consume = buyConsumeGoodNimblyUIManager;
using Counts = sample::BuyCountContent;

class BuyConsumeGoodWindow : public BuyCountTest {
 protected:
  Consume* Open(const std::string& item) {
    updates = 0;
    return OpenOverMain<Consume>(Consume::kWindowName,
                                 {BoxedAction::Make([this] { ++updates; }), plat::Value(item)});
  }
  // Presses the pad's buttons in order (the pad opened first by the count label).
  void Pad(const std::vector<std::string>& keys) {
    ASSERT_TRUE(Tap("countRow/count"));
    for (const std::string& k : keys) ASSERT_TRUE(Tap("InputNum/" + k)) << k;
  }
  static plat::Value Script(const plat::lua::Handle& h) {
    return plat::Value(std::shared_ptr<plat::Boxed>(std::make_shared<plat::lua::HandleValue>(h)));
  }
  int updates = 0;
};

TEST_F(BuyConsumeGoodWindow, ThePadAndTheCountButtonsStayWithinTheOffer) {
  Consume* w = Open(ConsumeGoodItems::inheritStone);
  ASSERT_TRUE(w);
  EXPECT_EQ(TextOf(w->countLabel), "1/" + std::to_string(Counts::kStoneMax));
  EXPECT_EQ(TextOf(w->priceLabel), std::to_string(Counts::kStonePrice));
  struct Step {
    std::vector<std::string> keys;
    const char* count;
    const char* total;
  } const steps[] = {
      {{}, "1/10", "20"},
      {{"0"}, "10/10", "200"},          // 1 then 0
      {{"cehui", "7"}, "10/10", "200"},  // 1, then 17 is above the limit
      {{"cehui", "cehui", "7"}, "7/10", "140"},
      {{"cehui"}, "0/10", "0"},
      {{"close"}, "0/10", "0"},
  };
  for (const Step& s : steps) {
    std::string keys;
    for (const auto& k : s.keys) keys += k + " ";
    SCOPED_TRACE(keys);
    Pad(s.keys);
    EXPECT_EQ(TextOf(w->countLabel), s.count);
    EXPECT_EQ(TextOf(w->totalPriceLabel), s.total);
  }
  EXPECT_FALSE(w->inputNumGO->activeSelf());
  // At 0 the buy button does nothing.
  alerts.clear();
  ASSERT_TRUE(Tap("BuyBtn"));
  EXPECT_TRUE(alerts.empty());
  // The count buttons: one up, the most, one down, never below 1.
  ASSERT_TRUE(Tap("countRow/Add"));
  EXPECT_EQ(TextOf(w->countLabel), "1/10");
  ASSERT_TRUE(Tap("countRow/MaxNum"));
  ASSERT_TRUE(Tap("countRow/Add"));
  EXPECT_EQ(TextOf(w->countLabel), "10/10");
  for (int i = 0; i < 11; ++i) w->OnReduceNimblyClick(nullptr);
  EXPECT_EQ(TextOf(w->countLabel), "1/10");

  // Opened again: the pad's action runs once a click (1 then 2 gives 12; twice would pass the limit).
  ASSERT_TRUE(Close());
  Consume* again = Open(ConsumeGoodItems::saodangling);
  ASSERT_TRUE(again);
  Pad({"2"});
  EXPECT_EQ(TextOf(again->countLabel), "12/" + std::to_string(Counts::kTokenMax));
}

TEST_F(BuyConsumeGoodWindow, AConsumableNotOnOfferShowsAnEmptyDisabledDialog) {
  Consume* w = Open("item_not_on_sale");
  ASSERT_TRUE(w);
  EXPECT_EQ(TextOf(w->itemName), "");
  EXPECT_FALSE(w->logo->sceneObject()->activeSelf());
  EXPECT_EQ(TextOf(w->countLabel), "1/0");
  EXPECT_FALSE(Clickable(w->buyBtn.get()));
  alerts.clear();
  w->OnBuyBtnNimblyClick(nullptr);
  EXPECT_TRUE(alerts.empty());
  EXPECT_EQ(Sent("BuyConsumeGood"), 0u);
}

TEST_F(BuyConsumeGoodWindow, APurchaseGoesThroughTheBuyDialogAndShowsTheItems) {
  shapePlayer = [](NimblyPlayerInfo& p) { p.gold = 1000; };
  Consume* w = Open(ConsumeGoodItems::inheritStone);
  ASSERT_TRUE(w);
  ASSERT_TRUE(Tap("countRow/Add"));
  ASSERT_TRUE(Tap("countRow/Add"));
  alerts.clear();
  ASSERT_TRUE(Tap("BuyBtn"));
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0], "Buy 3 x " + NimblyDropHelper::NimblyDropTitle(ConsumeGoodItems::inheritStone) + "? 60 ui_com_yuanbao");
  EXPECT_EQ(Sent("BuyConsumeGood"), 0u);
  ASSERT_TRUE(alertSure);
  alertSure();
  ASSERT_TRUE(StepUntil([&] { return w->viewObj.get() != nullptr; }));
  EXPECT_EQ(Spends(), std::vector<std::string>{"BuySaodangling 60"});
  auto sent = game.CommandsNamed("BuyConsumeGood");
  ASSERT_EQ(sent.size(), 1u);
  auto req = plat::proto::Decode<BuyConsumeGoodReq>(sent[0].plaintext);
  ASSERT_TRUE(req);
  EXPECT_EQ(req->itemName, ConsumeGoodItems::inheritStone);
  EXPECT_EQ(req->count, 3);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(Player().gold, 940);

  // A refused purchase changes nothing on screen.
  counts.FailNext();
  plat::SceneObject* popup = w->viewObj.get();
  popup->SetActive(false);
  alertSure = nullptr;
  ASSERT_TRUE(Tap("BuyBtn"));
  ASSERT_TRUE(alertSure);
  alertSure();
  ASSERT_TRUE(StepUntil([&] { return game.CommandsNamed("BuyConsumeGood").size() == 2 && !Holder()->isRequiring; }));
  Step(5);
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_EQ(updates, 1);
}

// The trader's table: its item, limit and price; on "sure" the window goes back and the script's
// function gets the count; nothing is sent. A table with a key missing gives a disabled dialog.
TEST_F(BuyConsumeGoodWindow, TheTradersCallbackGetsTheCountAfterTheWindowWentBack) {
  shapePlayer = [](NimblyPlayerInfo& p) { p.gold = 1000; };
  ASSERT_TRUE(OpenOverMain<Consume>(Consume::kWindowName, {BoxedAction::Make([] {}), plat::Value("x")}));
  ASSERT_TRUE(Close());
  plat::lua::Vm* vm = Client::Library::LuaHelper::Env();
  ASSERT_NE(vm, nullptr);
  std::vector<std::string> got;
  plat::lua::Handle fn = vm->Function("onTraderBuy", [&](int32_t n) { got.push_back(Current() + " " + std::to_string(n)); });
  plat::lua::Handle table = vm->NewTable();
  table.Set("itemname", std::string(ConsumeGoodItems::saodangling));
  table.Set("maxnum", 5);
  table.Set("price", 30);
  table.Set("func", fn);
  Consume* w = OpenOverMain<Consume>(Consume::kWindowName, {Script(table)});
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->bWanderTrader);
  EXPECT_EQ(TextOf(w->countLabel), "1/5");
  EXPECT_EQ(TextOf(w->priceLabel), "30");
  EXPECT_TRUE(Clickable(w->buyBtn.get()));
  Pad({"cehui", "4", "close"});
  alerts.clear();
  ASSERT_TRUE(Tap("BuyBtn"));
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_NE(alerts[0].find(" 120 ui_com_yuanbao"), std::string::npos);
  ASSERT_TRUE(alertSure);
  alertSure();
  ASSERT_TRUE(StepUntil([&] { return !got.empty() && Settled(); }));
  EXPECT_EQ(got, std::vector<std::string>{"ui_win_main 4"});
  EXPECT_EQ(Current(), "ui_win_main");
  EXPECT_EQ(Sent("BuyConsumeGood"), 0u);
  EXPECT_EQ(Spends(), std::vector<std::string>{"BuySaodangling 120"});

  plat::lua::Handle partial = vm->NewTable();
  partial.Set("itemname", std::string(ConsumeGoodItems::saodangling));
  partial.Set("maxnum", std::string("five"));
  Consume* bad = OpenOverMain<Consume>(Consume::kWindowName, {Script(partial)});
  ASSERT_TRUE(bad);
  EXPECT_FALSE(Clickable(bad->buyBtn.get()));
  EXPECT_EQ(TextOf(bad->countLabel), "1/0");
  alerts.clear();
  bad->OnBuyBtnNimblyClick(nullptr);
  EXPECT_TRUE(alerts.empty());
}

}  // namespace
