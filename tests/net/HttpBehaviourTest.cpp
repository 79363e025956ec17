// The transport against an in-process fake exchange: the bytes and headers it sends, every outcome
// of a reply, and the error policy inside and outside the scene "Game", frame by frame.
#include "net/HttpBehaviour.h"

#include <gtest/gtest.h>

#include "TestEnvelope.h"
#include "support/TransportFixture.h"
#include "net/HttpText.h"
#include "platform/crypto/Base64.h"

using transport_test::Answer;
using transport_test::TransportTest;

namespace {

// Values are narrowed to one byte each, so status bytes up to 255 can be written as plain numbers.
plat::Bytes B(std::initializer_list<int> v) {
  plat::Bytes b;
  for (int x : v) b.push_back(static_cast<uint8_t>(x));
  return b;
}
plat::Bytes B(const std::string& s) { return plat::Bytes(s.begin(), s.end()); }
// The first argument is taken by value and extended, so the caller's bytes stay as they were.
plat::Bytes Cat(plat::Bytes a, const plat::Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Two calls give records with equal contents, which lets a test compare a sent body with a
// separately encoded record.
std::shared_ptr<LoginRequestEncode> SampleRecord() {
  auto r = std::make_shared<LoginRequestEncode>();
  r->certificate = B("certificate");
  r->randomBytes = B({1, 2, 3});
  return r;
}

// A request sent through the fixture is kept in `posts` together with its fake exchange. A test
// completes that exchange by hand and steps one frame; callbacks, dialogs, loading changes and
// queue releases are gathered in the fixture's lists and counters.
class HttpBehaviourTest : public TransportTest {
 protected:
  void SetUp() override {
    TransportTest::SetUp();
    UseFakeNet();
    // A fixed key lets the tests decipher the bodies that were sent and encipher replies that the
    // client can read.
    http->symKey = plat::Bytes(16, 0x42);
  }
  // Requires that at least one request was posted, since back() on an empty container is
  // undefined.
  transport_test::Posted& Last() { return posts.back(); }
  // Runs the next frame, in which the exchange's result is read.
  void Finish(plat::Bytes reply) {
    Last().www->Reply(std::move(reply));
    Step();
  }
  void FinishWithError(std::string text) {
    Last().www->Fail(std::move(text));
    Step();
  }
};

// ---- the request on the wire ----

TEST_F(HttpBehaviourTest, HeadersGoInTheirOrderWithTheirValues) {
  http->cookie = "sess-1";
  http->zoneTag = "hunfu";
  http->platform = "android";
  http->localVersion = [] { return HttpBehaviour::VersionTriple{1, 10, 3}; };
  std::vector<std::string> signedWith;
  SysDelegate::calcSign = [&](const std::string& s, const std::string& z, const std::string& k) {
    signedWith = {s, z, k};
    return std::string("SIGNED");
  };
  // Moves the clock away from zero so that the time stamp has a telling value: seven frames give
  // 0.23333333, which is 7/30 of a second.
  Step(7);
  // Taken before sending; no frame passes in between, so the request must carry the same time.
  const std::string stamp = FloatText(clock().realtimeSinceStartup());
  Send(SampleRecord(), {.er = true, .dr = true, .showLoading = true, .retry = true, .includeOther = true}, "buyItem");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(Last().url, "http://game.test/vornkServer/");
  // The comparison covers order as well as content. "Retry" is "False" although the request allows
  // a retry: the header says whether this is a repeated send, not whether one is permitted.
  const SysDelegate::HeaderList want = {
      {"Session", "sess-1"},  {"Accept", "application/x-protobuf"}, {"Content-Type", "application/x-protobuf"},
      {"URL", "buyItem"},     {"IncludeOther", "True"},              {"Retry", "False"},
      {"Timestamp", stamp},   {"mainVersion", "1"},                  {"subVersion", "10"},
      {"macroVersion", "3"},  {"zoneTag", "hunfu"},                  {"platform", "android"},
      {"luaReq", "False"},    {"sign", "SIGNED"}};
  EXPECT_EQ(Last().headers, want);
  EXPECT_EQ(stamp, "0.23333333");
  EXPECT_EQ(http->timeStamp, stamp);
  // the signature's inputs: the cookie, the zone tag and the encryption key read as UTF-8
  EXPECT_EQ(signedWith, (std::vector<std::string>{"sess-1", "hunfu", Utf8Text(http->symKey)}));

  // Without the two hooks the signature header disappears altogether, while the version headers
  // remain and fall back to "0".
  SysDelegate::calcSign = nullptr;
  http->localVersion = nullptr;
  Send(SampleRecord(), {.er = false, .dr = false, .showLoading = false, .retry = false, .includeOther = false});
  EXPECT_FALSE(Last().Has("sign"));
  EXPECT_EQ(Last().Header("IncludeOther"), "False");
  EXPECT_EQ(Last().Header("mainVersion"), "0");
  EXPECT_EQ(Last().Header("Session"), "sess-1");
}

TEST_F(HttpBehaviourTest, BodyFormsOfTypedRequests) {
  const plat::Bytes plain = plat::proto::Encode(*SampleRecord());
  // plain: the record's encoding as it stands
  Send(SampleRecord(), {.er = false, .dr = false, .includeOther = false});
  EXPECT_EQ(Last().body, plain);
  // enciphered: one zero byte then the record, enciphered as a whole
  Send(SampleRecord(), {.dr = false, .includeOther = false});
  // Deciphering is used here instead of comparing with stored cipher text, so the test checks what
  // a receiver would get out of the body.
  auto deciphered = plat::crypto::XxteaDecrypt(Last().body, http->symKey);
  ASSERT_TRUE(deciphered);
  EXPECT_EQ(*deciphered, Cat(B({0}), plain));
  // a record that encodes to nothing still sends a body when enciphered
  Send(std::shared_ptr<LoginRequestEncode>(), {.dr = false, .includeOther = false});
  EXPECT_FALSE(Last().body.empty());
  // A null record leaves just the leading zero byte, and enciphering that still produces a body.
  EXPECT_EQ(*plat::crypto::XxteaDecrypt(Last().body, http->symKey), B({0}));
  // NoPBRequest: four zero bytes, never enciphered
  http->Request<NoPBRequest, ConnectServer>("ping", std::make_shared<NoPBRequest>(), Record<ConnectServer>(),
                                            {.showLoading = false, .retry = false, .includeOther = false});
  EXPECT_EQ(Last().body, B({0, 0, 0, 0}));
}

TEST_F(HttpBehaviourTest, ScriptRequestsMarkThemselvesAndSendTheirBytes) {
  // Set so that its absence from the script request's headers means it was left out on purpose of
  // the path, not that it had no value.
  http->platform = "android";
  const plat::Bytes bytes = B({8, 7, 18, 1, 65});
  http->RequestForLua<LuaResp>("luaCmd", bytes, Record<LuaResp>(),
                               {.showLoading = false, .retry = false, .includeOther = false});
  EXPECT_EQ(Last().Header("luaReq"), "True");
  EXPECT_FALSE(Last().Has("platform"));
  // The fourteen headers of a signed typed request, less the platform and the signature.
  EXPECT_EQ(Last().headers.size(), 12u) << "no \"platform\", no \"sign\" without the hook";
  // The caller's bytes take the place of an encoded record and get the same leading zero before
  // they are enciphered.
  EXPECT_EQ(*plat::crypto::XxteaDecrypt(Last().body, http->symKey), Cat(B({0}), bytes));
  http->RequestForLua<LuaResp>("luaCmd", plat::Bytes(), Record<LuaResp>(),
                               {.er = false, .dr = false, .showLoading = false, .retry = false, .includeOther = false});
  EXPECT_TRUE(Last().body.empty());
  // a typed request carries "False" and the platform
  SendDefault();
  EXPECT_EQ(Last().Header("luaReq"), "False");
  EXPECT_EQ(Last().Header("platform"), "android");
}

// Four entry points are tried and the log must hold four messages, one for each. The id counter
// stays at 0, so the check comes before an id is taken.
TEST_F(HttpBehaviourTest, NullCallbacksAreRefusedAndNothingIsSent) {
  http->Request<LoginRequestEncode, ConnectServer>(
      "x", SampleRecord(), nullptr,
      {.er = false, .dr = false, .showLoading = false, .retry = false, .includeOther = false});
  http->RequestForLua<LuaResp>("x", plat::Bytes(), nullptr,
                               {.er = false, .dr = false, .showLoading = false, .retry = false, .includeOther = false});
  http->ConnectServer(nullptr, false);
  http->Login("u", "p", nullptr);
  EXPECT_TRUE(posts.empty());
  EXPECT_EQ(log().Count("Delegate 'onResponse' can't be null"), 4u);
  EXPECT_EQ(http->nowID, 0);
}

// ---- reading the reply ----

struct OutcomeCase {
  const char* name;
  plat::Bytes reply;              // the body, when no error text
  std::optional<std::string> platformError;
  bool dr;
  std::optional<std::string> err;  // expected error text (null: success)
};

TEST_F(HttpBehaviourTest, EveryReplyEndsAsOneOutcomeOutsideTheGameScene) {
  ConnectServer filled;
  filled.notice = "hello";
  filled.submitTag = 3;
  // Equal to the key given to the client in SetUp, so the reply enciphered with it can be read.
  const plat::Bytes key(16, 0x42);
  // A lone non-zero status byte n becomes the code 899 + n: 1 gives 900, 12 gives 911 and 255
  // gives 1154. Text after the status takes precedence over the number. An empty body gives 811, a
  // platform text without a usable number 800, and a success whose rest cannot be read 1155.
  const std::vector<OutcomeCase> cases = {
      {"a lone status 0 is a record of defaults", B({0}), std::nullopt, false, std::nullopt},
      {"status 0 and the record", OkReply(filled), std::nullopt, false, std::nullopt},
      {"status 0 and the enciphered record", OkReply(filled, &key), std::nullopt, true, std::nullopt},
      {"status 12 alone is 911", B({12}), std::nullopt, false, "911"},
      {"status 1 alone is 900", B({1}), std::nullopt, false, "900"},
      {"status 255 alone is 1154", B({255}), std::nullopt, false, "1154"},
      {"a status with a text gives the text", Cat(B({34}), B("mot de passe")), std::nullopt, false, "mot de passe"},
      {"ill-formed UTF-8 is replaced", B({34, 'a', 0xC3, 'b'}), std::nullopt, false, "a\xEF\xBF\xBD" "b"},
      {"an empty body is 811", B({}), std::nullopt, false, "811"},
      {"a platform text without digits is 800", B({}), "Couldn't connect to server", false, "800"},
      {"an HTTP status gives its number", B({}), "404 Not Found", false, "404"},
      {"the first run of digits counts", B({}), "x 503 then 7", false, "503"},
      {"a zero in the platform text is no code", B({}), "0 bytes", false, "800"},
      {"status 0 whose rest does not decipher", Cat(B({0}), B({1, 2, 3})), std::nullopt, true, "1155"},
      {"status 0 whose rest does not decode", Cat(B({0}), B({0x0A, 0x09, 'x'})), std::nullopt, false, "1155"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    answers.clear();
    httpTags = 0;
    Send<LoginRequestEncode, ConnectServer>(SampleRecord(), {.er = false, .dr = c.dr, .includeOther = false});
    // The exchange is held separately so that its disposal can still be checked after the outcome
    // was delivered.
    auto www = Last().www;
    if (c.platformError)
      www->Fail(*c.platformError);
    else
      www->Reply(c.reply);
    EXPECT_TRUE(answers.empty()) << "the outcome waits for the next frame";
    Step();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].err, c.err);
    if (c.err) {
      EXPECT_EQ(answers[0].reply, nullptr);
    } else {
      ASSERT_NE(answers[0].reply, nullptr);
      const auto& got = static_cast<const ConnectServer&>(*answers[0].reply);
      // A reply longer than its status byte carries the filled record; a lone status 0 must decode
      // to a record with default fields.
      const ConnectServer& want = c.reply.size() > 1 ? filled : ConnectServer{};
      EXPECT_EQ(plat::proto::Diff(got, want), "");
    }
    // Disposed and released exactly once, whether the reply succeeded or failed; a second release
    // would let another queued request through too early.
    EXPECT_EQ(www->disposed, 1);
    EXPECT_EQ(httpTags, 1);
    // Further frames must not deliver the same outcome again.
    Step(3);
    EXPECT_EQ(answers.size(), 1u);
  }
  // outside the scene "Game" the loading indicator is never touched and no dialog opens
  EXPECT_EQ(loadingShown, 0);
  EXPECT_EQ(loadingHidden, 0);
  EXPECT_TRUE(dialogs.empty());
  EXPECT_FALSE(http->bRetrying);
}

// Inside the scene "Game" several of these codes open a dialog or are dropped. Here they reach the
// callback as plain numbers, even though the requests allow a retry.
TEST_F(HttpBehaviourTest, OutsideTheGameSceneEveryCodeReachesTheCallback) {
  for (int status : {12, 22, 47, 55, 34}) {
    SendDefault(true);
    Finish(B({status}));
  }
  SendDefault(true);
  FinishWithError("Couldn't connect to server");
  ASSERT_EQ(answers.size(), 6u);
  EXPECT_EQ(answers[0].err, "911");
  EXPECT_EQ(answers[1].err, "921");
  EXPECT_EQ(answers[2].err, "946");
  EXPECT_EQ(answers[3].err, "954");
  EXPECT_EQ(answers[4].err, "933");
  EXPECT_EQ(answers[5].err, "800");
  EXPECT_TRUE(dialogs.empty());
  EXPECT_EQ(sessionLost, 0);
}

// ---- the error policy in the scene "Game" ----

struct GameCase {
  const char* name;
  plat::Bytes reply;
  std::optional<std::string> platformError;
  bool retry;
  bool lua;
  // expected
  bool callback;
  std::optional<std::string> err;
  const char* dialogTitle;  // null: no dialog
  const char* dialogContent;
  const char* dialogButton;
  bool endsSession;  // the dialog's button broadcasts event 2 and the session is marked lost
};

TEST_F(HttpBehaviourTest, InTheGameSceneEachCodeGetsItsPolicy) {
  EnterScene("Game");
  // Failures of the connection open a retry dialog if the request allows one and otherwise go to
  // the callback. For typed requests 911, 921 and 954 end the session and 946 is swallowed. A
  // script request gets 954 in its callback but is silent on 946 as well. Other server codes and
  // unreadable replies go to the callback even when a retry is allowed.
  const std::vector<GameCase> cases = {
      {"network failure with retry: retry dialog", B({}), "Couldn't connect", true, false, false, {},
       "L(networking_cannotConnect)", "L(800)", "L(networking_retry)", false},
      {"empty reply with retry: retry dialog", B({}), std::nullopt, true, false, false, {},
       "L(networking_cannotConnect)", "L(811)", "L(networking_retry)", false},
      {"HTTP status with retry: retry dialog", B({}), "502 Bad Gateway", true, false, false, {},
       "L(networking_cannotConnect)", "L(502)", "L(networking_retry)", false},
      {"network failure without retry: callback", B({}), "Couldn't connect", false, false, true, "800", nullptr,
       nullptr, nullptr, false},
      {"911: new version", B({12}), std::nullopt, true, false, false, {}, "L(networking_cannotConnect)", "L(911)",
       "L(sure)", true},
      {"921: session expired, with a text", Cat(B({22}), B("expired")), std::nullopt, false, false, false, {},
       "L(networking_cannotConnect)", "L(921)", "L(sure)", true},
      {"946: silent", B({47}), std::nullopt, true, false, false, {}, nullptr, nullptr, nullptr, false},
      {"954: quit", B({55}), std::nullopt, true, false, false, {}, "L(quitTitle)", "L(954)", "L(quitBtn)", true},
      {"954 on the script path: callback", B({55}), std::nullopt, true, true, true, "954", nullptr, nullptr, nullptr,
       false},
      {"946 on the script path: silent too", B({47}), std::nullopt, true, true, false, {}, nullptr, nullptr,
       nullptr, false},
      {"another server code: callback", Cat(B({34}), B("wrong")), std::nullopt, true, false, true, "wrong",
       nullptr, nullptr, nullptr, false},
      {"an undecodable reply: callback", Cat(B({0}), B({0xFF})), std::nullopt, true, false, true, "1155", nullptr,
       nullptr, nullptr, false},
      {"success: callback", B({0}), std::nullopt, true, false, true, std::nullopt, nullptr, nullptr, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    answers.clear();
    dialogs.clear();
    httpTags = loadingShown = loadingHidden = sessionLost = 0;
    // The same client serves all rows. A row that ended the session or left its retry dialog open
    // would otherwise affect the next one, since requests are dropped while a retry is pending.
    http->isServerConnect = true;
    http->bRetrying = false;
    if (c.lua)
      http->RequestForLua<LuaResp>("luaCmd", plat::Bytes(), Record<LuaResp>(),
                                   {.er = false, .dr = false, .retry = c.retry, .includeOther = false});
    else
      SendDefault(c.retry);
    EXPECT_EQ(loadingShown, 1);
    if (c.platformError)
      Last().www->Fail(*c.platformError);
    else
      Last().www->Reply(c.reply);
    Step();
    // The loading indicator goes away when the exchange ends, even if a dialog takes its place, so
    // shows and hides stay balanced.
    EXPECT_EQ(loadingHidden, 1);
    // The end of an exchange releases the typed queue, except while its retry dialog is open.
    const bool retryDialog = c.dialogButton && std::string(c.dialogButton) == "L(networking_retry)";
    EXPECT_EQ(httpTags, retryDialog ? 0 : 1);
    ASSERT_EQ(answers.size(), c.callback ? 1u : 0u);
    if (c.callback) {
      EXPECT_EQ(answers[0].err, c.err);
    }
    if (!c.dialogTitle) {
      EXPECT_TRUE(dialogs.empty());
      EXPECT_TRUE(http->isServerConnect);
      continue;
    }
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, c.dialogTitle);
    // The content is looked up by code, so the text "expired" that the server sent with 921 does
    // not appear in the dialog.
    EXPECT_EQ(dialogs[0].content, c.dialogContent);
    EXPECT_EQ(dialogs[0].button, c.dialogButton);
    EXPECT_EQ(http->isServerConnect, !c.endsSession);
    if (c.endsSession) {
      EXPECT_FALSE(http->bRetrying);
      // The session-lost event is counted after the button is pressed; the connection flag above
      // has already dropped while the dialog is still open.
      dialogs[0].onSure();
      EXPECT_EQ(sessionLost, 1);
    } else {
      // The dialog is left unanswered, which is the state in which new requests are refused.
      EXPECT_TRUE(http->bRetrying);
    }
  }
}

TEST_F(HttpBehaviourTest, TheRetryDialogResendsExactlyTheRecordedRequest) {
  EnterScene("Game");
  Send(SampleRecord(), {.er = true, .dr = true, .showLoading = true, .retry = true, .includeOther = true}, "buyItem");
  // A copy, because after the re-send Last() refers to the second request and the two have to be
  // compared.
  const transport_test::Posted first = Last();
  FinishWithError("Recv failure: Connection reset by peer");
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_TRUE(answers.empty());
  // The clock moves on, so a re-send that took a new time stamp would differ from the first and
  // fail the check below.
  Step(10);  // time passes before the player answers
  dialogs[0].onSure();
  ASSERT_EQ(posts.size(), 2u);
  const transport_test::Posted& again = Last();
  EXPECT_EQ(again.body, first.body);
  // This is the one header expected to change between the two sends.
  EXPECT_EQ(again.Header("Retry"), "True");
  EXPECT_EQ(again.Header("Timestamp"), first.Header("Timestamp"));
  for (const char* name : {"Session", "URL", "IncludeOther", "zoneTag", "platform", "luaReq"})
    EXPECT_EQ(again.Header(name), first.Header(name)) << name;
  ConnectServer reply;
  reply.notice = "ok";
  Finish(OkReply(reply, &http->symKey));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].err, std::nullopt);
  EXPECT_EQ(static_cast<const ConnectServer&>(*answers[0].reply).notice, "ok");
  EXPECT_FALSE(http->bRetrying);
  // the next first send takes a new time stamp
  Step();
  SendDefault();
  EXPECT_EQ(Last().Header("Retry"), "False");
  EXPECT_NE(Last().Header("Timestamp"), first.Header("Timestamp"));
}

TEST_F(HttpBehaviourTest, ScriptRecordsAreResentThroughTheScriptPath) {
  EnterScene("Game");
  http->RequestForLua<TestEnvelope<LuaResp>>(
      "luaCmd", B({1, 2}), Record<TestEnvelope<LuaResp>>(),
      {.er = true, .dr = true, .showLoading = true, .retry = true, .includeOther = true});
  // The record exists as soon as the request is sent, before it has failed. It holds no request
  // type, because a script request arrives as finished bytes and has no record to encode.
  ASSERT_TRUE(http->lastRec);
  EXPECT_TRUE(http->lastRec->bLuaRequest);
  EXPECT_EQ(http->lastRec->requestPBType, nullptr);
  FinishWithError("Timeout was reached");
  ASSERT_EQ(dialogs.size(), 1u);
  dialogs[0].onSure();
  EXPECT_EQ(Last().Header("luaReq"), "True");
  EXPECT_EQ(Last().Header("Retry"), "True");
  EXPECT_EQ(Last().Header("IncludeOther"), "True");
  // The re-send enciphers the recorded bytes afresh, with one leading zero and not two.
  EXPECT_EQ(*plat::crypto::XxteaDecrypt(Last().body, http->symKey), B({0, 1, 2}));
  TestEnvelope<LuaResp> env;
  env.obj = std::make_shared<LuaResp>();
  env.obj->base64Val = "AQI=";
  Finish(OkReply(env, &http->symKey));
  ASSERT_EQ(answers.size(), 1u);
  // The checked cast shows that the response type given at the first send survives the retry.
  auto got = std::dynamic_pointer_cast<TestEnvelope<LuaResp>>(answers[0].reply);
  ASSERT_TRUE(got && got->obj);
  EXPECT_EQ(got->obj->base64Val, "AQI=");
}

TEST_F(HttpBehaviourTest, WithoutAWarningDialogARetryableFailureIsReportedAsInitError) {
  EnterScene("Game");
  // Without the hook there is no way to ask the player, so the failure has to reach the caller
  // instead of waiting for an answer that cannot come.
  SysDelegate::showWarning = nullptr;
  SendDefault(true);
  FinishWithError("Couldn't resolve host name");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].err, "InitError");
  // If the flag stayed set, later requests would be dropped with no dialog left to clear it.
  EXPECT_FALSE(http->bRetrying);
}

TEST_F(HttpBehaviourTest, RequestsDuringARetryDialogAreDroppedAndTheQueueIsReleasedAfterTheResend) {
  EnterScene("Game");
  SendDefault(true, "first");
  FinishWithError("Couldn't connect to server");
  ASSERT_TRUE(http->bRetrying);
  EXPECT_EQ(httpTags, 0) << "the typed queue stays held while the dialog is open";
  // Compared after the dropped request to show that it was turned away before an id was assigned.
  const int32_t idBefore = http->nowID;

  // another caller's request: dropped unsent, its callback never runs, no id is taken
  Send(SampleRecord(), {.er = false, .dr = false, .retry = false, .includeOther = false}, "second");
  EXPECT_EQ(posts.size(), 1u);
  EXPECT_EQ(http->nowID, idBefore);
  EXPECT_EQ(httpTags, 0) << "the queue is released once the dialog's re-send is done";
  // a script request is dropped the same way
  http->RequestForLua<LuaResp>("lua", plat::Bytes(), Record<LuaResp>(),
                               {.er = false, .dr = false, .showLoading = false, .retry = false, .includeOther = false});
  EXPECT_EQ(posts.size(), 1u);
  EXPECT_EQ(httpTags, 0);

  ASSERT_EQ(dialogs.size(), 1u);
  // The re-send itself must pass the check that turns other requests away, although the retry is
  // still pending at this point.
  dialogs[0].onSure();
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(Last().Header("URL"), "first");
  Finish(B({0}));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(httpTags, 1);
  // The dropped requests are lost and not postponed: in the frames after the release nothing more
  // is posted and no callback runs.
  Step(5);
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_EQ(posts.size(), 2u);
}

TEST_F(HttpBehaviourTest, ARetryableRequestDroppedDuringTheDialogLeavesTheFailedOneToBeResent) {
  EnterScene("Game");
  SendDefault(true, "first");
  FinishWithError("Couldn't connect to server");
  SendDefault(true, "second");  // dropped unsent: it does not replace the failed request
  EXPECT_EQ(posts.size(), 1u);
  // The retry works from a single remembered request. Had the dropped one overwritten it, the
  // button would send "second" and the caller of "first" would get no answer.
  dialogs[0].onSure();
  EXPECT_EQ(Last().Header("URL"), "first");
  EXPECT_EQ(Last().Header("Retry"), "True");
}

TEST_F(HttpBehaviourTest, TheTimeOutFiresOnlyAfterMoreThanItsSeconds) {
  // A quarter of a second has an exact binary value, so four frames add up to exactly 1.0 and the
  // strict comparison with the limit is tested without rounding.
  clock().SetSimulatedFrameSeconds(0.25);
  HttpBehaviour::TIME_OUT_SEC = 1.0f;
  EnterScene("Game");
  httpTags = 0;
  SendDefault(true);
  Step(4);  // exactly one second has passed: still waiting
  EXPECT_TRUE(dialogs.empty());
  EXPECT_EQ(Last().www->disposed, 0);
  // The fifth frame brings the wait to 1.25 seconds, past the limit.
  Step();
  EXPECT_EQ(Last().www->disposed, 1) << "an abandoned exchange is cancelled";
  ASSERT_EQ(dialogs.size(), 1u);
  // A time-out is treated as a connection failure with code 800, so it gets the same retry dialog.
  EXPECT_EQ(dialogs[0].content, "L(800)");
  EXPECT_EQ(httpTags, 0) << "a timed-out exchange ends without releasing the queue";
  EXPECT_EQ(loadingHidden, 1);
  // a reply arriving later changes nothing
  Last().www->Reply(B({0}));
  Step(3);
  EXPECT_TRUE(answers.empty());

  // the script path releases the queue after a time-out as well
  dialogs[0].onSure();
  Last().www->Reply(B({0}));
  Step();
  httpTags = 0;
  http->RequestForLua<LuaResp>("lua", plat::Bytes(), Record<LuaResp>(),
                               {.er = false, .dr = false, .showLoading = false, .retry = false, .includeOther = false});
  // Again four frames reach the limit and the fifth passes it. This time the result goes straight
  // to the callback, since the request does not allow a retry.
  Step(5);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1].err, "800");
  EXPECT_EQ(httpTags, 1);
}

// The callback runs before the sending call returns, so a caller must have its own state ready by
// then. An id is used up, but the typed queue is not released on this path.
TEST_F(HttpBehaviourTest, WithoutAnExchangeObjectTheOutcomeIs800AtOnce) {
  UseFakeNet(false);
  SendDefault(true);
  ASSERT_EQ(answers.size(), 1u) << "reported inside the call";
  EXPECT_EQ(answers[0].err, "800");
  EXPECT_EQ(httpTags, 0);
  EXPECT_EQ(http->nowID, 1);
}

TEST_F(HttpBehaviourTest, ResultsWithoutACallbackWaitInTheResponseMap) {
  // the handshake runs its exchange without a callback and takes its result by id
  http->ConnectServer(Record<ConnectServer>(), false);
  // The counter holds the next free id, so the handshake's exchange has the one before it.
  const int32_t id = http->nowID - 1;
  Last().www->Fail("Couldn't connect to server");
  // The first frame ends the exchange; the further ones give the handshake time to find its result
  // and report it.
  Step();
  Step(2);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].err, "800");
  EXPECT_TRUE(http->respDict.empty()) << "taken by the handshake";
  std::optional<std::string> err;
  std::shared_ptr<ConnectServer> reply;
  // A result can be taken once. Asking again leaves both outputs empty and writes a log line, so a
  // caller cannot tell from the error value alone that nothing was there.
  http->GetResponse(id, err, reply);
  EXPECT_FALSE(err);
  EXPECT_FALSE(reply);
  EXPECT_TRUE(log().Contains("no response of type ConnectServer, ID " + std::to_string(id)));
}

// The result is text, so "007" keeps its zeros. A message without digits comes back whole, which
// leaves it to the caller to turn such a text into code 800.
TEST(HttpBehaviourHelpers, ParseErrorTakesTheFirstRunOfDigits) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"404 Not Found", "404"}, {"error 12 and 34", "12"}, {"no digits here", "no digits here"},
      {"", ""},                 {"x9", "9"},                {"007", "007"}};
  for (const auto& [in, want] : cases) { EXPECT_EQ(HttpBehaviour::ParseError(in), want) << in; }
}

TEST(HttpBehaviourHelpers, PasswordsTravelAsTheBytesOfTheirBase64Text) {
  // The letter ä takes two bytes in UTF-8, so nine bytes are encoded into twelve characters
  // without padding. The two bytes of "ab" below need one padding sign.
  EXPECT_EQ(HttpBehaviour::ToBase64Bytes(B("pässword")), B("cMOkc3N3b3Jk"));  // of the UTF-8 bytes
  EXPECT_EQ(HttpBehaviour::ToBase64Bytes(B("ab")), B("YWI="));
  EXPECT_TRUE(HttpBehaviour::ToBase64Bytes(plat::Bytes()).empty());
}

TEST(HttpBehaviourHelpers, TheLastRequestRecordPrintsWithoutItsAccount) {
  HttpBehaviour::LastRec rec;
  rec.requestPBType = &UserLoginRequest::Schema();
  rec.responsePBType = &UserLoginResponse::Schema();
  rec.url = "newUserLogin";
  // Both account fields are filled so that their absence from the printed text is a real check; a
  // field added to the printout would break the exact comparison.
  rec.usr = "someone";
  rec.pwd = "hunter2";
  EXPECT_EQ(rec.ToString(), "LastRec: \nrequestPBTypeUserLoginRequest\nresponsePBTypeUserLoginResponse\nurlnewUserLogin\n");
}

}  // namespace
