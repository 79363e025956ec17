// The host bridge over the fake host: its creation call, the flags and values it reads from the
// host's answers (outside input: null, other numbers, texts), the message queue, the host's
// callbacks posted from another thread, the quit path and the call log.
#include <gtest/gtest.h>

#include <thread>

#include "LoginFixture.h"
#include <set>

#include "core/Debuger.h"
#include "login/GeneralSDKDef.h"
#include "core/LocalPrefs.h"
#include "platform/engine/Input.h"
#include "platform/io/Files.h"
#include "support/EngineFixture.h"

namespace {

using login_test::Texts;

// Checks the bridge in both directions against a scripted host inside a test engine. For calls
// going out, a test sets an answer with Answer, calls the bridge and reads what the host received
// through LastArgs and Count. For calls coming in, posted messages and host callbacks are queued
// first, and Step runs the frame that delivers them, so a check before Step expects nothing yet.
// The fixture makes the bridge after the engine is up and drops it before the engine goes down.
class GenSDKHelperTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    b.Make(engine());
  }
  void TearDown() override {
    b.Drop();
    EngineTest::TearDown();
  }
  GenSDKHelper& sdk() { return *b.bridge; }
  login_test::AnsweringHost& host() { return b.host; }
  // Holds the bridge, the answering host and a temporary preferences folder; the quit test reads
  // the preference file from that folder.
  login_test::BridgeOnHost b;
};

// Records the messages delivered to "sdk" by method name, with the thread they ran on.
class Receiver : public plat::Component {
 public:
  // Takes just three names, which is why the message "nobody" later finds no receiver. The handler
  // copies m because it runs long after the loop has ended.
  void SetUp() override {
    for (const char* m : {"a", "b", "c"})
      RegisterMessage(m, [this, m](const plat::Value& v) {
        got.push_back(std::string(m) + "=" + v.ToDisplayString());
        threads.push_back(std::this_thread::get_id());
      });
  }
  std::vector<std::string> got;
  std::vector<std::thread::id> threads;
};

// The object name and callback names sent here are the ones the host later posts to, so renaming a
// handler means changing this call as well. Their order matters too, since the host gets them as
// plain positional texts. Note the capital D in DoGameQuit.
TEST_F(GenSDKHelperTest, CreationTellsTheHostItsObjectAndTheFourCallbackNames) {
  auto calls = host().fake->calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0].className, "activity");
  EXPECT_EQ(calls[0].method, "init");
  EXPECT_EQ(Texts(calls[0].args),
            (std::vector<std::string>{"", "sdk", "doLoginSuccess", "doSubmitSuccess", "doLogout", "DoGameQuit"}));
}

// Pairs each host method with the accessor that reads it, as the two names often differ: is3rdPay
// is read by is3rdSubmit, usercenter by ShowUserCenter.
TEST_F(GenSDKHelperTest, AHostFlagCountsOnlyWhenItsAnswerIsTheIntegerOne) {
  struct Flag {
    const char* method;
    std::function<bool(GenSDKHelper&)> read;
  };
  const Flag flags[] = {
      {"is3rdPay", [](GenSDKHelper& s) { return s.is3rdSubmit(); }},
      {"hidePay", [](GenSDKHelper& s) { return s.sdkHideSubmit(); }},
      {"isStandardClientPay", [](GenSDKHelper& s) { return s.isStandIOSSubmit(); }},
      {"payShowLoading", [](GenSDKHelper& s) { return s.submitShowLoading(); }},
      {"isSelfLogin", [](GenSDKHelper& s) { return s.isSelfLogin(); }},
      {"usercenter", [](GenSDKHelper& s) { return s.ShowUserCenter(); }},
      {"hideActivity", [](GenSDKHelper& s) { return s.HideActivity(); }},
  };
  // The value 2 rules out a "not zero" test, while the text "1" and the boolean true rule out a
  // loose conversion. An unexpected type must give false and not fail.
  const std::pair<plat::Value, bool> answers[] = {
      {plat::Value(int32_t{0}), false}, {plat::Value(int32_t{1}), true},  {plat::Value(int32_t{2}), false},
      {plat::Value(int32_t{-1}), false}, {plat::Value(), false},          {plat::Value("1"), false},
      {plat::Value(true), false},
  };
  sdk().flags.isTest = true;  // hideActivity is asked only under the test flag
  for (const auto& f : flags)
    for (const auto& [answer, expected] : answers) {
      // The answer changes before each read, so a value kept from the first read would fail: 0
      // gives false, then 1 must give true, then 2 false again.
      host().Answer(f.method, answer);
      EXPECT_EQ(f.read(sdk()), expected) << f.method << " answering " << answer.ToDisplayString();
    }
  // A different accessor from sdkHideSubmit, which is the one tied to hidePay in the table above.
  EXPECT_FALSE(sdk().HideSubmit());
}

TEST_F(GenSDKHelperTest, HideActivityIsFalseWithoutAskingTheHostWhileTheTestFlagIsClear) {
  // The host would say yes, so a false result can come only from the clear test flag. The count of
  // 0 then shows the host was not even asked.
  host().Answer("hideActivity", plat::Value(int32_t{1}));
  EXPECT_FALSE(sdk().HideActivity());
  EXPECT_EQ(host().Count("hideActivity"), 0u);
  // setMode does two things: it sets the bridge's own test flag, which lets HideActivity ask the
  // host, and it passes the mode on to the host as a single boolean.
  sdk().setMode(true);
  EXPECT_TRUE(sdk().HideActivity());
  EXPECT_EQ(host().Count("hideActivity"), 1u);
  ASSERT_EQ(host().LastArgs("setMode").size(), 1u);
  EXPECT_TRUE(host().LastArgs("setMode")[0].IsBool() && host().LastArgs("setMode")[0].AsBool());
}

// Each of the three values resolves in the order host text, configuration, built-in default. With
// neither of the first two, channel and platform become "os" and subChannel stays empty.
TEST_F(GenSDKHelperTest, ChannelValuesFallBackToTheConfigurationOnlyWhenTheHostAnswersNull) {
  struct Case {
    std::optional<std::string> configured;  // the configuration's "channel", "subchannel", "platform"
    plat::Value answer;
    std::string channel, subChannel, platform;
  };
  const Case cases[] = {
      {std::nullopt, plat::Value(), "os", "", "os"},
      {"cfg", plat::Value(), "cfg", "cfg", "cfg"},
      {"cfg", plat::Value(""), "", "", ""},  // an empty answer is used as it is
      {std::nullopt, plat::Value("host"), "host", "host", "host"},
      {"cfg", plat::Value(int32_t{5}), "cfg", "cfg", "cfg"},  // no text: as null
  };
  for (const Case& c : cases) {
    // Gives the same configured text for any key, so one column drives all three values. InitInfo
    // runs again for each case to replace the previous configuration.
    sdk().InitInfo([&](const std::string&) { return c.configured; });
    for (const char* m : {"channel", "subChannel", "platform"}) host().Answer(m, c.answer);
    EXPECT_EQ(sdk().Channel(), c.channel);
    EXPECT_EQ(sdk().SubChannel(), c.subChannel);
    EXPECT_EQ(sdk().Platform(), c.platform);
  }
  // The zone tag is the host's, whatever the configuration holds.
  host().Answer("zoneTag", plat::Value("zone-7"));
  // Configures a competing zone tag, "cfg-zone", to show that it loses to the host's "zone-7".
  sdk().InitInfo([](const std::string& k) -> std::optional<std::string> {
    return k == "zoneTag" ? std::optional<std::string>("cfg-zone") : std::nullopt;
  });
  EXPECT_EQ(sdk().zoneTag(), "zone-7");
}

TEST_F(GenSDKHelperTest, UdidFallsBackToTheEngineIdentifierOnNullOrEmptyAndGoogleParamIsAskedUntilNonEmpty) {
  // Here an empty answer counts as no answer, unlike for the channel values, where an empty text
  // is kept.
  for (plat::Value v : {plat::Value(), plat::Value("")}) {
    host().Answer("Udid", v);
    EXPECT_EQ(sdk().Udid(), "engine-device");
  }
  host().Answer("Udid", plat::Value("host-udid"));
  EXPECT_EQ(sdk().Udid(), "host-udid");

  // No answer is set yet, so both reads give an empty text and both reach the host. The third read
  // gets "g-1" and keeps it; the fourth returns the kept value despite the new answer. That makes
  // three host calls for four reads.
  EXPECT_EQ(sdk().googleParam(), "");
  EXPECT_EQ(sdk().googleParam(), "");
  host().Answer("googleInit", plat::Value("g-1"));
  EXPECT_EQ(sdk().googleParam(), "g-1");
  host().Answer("googleInit", plat::Value("g-2"));
  EXPECT_EQ(sdk().googleParam(), "g-1");
  EXPECT_EQ(host().Count("googleInit"), 3u);
  EXPECT_EQ(sdk().imei(), "");
  EXPECT_TRUE(sdk().allowBackUpdate());
}

TEST_F(GenSDKHelperTest, HasPrologueIsFalseWheneverTheTestFlagIsSet) {
  EXPECT_TRUE(sdk().HasPrologue());  // true until the first handshake
  // Columns are the test flag, the handshake's prologue flag and the expected result, which is
  // true only for prologue set and test clear. The first argument of SetHandshakeFlags stays false
  // throughout.
  const bool cases[][3] = {{false, false, false}, {false, true, true}, {true, false, false}, {true, true, false}};
  for (const auto& c : cases) {
    sdk().setMode(c[0]);
    sdk().SetHandshakeFlags(false, c[1]);
    EXPECT_EQ(sdk().HasPrologue(), c[2]) << "test " << c[0] << " prologue " << c[1];
  }
}

TEST_F(GenSDKHelperTest, MessagesPostedFromAnyThreadArriveOnePerFrameOldestFirstOnTheMainThread) {
  // Added to the bridge's own scene object, since that is where SendMsg delivers.
  auto* receiver = sdk().sceneObject()->AddComponent<Receiver>();
  GenSDKHelper::SendMsg("a", plat::Value(int32_t{1}));
  // Joining the thread before the first Step fixes the order a, b, c and shows that sending from
  // another thread leaves delivery to the frame.
  std::thread([] {
    GenSDKHelper::SendMsg("b", plat::Value("two"));
    GenSDKHelper::SendMsg("c", plat::Value());
  }).join();
  EXPECT_TRUE(receiver->got.empty());
  const std::vector<std::string> all{"a=1", "b=two", "c="};
  // After frame 1 the list is "a=1", after frame 2 it also has "b=two", and so on. Delivering the
  // whole queue in one frame would fail at the first pass.
  for (size_t frame = 1; frame <= 3; ++frame) {
    Step();
    EXPECT_EQ(receiver->got, std::vector<std::string>(all.begin(), all.begin() + frame));
  }
  // An extra frame with an empty queue must not deliver anything twice.
  Step();
  EXPECT_EQ(receiver->got.size(), 3u);
  for (auto id : receiver->threads) { EXPECT_EQ(id, std::this_thread::get_id()); }
  // A message nobody takes is logged and the queue goes on.
  GenSDKHelper::SendMsg("nobody", plat::Value());
  Step();
  EXPECT_TRUE(log().Contains("no receiver for the message nobody"));
  EXPECT_EQ(GenSDKHelper::PendingMessages(), 0u);
}

// The callback receives, in order: token, channel, subchannel, platform, udid, idfa and androidid.
// Receivers index into this list, so the positions are part of the contract.
TEST_F(GenSDKHelperTest, TheHostLoginCallbackPostedFromAnotherThreadGivesTheSevenTexts) {
  host().Answer("channel", plat::Value("ch"));
  host().Answer("Udid", plat::Value("u-1"));
  host().Answer("idfa", plat::Value("if"));
  host().Answer("androidid", plat::Value("an"));
  // Configures just the platform. The host gives no subChannel either, which is why the third text
  // is empty.
  sdk().InitInfo([](const std::string& k) -> std::optional<std::string> {
    return k == "platform" ? std::optional<std::string>("android") : std::nullopt;
  });
  std::vector<std::vector<std::string>> results;
  sdk().login([&](const std::vector<std::string>& parts) { results.push_back(parts); });
  // Without an address the host gets the text "null", not a null value or an empty text.
  EXPECT_EQ(Texts(host().LastArgs("doLogin")), (std::vector<std::string>{"null"}));  // no address yet

  std::thread([this] { host().fake->PostCallback("sdk", "doLoginSuccess", "token-1"); }).join();
  EXPECT_TRUE(results.empty());  // delivered in the next frame's pump, not on the posting thread
  Step();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], (std::vector<std::string>{"token-1", "ch", "", "android", "u-1", "if", "an"}));
  // A null text is the empty token.
  host().fake->PostCallback("sdk", "doLoginSuccess", std::nullopt);
  Step();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[1][0], "");

  sdk().SetIP("10.0.0.9");
  // A null callback replaces the stored one, so the next login success must be dropped without a
  // crash and results stays at 2.
  sdk().login(nullptr);
  EXPECT_EQ(Texts(host().LastArgs("doLogin")), (std::vector<std::string>{"10.0.0.9"}));
  host().fake->PostCallback("sdk", "doLoginSuccess", "ignored");
  Step();  // no stored callback: ignored
  EXPECT_EQ(results.size(), 2u);
}

TEST_F(GenSDKHelperTest, AHostCallbackWithoutItsObjectOrHandlerIsLoggedAndAFakeNotInstalledPostsNothing) {
  // Posting succeeds even for an unknown object or handler, because the target is looked up at
  // delivery. One Step drains both callbacks, while the SendMsg queue gives up one message per
  // frame.
  EXPECT_TRUE(host().fake->PostCallback("nosuch", "doLogout", "x"));
  EXPECT_TRUE(host().fake->PostCallback("sdk", "noSuchCallback", "x"));
  EXPECT_EQ(plat::Host::Of(engine()).pendingCallbacks(), 2u);
  Step();
  EXPECT_EQ(plat::Host::Of(engine()).pendingCallbacks(), 0u);
  EXPECT_TRUE(log().Contains("host callback doLogout dropped: no object nosuch"));
  EXPECT_TRUE(log().Contains("host callback noSuchCallback dropped: sdk has no such handler"));
  // With the host uninstalled, posting is refused at once: it returns false, queues nothing and
  // logs the reason.
  plat::Host::Of(engine()).Install(nullptr);
  EXPECT_FALSE(host().fake->PostCallback("sdk", "doLogout", "x"));
  EXPECT_EQ(plat::Host::Of(engine()).pendingCallbacks(), 0u);
  EXPECT_TRUE(log().Contains("posted while the host is not installed"));
}

TEST_F(GenSDKHelperTest, EscapeReleasedAsksTheHostToQuitAndOnlyTheHintOneOpensTheConfirmation) {
  plat::InputState::Current().PressKey(plat::KeyCode::Escape);
  Step();
  EXPECT_EQ(host().Count("gameQuit"), 0u);  // pressed, not yet released
  // The request is tied to the release, not to the key being up: the Step after it, with no new
  // release, leaves the count at 1.
  plat::InputState::Current().ReleaseKey(plat::KeyCode::Escape);
  Step();
  EXPECT_EQ(host().Count("gameQuit"), 1u);
  Step();
  EXPECT_EQ(host().Count("gameQuit"), 1u);

  std::vector<std::function<void()>> dialogs;
  // Stores the sure action instead of running it, so the test can tell opening the confirmation
  // apart from accepting it.
  LoginDelegate::showQuit = [&](std::function<void()> onSure) { dialogs.push_back(std::move(onSure)); };
  // The hint must equal "1" exactly; "1 " with a trailing space opens nothing, and neither does
  // the null posted after the loop.
  for (const char* hint : {"0", "", "2", "1 "}) {
    host().fake->PostCallback("sdk", "DoGameQuit", std::string(hint));
    Step();
  }
  host().fake->PostCallback("sdk", "DoGameQuit", std::nullopt);
  Step();
  EXPECT_TRUE(dialogs.empty());
  host().fake->PostCallback("sdk", "DoGameQuit", "1");
  Step();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(host().Count("finish"), 0u);

  // The sure button: the preferences are on disk when the host is asked to finish.
  LocalPrefs::SetString("LocalLanguage", "en");
  const std::string file = b.prefs.path() + "/playerprefs.json";
  std::optional<std::string> atFinish;
  // Reads the file at the moment the host receives finish. Reading it after the sure action
  // returned would not show whether the save came first.
  host().onCall = [&](const std::string& method, const plat::ValueArray&) {
    if (method == "finish") atFinish = plat::Files::ReadAll(file);
  };
  dialogs[0]();
  ASSERT_EQ(host().Count("finish"), 1u);
  ASSERT_TRUE(atFinish.has_value());
  EXPECT_NE(atFinish->find("LocalLanguage"), std::string::npos);
}

TEST_F(GenSDKHelperTest, WithoutAQuitConfirmationTheHostsRequestIsLoggedAndNothingQuits) {
  sdk().DoGameQuit("1");
  EXPECT_TRUE(log().Contains("there is no quit confirmation"));
  EXPECT_EQ(host().Count("finish"), 0u);
}

// The host must get the real arguments while the log gets placeholders, so both sides are checked.
// The gameUpdate address stays readable in the log, which shows that redaction is chosen per call
// and not applied to all of them.
TEST_F(GenSDKHelperTest, TheCallLogNeverShowsTheSignatureInputsTokensOrReceipts) {
  host().Answer("calcSign", plat::Value("sig-out-77"));
  EXPECT_EQ(sdk().calcSign("session-key-secret", "zone-tag-secret", "key-text-secret"), "sig-out-77");
  EXPECT_EQ(Texts(host().LastArgs("calcSign")),
            (std::vector<std::string>{"session-key-secret", "zone-tag-secret", "key-text-secret"}));
  // Both callbacks are set first so that the token and the receipt go through normal delivery, not
  // the path for an absent callback.
  sdk().login([](const std::vector<std::string>&) {});
  sdk().doLoginSuccess("login-token-secret");
  sdk().onSubmitbackAction([](const std::string&) {});
  sdk().doSubmitSuccess("receipt-secret");
  sdk().gameUpdate("http://store.test/app");
  EXPECT_TRUE(log().Contains("gensdkhelper: calcSign(<redacted>, <redacted>, <redacted>)"));
  EXPECT_TRUE(log().Contains("gensdkhelper: gameUpdate(http://store.test/app)"));
  for (const char* secret : {"session-key-secret", "zone-tag-secret", "key-text-secret", "login-token-secret",
                             "receipt-secret"})
    EXPECT_FALSE(log().Contains(secret)) << secret;
}

TEST_F(GenSDKHelperTest, StartUpHooksReachTheBridge) {
  host().Answer("zoneTag", plat::Value("zt"));
  // Leaves the configuration empty, so the hooks return the fallbacks: "os" for the channel and
  // the engine's identifier for the udid.
  sdk().InitInfo([](const std::string&) { return std::nullopt; });
  sdk().BindSysDelegate();
  EXPECT_EQ(SysDelegate::zoneTag(), "zt");
  EXPECT_EQ(SysDelegate::channel(), "os");
  EXPECT_EQ(SysDelegate::udid(), "engine-device");
  SysDelegate::ReportInstall();
  EXPECT_EQ(host().Count("doInstall"), 1u);
  SysDelegate::DownFromAppStore("market://x");
  EXPECT_EQ(Texts(host().LastArgs("gameUpdate")), (std::vector<std::string>{"market://x"}));
  EXPECT_FALSE(PresentationDelegate::inAudit());
  // The hooks read the bridge's flags when called, so a change shows without binding again. The
  // audit flag alone does not show the audit window; isPlatformSubmit must be set as well.
  sdk().flags._binaudit = true;
  EXPECT_TRUE(PresentationDelegate::inAudit());
  EXPECT_FALSE(SysDelegate::showAuditWindow());
  sdk().flags.isPlatformSubmit = true;
  EXPECT_TRUE(SysDelegate::showAuditWindow());
  EXPECT_TRUE(SdkBridge::Find() == &sdk());
}

// Callers leave out the user id; the bridge inserts it third, after the server and zone texts.
// levelUp and submitPVEMission also end with the address, so six arguments arrive as eight,
// whereas vipLevelup sends seven without it.
TEST_F(GenSDKHelperTest, TrackingReportsCarryTheCommonPrefixInTheirOrder) {
  sdk().SetUserId("user-9");
  sdk().SetIP("1.2.3.4");
  sdk().consume("s1", "Zone One", "p1", "Liu", 50, "BuyStoreItem_3", 200, 1);
  EXPECT_EQ(Texts(host().LastArgs("consume")),
            (std::vector<std::string>{"s1", "Zone One", "user-9", "p1", "Liu", "50", "BuyStoreItem_3", "200", "1"}));
  // Texts turns values into strings, so this checks separately that the amount still reaches the
  // host as an integer.
  EXPECT_TRUE(host().LastArgs("consume")[5].IsInt32());
  sdk().give("s1", "Zone One", "p1", "Liu", 30, "Sign", 230);
  EXPECT_EQ(Texts(host().LastArgs("give")),
            (std::vector<std::string>{"s1", "Zone One", "user-9", "p1", "Liu", "30", "Sign", "230"}));
  sdk().levelUp("s1", "Zone One", "p1", "Liu", 12, 3);
  EXPECT_EQ(Texts(host().LastArgs("levelUp")),
            (std::vector<std::string>{"s1", "Zone One", "user-9", "p1", "Liu", "12", "3", "1.2.3.4"}));
  sdk().vipLevelup("s1", "Zone One", "p1", "Liu", 12, 4);
  EXPECT_EQ(host().LastArgs("vipLevelup").size(), 7u);
  sdk().submitPVEMission("s1", "Zone One", "p1", "Liu", 2, 5);
  EXPECT_EQ(Texts(host().LastArgs("submitPVEMission")),
            (std::vector<std::string>{"s1", "Zone One", "user-9", "p1", "Liu", "2", "5", "1.2.3.4"}));
  // Reported to the host under the name onPay. Twelve arguments plus the inserted user id make
  // thirteen.
  sdk().onSubmit("s1", "Zone One", "p1", "Liu", 12, 3, "o-1", "60", "Gold", "60 gold", "6.00", 60);
  EXPECT_EQ(host().LastArgs("onPay").size(), 13u);
  sdk().task("s1", "Zone One", "p1", "Liu", 1, 7, "daily", 2);
  EXPECT_EQ(host().LastArgs("task").size(), 9u);
  // Four arguments arrive as seven, so this report adds two values besides the user id; enterGame
  // likewise grows from six to nine.
  sdk().createRole("s1", "Zone One", "p1", "Liu");
  EXPECT_EQ(host().LastArgs("createRole").size(), 7u);
  sdk().enterGame("s1", "Zone One", "p1", "Liu", 1, 0);
  EXPECT_EQ(host().LastArgs("enterGame").size(), 9u);
}

TEST_F(GenSDKHelperTest, ReasonTextsAreDistinctAndRenamedOnesKeepTheirText) {
  // A set merges equal texts, so changing one reason to match another lowers the count. Adding a
  // reason means raising the 61.
  std::set<std::string_view> seen(GeneralSDKDef::kAll.begin(), GeneralSDKDef::kAll.end());
  EXPECT_EQ(seen.size(), 61u);
  // The constants say Reset where the texts say Buy. The text is what must stay stable, including
  // its {0} and {1} places.
  EXPECT_STREQ(GeneralSDKDef::ResetPVECount, "BuyPVECount_{0}_{1}");
  EXPECT_STREQ(GeneralSDKDef::ResetPVPCount, "BuyPVPCount");
  EXPECT_STREQ(GeneralSDKDef::ResetLieZhuanCount, "BuyLieZhuanCount_{0}_{1}");
  EXPECT_STREQ(GeneralSDKDef::ZhanHunFu, "ZhanHunFu_{0}");
}

}  // namespace
