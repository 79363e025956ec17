/*
 * Drives RawTCP over real sockets and checks what its user sees: connection results, payloads and
 * errors all come out of the one TryGet queue as messages. The fixture starts a fresh ChatBus for
 * every test, and that bus answers a publish with a message the test can compare. Since results
 * arrive at their own time, the tests poll with a wall-clock limit instead of sleeping. A test
 * takes the connect message first, because it is ahead of any payload in the queue.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ChatBus.h"
#include "net/RawTCP.h"

using sample::ChatBus;

namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }
std::string Text(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }

// Waits (by wall time) for the next message of the connection.
bool NextMessage(RawTCP& tcp, RawTCP::Message& m, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  // Each poll tries to take one message, so a true result means that m has been filled and that
  // message is gone from the queue.
  return ChatBus::WaitFor([&] { return tcp.TryGet(m); }, limit);
}

// A loopback port with nothing listening on it.
int ClosedPort() {
  // The port stays 0 in the zeroed address, so the kernel picks a free one at bind and getsockname
  // reads it back. The socket never listens, and a connect to the port is refused.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return ntohs(a.sin_port);
}

class RawTCPTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a bus that
    // did not start.
    ASSERT_TRUE(bus.Start(&why)) << why;
  }
  // As a fixture member the bus outlives every RawTCP that is local to a test body.
  ChatBus bus;
};

}  // namespace

TEST_F(RawTCPTest, ConnectsAndSendsWhatWasQueuedWhileConnecting) {
  RawTCP tcp(bus.host(), bus.port(), 4096, 10000);
  // queued at once, while still connecting: it waits for the connection
  tcp.SendAsync(Bytes(R"({"type":"register","address":"me"})"));
  RawTCP::Message m;
  ASSERT_TRUE(NextMessage(tcp, m));
  EXPECT_TRUE(m.isSuccess());
  EXPECT_TRUE(m.connectFlag);
  EXPECT_TRUE(tcp.connected());

  tcp.SendAsync({});  // an empty payload is not sent
  tcp.SendAsync(Bytes(R"({"type":"publish","address":"me","body":{"msg":"hello"}})"));
  ASSERT_TRUE(NextMessage(tcp, m));
  ASSERT_TRUE(m.isSuccess());
  EXPECT_FALSE(m.connectFlag);
  EXPECT_EQ(Text(m.bytes), ChatBus::MessageJson("me", "hello", {}));
  // The two are the register and the publish. The publish was queued after the empty payload and
  // has already been answered, so a frame for the empty one would have been counted by now.
  EXPECT_EQ(bus.received().size(), 2u);
}

TEST_F(RawTCPTest, LargePayloadTravelsInOneFrameAndBuffersStayGrown) {
  RawTCP tcp(bus.host(), bus.port(), 4096, 10000);
  tcp.SendAsync(Bytes(R"({"type":"register","address":"me"})"));
  RawTCP::Message m;
  ASSERT_TRUE(NextMessage(tcp, m));
  ASSERT_TRUE(m.connectFlag);
  // With 39940 letters and 51 characters of JSON around them the text is 39991 bytes. That is over
  // 32768, so the 65536 expected below is the first power of two that holds it.
  std::string body(40000 - 60, 'b');
  std::string json = R"({"type":"publish","address":"me","body":{"msg":")" + body + R"("}})";
  ASSERT_GT(json.size(), 39900u);
  tcp.SendAsync(Bytes(json));
  ASSERT_TRUE(NextMessage(tcp, m));
  ASSERT_TRUE(m.isSuccess());
  EXPECT_EQ(Text(m.bytes), ChatBus::MessageJson("me", body, {}));
  EXPECT_EQ(tcp.sendBufferSize(), 65536u);
  EXPECT_EQ(tcp.receiveBufferSize(), 65536u);

  tcp.SendAsync(Bytes(R"({"type":"publish","address":"me","body":{"msg":"small"}})"));
  ASSERT_TRUE(NextMessage(tcp, m));
  EXPECT_EQ(Text(m.bytes), ChatBus::MessageJson("me", "small", {}));
  // A small message after the large one must leave both buffers at their grown size.
  EXPECT_EQ(tcp.sendBufferSize(), 65536u);
  EXPECT_EQ(tcp.receiveBufferSize(), 65536u);
}

TEST_F(RawTCPTest, FailuresAreQueuedAsErrors) {
  struct Case {
    const char* name;
    std::string host;
    int port;
    const char* fragment;
  };
  // The first two cases use the bus's live port, so only the host can make them fail: even
  // "localhost" is rejected, as names are not resolved. 70000 is above the highest port, 65535,
  // and 111 is Linux's ECONNREFUSED.
  const Case cases[] = {
      {"host name", "localhost", bus.port(), "An invalid IP address was specified: localhost"},
      {"empty host", "", bus.port(), "An invalid IP address was specified"},
      {"port out of range", "127.0.0.1", 70000, "An invalid IP address was specified"},
      {"refused", "127.0.0.1", ClosedPort(), "errCode: 111"},
  };
  for (const auto& c : cases) {
    RawTCP tcp(c.host, c.port, 4096, 10000);
    RawTCP::Message m;
    ASSERT_TRUE(NextMessage(tcp, m)) << c.name;
    ASSERT_FALSE(m.isSuccess()) << c.name;
    EXPECT_NE(m.err->find(c.fragment), std::string::npos) << c.name << ": " << *m.err;
    EXPECT_NE(m.err->find("\ntime: "), std::string::npos) << c.name;
    // Polled, so the test does not rely on the close being complete when the error is read.
    EXPECT_TRUE(ChatBus::WaitFor([&] { return tcp.closed(); })) << c.name;
    tcp.SendAsync(Bytes("{}"));  // dropped after a close
  }
}

TEST_F(RawTCPTest, ConnectTimesOut) {
  // A listener that never accepts and whose queue is full: further connects get no answer.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(::listen(fd, 0), 0);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  int port = ntohs(a.sin_port);
  std::vector<std::unique_ptr<RawTCP>> fillers;
  std::unique_ptr<RawTCP> hanging;
  // The kernel can complete a few connects for the listener without any accept. Those clients are
  // kept in fillers, since destroying them could free their places, and the loop ends at the first
  // one that gets no answer.
  for (int i = 0; i < 8 && !hanging; ++i) {
    auto t = std::make_unique<RawTCP>("127.0.0.1", port, 4096, 200);
    RawTCP::Message m;
    ASSERT_TRUE(NextMessage(*t, m, std::chrono::seconds(5)));
    if (m.isSuccess()) {
      fillers.push_back(std::move(t));
    } else {
      // The limit of 200 ms passed above is reported in seconds, as 0.2.
      ASSERT_EQ(*m.err, "Socket: 建立连接超时, TimeOut = 0.2秒");
      hanging = std::move(t);
    }
  }
  ::close(fd);
  // The skip also returns from the test, which keeps the null pointer from being used below.
  if (!hanging) GTEST_SKIP() << "this kernel answered every connect to a full queue";
  EXPECT_TRUE(hanging->closed());
}

TEST_F(RawTCPTest, PeerGoingAwayIsAnErrorAndCloseEndsTheThreads) {
  auto tcp = std::make_unique<RawTCP>(bus.host(), bus.port(), 4096, 10000);
  RawTCP::Message m;
  ASSERT_TRUE(NextMessage(*tcp, m));
  ASSERT_TRUE(m.connectFlag);
  // A client's connect can complete before the server has accepted it. Without this wait the drop
  // could come too early and find no connection to close.
  ASSERT_TRUE(ChatBus::WaitFor([&] { return bus.openCount() == 1; }));
  bus.DropConnections();
  ASSERT_TRUE(NextMessage(*tcp, m));
  ASSERT_FALSE(m.isSuccess());
  EXPECT_NE(m.err->find("closed by the peer"), std::string::npos) << *m.err;
  EXPECT_TRUE(ChatBus::WaitFor([&] { return tcp->state() == RawTCP::ConnectState::ToClose; }));

  auto open = std::make_unique<RawTCP>(bus.host(), bus.port(), 4096, 10000);
  ASSERT_TRUE(NextMessage(*open, m));
  ASSERT_TRUE(m.connectFlag);
  ASSERT_TRUE(ChatBus::WaitFor([&] { return bus.openCount() == 1; }));
  open->CloseAsync();
  // Read without polling: the state must have changed by the time CloseAsync returns, while the
  // bus notices the close only later.
  EXPECT_EQ(open->state(), RawTCP::ConnectState::ToClose);
  EXPECT_TRUE(ChatBus::WaitFor([&] { return bus.openCount() == 0; }));
  open->SendAsync(Bytes("{}"));
  open.reset();  // joins whatever is left
  tcp.reset();
}

// The length prefix is read as an unsigned big-endian number, so 80 00 00 00 is 2147483648. The
// explicit length of 4 keeps the zero bytes, which would otherwise end the string.
TEST_F(RawTCPTest, OversizeFrameClosesTheConnection) {
  RawTCP tcp(bus.host(), bus.port(), 4096, 10000);
  RawTCP::Message m;
  ASSERT_TRUE(NextMessage(tcp, m));
  ASSERT_TRUE(m.connectFlag);
  ASSERT_TRUE(ChatBus::WaitFor([&] { return bus.openCount() == 1; }));
  // announces 2 GiB and sends a little
  bus.SendRawToAll(std::string("\x80\x00\x00\x00", 4) + "tail");
  ASSERT_TRUE(NextMessage(tcp, m));
  ASSERT_FALSE(m.isSuccess());
  EXPECT_NE(m.err->find("a frame of 2147483648 bytes is over the limit of 1048576 bytes"), std::string::npos) << *m.err;
  EXPECT_TRUE(ChatBus::WaitFor([&] { return bus.openCount() == 0; }));
  // The announced size must be refused before the buffer is grown for it.
  EXPECT_EQ(tcp.receiveBufferSize(), 16384u);
}
