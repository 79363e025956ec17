/*
 * Checks numeric endpoint parsing and a TCP socket whose connect runs in the background while send
 * and receive block. Each connection test opens the socket, begins a connect to a loopback
 * Listener and waits on an Outcome, which the completion fills in from another thread. Errors take
 * two routes: a call that cannot start returns false and fills its SocketError, while a connect
 * that fails later reaches only the completion. The remaining checks cover how a connection ends,
 * from the peer's side or by a local shutdown.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/net/TcpSocket.h"

using plat::net::IpEndPoint;
using plat::net::SocketError;
using plat::net::TcpSocket;

namespace {

// A listening loopback socket on a free port.
class Listener {
 public:
  // Once the socket listens, the kernel completes connections by itself and queues them, so a test
  // may wait for its connect first and call Accept afterwards.
  Listener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 8);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  ~Listener() {
    if (fd_ >= 0) ::close(fd_);
  }
  int port() const { return port_; }
  int Accept() { return ::accept(fd_, nullptr, nullptr); }
  void Close() {
    ::close(fd_);
    // Marks the descriptor as gone, so the destructor does not close a number that may since have
    // been given to something else.
    fd_ = -1;
  }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// The outcome of an asynchronous connect, waited for.
struct Outcome {
  std::mutex mu;
  std::condition_variable cv;
  bool done = false;
  std::optional<SocketError> failure;
  std::thread::id thread;
  // The callback keeps a pointer to this Outcome, which therefore has to outlive a connect that
  // has begun.
  TcpSocket::ConnectDone Callback() {
    return [this](const std::optional<SocketError>& f) {
      // The fields are written under the lock because the completion runs on a different thread
      // from the one in Wait.
      std::lock_guard<std::mutex> lock(mu);
      done = true;
      failure = f;
      thread = std::this_thread::get_id();
      cv.notify_all();
    };
  }
  bool Wait() {
    std::unique_lock<std::mutex> lock(mu);
    // The predicate covers a completion that ran before the wait began, and wakeups without cause.
    // After 10 s without one the result is false.
    return cv.wait_for(lock, std::chrono::seconds(10), [&] { return done; });
  }
};

}  // namespace

TEST(IpEndPointTest, ParsesNumericAddressesOnly) {
  auto v4 = IpEndPoint::Parse("127.0.0.1", 8090);
  ASSERT_TRUE(v4);
  EXPECT_EQ(v4->family(), AF_INET);
  EXPECT_EQ(v4->ToString(), "127.0.0.1:8090");
  auto v6 = IpEndPoint::Parse("::1", 0);
  ASSERT_TRUE(v6);
  EXPECT_EQ(v6->family(), AF_INET6);
  // The brackets keep the address's own colons apart from the one before the port. Port 0 is
  // accepted, so the valid range is 0 to 65535.
  EXPECT_EQ(v6->ToString(), "[::1]:0");
  for (const char* bad : {"localhost", "", "1.2.3", "127.0.0.1 ", "256.0.0.1", "chat.example.com"})
    EXPECT_FALSE(IpEndPoint::Parse(bad, 80)) << bad;
  // Eleven characters with a zero byte after the ninth. A parser that stopped at that byte would
  // see a valid address and accept it.
  EXPECT_FALSE(IpEndPoint::Parse(std::string("127.0.0.1\0x", 11), 80));
  EXPECT_FALSE(IpEndPoint::Parse("127.0.0.1", -1));
  EXPECT_FALSE(IpEndPoint::Parse("127.0.0.1", 65536));
}

TEST(TcpSocketTest, ConnectsInTheBackgroundAndExchangesBytes) {
  Listener server;
  TcpSocket s;
  SocketError e;
  ASSERT_TRUE(s.Open(AF_INET, &e)) << e.message;
  ASSERT_TRUE(s.SetNoDelay(true, &e));
  ASSERT_TRUE(s.SetSendTimeout(1000, &e));
  ASSERT_TRUE(s.SetBufferSizes(4096, &e));
  EXPECT_FALSE(s.SetSendTimeout(-1, &e));
  EXPECT_EQ(e.code, EINVAL);
  Outcome out;
  ASSERT_TRUE(s.BeginConnect(*IpEndPoint::Parse("127.0.0.1", server.port()), out.Callback(), &e)) << e.message;
  // A socket takes one connect: the second is turned down whether the first is still pending or
  // has already succeeded.
  EXPECT_FALSE(s.BeginConnect(*IpEndPoint::Parse("127.0.0.1", server.port()), out.Callback(), &e));
  ASSERT_TRUE(out.Wait());
  EXPECT_FALSE(out.failure);
  EXPECT_NE(out.thread, std::this_thread::get_id());
  EXPECT_TRUE(s.connected());

  int peer = server.Accept();
  ASSERT_GE(peer, 0);
  const uint8_t hello[] = {'h', 'i', 0, 1};
  ASSERT_EQ(s.Send(hello, sizeof hello, &e), 4);
  char got[4];
  // TCP may deliver the four bytes in pieces, so MSG_WAITALL holds the call until they are all
  // there.
  ASSERT_EQ(::recv(peer, got, 4, MSG_WAITALL), 4);
  EXPECT_EQ(std::string(got, 4), std::string("hi\0\1", 4));
  ASSERT_EQ(::send(peer, "back", 4, 0), 4);
  uint8_t buf[16];
  ASSERT_EQ(s.Receive(buf, sizeof buf, &e), 4);
  ::close(peer);
  EXPECT_EQ(s.Receive(buf, sizeof buf, &e), 0) << "the peer closed its side";
  // a peer that went away is an error result, not a signal
  long r = 0;
  // The first sends after the peer has closed may succeed, because the kernel merely queues the
  // bytes. The peer's reset then makes a later one fail, hence the repeated tries.
  for (int i = 0; i < 100 && r >= 0; ++i) r = s.Send(hello, sizeof hello, &e);
  EXPECT_LT(r, 0);
  // Which code appears depends on whether the send meets the reset itself or a connection already
  // marked as broken.
  EXPECT_TRUE(e.code == EPIPE || e.code == ECONNRESET) << e.code;
  EXPECT_TRUE(s.Shutdown(&e));
  EXPECT_FALSE(s.connected());
  s.Close();
  EXPECT_FALSE(s.isOpen());
}

TEST(TcpSocketTest, RefusedConnectIsReportedToTheCompletion) {
  Listener server;
  int port = server.port();
  // With the listener gone nothing accepts on that port, so the loopback interface refuses the
  // connect promptly.
  server.Close();
  TcpSocket s;
  SocketError e;
  ASSERT_TRUE(s.Open(AF_INET, &e));
  Outcome out;
  // True means only that the attempt has started; the refusal arrives through the callback.
  ASSERT_TRUE(s.BeginConnect(*IpEndPoint::Parse("127.0.0.1", port), out.Callback(), &e));
  ASSERT_TRUE(out.Wait());
  ASSERT_TRUE(out.failure);
  EXPECT_EQ(out.failure->code, ECONNREFUSED);
  EXPECT_FALSE(out.failure->message.empty());
  EXPECT_FALSE(s.connected());
}

TEST(TcpSocketTest, ShutdownWakesABlockedReceive) {
  Listener server;
  TcpSocket s;
  SocketError e;
  ASSERT_TRUE(s.Open(AF_INET, &e));
  Outcome out;
  ASSERT_TRUE(s.BeginConnect(*IpEndPoint::Parse("127.0.0.1", server.port()), out.Callback(), &e));
  ASSERT_TRUE(out.Wait());
  int peer = server.Accept();
  // Starts at -2 so that an unchanged value shows that Receive has not returned yet.
  std::atomic<long> got{-2};
  std::thread reader([&] {
    uint8_t b[8];
    SocketError re;
    got = s.Receive(b, sizeof b, &re);
  });
  // Gives the reader time to enter Receive. If Shutdown came first, there would be no blocked call
  // to wake.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(got.load(), -2);
  ASSERT_TRUE(s.Shutdown(&e));
  reader.join();
  // The woken call returns 0, the same end-of-stream result as when the peer closes, and not an
  // error.
  EXPECT_EQ(got.load(), 0);
  ::close(peer);
}

TEST(TcpSocketTest, ConnectOnAClosedSocketCannotBegin) {
  TcpSocket s;
  SocketError e;
  Outcome out;
  EXPECT_FALSE(s.BeginConnect(*IpEndPoint::Parse("127.0.0.1", 1), out.Callback(), &e));
  EXPECT_EQ(e.code, EBADF);
  // an address of the other family cannot begin either
  ASSERT_TRUE(s.Open(AF_INET, &e));
  // The address parses, but it is IPv6 and the socket was opened for IPv4.
  EXPECT_FALSE(s.BeginConnect(*IpEndPoint::Parse("::1", 1), out.Callback(), &e));
  EXPECT_NE(e.code, 0);
  // A connect that did not begin reports through its return value and e alone; its completion must
  // not run.
  EXPECT_FALSE(out.done);
}
