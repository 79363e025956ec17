// The transport over real loopback HTTP: the WWWAdapter on libcurl against the sample server
// speaking the game protocol, with the server's faults, and the request head as it goes on the wire.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "GameServer.h"
#include "SampleServer.h"
#include "TestEnvelope.h"
#include "support/TransportFixture.h"
#include "support/RawOneShotServer.h"
#include "net/WWWAdapter.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"

using sample::GameServer;
using sample::PostFault;
using transport_test::TransportTest;

namespace {

// Fixture that runs the real client against a GameServer on a loopback port. Tests send through
// the inherited http object and then step frames until the reply, passed to a Record callback, has
// been added to answers. Nothing clears answers between requests unless the test does so itself,
// so indices count from the first exchange: after Handshake the next reply is answers[1].
class LoopbackTest : public TransportTest {
 protected:
  // The base set-up comes first because the steps below use http, and the server must be started
  // before its URL is read. If Start fails, the ASSERT is fatal and gtest skips the test body but
  // still calls TearDown.
  void SetUp() override {
    TransportTest::SetUp();
    ASSERT_TRUE(server.Start());
    Client::Library::WWWAdapter::Install();
    http->serverURL = server.Url("/vornkServer/");
    http->deviceUniqueIdentifier = "loopback-device";
    // These three numbers leave the client as the mainVersion, subVersion and macroVersion
    // headers, which the first test compares with 1, 10 and 3.
    http->localVersion = [] { return HttpBehaviour::VersionTriple{1, 10, 3}; };
    // Frames run far faster than wall time here; a long time-out keeps a slow machine from
    // timing out a healthy exchange. Tests of the time-out set their own.
    HttpBehaviour::TIME_OUT_SEC = 600;
    ConnectServer config;
    config.notice = "sample notice";
    config.defaultLanguage = "zh-hans";
    config.privacyNotice = {"a", "b"};
    game.SetConnectConfig(config);
    UserLoginResponse login;
    login.playerId = "player-7";
    auto zone = std::make_shared<ZoneStatus>();
    zone->name = "zone1";
    zone->zoneId = 1;
    login.zones.push_back(zone);
    game.AddAccount("guest", "pass word", login);
    // "shout": answers the zone it was sent with its name in capitals
    game.Handle("shout", [](const GameServer::Command& cmd) {
      // A body that does not decode as a ZoneStatus is answered with code 908 instead of a record.
      auto z = cmd.Decode<ZoneStatus>();
      if (!z) return GameServer::Answer::Code(908);
      // std::toupper is undefined for negative values other than EOF, and char may be signed, so
      // each byte goes through unsigned char first. "zone one" becomes "ZONE ONE".
      for (char& c : z->name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return GameServer::Answer::Ok(*z);
    });
  }
  void TearDown() override {
    server.Stop();
    TransportTest::TearDown();
  }
  // n is the total number of answers held, not the number still to come. It steps frames until
  // that total is reached and returns false if StepUntil gives up first.
  bool WaitForAnswers(size_t n) {
    return StepUntil([&] { return answers.size() >= n; });
  }
  // Waits for one answer more than were there on entry, so it also works when earlier answers are
  // still in the list. The ASSERT macros return from the function on failure, which is why it
  // returns void.
  void Handshake() {
    http->ConnectServer(Record<ConnectServer>(), false);
    ASSERT_TRUE(WaitForAnswers(answers.size() + 1));
    ASSERT_EQ(answers.back().err, std::nullopt);
  }
  // Sends one "shout" with retry off, so a failure comes back as an answer instead of opening the
  // retry dialog. The er argument sets both er and dr. The reply type and the includeOther option
  // must agree: the enveloped form leaves the option at its default, while the bare ZoneStatus
  // form turns it off.
  void Shout(const std::string& name, bool er = true, bool includeOther = false) {
    auto z = std::make_shared<ZoneStatus>();
    z->name = name;
    if (includeOther)
      http->Request<ZoneStatus, TestEnvelope<ZoneStatus>>("shout", z, Record<TestEnvelope<ZoneStatus>>(),
                                                          {.er = er, .dr = er, .showLoading = false, .retry = false});
    else
      http->Request<ZoneStatus, ZoneStatus>(
          "shout", z, Record<ZoneStatus>(),
          {.er = er, .dr = er, .showLoading = false, .retry = false, .includeOther = false});
  }

  // Declared before game, which is built from it. Members are destroyed in reverse order, so the
  // server outlives the GameServer that refers to it.
  sample::SampleServer server;
  GameServer game{server};
};

TEST_F(LoopbackTest, HandshakeLoginAndAnEncipheredRequestEndToEnd) {
  Handshake();
  ASSERT_TRUE(answers[0].reply);
  EXPECT_EQ(static_cast<const ConnectServer&>(*answers[0].reply).notice, "sample notice");
  EXPECT_EQ(http->curConnect->privacyNotice, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(http->IsServerConnect());
  ASSERT_NE(http->cookie, "null");
  // The lookup uses the cookie the client stored, so a match shows that both ends hold the same
  // key under the same session.
  auto key = game.SessionKey(http->cookie);
  ASSERT_TRUE(key) << "the cookie is a session the server opened";
  EXPECT_EQ(*key, http->symKey) << "the server took the client's session key";
  EXPECT_EQ(httpTags, 1);

  // a following request enciphered under the session key is accepted and answered
  Shout("zone one");
  ASSERT_TRUE(WaitForAnswers(2));
  ASSERT_EQ(answers[1].err, std::nullopt);
  EXPECT_EQ(static_cast<const ZoneStatus&>(*answers[1].reply).name, "ZONE ONE");
  auto seen = game.CommandsNamed("shout");
  // Fatal on purpose: seen[0] is read right after it.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].deciphered);
  EXPECT_EQ(seen[0].session, http->cookie);
  EXPECT_EQ(sample::FindHeader(seen[0].headers, "Retry"), "False");
  EXPECT_EQ(sample::FindHeader(seen[0].headers, "mainVersion"), "1");  // the local version the hook gives
  EXPECT_EQ(sample::FindHeader(seen[0].headers, "subVersion"), "10");
  EXPECT_EQ(sample::FindHeader(seen[0].headers, "macroVersion"), "3");

  // the account login over the session
  http->Login("guest", "pass word", Record<UserLoginResponse>());
  ASSERT_TRUE(WaitForAnswers(3));
  ASSERT_EQ(answers[2].err, std::nullopt);
  auto login = std::dynamic_pointer_cast<UserLoginResponse>(answers[2].reply);
  ASSERT_TRUE(login);
  EXPECT_EQ(login->playerId, "player-7");
  ASSERT_EQ(login->zones.size(), 1u);
  EXPECT_EQ(login->zones[0]->name, "zone1");
  // The login record the client keeps must no longer hold the password once the login has been
  // answered.
  EXPECT_TRUE(http->lastRec->pwd.empty());

  // one at a time: two exchanges in flight may answer in either order
  http->Login("guest", "wrong", Record<UserLoginResponse>());
  ASSERT_TRUE(WaitForAnswers(4));
  EXPECT_EQ(answers[3].err, "933");
  http->Login("nobody", "pass word", Record<UserLoginResponse>());
  ASSERT_TRUE(WaitForAnswers(5));
  EXPECT_EQ(answers[4].err, "903");
  // neither the password nor the session's key and IV reach the log
  const std::string keyHex = plat::crypto::ToHex(http->symKey.data(), http->symKey.size());
  const std::string ivHex = plat::crypto::ToHex(http->symIV.data(), http->symIV.size());
  // Runs last so that it covers the log of the handshake, the enciphered request and all three
  // logins. The key and IV are searched for in the form ToHex gives them.
  for (const auto& line : log().texts()) {
    EXPECT_EQ(line.find("pass word"), std::string::npos) << line;
    EXPECT_EQ(line.find(keyHex), std::string::npos) << line;
    EXPECT_EQ(line.find(ivHex), std::string::npos) << line;
  }
}

TEST_F(LoopbackTest, AHandshakeReplyForAnotherHandshakeLeavesNoSession) {
  // The fault is set before the request it applies to. The reply arrives but does not belong to
  // this handshake, so the client must end with 1155 and keep the cookie "null", its value for
  // having no session.
  game.InjectFault("firstConnect", PostFault::WrongRandomBytes());
  http->ConnectServer(Record<ConnectServer>(), false);
  ASSERT_TRUE(WaitForAnswers(1));
  EXPECT_EQ(answers[0].err, "1155");
  EXPECT_EQ(http->cookie, "null");
  EXPECT_FALSE(http->IsServerConnect());
  // the server refuses requests of that unconnected session
  Shout("x");
  ASSERT_TRUE(WaitForAnswers(2));
  EXPECT_EQ(answers[1].err, "921");
}

TEST_F(LoopbackTest, AnotherHandshakeSettingIsRefusedByTheServer) {
  // Changed on the client only, before the handshake, so the two ends disagree. The server answers
  // 901 and must not leave a session behind.
  http->handshake.certificateSalt = "0000000";
  http->ConnectServer(Record<ConnectServer>(), false);
  ASSERT_TRUE(WaitForAnswers(1));
  EXPECT_EQ(answers[0].err, "901");
  EXPECT_EQ(game.sessionCount(), 0u);
}

// One row of the fault table: the label for the trace, the fault to inject, the error text the
// answer must carry and the httpTags count expected after it.
struct FaultCase {
  const char* name;
  PostFault fault;
  const char* err;
  int httpTags;
};

TEST_F(LoopbackTest, EachServerFaultEndsAsItsCode) {
  Handshake();
  // When the server sends a text with its code, the text becomes the error in place of the number:
  // Code(933, "wrong password") ends as "wrong password", not "933". The garbled and the truncated
  // body both end as 1155, the code a mismatched handshake reply gives as well.
  const std::vector<FaultCase> cases = {
      {"status byte alone", PostFault::Status(12), "911", 1},
      {"status byte with a text", PostFault::Code(933, "wrong password"), "wrong password", 1},
      {"empty body", PostFault::Empty(), "811", 1},
      {"dropped connection", PostFault::Drop(), "800", 1},
      {"HTTP status", PostFault::Http(500), "500", 1},
      {"garbled enciphered body", PostFault::Garble(), "1155", 1},
      {"truncated enciphered body", PostFault::Truncate(6), "1155", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, WaitForAnswers(1) would be satisfied at once by the handshake's answer or the
    // previous row's, and the checks would read the wrong reply. All rows share one session, so
    // each also shows that the fault before it did not spoil the next request.
    answers.clear();
    httpTags = 0;
    game.InjectFault("shout", c.fault);
    Shout("z");
    ASSERT_TRUE(WaitForAnswers(1));
    EXPECT_EQ(answers[0].err, c.err);
    EXPECT_EQ(answers[0].reply, nullptr);
    EXPECT_EQ(httpTags, c.httpTags);
  }
}

TEST_F(LoopbackTest, ADelayPastTheTimeOutIs800AndTheQueueIsNotReleased) {
  Handshake();
  answers.clear();
  httpTags = 0;
  HttpBehaviour::TIME_OUT_SEC = 0.2f;  // six frames of simulated time
  game.InjectFault("shout", PostFault::Delay(3000));
  Shout("slow");
  // A fixed number of frames, not a wait for the answer: 0.2 s over six frames is about 0.033 s a
  // frame, so eight frames reach about 0.27 s and pass the limit while the server is still holding
  // its reply.
  Step(8);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].err, "800");
  // Other failures end with a count of 1, a refused connection with the same code 800 among them.
  // Only the time-out leaves it at 0.
  EXPECT_EQ(httpTags, 0);
}

TEST_F(LoopbackTest, ARefusedConnectionIs800) {
  // Stopped before sending, so nothing listens on the port any more. TearDown calls Stop a second
  // time.
  server.Stop();
  SendDefault(false);
  ASSERT_TRUE(WaitForAnswers(1));
  EXPECT_EQ(answers[0].err, "800");
  EXPECT_EQ(httpTags, 1);
}

TEST_F(LoopbackTest, TheRetryDialogResendsOverTheWire) {
  Handshake();
  EnterScene("Game");
  game.InjectFault("shout", PostFault::Drop());
  auto z = std::make_shared<ZoneStatus>();
  z->name = "again";
  // The retry option is left at its default here, unlike in Shout, so the dropped connection opens
  // a dialog.
  http->Request<ZoneStatus, ZoneStatus>("shout", z, Record<ZoneStatus>(),
                                        {.showLoading = false, .includeOther = false});
  ASSERT_TRUE(StepUntil([&] { return !dialogs.empty(); }));
  EXPECT_EQ(dialogs[0].content, "L(800)");
  dialogs[0].onSure();
  // Two in total: the handshake and the resent request. The dropped attempt adds no answer of its
  // own, so answers[1] is already the success.
  ASSERT_TRUE(WaitForAnswers(2));
  EXPECT_EQ(answers[1].err, std::nullopt);
  EXPECT_EQ(static_cast<const ZoneStatus&>(*answers[1].reply).name, "AGAIN");
  auto seen = game.CommandsNamed("shout");
  // The server records a command even when it then drops the connection, so both attempts are
  // listed. The resend repeats the body and the Timestamp and differs in the Retry header, now
  // "True".
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].body, seen[1].body);
  EXPECT_EQ(sample::FindHeader(seen[1].headers, "Retry"), "True");
  EXPECT_EQ(sample::FindHeader(seen[1].headers, "Timestamp"), sample::FindHeader(seen[0].headers, "Timestamp"));
}

TEST_F(LoopbackTest, EnvelopesScriptRepliesAndBodilessRequests) {
  Handshake();
  // a typed reply inside the envelope
  Shout("boxed", true, true);
  ASSERT_TRUE(WaitForAnswers(2));
  // The cast gives null if the reply has another type, so the check below covers both the type and
  // the boxed object.
  auto env = std::dynamic_pointer_cast<TestEnvelope<ZoneStatus>>(answers[1].reply);
  ASSERT_TRUE(env && env->obj);
  EXPECT_EQ(env->obj->name, "BOXED");

  // a script request: the server wraps the reply in LuaResp, then in the envelope
  ZoneStatus z;
  z.name = "lua";
  http->RequestForLua<TestEnvelope<LuaResp>>("shout", plat::proto::Encode(z), Record<TestEnvelope<LuaResp>>(),
                                             {.showLoading = false, .retry = false});
  ASSERT_TRUE(WaitForAnswers(3));
  ASSERT_EQ(answers[2].err, std::nullopt);
  auto lua = std::dynamic_pointer_cast<TestEnvelope<LuaResp>>(answers[2].reply);
  ASSERT_TRUE(lua && lua->obj);
  // The script reply carries its record as base64 text, so it is unpacked in two steps: base64 to
  // bytes, then bytes to ZoneStatus.
  auto inner = plat::crypto::Base64Decode(lua->obj->base64Val);
  ASSERT_TRUE(inner);
  auto decoded = plat::proto::Decode<ZoneStatus>(*inner);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->name, "LUA");
  EXPECT_EQ(sample::FindHeader(game.CommandsNamed("shout").back().headers, "platform"), "");

  // a request without a record
  bool sawNoRecord = false;
  game.Handle("ping", [&](const GameServer::Command& cmd) {
    sawNoRecord = cmd.noRecord;
    return GameServer::Answer::Raw({});
  });
  // The handler's empty raw answer counts as a success here, while the empty-body fault in the
  // table ends as 811.
  http->Request<NoPBRequest, LuaResp>("ping", std::make_shared<NoPBRequest>(), Record<LuaResp>(),
                                      {.showLoading = false, .retry = false, .includeOther = false});
  ASSERT_TRUE(WaitForAnswers(4));
  EXPECT_EQ(answers[3].err, std::nullopt);
  EXPECT_TRUE(sawNoRecord);
  // A request without a record still sends four zero bytes. The count constructor is needed
  // because a literal "\0\0\0\0" would convert to an empty string.
  EXPECT_EQ(game.CommandsNamed("ping").back().body, std::string(4, '\0'));
}

using testing_support::RawOneShotServer;

TEST_F(LoopbackTest, TheRequestHeadCarriesTheHeadersInTheirOrder) {
  RawOneShotServer raw;
  // Points the client at the raw server, which keeps the request bytes as they came, so order and
  // spelling can be checked without a parser in between.
  http->serverURL = raw.url("/vornkServer/");
  http->zoneTag = "hunfu";
  http->platform = "android";
  // A fixed signature makes the sign header predictable.
  SysDelegate::calcSign = [](const std::string&, const std::string&, const std::string&) { return std::string("sg"); };
  SendDefault(false);
  ASSERT_TRUE(WaitForAnswers(1));
  EXPECT_EQ(answers[0].err, std::nullopt);
  const std::string head = raw.raw();
  // rfind with position 0 can match only at the start, so this is a prefix test.
  ASSERT_EQ(head.rfind("POST /vornkServer/ HTTP/1.1\r\n", 0), 0u) << head;
  // the game's headers, in the order they appear on the wire
  const std::vector<std::string> ours = {"Session", "Accept",  "Content-Type", "URL",          "IncludeOther",
                                         "Retry",   "Timestamp", "mainVersion", "subVersion", "macroVersion",
                                         "zoneTag", "platform",  "luaReq",      "sign"};
  std::vector<std::string> names;
  // Cuts the head at the blank line. The first getline below then discards the request line,
  // leaving only header lines.
  std::istringstream lines(head.substr(0, head.find("\r\n\r\n")));
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    const std::string name = line.substr(0, line.find(':'));
    // Headers outside the list, such as the Host header libcurl adds, are skipped. Those in it are
    // kept in wire order with repeats, so the comparison below fails on a missing, doubled or
    // moved header.
    if (std::find(ours.begin(), ours.end(), name) != ours.end()) names.push_back(name);
  }
  EXPECT_EQ(names, ours) << head;
  // The leading line break ties the match to the start of a header line. Session is "null" because
  // this test makes no handshake.
  EXPECT_NE(head.find("\r\nSession: null\r\n"), std::string::npos);
  EXPECT_NE(head.find("\r\nAccept: application/x-protobuf\r\n"), std::string::npos);
  EXPECT_NE(head.find("\r\nIncludeOther: False\r\n"), std::string::npos);
  EXPECT_NE(head.find("\r\nplatform: android\r\n"), std::string::npos);
  EXPECT_NE(head.find("\r\nsign: sg\r\n"), std::string::npos);
}

}  // namespace
