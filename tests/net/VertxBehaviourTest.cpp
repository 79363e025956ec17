#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "BusFixture.h"
#include "core/DataUtils.h"
#include "net/VertxBehaviour.h"
#include "platform/engine/Scene.h"

using namespace std::chrono_literals;
using sample::ChatBus;
using testing_support::BusTest;
using Headers = VertxBehaviour::Headers;

namespace {

// The bridge frames the bus received of one type and address, read back.
std::vector<VertxBehaviour::BridgeMsg> Frames(const ChatBus& bus, const std::string& type, const std::string& address) {
  std::vector<VertxBehaviour::BridgeMsg> out;
  for (const auto& r : bus.received())
    if (r.type == type && r.address == address)
      if (auto m = VertxBehaviour::BridgeMsg::Parse(r.payload)) out.push_back(*m);
  return out;
}

// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower-case hexadecimal, y one of 8, 9, a, b.
bool IsGuidText(const std::string& s) {
  if (s.size() != 36) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash != (s[i] == '-')) return false;
    if (!dash && !std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    if (!dash && std::isupper(static_cast<unsigned char>(s[i]))) return false;
  }
  return s[14] == '4' && std::string("89ab").find(s[19]) != std::string::npos;
}

struct Reply {
  bool called = false;
  int calls = 0;
  std::optional<std::string> err, body;
  VertxBehaviour::ReplyHandler Handler() {
    return [this](const std::optional<std::string>& e, const std::optional<std::string>& b) {
      called = true;
      ++calls;
      err = e;
      body = b;
    };
  }
};

class VertxBehaviourTest : public BusTest {};

}  // namespace

TEST_F(VertxBehaviourTest, RegisteredHandlersGetPublishedMessagesOnceEachInOrder) {
  VertxBehaviour* v = ConnectedClient();
  std::vector<std::string> got;
  VertxBehaviour::Handler first = [&](const std::string& body) { got.push_back("first:" + body); };
  v->Register("chatAll.chat", first);
  v->Register("chatAll.chat", first);  // the same handler again: still delivered once
  v->Register("chatAll.chat", [](const std::string&) { throw std::runtime_error("bad body"); });
  v->Register("chatAll.chat", [&](const std::string& body) { got.push_back("second:" + body); });
  ASSERT_TRUE(ChatBus::WaitFor([&] { return bus.CountReceived("register", "chatAll.chat") == 4; }));
  ASSERT_TRUE(BusRegistered({"chatAll.chat"}));

  v->Publish("chatAll.chat", Headers{{"lan", "zh-hans"}}, "hello");
  ASSERT_TRUE(StepUntil([&] { return got.size() >= 2; }));
  EXPECT_EQ(got, (std::vector<std::string>{"first:hello", "second:hello"}));
  EXPECT_TRUE(log().Contains("Exception in VertxBehaviour handler: bad body"));
  auto sent = Frames(bus, "publish", "chatAll.chat");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].headers, (Headers{{"lan", "zh-hans"}}));
  EXPECT_FALSE(sent[0].replyAddress);

  // unregistered: the bus stops delivering and the handlers are forgotten
  v->Unregister("chatAll.chat");
  EXPECT_EQ(v->handlers.count("chatAll.chat"), 0u);
  ASSERT_TRUE(BusRegistered({}));
}

TEST_F(VertxBehaviourTest, RequestGetsItsReplyOnceOnAFreshReplyAddress) {
  bus.SetResponder("echo", [](const std::string& body, const ChatBus::Headers& h) -> std::optional<std::string> {
    return "re:" + body + ":" + (h.count("uid") ? h.at("uid") : std::string());
  });
  VertxBehaviour* v = ConnectedClient();
  std::vector<std::string> marks;
  v->Register("mark", [&](const std::string& b) { marks.push_back(b); });
  Reply reply;
  v->Request("echo", Headers{{"uid", "42"}}, "abc", reply.Handler());
  ASSERT_TRUE(StepUntil([&] { return reply.called; }));
  EXPECT_FALSE(reply.err);
  EXPECT_EQ(reply.body, "re:abc:42");

  auto sent = Frames(bus, "send", "echo");
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_TRUE(sent[0].replyAddress);
  const std::string replyAddress = *sent[0].replyAddress;
  EXPECT_TRUE(IsGuidText(replyAddress)) << replyAddress;
  EXPECT_EQ(v->replyHandlers.count(replyAddress), 0u);

  // a second answer on the same address reaches nobody
  bus.SendRawToAll(ChatBus::Frame(ChatBus::MessageJson(replyAddress, "again", {})));
  bus.PublishToAll("mark", "after");
  ASSERT_TRUE(StepUntil([&] { return !marks.empty(); }));
  EXPECT_EQ(reply.calls, 1);

  // without a callback a request is a plain send
  v->Request("echo", {}, "plain", nullptr);
  ASSERT_TRUE(ChatBus::WaitFor([&] { return Frames(bus, "send", "echo").size() == 2; }));
  EXPECT_FALSE(Frames(bus, "send", "echo")[1].replyAddress);
  EXPECT_EQ(Frames(bus, "send", "echo")[1].headers, Headers{});
}

TEST_F(VertxBehaviourTest, PingGoesOutOnConnectAndItsAnswerDropsTheReplyCallback) {
  VertxBehaviour* v = ConnectedClient();
  ASSERT_TRUE(ChatBus::WaitFor([&] { return bus.pingCount() == 1; }));
  auto pings = Frames(bus, "send", VertxBehaviour::kPingAddress);
  ASSERT_EQ(pings.size(), 1u);
  EXPECT_EQ(pings[0].body->msg, "{}");
  EXPECT_EQ(pings[0].headers, Headers{});
  ASSERT_TRUE(pings[0].replyAddress);
  ASSERT_TRUE(StepUntil([&] { return v->pinged; }));
  EXPECT_TRUE(v->replyHandlers.empty());
}

TEST_F(VertxBehaviourTest, PingAnswerOnlyMarksThePing) {
  VertxBehaviour* v = ConnectedClient();
  ASSERT_TRUE(StepUntil([&] { return v->pinged; }));
  std::vector<std::string> got;
  v->Register("x", [&](const std::string& b) { got.push_back(b); });
  ASSERT_TRUE(BusRegistered({"x"}));
  v->pinged = false;
  bus.SendRawToAll(ChatBus::Frame(ChatBus::MessageJson("x", "pong-body", {{"url", "p"}})));
  bus.PublishToAll("x", "marker");
  ASSERT_TRUE(StepUntil([&] { return !got.empty(); }));
  EXPECT_EQ(got, std::vector<std::string>{"marker"});
  EXPECT_TRUE(v->pinged);
}

TEST_F(VertxBehaviourTest, PingIntervalFollowsTheTimeOut) {
  struct Case {
    int32_t timeoutMs;
    double interval;
  };
  for (const Case c : {Case{10000, 10.0}, Case{500, 1.0}}) {
    SCOPED_TRACE(c.timeoutMs);
    // a thousand frames to an interval: the answers have ample wall time to arrive
    clock().SetSimulatedFrameSeconds(c.interval / 1000);
    int before = bus.pingCount();
    VertxBehaviour* v = NewClient("ping" + std::to_string(c.timeoutMs));
    ASSERT_EQ(v->Connect(bus.host(), bus.port(), 4096, c.timeoutMs, 100, 3, nullptr), VertxBehaviour::ConnectResult::ok);
    // The bus counts pings on its own thread, so a count may take two at once: the last ping of
    // the case before, still unread when `before` was taken, and this client's first.
    ASSERT_TRUE(StepUntil([&] { return v->isConnected() && bus.pingCount() > before; }));
    // Each ping clears `pinged` in the frame it is sent and its answer sets it again, so the frames
    // where it falls are the send times on the client's clock, however late the bus sees them.
    ASSERT_TRUE(StepUntil([&] { return v->pinged; }, 30s));
    ASSERT_TRUE(StepUntil([&] { return !v->pinged; }, 30s));
    double t1 = clock().realtimeD();
    ASSERT_TRUE(StepUntil([&] { return v->pinged; }, 30s));
    ASSERT_TRUE(StepUntil([&] { return !v->pinged; }, 30s));
    double t2 = clock().realtimeD();
    EXPECT_NEAR(t2 - t1, c.interval, c.interval * 0.01);
    EXPECT_EQ(bus.acceptedCount(), c.timeoutMs == 10000 ? 1 : 2) << "no reconnect";
    plat::Destroy(v->sceneObject());
    Step();
  }
}

TEST_F(VertxBehaviourTest, MissedPingReconnectsAndRegistersAgain) {
  bus.SetAnswerPing(false);
  VertxBehaviour* v = ConnectedClient(1000);
  v->Register("chatZone.chat.1", [](const std::string&) {});
  v->Register("chatAll.chat", [](const std::string&) {});
  ASSERT_TRUE(BusRegistered({"chatAll.chat", "chatZone.chat.1"}));
  ASSERT_TRUE(StepUntil([&] { return bus.acceptedCount() == 2; }));
  EXPECT_TRUE(BusRegistered({"chatAll.chat", "chatZone.chat.1"}));
  EXPECT_EQ(v->retry, 1);
}

TEST_F(VertxBehaviourTest, DroppedConnectionReconnectsRegistersAgainAndFailsPendingReplies) {
  VertxBehaviour* v = ConnectedClient();
  std::vector<std::string> got;
  v->Register("a", [&](const std::string& b) { got.push_back(b); });
  v->Register("b", [](const std::string&) {});
  ASSERT_TRUE(BusRegistered({"a", "b"}));

  // Nobody serves this address: the bus answers "err", which is ignored; the request stays pending.
  Reply pending;
  v->Request("nobody", {}, "x", pending.Handler());
  ASSERT_TRUE(ChatBus::WaitFor([&] { return bus.CountReceived("send", "nobody") == 1; }));
  bus.PublishToAll("a", "before");
  ASSERT_TRUE(StepUntil([&] { return got.size() == 1; }));
  EXPECT_FALSE(pending.called);

  bus.DropConnections();
  ASSERT_TRUE(StepUntil([&] { return pending.called; }));
  EXPECT_EQ(pending.err, "connection error or time out");
  EXPECT_FALSE(pending.body);
  EXPECT_EQ(v->retry, 1);
  ASSERT_TRUE(StepUntil([&] { return v->isConnected(); }));
  ASSERT_TRUE(BusRegistered({"a", "b"}));
  EXPECT_EQ(bus.acceptedCount(), 2);

  v->Publish("a", {}, "after");
  ASSERT_TRUE(StepUntil([&] { return got.size() == 2; }));
  EXPECT_EQ(got[1], "after");
  EXPECT_EQ(v->retry, 0) << "data resets the count";
  EXPECT_EQ(pending.calls, 1);
}

TEST_F(VertxBehaviourTest, OversizeFrameIsRefusedAndTheClientReconnects) {
  VertxBehaviour* v = ConnectedClient();
  std::vector<std::string> got;
  v->Register("a", [&](const std::string& b) { got.push_back(b); });
  ASSERT_TRUE(BusRegistered({"a"}));

  // a frame of exactly the limit is fine
  const std::string base = ChatBus::MessageJson("a", "", {});
  const std::string body((size_t{1} << 20) - base.size(), 'k');
  ASSERT_EQ(ChatBus::MessageJson("a", body, {}).size(), size_t{1} << 20);
  bus.SendRawToAll(ChatBus::Frame(ChatBus::MessageJson("a", body, {})));
  ASSERT_TRUE(StepUntil([&] { return got.size() == 1; }));
  EXPECT_EQ(got[0].size(), body.size());

  // one byte more is a protocol error: the connection closes and a new one registers again
  bus.SendRawToAll(std::string("\x00\x10\x00\x01", 4) + std::string(64, 'z'));
  // The bus must have seen the old connection close: until then its registration still counts,
  // and a publish would go to it alone.
  ASSERT_TRUE(StepUntil([&] { return bus.acceptedCount() == 2 && bus.openCount() == 1 && v->isConnected(); }));
  ASSERT_TRUE(BusRegistered({"a"}));
  EXPECT_TRUE(log().Contains("a frame of 1048577 bytes is over the limit of 1048576 bytes"));
  bus.PublishToAll("a", "next");
  ASSERT_TRUE(StepUntil([&] { return got.size() == 2; }));
  EXPECT_EQ(got[1], "next");
}

TEST_F(VertxBehaviourTest, FramesSplitIntoPiecesAreReassembled) {
  VertxBehaviour* v = ConnectedClient();
  std::vector<std::string> got;
  v->Register("a", [&](const std::string& b) { got.push_back(b); });
  ASSERT_TRUE(BusRegistered({"a"}));
  const std::vector<std::vector<size_t>> cases = {{1}, {4}, {3}, {2, 2, 5}, {4, 1}};
  for (size_t i = 0; i < cases.size(); ++i) {
    bus.SetWritePieces(cases[i], 1);
    bus.PublishToAll("a", "split message " + std::to_string(i) + " 中文");
    ASSERT_TRUE(StepUntil([&] { return got.size() == i + 1; })) << i;
    EXPECT_EQ(got[i], "split message " + std::to_string(i) + " 中文");
  }
  EXPECT_EQ(bus.acceptedCount(), 1);
}

TEST_F(VertxBehaviourTest, MalformedFrameIsDroppedAloneAndEmptyFrameResetsTheCounts) {
  VertxBehaviour* v = ConnectedClient();
  std::vector<std::string> got;
  v->Register("a", [&](const std::string& b) { got.push_back(b); });
  ASSERT_TRUE(BusRegistered({"a"}));

  bus.SendRawToAll(ChatBus::Frame("{not json") + ChatBus::Frame(R"({"type":"message","address":"a","headers":{"k":1}})") +
                   ChatBus::Frame(R"({"type":"err","address":"a","body":{"msg":"no"}})") +
                   ChatBus::Frame(ChatBus::MessageJson("a", "ok", {})));
  ASSERT_TRUE(StepUntil([&] { return !got.empty(); }));
  EXPECT_EQ(got, std::vector<std::string>{"ok"});
  EXPECT_EQ(log().Count("cannot read JSON"), 2u);
  EXPECT_EQ(bus.acceptedCount(), 1);

  v->retry = 2;
  v->totalRetry = 5;
  bus.SendRawToAll(ChatBus::Frame(""));
  ASSERT_TRUE(StepUntil([&] { return v->retry == 0 && v->totalRetry == 0; }));
  EXPECT_EQ(got.size(), 1u);
}

// A bus sending a flood of unreadable frames: the log stays within its bound and quotes no raw
// byte, readable frames among them are delivered, and too many in a row close the connection,
// after which the new one works.
TEST_F(VertxBehaviourTest, AFloodOfMalformedFramesIsLoggedWithinTheBoundAndTooManyInARowReconnect) {
  VertxBehaviour* v = ConnectedClient();
  std::vector<std::string> got;
  v->Register("a", [&](const std::string& b) { got.push_back(b); });
  ASSERT_TRUE(BusRegistered({"a"}));
  auto dropped = [&] {
    size_t n = 0;
    for (const auto& t : log().texts()) n += t.rfind("VertxBehaviour: dropped", 0) == 0;
    return n;
  };

  // 1,000 unreadable frames (raw control and invalid bytes among them), a readable one after every 50
  std::string burst;
  for (int i = 0; i < 1000; ++i) {
    burst += ChatBus::Frame("{\"bad\x1B[2J\xFF" + std::to_string(i));
    if (i % 50 == 49) burst += ChatBus::Frame(ChatBus::MessageJson("a", "ok" + std::to_string(i / 50), {}));
  }
  bus.SendRawToAll(burst);
  ASSERT_TRUE(StepUntil([&] { return got.size() == 20; }));
  EXPECT_EQ(got.back(), "ok19");
  EXPECT_EQ(bus.acceptedCount(), 1) << "never too many in a row";
  EXPECT_EQ(dropped(), static_cast<size_t>(VertxBehaviour::kBadFramesLogged));
  // the rest as one count once the stretch is over
  ASSERT_TRUE(StepUntil([&] { return log().Contains("VertxBehaviour: dropped 995 more unreadable frames"); },
                        std::chrono::seconds(60)));
  EXPECT_EQ(dropped(), static_cast<size_t>(VertxBehaviour::kBadFramesLogged) + 1);
  for (const auto& t : log().texts()) EXPECT_EQ(t, LocalUtils::Utils::PrintableText(t));

  // 1,000 in a row: the connection closes at the limit, the rest of the flood goes with it
  log().Clear();
  bus.SendRawToAll([] {
    std::string row;
    for (int i = 0; i < 1000; ++i) row += ChatBus::Frame("{not json");
    return row;
  }());
  ASSERT_TRUE(StepUntil([&] { return bus.acceptedCount() == 2 && bus.openCount() == 1 && v->isConnected(); }));
  ASSERT_TRUE(BusRegistered({"a"}));
  EXPECT_EQ(log().Count("100 unreadable frames in a row; the connection is closed"), 1u);
  bus.PublishToAll("a", "after");
  ASSERT_TRUE(StepUntil([&] { return got.size() == 21; }));
  EXPECT_EQ(got.back(), "after");
  EXPECT_LE(log().lines().size(), static_cast<size_t>(VertxBehaviour::kBadFramesLogged) + 3) << log().texts().size();
}

TEST_F(VertxBehaviourTest, AfterRetryCntReconnectsTheCallerDecides) {
  bus.SetRefuseConnections(true);  // every connection is closed as soon as it is made
  VertxBehaviour* v = NewClient();
  std::vector<int32_t> counts;
  std::function<void()> next;
  ASSERT_EQ(v->Connect(bus.host(), bus.port(), 4096, kQuietTimeoutMs, 100, 2,
                       [&](int32_t n, std::function<void()> go) {
                         counts.push_back(n);
                         next = std::move(go);
                       }),
            VertxBehaviour::ConnectResult::ok);
  ASSERT_TRUE(StepUntil([&] { return counts.size() == 1; }));
  EXPECT_EQ(counts[0], 2);
  StepFor(100ms);
  EXPECT_EQ(bus.acceptedCount(), 3) << "the first connection and two reconnects, then it waits";
  EXPECT_EQ(counts.size(), 1u);

  auto first = next;
  first();
  ASSERT_TRUE(StepUntil([&] { return counts.size() == 2; }));
  EXPECT_EQ(counts[1], 4);
  EXPECT_EQ(bus.acceptedCount(), 6);
  first();  // a used action does nothing
  StepFor(50ms);
  EXPECT_EQ(bus.acceptedCount(), 6);

  // once the component is gone, its action does nothing either
  plat::Destroy(v->sceneObject());
  Step();
  next();
  StepFor(50ms);
  EXPECT_EQ(bus.acceptedCount(), 6);
}

TEST_F(VertxBehaviourTest, WithoutOnRetryReconnectsGoOn) {
  bus.SetRefuseConnections(true);
  VertxBehaviour* v = NewClient();
  ASSERT_EQ(v->Connect(bus.host(), bus.port(), 4096, kQuietTimeoutMs, 100, 1, nullptr), VertxBehaviour::ConnectResult::ok);
  EXPECT_TRUE(StepUntil([&] { return bus.acceptedCount() >= 5; }));
}

TEST_F(VertxBehaviourTest, ConnectResultsAndCallsWithoutAConnection) {
  VertxBehaviour* v = NewClient();
  // nothing happens while no connection object exists
  v->Register("a", [](const std::string&) {});
  Reply r;
  v->Request("echo", {}, "x", r.Handler());
  v->Send("a", {}, "x");
  v->Publish("a", {}, "x");
  v->Unregister("a");
  EXPECT_TRUE(v->handlers.empty());
  EXPECT_TRUE(v->replyHandlers.empty());
  EXPECT_FALSE(v->isConnected());

  EXPECT_EQ(v->Connect("localhost", bus.port(), 4096, 10000, 100, 0, nullptr), VertxBehaviour::ConnectResult::networkError);
  EXPECT_TRUE(log().Contains("An invalid IP address was specified: localhost"));
  EXPECT_FALSE(v->isConnected());

  EXPECT_EQ(v->Connect(bus.host(), bus.port(), 4096, kQuietTimeoutMs, 100, 0, nullptr), VertxBehaviour::ConnectResult::ok);
  EXPECT_EQ(v->retryCnt, 3) << "a count of 0 keeps the default";
  ASSERT_TRUE(StepUntil([&] { return v->isConnected(); }));
  EXPECT_EQ(v->Connect(bus.host(), bus.port(), 4096, 1, 100, 9, nullptr), VertxBehaviour::ConnectResult::connected);
  EXPECT_EQ(v->retryCnt, 3);
  EXPECT_EQ(v->timeoutMilliSec, kQuietTimeoutMs);
  // the bus's accept may run a moment after the client sees its connect complete
  ASSERT_TRUE(StepUntil([&] { return bus.acceptedCount() >= 1; }));
  EXPECT_EQ(bus.acceptedCount(), 1);
}

TEST_F(VertxBehaviourTest, DestroyedClientClosesAndCallsNothingMore) {
  VertxBehaviour* v = ConnectedClient();
  int calls = 0;
  v->Register("a", [&](const std::string&) { ++calls; });
  Reply pending;
  v->Request("nobody", {}, "x", pending.Handler());
  ASSERT_TRUE(BusRegistered({"a"}));
  ASSERT_TRUE(ChatBus::WaitFor([&] { return bus.CountReceived("send", "nobody") == 1; }));

  bus.PublishToAll("a", "late");
  ASSERT_TRUE(ChatBus::WaitFor([&] { return v->tcp->queuedCount() > 0; }));
  plat::Destroy(v->sceneObject());  // asked for: takes effect at the end of the frame
  Step();
  EXPECT_TRUE(ChatBus::WaitFor([&] { return bus.openCount() == 0; }));
  StepFor(50ms);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(pending.called);
}
