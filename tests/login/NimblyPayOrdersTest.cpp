// Orders, payment and the order re-check against the sample server on a loopback port, the host
// bridge over the fake host, preferences on disk, frames in simulated time: the pending-receipt
// store, the purchase hand-off and its result, the plain and the receipt check, statistics, the
// re-check schedule, and the login under the host's command.
#include <gtest/gtest.h>

#include <filesystem>

#include "LoginFixture.h"
#include "OrderCheckService.h"
#include "api/CatalogueHarness.h"
#include "api/NimblyOrders.h"
#include "api/Orders.h"
#include "core/LocalPlayerData.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/io/PrefStore.h"
#include "records/AllRecords.h"
#include "resources/ResTableContainer.h"

namespace {

using catalogue_test::CatalogueTest;

std::shared_ptr<ResTableContainer::ResFile> Table(const std::vector<std::pair<std::string, std::vector<std::string>>>& cols) {
  auto file = std::make_shared<ResTableContainer::ResFile>();
  for (const auto& [name, cells] : cols) {
    auto item = std::make_shared<ResTableContainer::ResItem>();
    item->key = name;
    item->value = cells;
    file->items.push_back(item);
  }
  return file;
}

class OrdersFixture : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    checks.Register(game);
    game.Handle("genLogin", [](const sample::GameServer::Command&) {
      UserLoginResponse r;
      r.playerId = "p-77";
      return sample::GameServer::Answer::Ok(r);
    });
    b.Make(engine(), false);
    GenSDKHelper::BindHolder(wrapper);
    api::BindOrders(*wrapper);
    host().Answer("checkOrderUrl", plat::Value("checkHostOrder"));
    LocalPlayerData::SetCurrentUser("u1");
    // "payItem" knows g1 (with "{0}") and g2; "item" knows g3.
    auto root = std::make_shared<ResTableContainer::ResRoot>();
    root->fileNames = {"payItem", "item"};
    root->files = {Table({{"id", {"g1", "g2"}}, {"name", {"Gold pack", "Card"}}, {"desc1", {"{0} gold", "A card"}}}),
                   Table({{"id", {"g3"}}, {"name", {"Silver"}}, {"desc1", {"{0} silver"}}})};
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = [root](const std::string&, bool) { return root; };
    wrapper->NimblyserverDbName = "s1";
    wrapper->NimblyserverName = "Zone One";
  }
  void TearDown() override {
    ResTableContainer::UnloadAll();
    b.Drop(false);
    LocalPlayerData::Reset();
    CatalogueTest::TearDown();
  }
  login_test::AnsweringHost& host() { return b.host; }
  void ReceiptMode() { host().Answer("isStandardClientPay", plat::Value(int32_t{1})); }
  static std::shared_ptr<NimblyGiftItem> Gift(std::string itemId, float price, int32_t count) {
    auto g = std::make_shared<NimblyGiftItem>();
    g->id = 7;
    g->itemId = std::move(itemId);
    g->price = price;
    g->count = count;
    return g;
  }
  static std::vector<std::string> Receipts() {
    std::vector<std::string> out;
    for (const auto& o : NimblyOrders::loadOrders().allOrders) out.push_back(o.receipt);
    return out;
  }
  // Frames of zero length until no request is in flight or waiting for its turn.
  void Settle() {
    clock().SetSimulatedFrameSeconds(0);
    do {
      ASSERT_TRUE(StepUntil([&] { return !wrapper->isRequiring; }));
      Step(3);
    } while (wrapper->isRequiring);
    clock().SetSimulatedFrameSeconds(1);
  }
  // Order checks under any of their names (the sample main sync sets pay route 1).
  size_t CheckCount() const {
    size_t n = 0;
    for (const char* c : {"checkHostOrder", "checkSelfPayOrder", "checkAibeiOrder", "checkUnionOrder", "checkBFBOrder"})
      n += SentCount(c);
    return n;
  }
  // The main sync, answered in a one-second frame: the loop starts in it.
  void EnterGame() {
    clock().SetSimulatedFrameSeconds(1);
    bool done = false;
    wrapper->NimblyLoadMain([&](auto) { done = true; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return wrapper->isStartCheckOrder; }));
    Settle();
    ASSERT_TRUE(done);
  }

  sample::OrderCheckService checks;
  login_test::BridgeOnHost b;
};

// ---- the store ----

using NimblyOrdersTest = OrdersFixture;

TEST_F(NimblyOrdersTest, AddsOnceDeletesByReceiptAndKeepsItsJsonForm) {
  EXPECT_TRUE(NimblyOrders::loadOrders().empty());
  EXPECT_FALSE(LocalPlayerData::HasKey("Order"));
  NimblyOrders o;
  EXPECT_EQ(o.ToJson(), R"({"allOrders":[]})");
  o.addOrder("", "r1");
  o.addOrder("", "r\"2");
  o.addOrder("", "r1");
  o.deleteOrder("absent");
  EXPECT_EQ(o.ToJson(), R"({"allOrders":[{"orderSN":"","receipt":"r1"},{"orderSN":"","receipt":"r\"2"}]})");
  ASSERT_NE(o.findOrder("r\"2"), nullptr);
  NimblyOrders::save(o);
  // A restart: the store is read back from the file.
  plat::PrefStore::ResetDefault();
  NimblyOrders back = NimblyOrders::loadOrders();
  EXPECT_EQ(back.allOrders, o.allOrders);
  back.deleteOrder("r1");
  EXPECT_EQ(back.ToJson(), R"({"allOrders":[{"orderSN":"","receipt":"r\"2"}]})");
}

TEST_F(NimblyOrdersTest, AStoredValueOfAnotherShapeReadsAsAnEmptyStoreWithOneLogLine) {
  for (const char* text : {"not json", "[]", R"({"allOrders":{}})", R"({"allOrders":[{"receipt":1,"orderSN":""}]})",
                           R"({"other":[]})", R"({"allOrders":["r1"]})", "{\"allOrders\":[[[[[[[[[[[[[[]]]]]]]]]]]]]]}"}) {
    SCOPED_TRACE(text);
    LocalPlayerData::SetString("Order", text);
    log().Clear();
    EXPECT_TRUE(NimblyOrders::loadOrders().empty());
    EXPECT_EQ(log().Count("NimblyOrders"), 1u);
  }
}

TEST_F(NimblyOrdersTest, ThePreferenceFileIsTheOwnersOnly) {
  NimblyOrders o;
  o.addOrder("", "secret-receipt");
  NimblyOrders::save(o);
  const auto perms = std::filesystem::status(plat::PrefStore::Default().filePath()).permissions();
  using P = std::filesystem::perms;
  EXPECT_EQ(perms & (P::group_all | P::others_all), P::none);
}

// ---- unreadable stores are kept, not overwritten ----

using NimblyOrdersRecovery = OrdersFixture;

// The raw entries of a key (value, mark, mark key) as text, kind included.
std::vector<std::string> RawEntries(const std::string& key) {
  plat::PrefStore& store = plat::PrefStore::Default();
  std::vector<std::string> out;
  for (std::string k : {key, key + "_encryption_check", key + "_used_key"}) {
    switch (store.KindOf(k)) {
      case plat::PrefStore::Kind::Int: out.push_back("int " + std::to_string(store.GetInt(k))); break;
      case plat::PrefStore::Kind::Float: out.push_back("float " + std::to_string(store.GetFloat(k))); break;
      case plat::PrefStore::Kind::String: out.push_back("string " + store.GetString(k)); break;
      case plat::PrefStore::Kind::None: out.push_back("none"); break;
    }
  }
  return out;
}

TEST_F(NimblyOrdersRecovery, ATamperedStoreFollowedByAPaymentKeepsTheOldBytesAside) {
  struct Case {
    const char* name;
    std::function<void(const std::string& key)> tamper;
  };
  const Case cases[] = {
      {"mark broken", [](const std::string& key) { plat::PrefStore::Default().SetString(key + "_encryption_check", "0000"); }},
      {"not json", [](const std::string&) { LocalPlayerData::SetString("Order", R"({"allOrders":[{"orderSN":"","receipt":"r-old")"); }},
      {"another kind", [](const std::string& key) { plat::PrefStore::Default().SetInt(key, 5); }},
  };
  ReceiptMode();
  checks.hostTakesReceipts = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::PrefStore::Default().DeleteAll();
    NimblyOrders held;
    held.addOrder("", "r-old");
    NimblyOrders::save(held);
    const std::string key = LocalPlayerData::GetKey("Order");
    c.tamper(key);
    const std::vector<std::string> before = RawEntries(key);
    log().Clear();
    wrapper->NimblyonPayBack("r-new");
    Settle();
    // The payment starts a readable store; the unreadable one is kept byte for byte, mark and all.
    EXPECT_EQ(Receipts(), std::vector<std::string>{"r-new"});
    EXPECT_EQ(RawEntries(key + "_unreadable1"), before);
    EXPECT_FALSE(plat::PrefStore::Default().HasKey(key + "_unreadable2"));
    // It survives a restart, and its text is never logged.
    plat::PrefStore::ResetDefault();
    EXPECT_EQ(RawEntries(key + "_unreadable1"), before);
    EXPECT_EQ(log().Count("NimblyOrders"), 1u);
    EXPECT_EQ(log().Count("r-old"), 0u);
  }
}

TEST_F(NimblyOrdersRecovery, ReadingTheSameUnreadableStoreAgainKeepsOneCopyAndANewOneGetsTheNextNumber) {
  LocalPlayerData::SetString("Order", "first broken");
  const std::string key = LocalPlayerData::GetKey("Order");
  EXPECT_TRUE(NimblyOrders::loadOrders().empty());
  EXPECT_TRUE(NimblyOrders::loadOrders().empty());
  EXPECT_EQ(plat::PrefStore::Default().GetString(key + "_unreadable1"), "first broken");
  EXPECT_FALSE(plat::PrefStore::Default().HasKey(key + "_unreadable2"));
  LocalPlayerData::SetString("Order", "second broken");
  EXPECT_TRUE(NimblyOrders::loadOrders().empty());
  EXPECT_EQ(plat::PrefStore::Default().GetString(key + "_unreadable1"), "first broken");
  EXPECT_EQ(plat::PrefStore::Default().GetString(key + "_unreadable2"), "second broken");
  // A readable store, an empty one and a missing one keep nothing aside.
  NimblyOrders::save(NimblyOrders());
  EXPECT_TRUE(NimblyOrders::loadOrders().empty());
  LocalPlayerData::DeleteKey("Order");
  EXPECT_TRUE(NimblyOrders::loadOrders().empty());
  EXPECT_FALSE(plat::PrefStore::Default().HasKey(key + "_unreadable3"));
}

TEST_F(NimblyOrdersRecovery, ReceiptChecksBeforeTheGameIsEnteredReportNothingAndTheSettledOnesAreReportedOnce) {
  ReceiptMode();
  checks.hostTakesReceipts = true;
  checks.settleAll = true;
  wrapper->payCache.goodIdMap = {{"shop.60", "g1"}};
  NimblyCheckOrderResp reply;
  reply.success = true;
  reply.giftItems = {Gift("shop.60", 6, 60)};
  checks.SetReply(reply);
  wrapper->NimblyonPayBack("r1");
  Settle();
  wrapper->NimblyCheckOrder(nullptr);
  Settle();
  EXPECT_EQ(checks.receiptChecks().size(), 2u);
  EXPECT_EQ(host().Count("onPay"), 0u);
  EXPECT_EQ(Receipts(), std::vector<std::string>{"r1"});
  // In the game: the check settles the receipt and reports its purchase; nothing is left to check.
  wrapper->isEnteredGame = true;
  wrapper->NimblyCheckOrder(nullptr);
  Settle();
  EXPECT_EQ(host().Count("onPay"), 1u);
  EXPECT_TRUE(Receipts().empty());
  wrapper->NimblyCheckOrder(nullptr);
  Settle();
  EXPECT_EQ(checks.receiptChecks().size(), 3u);
  EXPECT_EQ(host().Count("onPay"), 1u);
}

// ---- the purchase and its result ----

using NimblyPayTest = OrdersFixture;

TEST_F(NimblyPayTest, MoneyIsGeneralDecimalTextOfSevenDigits) {
  const std::pair<float, const char*> cases[] = {{0.99f, "0.99"}, {6.f, "6"},      {30.f, "30"},       {648.f, "648"},
                                                 {0.1f, "0.1"},   {19.99f, "19.99"}, {1234567.f, "1234567"}};
  for (const auto& [price, text] : cases) { EXPECT_EQ(api::PayMoneyText(price), text) << price; }
}

TEST_F(NimblyPayTest, ThePurchaseReachesTheHostWithTheTableTextsOfTheMappedKey) {
  wrapper->playerInfo->playerId = "u1";
  wrapper->playerInfo->nickName = "Liu Bei";
  wrapper->playerInfo->Level = 12;
  wrapper->playerInfo->VipLevel = 3;
  wrapper->payCache.goodIdMap = {{"shop.60", "g1"}, {"shop.silver", "g3"}};
  struct Case {
    const char* itemId;
    const char* name;
    const char* text;
  };
  // Mapped into "payItem" with "{0}"; unmapped and without "{0}"; mapped into "item" only.
  for (const Case& c : {Case{"shop.60", "Gold pack", "60 gold"}, Case{"g2", "Card", "A card"},
                        Case{"shop.silver", "Silver", "60 silver"}}) {
    SCOPED_TRACE(c.itemId);
    wrapper->NimblyPay(Gift(c.itemId, 0.99f, 60), "o-1", nullptr);
    auto args = login_test::Texts(host().LastArgs("pay"));
    ASSERT_GE(args.size(), 13u);
    // server id, server name, (the bridge's user id), player id, nickname, level, VIP, order, pid,
    // name, text, money, point
    args.erase(args.begin() + 2);
    EXPECT_EQ(std::vector<std::string>(args.begin(), args.begin() + 12),
              (std::vector<std::string>{"s1", "Zone One", "u1", "Liu Bei", "12", "3", "o-1", c.itemId, c.name, c.text,
                                        "0.99", "60"}));
    host().fake->PostCallback("sdk", "doSubmitSuccess", "-1");  // ends the host's purchase
    Step();
  }
  EXPECT_EQ(wrapper->orderId, "o-1");
}

TEST_F(NimblyPayTest, AReceiptIsStoredOnceCheckedAndSettledOnlyWhereTheReplyListsIt) {
  ReceiptMode();
  checks.hostTakesReceipts = true;
  checks.settle = {"r2"};
  wrapper->isEnteredGame = true;
  std::vector<std::string> called;
  wrapper->NimblyPay(Gift("g1", 6, 60), "o-1", [&](auto) { called.push_back("first"); });
  wrapper->NimblyPay(Gift("g1", 6, 60), "o-2", [&](auto r) { called.push_back(r ? "second" : "null"); });
  // The bridge refuses the second purchase while the first is in flight ("-1"): nothing checked.
  Step();
  EXPECT_EQ(CheckCount(), 0u);
  host().fake->PostCallback("sdk", "doSubmitSuccess", "r1");
  ASSERT_TRUE(StepUntil([&] { return !called.empty(); }));
  EXPECT_EQ(called, std::vector<std::string>{"second"});  // the later callback replaced the first
  EXPECT_EQ(wrapper->checkWaitTime, 30.f);
  EXPECT_EQ(Receipts(), std::vector<std::string>{"r1"});  // not settled: stays
  // The same receipt again, and a second one: stored once each, all sent, only "r2" settled.
  wrapper->NimblyonPayBack("r1");
  wrapper->NimblyonPayBack("r2");
  Settle();
  auto sent = checks.receiptChecks();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0], std::vector<std::string>{"r1"});
  EXPECT_EQ(sent[2], (std::vector<std::string>{"r1", "r2"}));
  EXPECT_EQ(Receipts(), std::vector<std::string>{"r1"});
  // The rest goes again at the next check, and survives a restart.
  plat::PrefStore::ResetDefault();
  wrapper->NimblyCheckOrder(nullptr);
  Settle();
  EXPECT_EQ(checks.receiptChecks().back(), std::vector<std::string>{"r1"});
}

TEST_F(NimblyPayTest, AReceiptReplyBeforeTheGameIsEnteredDeletesNothingAndCallsNothing) {
  ReceiptMode();
  checks.hostTakesReceipts = true;
  checks.settleAll = true;
  int called = 0;
  wrapper->doPaySuccesAction = [&](auto) { ++called; };
  wrapper->NimblyonPayBack("r1");
  Settle();
  EXPECT_EQ(checks.receiptChecks().size(), 1u);
  EXPECT_EQ(called, 0);
  EXPECT_EQ(Receipts(), std::vector<std::string>{"r1"});
}

TEST_F(NimblyPayTest, AnEmptyOrOversizedResultIsNoReceiptButAnEmptyPlainResultStillChecks) {
  // Receipt mode: nothing stored, nothing checked, the wait and the callback untouched.
  ReceiptMode();
  int called = 0;
  wrapper->doPaySuccesAction = [&](auto) { ++called; };
  for (const std::string& text : {std::string(), std::string(NimblyHttpWrapper::kMaxPayResultBytes + 1, 'x')}) {
    wrapper->NimblyonPayBack(text);
    Settle();
    EXPECT_EQ(SentCount("checkHostOrder"), 0u);
    EXPECT_FALSE(LocalPlayerData::HasKey("Order"));
    EXPECT_EQ(wrapper->checkWaitTime, 120.f);
  }
  // With nothing stored the receipt check sends nothing.
  wrapper->NimblyCheckOrder([&](auto) { ++called; });
  Settle();
  EXPECT_EQ(SentCount("checkHostOrder"), 0u);
  EXPECT_EQ(called, 0);
  // Plain mode: the empty text is not stored and the check runs with the callback, loading on.
  host().Answer("isStandardClientPay", plat::Value(int32_t{0}));
  const int loadingBefore = loadingShown;
  wrapper->NimblyonPayBack("");
  Settle();
  EXPECT_EQ(SentCount("checkHostOrder"), 1u);
  EXPECT_EQ(called, 1);
  EXPECT_GT(loadingShown, loadingBefore);
  EXPECT_FALSE(LocalPlayerData::HasKey("Order"));
}

TEST_F(NimblyPayTest, OnlyACreditedCheckIsMergedAndReportedAsPurchases) {
  wrapper->payCache.goodIdMap = {{"shop.60", "g1"}, {"shop.silver", "g3"}};
  wrapper->orderId = "o-9";
  NimblyCheckOrderResp reply;
  reply.giftItems = {Gift("shop.60", 6, 60), Gift("shop.silver", 1, 5)};
  reply.giftItems[1]->id = 8;
  reply.playerInfo = std::make_shared<NimblyPlayerInfo>();
  reply.playerInfo->nickName = "Cao Cao";
  reply.isOpenPayment = true;
  struct Case {
    bool success;
    size_t reports;
  };
  for (const Case& c : {Case{false, 0}, Case{true, 2}}) {
    SCOPED_TRACE(c.success);
    reply.success = c.success;
    checks.SetReply(reply);
    host().fake->ClearCalls();
    std::shared_ptr<NimblyCheckOrderResp> got;
    wrapper->NimblyCheckOrder([&](auto r) { got = r; });
    Settle();
    ASSERT_TRUE(got);  // called back either way
    EXPECT_EQ(host().Count("onPay"), c.reports);
    EXPECT_EQ(wrapper->playerInfo->nickName == "Cao Cao", c.success);
    EXPECT_EQ(wrapper->payCache.gifts.size(), c.success ? 2u : 0u);
    EXPECT_FALSE(wrapper->payCache.isOpenPayment());
  }
  // The statistics read "payItem" only: the silver item has no name there.
  auto args = login_test::Texts(host().LastArgs("onPay"));
  ASSERT_GE(args.size(), 13u);
  EXPECT_EQ(std::vector<std::string>(args.begin() + 7, args.begin() + 13),
            (std::vector<std::string>{"o-9", "shop.silver", "", "", "1", "5"}));
}

TEST_F(NimblyPayTest, AHostCommandNameThatIsNoCommandSendsNothingAndCallsNothing) {
  host().Answer("checkOrderUrl", plat::Value("../check?x=1"));
  int called = 0;
  wrapper->NimblyCheckOrder([&](auto) { ++called; });
  ReceiptMode();
  NimblyOrders o;
  o.addOrder("", "r1");
  NimblyOrders::save(o);
  wrapper->NimblyCheckOrder([&](auto) { ++called; });
  ExpectNothingSent();
  EXPECT_EQ(called, 0);
  EXPECT_EQ(Receipts(), std::vector<std::string>{"r1"});
  EXPECT_EQ(log().Count("NimblyCheckOrder"), 1u);
  EXPECT_EQ(log().Count("CommonCheckOrder"), 1u);
  EXPECT_EQ(log().Count("r1"), 0u);  // receipts are never logged
}

TEST_F(NimblyPayTest, TheLoginUnderTheHostsCommandIsDirectAndARefusedNameEndsInOnError) {
  host().Answer("loginUrl", plat::Value("genLogin"));
  auto req = std::make_shared<NimblyGenLoginReq>();
  req->msg = "token-secret";
  std::shared_ptr<UserLoginResponse> got;
  wrapper->NimblyGenLogin(req, [&](auto r) { got = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  EXPECT_EQ(got->playerId, "p-77");
  auto sent = SentCommands();
  ASSERT_EQ(sent.back().command, "genLogin");
  EXPECT_EQ(sent.back().includeOther, "False");
  EXPECT_EQ(sent.back().Decode<NimblyGenLoginReq>()->msg, "token-secret");
  EXPECT_EQ(log().Count("token-secret"), 0u);

  host().Answer("loginUrl", plat::Value("http://evil/login"));
  int errors = 0;
  wrapper->NimblyGenLogin(req, [&](auto) { ADD_FAILURE(); }, [&] { ++errors; });
  EXPECT_EQ(errors, 1);
  ExpectNothingSent();
}

// ---- purchases ----

using NimblyPayPurchasesTest = OrdersFixture;

TEST_F(NimblyPayPurchasesTest, TheRenameTakesThePlayerOnlyOnStatus0AndThePowerPurchaseAnswersTheCachedRecord) {
  for (int32_t status : {3, 0}) {
    SCOPED_TRACE(status);
    NimblyChangeNicknameResp r;
    r.changenameStatus = status;
    r.playerinfo = std::make_shared<NimblyPlayerInfo>();
    r.playerinfo->nickName = "Zhao Yun";
    Reply("changeNickName", r);
    std::shared_ptr<NimblyChangeNicknameResp> got;
    wrapper->NimblyChangename("Zhao Yun", [&](auto x) { got = x; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_EQ(got->changenameStatus, status);
    EXPECT_EQ(wrapper->playerInfo->nickName == "Zhao Yun", status == 0);
  }
  EXPECT_EQ(SentCommands().back().Decode<NimblyChangeNickNameReq>()->modifiedname, "Zhao Yun");

  auto cached = std::make_shared<BuyResp>();
  wrapper->payCache.buyPower = cached;
  BuyPowerResp power;
  power.resp = std::make_shared<BuyResp>();
  power.resp->price = 50;
  Reply("BuyPower", power);
  std::shared_ptr<BuyResp> got;
  wrapper->NimblyBuyPower([&](auto x) { got = x; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  EXPECT_EQ(got, cached);
  EXPECT_EQ(cached->price, 50);

  NimblyBuySaodanglingResp sweep;
  sweep.success = true;
  Reply("BuySaodangling", sweep);
  std::optional<bool> ok;
  wrapper->NimblyBuySaodangling(5, [&](bool b) { ok = b; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return ok.has_value(); }));
  EXPECT_TRUE(*ok);
  EXPECT_EQ(SentCommands().back().Decode<NimblyBuySaodanglingReq>()->count, 5);
}

// The Init getters answer the pay cache's records inside the call and send nothing; the silver
// purchase copies its result into the cached record and hands the reply on with that record in
// place; the goods purchase takes the player and the bag item (a count below 1 leaves the bag).
TEST_F(NimblyPayPurchasesTest, TheInitGettersAnswerTheCacheAndThePurchasesMergeIntoIt) {
  int calls = 0;
  std::shared_ptr<::NimblyBuySilver> silverSeen = std::make_shared<::NimblyBuySilver>();
  std::shared_ptr<BuyResp> powerSeen = std::make_shared<BuyResp>();
  wrapper->payCache.buySilver = nullptr;
  wrapper->payCache.buyPower = nullptr;
  wrapper->NimblyInitBuySilver([&](auto r) { silverSeen = r, ++calls; }, nullptr);
  wrapper->NimblyInitBuyPower([&](auto r) { powerSeen = r, ++calls; }, nullptr);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(silverSeen, nullptr) << "nothing cached yet: null, still called";
  EXPECT_EQ(powerSeen, nullptr);
  auto silver = std::make_shared<::NimblyBuySilver>();
  silver->price = 20;
  auto power = std::make_shared<BuyResp>();
  power->price = 50;
  wrapper->payCache.buySilver = silver;
  wrapper->payCache.buyPower = power;
  wrapper->NimblyInitBuySilver([&](auto r) { silverSeen = r, ++calls; }, nullptr);
  wrapper->NimblyInitBuyPower([&](auto r) { powerSeen = r, ++calls; }, nullptr);
  wrapper->NimblyInitBuySilver(nullptr, nullptr);
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(silverSeen, silver);
  EXPECT_EQ(powerSeen, power);
  EXPECT_EQ(SentCount("BuySilver") + SentCount("BuyPower"), 0u);

  NimblyBuySilverResp bought;
  bought.resp = std::make_shared<::NimblyBuySilver>();
  bought.resp->price = 40;
  bought.resp->buyCount = 3;
  bought.resp->success = true;
  bought.playerInfo = std::make_shared<NimblyPlayerInfo>();
  bought.playerInfo->silver = 123456;
  Reply("BuySilver", bought);
  std::shared_ptr<NimblyBuySilverResp> got;
  wrapper->NimblyBuySilver(10, [&](auto r) { got = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  EXPECT_EQ(got->resp, silver) << "the reply carries the cached record";
  EXPECT_EQ(silver->price, 40);
  EXPECT_EQ(silver->buyCount, 3);
  EXPECT_EQ(wrapper->playerInfo->silver, 123456);
  EXPECT_EQ(SentCommands().back().Decode<BuyReq>()->count, 10);

  struct Case {
    int32_t count;
    bool kept;
  };
  for (const Case& c : {Case{4, true}, Case{0, false}}) {
    SCOPED_TRACE(c.count);
    auto held = std::make_shared<NimblyPackageItemInfo>();
    held->itemId = "goods_x";
    held->count = 1;
    wrapper->wuJCache.NimblyUpdatePackageItem(held);
    BuyConsumeGoodResp r;
    r.success = true;
    r.playerInfo = std::make_shared<NimblyPlayerInfo>();
    r.playerInfo->silver = 99;
    r.item = std::make_shared<NimblyPackageItemInfo>();
    r.item->itemId = "goods_x";
    r.item->count = c.count;
    Reply("BuyConsumeGood", r);
    std::optional<bool> ok;
    wrapper->NimblyBuyConsumeGood("goods_x", 2, [&](bool b) { ok = b; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return ok.has_value(); }));
    EXPECT_TRUE(*ok);
    EXPECT_EQ(wrapper->playerInfo->silver, 99);
    auto item = wrapper->wuJCache.NimblyFindPackageItem("goods_x");
    EXPECT_EQ(item != nullptr, c.kept);
    if (item) { EXPECT_EQ(item->count, c.count); }
    auto req = SentCommands().back().Decode<BuyConsumeGoodReq>();
    EXPECT_EQ(req->itemName, "goods_x");
    EXPECT_EQ(req->count, 2);
  }

  // Both purchases send without the retry dialog: a failure is an alert whose confirmation calls onError.
  for (const char* command : {"BuySilver", "BuyConsumeGood"}) {
    SCOPED_TRACE(command);
    dialogs.clear();
    int errors = 0;
    Fault(command, sample::PostFault::Http(500));
    if (std::string(command) == "BuySilver") {
      wrapper->NimblyBuySilver(1, nullptr, [&] { ++errors; });
    } else {
      wrapper->NimblyBuyConsumeGood("goods_x", 1, nullptr, [&] { ++errors; });
    }
    ASSERT_TRUE(StepUntil([&] { return !dialogs.empty(); }));
    EXPECT_TRUE(RetryDialogs().empty());
    ASSERT_EQ(Alerts().size(), 1u);
    Alerts()[0].onSure();
    EXPECT_EQ(errors, 1);
  }
}

// ---- the re-check loop ----

class CheckOrderLoopTest : public OrdersFixture {
 protected:
  // The main sync starts the loop at second 0 (its first check is at 0).
  void Start() {
    EnterGame();
    for (size_t n = CheckCount(); seen < n; ++seen) times.push_back(0);
  }
  // One-second frames up to second `until`, `at(second)` after that second's frame, the second of
  // every check sent recorded in `times`.
  void RunTo(int until, const std::function<void(int)>& at = nullptr) {
    while (now < until) {
      ++now;
      Step();
      if (at) at(now);
      Settle();
      for (size_t n = CheckCount(); seen < n; ++seen) times.push_back(now);
    }
  }
  int now = 0;
  size_t seen = 0;
  std::vector<int> times;
};

TEST_F(CheckOrderLoopTest, WithoutPaymentsItChecksAtOnceThenEvery120sOfUnscaledTime) {
  clock().SetTimeScale(0);  // a paused game still settles its payments
  Start();
  const int loading = loadingShown;
  RunTo(250);
  EXPECT_EQ(times, (std::vector<int>{0, 120, 240}));
  EXPECT_EQ(loadingShown, loading);  // loop checks show no loading
}

// A payment's check goes out at once with the pay-success callback and loading; the loop's
// following waits of 30, 60, 90 and 120 s run from the loop's own previous check.
TEST_F(CheckOrderLoopTest, APaymentAt200ChecksAtOnceAndTheLoopChecksAtItsNextStep) {
  Start();
  int paid = 0, loadingAtPay = -1;
  RunTo(600, [&](int second) {
    if (second != 200) return;
    loadingAtPay = loadingShown;
    wrapper->doPaySuccesAction = [&](auto) { ++paid; };
    wrapper->NimblyonPayBack("paid");
  });
  ASSERT_EQ(times.size(), 8u) << ::testing::PrintToString(times);
  EXPECT_EQ(std::vector<int>(times.begin(), times.begin() + 3), (std::vector<int>{0, 120, 200}));
  EXPECT_EQ(paid, 1);
  EXPECT_GT(loadingShown, loadingAtPay);  // the pay check shows loading
  // 80 s had gathered since 120: the loop checks at its next step, the same frame or the next.
  const int s = times[3];
  EXPECT_TRUE(s == 200 || s == 201) << s;
  EXPECT_EQ(std::vector<int>(times.begin() + 3, times.end()),
            (std::vector<int>{s, s + 60, s + 150, s + 270, s + 390}));
}

TEST_F(CheckOrderLoopTest, APaymentAt130MakesTheLoopCheck30sAfterItsPreviousCheck) {
  Start();
  int paid = 0;
  RunTo(545, [&](int second) {
    if (second != 130) return;
    wrapper->doPaySuccesAction = [&](auto) { ++paid; };
    wrapper->NimblyonPayBack("paid");
  });
  EXPECT_EQ(times, (std::vector<int>{0, 120, 130, 150, 210, 300, 420, 540}));
  EXPECT_EQ(paid, 1);
}

TEST_F(CheckOrderLoopTest, LogoutStopsTheLoopAndTheNextMainSyncStartsItOnce) {
  Start();
  RunTo(10);
  // A main sync answered from the caches does not start a second loop.
  ASSERT_TRUE(wrapper->isInited);
  bool cached = false;
  wrapper->NimblyLoadMain([&](auto) { cached = true; }, nullptr);
  EXPECT_TRUE(cached);
  RunTo(20);
  EXPECT_EQ(times, std::vector<int>{0});
  wrapper->NimblyClear();
  EXPECT_FALSE(wrapper->isStartCheckOrder);
  RunTo(300);
  EXPECT_EQ(times, std::vector<int>{0});
  EnterGame();
  EXPECT_TRUE(wrapper->isStartCheckOrder);
  EXPECT_EQ(CheckCount(), 2u);
}

// Main syncs answered from the caches leave the running loop alone; one that fetches
// "syncMainInfo" stops it (the reset of the full sync) and starts it again, which checks at once.
TEST_F(CheckOrderLoopTest, CachedMainLoadsStartTheLoopOnceAFetchingOneRestartsIt) {
  Start();
  RunTo(10);
  ASSERT_TRUE(wrapper->isInited);
  int answered = 0;
  wrapper->NimblyLoadMain([&](auto) { ++answered; }, nullptr);
  wrapper->NimblyLoadMain([&](auto) { ++answered; }, nullptr);
  EXPECT_EQ(answered, 2) << "answered from the caches inside the calls";
  RunTo(100);
  EXPECT_EQ(times, std::vector<int>{0}) << "no second loop, no restart";
  EXPECT_EQ(SentCount("syncMainInfo"), 1u);

  wrapper->isInited = false;  // the next main sync fetches
  RunTo(101, [&](int) { wrapper->NimblyLoadMain([&](auto) { ++answered; }, nullptr); });
  ASSERT_TRUE(StepUntil([&] { return answered == 3; }));
  EXPECT_EQ(SentCount("syncMainInfo"), 2u);
  EXPECT_TRUE(wrapper->isStartCheckOrder);
  RunTo(300);
  // The restarted loop checks at its first step, then 120 s after it; the old one (due at 120) is gone.
  ASSERT_EQ(times.size(), 3u) << ::testing::PrintToString(times);
  EXPECT_TRUE(times[1] == 101 || times[1] == 102) << times[1];
  EXPECT_EQ(times[2], times[1] + 120);
}

}  // namespace
