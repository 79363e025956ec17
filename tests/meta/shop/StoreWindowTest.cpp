// The store window over the sample server's stores: the tabs by unlock rule, the goods' clicks,
// buying in the gold store and the others, the bought and the automatic refresh, and selling the
// exchange items.
#include <gtest/gtest.h>

#include <algorithm>

#include "StoreFixture.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "platform/widgets/Panel.h"
#include "records/ArenaRequests.h"
#include "records/SessionCore.h"

namespace {

bool Has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

// Every level-gated tab closed: only the gold and the secret store stay offered.
void CloseEveryGate(NimblySysInfo& s) {
  // The list holds addresses, so the loop writes the fields of s itself. A case opens a gate again
  // by writing 1 over the 1000.
  for (int32_t* f : {&s.unlockPvpLadderLevel, &s.unlockLilianLevel, &s.unlockWangZheLevel, &s.unlockJTLevel,
                     &s.unLockHuBaoLevel, &s.unlockconquerLevel, &s.unlockGuoGuan, &s.unlockMeleeLevel,
                     &s.unlockCrossPVP, &s.unlockWorldBossLevel})
    *f = 1000;
}

// StoreWindow drives the open window through its buttons and handlers; StoreTypes checks which
// stores are offered and the static lookups by store type. Each test runs on its own fixture, so
// gates, gold or goods changed in one do not reach the next.
class StoreWindow : public StoreTest {};
class StoreTypes : public StoreTest {};

// The counts add up from the two stores that are never gated: six open gates make 8 tabs, the
// melee gate makes 9, and the legion gate brings two tabs at once, jt and jg, for 10. The arrow
// needs more than 8, so 8 and 9 are the two sides of its limit.
TEST_F(StoreTypes, TheTabsFollowTheGatesTheLegionAndTheArrowShowsAboveEight) {
  ASSERT_TRUE(OpenMain());
  Quiet();
  // Quiet has just been run by hand. With the flag set, OpenStore does not run it again after the
  // gates below have been written.
  quiet = true;
  struct Case {
    const char* name;
    // Pointers to members, so that a case can name its gates before the record they are applied to
    // is fetched.
    std::vector<int32_t NimblySysInfo::*> open;
    bool legion;
    size_t tabs;
    bool arrow;
    bool legionTabs;
  };
  using Sys = NimblySysInfo;
  const std::vector<int32_t Sys::*> six = {&Sys::unlockPvpLadderLevel, &Sys::unlockLilianLevel, &Sys::unlockWangZheLevel,
                                           &Sys::unLockHuBaoLevel, &Sys::unlockconquerLevel, &Sys::unlockGuoGuan};
  // v is taken by value, so six stays as it is for the cases that follow.
  auto plus = [&](std::vector<int32_t Sys::*> v, std::vector<int32_t Sys::*> more) {
    v.insert(v.end(), more.begin(), more.end());
    return v;
  };
  const Case cases[] = {
      {"eight offered", six, false, 8, false, false},
      {"nine offered", plus(six, {&Sys::unlockMeleeLevel}), false, 9, true, false},
      // the legion's tabs need the legion whatever the level
      {"legion gate open, not in a legion", plus(six, {&Sys::unlockJTLevel}), false, 8, false, false},
      {"in a legion", plus(six, {&Sys::unlockJTLevel}), true, 10, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sys& s = *Holder()->NimblySysInfo();
    CloseEveryGate(s);
    // These gates have a level id beside the level. Fixing the ids leaves the levels in open and
    // the legion flag as all that differs between cases.
    s.unlockPvpLadderLevelId = -1;
    s.unLockHuBaoLevelId = -1;
    s.unlockJTLevelId = -1;
    for (auto f : c.open) s.*f = 1;
    Holder()->NimblyHasLegion = c.legion;
    ASSERT_TRUE(OpenStore());
    const std::vector<std::string> tabs = Tabs();
    EXPECT_EQ(tabs.size(), c.tabs);
    EXPECT_EQ(Active("tabArrow"), c.arrow);
    EXPECT_EQ(Has(tabs, "jt"), c.legionTabs);
    EXPECT_EQ(Has(tabs, "jg"), c.legionTabs);
    EXPECT_TRUE(Has(tabs, "yuanbao") && Has(tabs, "shenmi"));
    // Back to the main window, so that the next case opens the store anew and its tabs are built
    // from the new gates.
    ASSERT_TRUE(Tap("CloseBtn"));
    ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_main" && Settled(); }));
  }
}

TEST_F(StoreTypes, AmountsByCurrencyAndAnUnknownCodeCountsAsOfferedReadingTheLegionCurrency) {
  ASSERT_TRUE(OpenMain());
  NimblyPlayerInfo& p = *Holder()->NimblyPlayerInfo();
  // Each currency gets its own amount, so reading the wrong field cannot pass. 13 is expected
  // twice because an unknown type falls back to jt.
  p.gold = 11;
  p.honor = 12;
  p.jt = 13;
  p.jg = 14;
  p.sjbs = 15;
  const struct {
    const char* type;
    int64_t amount;
  } cases[] = {{"yuanbao", 11}, {"jjc", 12}, {"jt", 13}, {"jg", 14}, {"sjbs", 15}, {"no_such_store", 13}};
  for (const auto& c : cases) EXPECT_EQ(Store::MoneyOf(c.type), c.amount) << c.type;
  EXPECT_TRUE(Store::NimblyCheckUnlock("no_such_store"));
  // The secret store's currency is a bag item.
  const std::string coin = Holder()->NimblySecretStoreMoneyId;
  // Without an id the comparison below would prove nothing about the secret store.
  ASSERT_FALSE(coin.empty());
  auto held = Holder()->NimblyGetPackageItem(coin);
  EXPECT_EQ(Store::MoneyOf("shenmi"), held ? held->count : 0);
  EXPECT_EQ(Store::NimblyGetPriceSpirteName("jjc"), "ui_com_rongyu1");
  EXPECT_EQ(Store::NimblyGetPriceSpirteName(""), "");
}

// The store parameter is not filtered by the unlock rule: without a legion the tab list leaves jt
// out, yet the window loads and draws that store.
TEST_F(StoreWindow, OpensTheGoldStoreWithoutAParameterAndTheNamedTabEvenWhenNotOffered) {
  // Set before opening, since the shape is applied to the main sync and again once the first polls
  // are done.
  shapePlayer = [](NimblyPlayerInfo& p) { p.gold = 2500; };
  ASSERT_TRUE(OpenStore());
  EXPECT_EQ(Win()->curType, "yuanbao");
  EXPECT_EQ(LastSent<StoreReq>("InitStore")->typeId, "yuanbao");
  EXPECT_EQ(Text("title"), "Gold Store");
  EXPECT_EQ(Text("money/value"), "2500");
  EXPECT_EQ(SpriteOf(Win()->typeIcon.get()), "ui_com_yuanbao");
  EXPECT_EQ(Text("refresh/cost"), "50");
  EXPECT_EQ(SpriteOf(Win()->refreshIcon.get()), "ui_com_yuanbao");
  EXPECT_FALSE(DetailShown());
  EXPECT_EQ(Rows().size() % 4, 0u) << "whole lines of the grid";
  ASSERT_TRUE(Tap("CloseBtn"));
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_main" && Settled(); }));

  Holder()->NimblyHasLegion = false;
  // The parameter is the store's type key, the same key the tab list and the InitStore request
  // use.
  ASSERT_TRUE(OpenStore({plat::Value(std::string("jt"))}));
  EXPECT_FALSE(Has(Tabs(), "jt"));
  EXPECT_EQ(LastSent<StoreReq>("InitStore")->typeId, "jt");
  EXPECT_EQ(Text("title"), "Legion Store");
  ASSERT_NE(Row(S::Id("jt", S::kPlain)), nullptr);
}

TEST_F(StoreWindow, AGoodBelowTheStageOpensTheDetailAndTheOthersFloatWhy) {
  ASSERT_TRUE(OpenStore());
  // The locked cases depend on where the player stands, so a changed sample player stops the test
  // here and not at a toast that does not match.
  ASSERT_EQ(Holder()->CurrentLevelId(), S::kLevelId);
  struct Case {
    S::Good good;
    bool detail;
    const char* toast;
  };
  const Case cases[] = {
      {S::kPlain, true, ""},
      {S::kLockedAt, false, "Pass Chapter-3:-Guandu The Yellow Banners first"},
      {S::kLockedAbove, false, "Pass Chapter-3:-Guandu The Camp at Night first"},
      {S::kBought, false, "Sold out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.good);
    ClearToast();
    // Closes the detail left by the case before, so that DetailShown tells about this tap only.
    Win()->OnDetailCloseNimblyClick(nullptr);
    // True only means that the row has a receiver and it ran. Locked and sold-out goods have one
    // too; the receiver decides between the detail and the toast.
    ASSERT_TRUE(TapGood(S::Id("yuanbao", c.good)));
    EXPECT_EQ(DetailShown(), c.detail);
    EXPECT_EQ(Toast(), c.toast);
    if (c.detail) {
      EXPECT_EQ(Win()->currentItem->id, S::Id("yuanbao", c.good));
    }
  }
  // Called directly, the static text maker gives the same line as the tap on the good locked at
  // the stage.
  EXPECT_EQ(Store::LockedText(23), "Pass Chapter-3:-Guandu The Yellow Banners first");
}

// The goods' rows in the view lie inside it, each where a hand's tap lands on it, and a tap on a good
// below the stage opens its detail, whose buy button sends the purchase.
TEST_F(StoreWindow, EveryGoodsRowTakesATapAndATappedGoodIsBought) {
  shapePlayer = [](NimblyPlayerInfo& p) { p.gold = 2500; };
  ASSERT_TRUE(OpenStore());
  // The exchange items' side panel, shown over the goods, closed first.
  if (Active("sell")) ASSERT_TRUE(Tap("sell/SellCloseBtn"));
  // The panel on the list's own object is the view the rows scroll in; it is asked below whether a
  // row's position is visible.
  auto* view = Win()->storeItemList->sceneObject()->GetComponent<plat::ui::Panel>();
  ASSERT_NE(view, nullptr);
  size_t inView = 0;
  for (NimblyStoreItemProp* row : Rows()) {
    SCOPED_TRACE(row->val ? row->val->id : -1);
    // The rows below the view's lines come in by scrolling.
    if (!view->IsVisible(row->sceneObject()->position())) continue;
    ++inView;
    // The tap goes through the screen position and not through TapRow, which calls the receiver
    // directly and would pass even with something lying over the row.
    const auto at = ui->ScreenCentreOf(row->sceneObject());
    ASSERT_TRUE(at.has_value());
    Step(10);
    // ClickAt gives the object that took the tap. Anything but the row means that another object
    // caught it.
    EXPECT_EQ(ui->ClickAt(*at), row->sceneObject()) << "the row at " << at->x << ", " << at->y;
    // Undoes a detail this tap may have opened before the next row is tried.
    Win()->OnDetailCloseNimblyClick(nullptr);
  }
  // Guards the loop above, which would pass without a single tap if no row counted as visible.
  EXPECT_GE(inView, 8u) << "two lines of four goods in view";
  const int32_t id = S::Id("yuanbao", S::kPlain);
  const auto at = ui->ScreenCentreOf(Row(id)->sceneObject());
  ASSERT_TRUE(at.has_value());
  Step(10);
  ASSERT_EQ(ui->ClickAt(*at), Row(id)->sceneObject());
  ASSERT_TRUE(DetailShown());
  // The count is taken before the button is pressed, so the wait below ends on this purchase and
  // not on an earlier one.
  const size_t bought = Sent("buyStoreItem");
  ASSERT_TRUE(Tap("detailRoot/detail/content/confirmBuyBtn"));
  ASSERT_TRUE(StepUntil([&] { return Sent("buyStoreItem") > bought && !Holder()->isRequiring; }));
  EXPECT_EQ(LastSent<StoreBuyItemReq>("buyStoreItem")->id, id);
}

// Both goods cost 10 x 5 = 50. In the gold store that leaves 2500 - 50 = 2450 and one report to
// the host; in the ladder store it leaves 900 - 50 = 850 honor and no report.
TEST_F(StoreWindow, BuyingReportsGoldSpentOnlyInTheGoldStoreBeforeTheRequest) {
  shapePlayer = [](NimblyPlayerInfo& p) {
    p.gold = 2500;
    p.honor = 900;
  };
  host->Define("activity", "consume");
  const struct {
    const char* type;
    size_t consumes;
    const char* left;
  } cases[] = {{"yuanbao", 1, "2450"}, {"jjc", 0, "850"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    ASSERT_TRUE(OpenStore({plat::Value(std::string(c.type))}));
    // Host calls add up over the whole test, so each case counts from here.
    const size_t before = HostCalls("consume");
    // A count neither case expects: if the handler never runs, the check on atRequest fails.
    size_t atRequest = 99;
    // The new handler has to call the one it replaces, but Replace hands that one back only after
    // the new handler has been built. Both share this pointer, which is filled by the assignment
    // before any request arrives.
    auto served = std::make_shared<sample::GameServer::Handler>();
    *served = game.Replace("buyStoreItem", [&, served](const sample::GameServer::Command& cmd) {
      // Read at the moment the request reaches the server, which is what proves the order: a
      // report made after sending would not be counted yet.
      atRequest = HostCalls("consume") - before;
      return (*served)(cmd);
    });
    const int32_t id = S::Id(c.type, S::kPlain);  // 10 x 5
    ASSERT_TRUE(TapGood(id));
    ASSERT_TRUE(DetailShown());
    EXPECT_EQ(TextOf(Detail()->price), "50");
    ASSERT_TRUE(Tap("detailRoot/detail/content/confirmBuyBtn"));
    ASSERT_TRUE(StepUntil([&] { return Win() && Win()->viewObj.get() != nullptr && !Holder()->isRequiring; }));
    // The handler refers to locals of this round of the loop, so the served one must be back
    // before they go out of scope.
    game.Replace("buyStoreItem", *served);
    EXPECT_EQ(atRequest, c.consumes);
    EXPECT_EQ(LastSent<StoreBuyItemReq>("buyStoreItem")->id, id);
    EXPECT_FALSE(DetailShown());
    ASSERT_NE(Row(id), nullptr);
    // A bought good stays in its row with the sold-out mark, without the store being opened again.
    EXPECT_TRUE(Shown(Row(id)->soldOut.get())) << "the bought row redrawn";
    EXPECT_FALSE(Shown(Row(id)->locked.get()));
    EXPECT_EQ(Text("money/value"), c.left);
    ASSERT_TRUE(Tap("CloseBtn"));
    ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_main" && Settled(); }));
  }
}

TEST_F(StoreWindow, RefusedPurchasesSendNothingOrFollowTheServersStatus) {
  shapePlayer = [](NimblyPlayerInfo& p) { p.gold = 30; };
  ASSERT_TRUE(OpenStore());
  // Too little of the tab's currency: the warning names it, nothing goes out.
  const size_t buys = Sent("buyStoreItem");
  ASSERT_TRUE(TapGood(S::Id("yuanbao", S::kPlain)));  // 50 > 30
  // The button's handler is called directly, so only its own checks stand between the tap and the
  // request.
  Win()->OnconfirmBuyBtnNimblyClick(nullptr);
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(warnings.back(), "store_buy_error/Not enough Gold");
  // The fight-soul room is full.
  Holder()->NimblyPlayerInfo()->gold = 2500;
  auto vip = Holder()->CurrentVIPLevelInfo();
  ASSERT_NE(vip, nullptr);
  // The room is made exactly as large as the number of souls held, so even one more does not fit,
  // while 2500 gold keeps the price from being the reason.
  vip->vipFightSoulNum = Holder()->NimblyNimblyFightSoulCount();
  // Emptied so that the single warning expected below is the one about the room.
  warnings.clear();
  ASSERT_TRUE(TapGood(S::Id("yuanbao", S::kFightSoul)));
  Win()->OnconfirmBuyBtnNimblyClick(nullptr);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], SysDelegate::Localised("tip") + "/" +
                             StringFormatArgs(SysDelegate::Localised("tongtian_soulfull"), vip->vipFightSoulNum));
  // A few frames, so that a request queued by either refused purchase would be out before the
  // count is compared with buys.
  Step(5);
  EXPECT_EQ(Sent("buyStoreItem"), buys);

  // Status 2: the store changed; it is loaded again.
  store.NextBuyStatus(2);
  ClearToast();
  const size_t loads = Sent("InitStore");
  ASSERT_TRUE(TapGood(S::Id("yuanbao", S::kPlain)));
  Win()->OnconfirmBuyBtnNimblyClick(nullptr);
  // The good with id 99 is the sign that the reloaded goods are drawn; a sent request alone would
  // not show that.
  ASSERT_TRUE(StepUntil([&] { return Sent("InitStore") > loads && !Holder()->isRequiring && Row(99); }));
  EXPECT_EQ(Toast(), "The store has changed");
  EXPECT_FALSE(DetailShown());

  // Any other status: the panel closes, nothing else.
  store.NextBuyStatus(5);
  ASSERT_TRUE(TapGood(99));
  ASSERT_TRUE(DetailShown());
  Win()->OnconfirmBuyBtnNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return !DetailShown() && !Holder()->isRequiring; }));
  EXPECT_FALSE(Shown(Row(99)->soldOut.get()));
  // The same object a successful purchase waits for; here none may have been made.
  EXPECT_EQ(Win()->viewObj.get(), nullptr);
}

// The refresh costs 50, so 49 gold is the largest amount that must still be refused.
TEST_F(StoreWindow, ABoughtRefreshReportsItsGoldFirstThenShowsTheNewGoods) {
  shapePlayer = [](NimblyPlayerInfo& p) { p.gold = 2500; };
  host->Define("activity", "consume");
  ASSERT_TRUE(OpenStore());
  // Short of the refresh's gold: the currency bar offers gold; no dialog, nothing reported or sent.
  Holder()->NimblyPlayerInfo()->gold = 49;
  ASSERT_TRUE(Tap("refresh/RefreshBtn"));
  Step(5);
  // Being short may raise an alert of its own, so the list need not be empty; only the refresh
  // dialog must not be in it.
  for (const std::string& a : alerts) EXPECT_EQ(a.find("refreshstore"), std::string::npos) << a;
  EXPECT_EQ(HostCalls("consume"), 0u);
  EXPECT_EQ(Sent("RefreshStore"), 0u);
  alerts.clear();
  // Cleared so that a sure action found later can only come from the refresh dialog.
  alertSure = nullptr;
  Holder()->NimblyPlayerInfo()->gold = 2500;
  ASSERT_TRUE(Tap("refresh/RefreshBtn"));
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0], "refreshstore 50 ui_com_yuanbao");
  size_t atRequest = 99;
  auto served = std::make_shared<sample::GameServer::Handler>();
  *served = game.Replace("RefreshStore", [&, served](const sample::GameServer::Command& cmd) {
    // No earlier count has to be taken off: the refused try above was checked to have left the
    // host's calls at 0.
    atRequest = HostCalls("consume");
    return (*served)(cmd);
  });
  ASSERT_TRUE(alertSure);
  // The captured dialog is never drawn, so its sure action is run here in place of a tap.
  alertSure();
  // The refreshed goods carry other ids: the plain good comes back with its id raised by 49, so
  // this row exists only once the new goods are drawn.
  ASSERT_TRUE(StepUntil([&] { return Row(S::Id("yuanbao", S::kPlain) + 49) != nullptr && !Holder()->isRequiring; }));
  game.Replace("RefreshStore", *served);
  EXPECT_EQ(atRequest, 1u);
  EXPECT_EQ(LastSent<StoreReq>("RefreshStore")->typeId, "yuanbao");
  // 2500 less the refresh's 50.
  EXPECT_EQ(Holder()->NimblyPlayerInfo()->gold, 2450);
}

TEST_F(StoreWindow, TheNextRefreshLabelAndTheAutomaticReload) {
  ASSERT_TRUE(OpenStore());
  // The gold store's first entry still has time: "today" and its time; it is watched.
  EXPECT_EQ(Text("refresh/next"), "Today12:00");
  // Also makes sure that the first entry, written to below, is there.
  ASSERT_EQ(Win()->refreshItems.size(), 2u);
  const size_t loads = Sent("InitStore");
  // Frames pass with time left on the countdown, and that alone must not load the store again.
  Step(40);
  EXPECT_EQ(Sent("InitStore"), loads);
  // The countdown reaching exactly 0 reloads the store.
  Win()->refreshItems[0]->time = 0;
  ASSERT_TRUE(StepUntil([&] { return Sent("InitStore") > loads; }));
  // The reload has to be finished before the tab changes, or its reply and request would mix with
  // those of the next store.
  ASSERT_TRUE(Drain());

  // Every entry of the ladder store has run out: "tomorrow" with the first entry, nothing watched.
  Holder()->NimblySysInfo()->unlockPvpLadderLevel = 0;
  Holder()->NimblySysInfo()->unlockPvpLadderLevelId = -1;
  Win()->OnPageChanged("jjc");
  ASSERT_TRUE(Drain());
  EXPECT_EQ(Text("refresh/next"), "Tomorrow09:00");
  const size_t jjc = Sent("InitStore");
  // Entries that have already run out must not reload the store; otherwise each reply would bring
  // them back and set off the next request.
  Step(100);
  EXPECT_EQ(Sent("InitStore"), jjc);

  // A store without any entry: an empty label, its goods drawn all the same.
  Win()->OnPageChanged("gcbz");
  ASSERT_TRUE(Drain());
  ASSERT_TRUE(StepUntil([&] { return Row(S::Id("gcbz", S::kPlain)) != nullptr; }));
  EXPECT_EQ(Text("refresh/next"), "");
}

TEST_F(StoreWindow, TheSellPanelSumsTheExchangeItemsAndSellsThemAll) {
  ASSERT_TRUE(OpenStore());
  ASSERT_TRUE(Active("sell"));
  EXPECT_EQ(Text("sell/silver"), "3500");  // 3 x 1000 + 2 x 250
  ASSERT_TRUE(Tap("sell/SellBtn"));
  ASSERT_TRUE(StepUntil([&] { return !Active("sell") && !Holder()->isRequiring; }));
  auto sent = LastSent<NimblyPackageSellItems>("sellItems");
  ASSERT_NE(sent, nullptr);
  // Both items go out in one request, in this order; the panel closes once they are sold.
  EXPECT_EQ(sent->itemIds, (std::vector<std::string>{S::kExchange1, S::kExchange2}));
}

// The large case sums to 2,000,000,000 x 1000 + 2,000,000,000 x 2000 = 6,000,000,000,000. Each
// product alone is far past the int32 limit of 2,147,483,647, so both the products and the sum
// need 64 bits.
TEST_F(StoreWindow, WithoutExchangeItemsThePanelStaysHiddenAndLargeCountsDoNotOverflow) {
  auto item = [](const char* id, int32_t count, int32_t price) {
    auto i = std::make_shared<NimblyPackageItemInfo>();
    i->itemId = id;
    i->count = count;
    i->price = price;
    return i;
  };
  const struct {
    const char* name;
    std::vector<std::shared_ptr<NimblyPackageItemInfo>> bag;
    bool shown;
    const char* total;
  } cases[] = {
      {"none", {}, false, ""},
      {"only count 0", {item(S::kExchange1, 0, 1000)}, false, ""},
      {"large", {item(S::kExchange1, 2000000000, 1000), item(S::kExchange2, 2000000000, 2000)}, true, "6000000000000"},
  };
  ASSERT_TRUE(OpenMain());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The bag as the exchange items of this case leave it.
    for (const char* id : {S::kExchange1, S::kExchange2})
      if (auto held = Holder()->NimblyGetPackageItem(id)) held->count = 0;
    // The bag's own record is overwritten in place, so the bag keeps its entry and only the
    // contents change. This comes before opening, as the panel is read right after it.
    for (const auto& i : c.bag)
      if (auto held = Holder()->NimblyGetPackageItem(i->itemId)) *held = *i;
    ASSERT_TRUE(OpenStore());
    EXPECT_EQ(Active("sell"), c.shown);
    if (c.shown) {
      EXPECT_EQ(Text("sell/silver"), c.total);
    }
    // Closed after each case, so that the panel is worked out anew from the next bag.
    ASSERT_TRUE(Tap("CloseBtn"));
    ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_main" && Settled(); }));
  }
}

TEST_F(StoreWindow, GoodsWithGapsDrawAndTheirTotalsAreCheckedIn64Bits) {
  auto good = [](int32_t id, std::string type, std::string itemId, int32_t price, int32_t count) {
    auto g = std::make_shared<StoreItem>();
    g->id = id;
    g->typeId = std::move(type);
    g->itemId = std::move(itemId);
    g->price = price;
    g->count = count;
    return g;
  };
  // Good 2 totals 2,000,000,000 x 3 = 6,000,000,000, past the int32 range. Good 3 has a negative
  // price, -5 x 2 = -10, which is drawn as it is. Good 4 is a fight soul for the purchase without
  // a VIP record.
  store.SetGoods("yuanbao", {good(1, "yuanbao", "", 0, 0), good(2, "yuanbao", "item_2", 2000000000, 3),
                             good(3, "zz", "item_3", -5, 2), good(4, "yuanbao", "fightsoul_1_3", 1, 1)});
  shapePlayer = [](NimblyPlayerInfo& p) {
    p.gold = 2500;
    p.VipLevel = 999;  // a level without a VIP record
  };
  ASSERT_TRUE(OpenStore());
  EXPECT_EQ(TextOf(Row(1)->priceLabel), "0");
  EXPECT_EQ(TextOf(Row(1)->nameLabel), "");
  EXPECT_EQ(TextOf(Row(2)->priceLabel), "6000000000");
  EXPECT_EQ(TextOf(Row(3)->priceLabel), "-10");
  EXPECT_EQ(SpriteOf(Row(3)->typeIcon.get()), "") << "a store type the table does not know";
  ASSERT_TRUE(TapGood(1));
  EXPECT_EQ(TextOf(Detail()->haveCount), "Held: 0");
  // 6,000,000,000 is more than the player has, though its low 32 bits are not.
  const size_t buys = Sent("buyStoreItem");
  // Good 1's detail is still open, so the tap rebinds the panel to good 2 without a close in
  // between.
  ASSERT_TRUE(TapGood(2));
  EXPECT_EQ(TextOf(Detail()->price), "6000000000");
  Win()->OnconfirmBuyBtnNimblyClick(nullptr);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "store_buy_error/Not enough Gold");
  // Without a VIP record the fight-soul room is left to the server: the purchase goes out.
  ASSERT_EQ(Holder()->CurrentVIPLevelInfo(), nullptr);
  ASSERT_TRUE(TapGood(4));
  Win()->OnconfirmBuyBtnNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return Sent("buyStoreItem") > buys && !Holder()->isRequiring; }));
  // Still only the gold warning from good 2: the fight-soul purchase added none.
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(LastSent<StoreBuyItemReq>("buyStoreItem")->id, 4);
}

}  // namespace
