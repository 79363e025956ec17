// Payment routing over the fake host and the sample server on a loopback port (real handshake,
// XXTEA both ways): the route of every PayType with and without the host's own payment, the host's
// "pay" arguments, the order commands, the own web order address, the result hand-back with "-1",
// the focus change and page close, the in-flight refusal and its ways out, and the pay item map.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameServer.h"
#include "LoginFixture.h"
#include "OrderService.h"
#include "SampleServer.h"
#include "net/NimblyPayCache.h"
#include "net/WWWAdapter.h"
#include "records/MainSync.h"
#include "support/SessionFixture.h"

namespace {

using login_test::Texts;
using sample::GameServer;

// The fixture joins three parts: the sample server with its game and order handlers, the HTTP
// client that shakes hands with it, and the payment bridge on an answering fake host. Tests choose
// a route with SetRoute, start a purchase built by Buy, then read what the host was called with,
// which orders the server recorded and which results came back.
class PaymentRoutingTest : public session_test::HolderTest {
 protected:
  void SetUp() override {
    HolderTest::SetUp();
    orders.pageBase = "http://pay.sample.test/";
    // These two orders are accepted by the server but answered with a page address that is not a
    // web address. They give the tests a failure that comes after a successful order, unlike
    // "o-refused", which fails at the order itself.
    orders.pageOverrides = {{"o-bad", "javascript:alert(document.cookie)"}, {"o-file", "file:///data/prefs"}};
    orders.refused = {"o-refused"};
    orders.Register(game);
    ASSERT_TRUE(server.Start());
    Client::Library::WWWAdapter::Install();
    http->serverURL = server.Url("/vornkServer/");
    http->deviceUniqueIdentifier = "pay-device";
    HttpBehaviour::TIME_OUT_SEC = 600;
    // The order commands travel over the session this handshake sets up, so SetUp waits for its
    // answer and stops on an error before the bridge is made.
    http->ConnectServer(Record<ConnectServer>(), false);
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    ASSERT_EQ(answers[0].err, std::nullopt);
    b.Make(engine(), false);
    GenSDKHelper::BindHolder(wrapper);
    // The order check is replaced by a counter, so a test sees how often the bridge started it
    // without any loop running.
    wrapper->startCheckOrderLoop = [this] { ++orderChecks; };
    // This answer is a command name, not a web address: the AB route sends it to the game server,
    // and a test can swap in an unknown command to make the order fail.
    host().Answer("doAibeiOrderUrl", plat::Value("doAibeiOrder"));
    host().Answer("selfWebOrderUrl", plat::Value("http://self.pay.test/order"));
    host().Answer("selfAppId", plat::Value("a1"));
    host().Answer("checkOrderUrl", plat::Value("checkHostOrder"));
  }
  void TearDown() override {
    // The bridge was made on the base fixture's engine, so it is dropped before the base tears
    // down.
    b.Drop(false);
    server.Stop();
    HolderTest::TearDown();
  }
  GenSDKHelper& sdk() { return *b.bridge; }
  login_test::AnsweringHost& host() { return b.host; }

  // Each purchase's callback records "<order>:<result>", for example "o-1:r-1", so a test can tell
  // whose callback ran and not only that one did.
  GenSDKHelper::Purchase Buy(const std::string& order, std::string pid = "p1") {
    GenSDKHelper::Purchase p{"s1", "Zone One", "u1", "Liu Bei", 12, 3, order, std::move(pid), "Gold", "60 gold",
                             "6.00", "60", nullptr};
    p.submitback = [this, order](const std::string& r) { results.push_back(order + ":" + r); };
    return p;
  }
  // The addresses of all browser pages opened since the host's calls were last cleared, oldest
  // first. Without ClearCalls the count grows over the whole test.
  std::vector<std::string> Opened() {
    std::vector<std::string> out;
    for (const auto& c : host().fake->calls())
      if (c.className == plat::FakeHost::kBrowser) out.push_back(c.args[0].AsText());
    return out;
  }
  // Writes the two flags that decide the route and leaves the in-flight flags alone, so a purchase
  // already running stays in flight when the route changes.
  void SetRoute(int32_t payType, bool platform) {
    sdk().flags.PayType = payType;
    sdk().flags.isPlatformSubmit = platform;
  }

  sample::SampleServer server;
  GameServer game{server};
  sample::OrderService orders;
  login_test::BridgeOnHost b;
  std::vector<std::string> results;
  int orderChecks = 0;
};

TEST_F(PaymentRoutingTest, EveryPayTypeTakesItsRouteUnlessEveryPurchaseGoesToTheHost) {
  struct Case {
    int32_t payType;
    bool platform;
    const char* route;  // "host", "ab", "self", "bfm", "payway"
    const char* check;
  };
  // The values 5 and -1 have no route of their own and fall back to the host. With platform set, 1
  // to 4 lose theirs as well, and the order check command follows the route to "checkHostOrder".
  const Case cases[] = {
      {0, false, "host", "checkHostOrder"},   {5, false, "host", "checkHostOrder"},
      {-1, false, "host", "checkHostOrder"},  {1, false, "ab", "checkAibeiOrder"},
      {2, false, "self", "checkSelfPayOrder"}, {3, false, "payway", "checkBFBOrder"},
      {4, false, "bfm", "checkUnionOrder"},   {0, true, "host", "checkHostOrder"},
      {1, true, "host", "checkHostOrder"},    {2, true, "host", "checkHostOrder"},
      {3, true, "host", "checkHostOrder"},    {4, true, "host", "checkHostOrder"},
      {5, true, "host", "checkHostOrder"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.payType) + (c.platform ? " platform" : ""));
    SetRoute(c.payType, c.platform);
    EXPECT_EQ(sdk().checkOrderUrl(), c.check);
    EXPECT_EQ(sdk().enableABWebSubmit(), std::string(c.route) == "ab");
    EXPECT_EQ(sdk().enableSelfWebSubmit(), std::string(c.route) == "self");
    EXPECT_EQ(sdk().enableBFBSubmit(), std::string(c.route) == "payway");
    EXPECT_EQ(sdk().enableBFMSubmit(), std::string(c.route) == "bfm");
    // A purchase still in flight would make the next submit be refused, so both flags are cleared
    // by hand for each case. The host's calls are cleared too, which makes the counts below per
    // case; the server's orders are not, hence ordersBefore.
    sdk().isInSubmit = sdk().isInWebSubmit = false;
    host().fake->ClearCalls();
    const size_t ordersBefore = orders.orders().size();
    const std::string order = "o-" + std::to_string(++n);
    sdk().submit(Buy(order));
    const std::string route = c.route;
    // These two routes first ask the game server for an order and are in flight only once its
    // answer has arrived, so the test has to step. The other routes are decided inside submit
    // itself.
    if (route == "ab" || route == "bfm") {
      ASSERT_TRUE(StepUntil([&] { return orders.orders().size() > ordersBefore; }));
      ASSERT_TRUE(StepUntil([&] { return sdk().isInSubmit; }));
      EXPECT_EQ(orders.orders().back().command, route == "ab" ? "doAibeiOrder" : "doUnionOrder");
    }
    // UnionPay counts as a host payment here: after its order is answered it ends in the same host
    // "pay" call, while AB and the own web order end in a browser page.
    EXPECT_EQ(host().Count("pay"), route == "host" || route == "bfm" ? 1u : 0u);
    EXPECT_EQ(Opened().size(), route == "ab" || route == "self" ? 1u : 0u);
    // On the pay-way route submit alone puts nothing in flight; the purchase starts later with
    // doBFBSubmit, once a pay way is known.
    if (route == "payway") EXPECT_FALSE(sdk().isInSubmit);
    else EXPECT_TRUE(sdk().isInSubmit);
  }
  EXPECT_FALSE(sdk().enableWCSubmit());
  EXPECT_FALSE(sdk().enableAPSubmit());
}

TEST_F(PaymentRoutingTest, TheHostsPayGetsFourteenArgumentsAndUnionPayPutsTheTransactionNumberNinth) {
  host().Answer("payShowLoading", plat::Value(int32_t{1}));
  sdk().SetUserId("user-9");
  sdk().submit(Buy("o-7"));
  const auto args = host().LastArgs("pay");
  // The user id is inserted third, between the zone name and the player id. The last argument is
  // the IP, which is "null" here because SetIP has not been called yet.
  EXPECT_EQ(Texts(args), (std::vector<std::string>{"s1", "Zone One", "user-9", "u1", "Liu Bei", "12", "3", "o-7", "p1",
                                                   "Gold", "60 gold", "6.00", "60", "null"}));
  // Texts turns every argument into a string, so the integer type of the two numbers needs its own
  // check.
  EXPECT_TRUE(args[5].IsInt32() && args[6].IsInt32());
  EXPECT_EQ(loadingShown, 1);

  // The fake host never answered the first "pay", so the flag is cleared by hand; otherwise the
  // second purchase would be refused.
  sdk().isInSubmit = false;
  sdk().SetIP("10.1.1.1");
  SetRoute(4, false);
  sdk().submit(Buy("o-8", "p-gold"));
  // The count includes the first purchase's call, and the second comes only after the server has
  // answered the order.
  ASSERT_TRUE(StepUntil([&] { return host().Count("pay") == 2; }));
  EXPECT_EQ(Texts(host().LastArgs("pay")), (std::vector<std::string>{"s1", "Zone One", "user-9", "u1", "Liu Bei", "12",
                                                                     "3", "o-8", "tn-o-8", "Gold", "60 gold", "6.00",
                                                                     "60", "10.1.1.1"}));
  // The product id "p-gold" goes to the server with the order, while the host receives "tn-o-8" in
  // its place.
  const auto seen = orders.orders().back();
  EXPECT_EQ(seen.pid, "p-gold");
  EXPECT_EQ(seen.detail, "60 gold");
  EXPECT_TRUE(sdk().isInWebSubmit);

  sdk().isInSubmit = false;
  // The overload without an order calls "pay3rd" at once, even though the UnionPay route is still
  // set, with eight arguments: the six given, the user id and the IP.
  sdk().submit("s1", "Zone One", "u1", "Liu Bei", 12, 3);
  EXPECT_EQ(Texts(host().LastArgs("pay3rd")),
            (std::vector<std::string>{"s1", "Zone One", "user-9", "u1", "Liu Bei", "12", "3", "10.1.1.1"}));
  EXPECT_TRUE(sdk().isInSubmit);
}

TEST_F(PaymentRoutingTest, TheOwnWebOrderAddressHasItsKeysInOrderAndEncodesItsValues) {
  SetRoute(2, false);
  sdk().submit(Buy("o-1"));
  ASSERT_EQ(Opened().size(), 1u);
  EXPECT_EQ(Opened()[0], "http://self.pay.test/order?cmd=createOrder&productId=p1&serverId=s1&playerId=u1&appId=a1");
  EXPECT_TRUE(sdk().isInSubmit && sdk().isInWebSubmit);

  // A value with "&" or "=" cannot add a key.
  GenSDKHelper::Purchase p = Buy("o-2", "p1&playerId=admin");
  p.serverid = "s 1/=";
  // SelfWebOrderAddress only builds the text, so it can be checked without starting a purchase or
  // opening a page.
  EXPECT_EQ(sdk().SelfWebOrderAddress(p),
            "http://self.pay.test/order?cmd=createOrder&productId=p1%26playerId%3Dadmin&serverId=s%201%2F%3D&playerId=u1"
            "&appId=a1");
  // An empty last value leaves no "&" at the end.
  host().Answer("selfAppId", plat::Value());
  EXPECT_EQ(sdk().SelfWebOrderAddress(Buy("o-3")),
            "http://self.pay.test/order?cmd=createOrder&productId=p1&serverId=s1&playerId=u1&appId=");
  // The host's order address is outside input as well: no web address, no page.
  host().Answer("selfWebOrderUrl", plat::Value("intent://order"));
  sdk().isInSubmit = sdk().isInWebSubmit = false;
  sdk().submit(Buy("o-4"));
  // The one page is still that of "o-1"; "o-4" opened none, left nothing in flight and showed a
  // dialog instead.
  EXPECT_EQ(Opened().size(), 1u);
  EXPECT_FALSE(sdk().isInSubmit || sdk().isInWebSubmit);
  ASSERT_EQ(dialogs.size(), 1u);
}

TEST_F(PaymentRoutingTest, OrderRefusalsAndBadPageAddressesShowTheFailureWarningAndChangeNothing) {
  struct Case {
    int32_t route;  // 1 AB, 3 BFB (the pay-way window's call), 4 UnionPay
    const char* order;
  };
  const Case cases[] = {{1, "o-refused"}, {3, "o-refused"}, {4, "o-refused"}, {1, "o-bad"}, {3, "o-file"}};
  size_t expectedDialogs = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.route) + " " + c.order);
    SetRoute(c.route, false);
    const size_t before = orders.orders().size();
    // Route 3 has to be entered through doBFBSubmit, because submit on that route sends no order.
    if (c.route == 3) sdk().doBFBSubmit("2", Buy(c.order));
    else sdk().submit(Buy(c.order));
    // Dialogs add up over the cases, so each case waits for one more than the last.
    ASSERT_TRUE(StepUntil([&] { return dialogs.size() > expectedDialogs; }));
    ++expectedDialogs;
    // The server records refused orders too, which shows that each failure came after the order
    // had reached it.
    EXPECT_EQ(orders.orders().size(), before + 1);
    EXPECT_EQ(dialogs.back().title, "L(error)");
    EXPECT_EQ(dialogs.back().content, "L(doordererror)");
    EXPECT_EQ(dialogs.back().button, "L(sure)");
    EXPECT_FALSE(dialogs.back().onSure);
    EXPECT_FALSE(sdk().isInSubmit || sdk().isInWebSubmit);
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(host().Count("pay"), 0u);
  }
  EXPECT_TRUE(results.empty());
  EXPECT_FALSE(log().Contains("failed with code"));  // refused by the server, not lost on the way

  // An order the transport cannot complete (a command the server does not know).
  host().Answer("doAibeiOrderUrl", plat::Value("noSuchOrderCommand"));
  SetRoute(1, false);
  sdk().submit(Buy("o-lost"));
  ASSERT_TRUE(StepUntil([&] { return dialogs.size() > expectedDialogs; }));
  EXPECT_EQ(dialogs.back().content, "L(doordererror)");
  EXPECT_FALSE(sdk().isInSubmit);
  EXPECT_TRUE(Opened().empty());
}

TEST_F(PaymentRoutingTest, TheBfbOrderCarriesThePayWayAndDeviceOneAndItsPageOpensOnSuccessZero) {
  SetRoute(3, false);
  sdk().doBFBSubmit("7", Buy("o-5"));
  ASSERT_TRUE(StepUntil([&] { return sdk().isInWebSubmit; }));
  // The chosen pay way "7" arrives as the order's detail, where the UnionPay order carries the
  // item's description.
  const auto seen = orders.orders().back();
  EXPECT_EQ(seen.command, "upOrderTopayfu");
  EXPECT_EQ(seen.detail, "7");
  EXPECT_EQ(Opened(), (std::vector<std::string>{"http://pay.sample.test/bfb/o-5"}));
  EXPECT_TRUE(sdk().isInSubmit);
}

TEST_F(PaymentRoutingTest, MinusOneReachesTheCallbackOnlyOnTheStandardClientPath) {
  struct Case {
    bool standard;
    int32_t route;
    const char* msg;
    bool reaches;
  };
  // "-1" gets through only with the standard flag on and route 0; with the flag on and route 2 it
  // is dropped. A receipt passes in each combination listed, and an empty message is dropped even
  // on the standard path.
  const Case cases[] = {
      {true, 0, "-1", true},      {true, 0, "", false},       {true, 0, "receipt", true},
      {false, 0, "-1", false},    {false, 0, "receipt", true}, {true, 2, "-1", false},
      {true, 2, "receipt", true}, {false, 1, "-1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.standard ? "standard " : "") + std::to_string(c.route) + " '" + c.msg + "'");
    host().Answer("isStandardClientPay", plat::Value(int32_t{c.standard ? 1 : 0}));
    SetRoute(c.route, false);
    results.clear();
    // The in-flight state and the callback are set directly, so only the handling of the host's
    // answer is under test. The posted answer is delivered by the next Step.
    sdk().isInSubmit = true;
    sdk().onSubmitbackAction([this](const std::string& r) { results.push_back(r); });
    host().fake->PostCallback("sdk", "doSubmitSuccess", std::string(c.msg));
    Step();
    EXPECT_EQ(results, c.reaches ? std::vector<std::string>{c.msg} : std::vector<std::string>{});
    // The purchase ends even when its callback is not called, so a dropped "-1" does not block the
    // next one.
    EXPECT_FALSE(sdk().isInSubmit);
  }
  EXPECT_GE(loadingHidden, 1);
}

TEST_F(PaymentRoutingTest, AFocusChangeOrThePageCloseEndsAWebPurchaseWithoutAFakeReceipt) {
  // A host payment: a focus change is no result.
  sdk().submit(Buy("o-1"));
  sdk().OnApplicationFocus(false);
  sdk().OnApplicationFocus(true);
  EXPECT_TRUE(sdk().isInSubmit);
  EXPECT_EQ(orderChecks, 0);
  host().fake->PostCallback("sdk", "doSubmitSuccess", "r-1");
  Step();
  EXPECT_EQ(results, (std::vector<std::string>{"o-1:r-1"}));

  // The own web page: the focus change ends it, runs the order check, and calls nobody back.
  SetRoute(2, false);
  sdk().submit(Buy("o-2"));
  ASSERT_TRUE(sdk().isInWebSubmit);
  // Losing the focus is enough to end a web purchase; the later return finds nothing in flight and
  // starts no second order check.
  sdk().OnApplicationFocus(false);
  EXPECT_FALSE(sdk().isInSubmit || sdk().isInWebSubmit);
  EXPECT_EQ(orderChecks, 1);
  sdk().OnApplicationFocus(true);  // nothing in flight any more
  EXPECT_EQ(orderChecks, 1);
  // The page close does the same.
  sdk().submit(Buy("o-3"));
  ASSERT_TRUE(sdk().isInSubmit);
  NimblyHunterer::closeHunter();
  EXPECT_FALSE(sdk().isInSubmit || sdk().isInWebSubmit);
  EXPECT_EQ(orderChecks, 2);
  EXPECT_EQ(results, (std::vector<std::string>{"o-1:r-1"}));
}

TEST_F(PaymentRoutingTest, ASecondPurchaseInFlightIsRefusedToItsOwnCallerAndEveryWayOutFreesTheNext) {
  sdk().submit(Buy("first"));
  sdk().submit(Buy("second"));
  // The refusal comes back inside the submit call, without a step, and goes to the second
  // purchase's callback. The host still has a single "pay" call.
  EXPECT_EQ(results, (std::vector<std::string>{"second:-1"}));
  EXPECT_EQ(host().Count("pay"), 1u);
  host().fake->PostCallback("sdk", "doSubmitSuccess", "receipt-1");
  Step();
  EXPECT_EQ(results.back(), "first:receipt-1");  // the first caller kept its callback

  // A host "pay" that never answers: the logout ends it.
  sdk().submit(Buy("lost"));
  sdk().doLogout(std::string());
  sdk().submit(Buy("after-logout"));
  // The three calls are "first", "lost" and "after-logout"; "second" never reached the host.
  EXPECT_EQ(host().Count("pay"), 3u);

  // A web route: the focus change and the page close free it.
  sdk().isInSubmit = false;
  SetRoute(2, false);
  sdk().submit(Buy("web-1"));
  sdk().OnApplicationFocus(false);
  sdk().submit(Buy("web-2"));
  NimblyHunterer::closeHunter();
  sdk().submit(Buy("web-3"));
  // Three pages mean that none of the web purchases was refused. The checks below confirm it from
  // the other side: "-1" was handed out once, to "second", and no web purchase was called back.
  EXPECT_EQ(Opened().size(), 3u);
  EXPECT_EQ(std::count(results.begin(), results.end(), std::string("second:-1")), 1);
  for (const auto& r : results) { EXPECT_EQ(r.find("web-"), std::string::npos) << r; }
}

TEST_F(PaymentRoutingTest, TheMainSyncSeamKeepsTheFirstNewIdOfADuplicateOldIdAndSetsTheRoute) {
  auto info = [](const char* o, const char* n) {
    auto i = std::make_shared<SubmitTypeInfo>();
    i->oldId = o;
    i->newId = n;
    return i;
  };
  sdk().iosPayItemInfo["stale"] = "x";
  ASSERT_TRUE(wrapper->hostPayInfo);
  // The list replaces the map: "stale" goes, the null entry is skipped, and "a" keeps "a1" because
  // the later "a2" does not overwrite it. The other two arguments set the platform flag and the
  // PayType.
  wrapper->hostPayInfo({info("a", "a1"), info("b", "b1"), info("a", "a2"), nullptr}, true, 4);
  EXPECT_EQ(sdk().iosPayItemInfo, (std::map<std::string, std::string>{{"a", "a1"}, {"b", "b1"}}));
  EXPECT_TRUE(sdk().bIosPayItem("a"));
  // The lookup is by old id; "a1" is only a value in the map.
  EXPECT_FALSE(sdk().bIosPayItem("a1"));
  EXPECT_TRUE(sdk().IsPlatformSubmit());
  EXPECT_EQ(sdk().PayType(), 4);
  wrapper->hostPayInfo({}, false, 2);
  EXPECT_FALSE(sdk().IsPlatformSubmit());
  EXPECT_TRUE(sdk().iosPayItemInfo.empty());
  // The pay cache's payment-open write reaches the bridge (always false).
  sdk().isOpenPayment = true;
  wrapper->payCache.isOpenPayment(true);
  EXPECT_FALSE(sdk().isOpenPayment);
}

}  // namespace
