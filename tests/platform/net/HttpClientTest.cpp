/*
 * Runs the HTTP client against loopback servers and checks what it sends, how it reports progress
 * and failure, and at which moment an exchange counts as done. The client is attached to the
 * engine's driver, so stepping frames is what carries an exchange to completion. Tests therefore
 * start a request, step with short pauses while the server thread works, and then read the result.
 * Waits are bounded by wall time, which turns a hang into a failed assertion. LoopbackServer
 * serves ordinary routes, while RawOneShotServer is used where the exact bytes or the moment of
 * the reply matter.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/net/HttpClient.h"
#include "support/EngineFixture.h"
#include "support/RawOneShotServer.h"

using plat::net::Headers;
using plat::net::HttpClient;
using testing_support::EngineTest;

namespace {

// A loopback server on a free port, run on its own thread for the length of a test.
class LoopbackServer {
 public:
  // Tests add their routes through server() when it is already listening, so a route has to be
  // registered before its path is requested.
  LoopbackServer() {
    server_.set_keep_alive_max_count(1);  // no idle connections to wait out at the end
    port_ = server_.bind_to_any_port("127.0.0.1");
    // listen_after_bind() blocks until the server is stopped, hence the thread. The constructor
    // returns only once the server reports that it is running, so the first request finds it
    // listening and the destructor's stop() has a running server to act on.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    // Stopping makes the listening call return, which lets the join finish. A std::thread
    // destroyed while still joinable would terminate the program.
    server_.stop();
    thread_.join();
  }
  httplib::Server& server() { return server_; }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int port() const { return port_; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// A port that refuses connections: bound once, then released.
int FreePort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 asks the kernel to choose a free port; getsockname then writes the chosen one back into
  // the same structure, in network byte order.
  a.sin_port = 0;
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return ntohs(a.sin_port);
}

class HttpClientTest : public EngineTest {
 protected:
  void SetUp() override {
    // The engine is set up before the client attaches to its driver, and TearDown goes the other
    // way round, so the client lets go before the engine is taken down.
    EngineTest::SetUp();
    client.AttachTo(engine().driver());
  }
  void TearDown() override {
    client.Detach();
    EngineTest::TearDown();
  }
  // Steps frames until the exchange is done, for up to 20 s of wall time (loaded CI machines).
  bool StepUntilDone(const std::shared_ptr<plat::net::HttpExchange>& x) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!x->isDone() && std::chrono::steady_clock::now() < until) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Running out of time shows up as false here, so callers assert on the result before they look
    // at the exchange.
    return x->isDone();
  }
  // GoogleTest builds a new fixture for each test, so options changed in one test do not reach the
  // next.
  HttpClient client;
};

using testing_support::RawOneShotServer;

TEST_F(HttpClientTest, PostSendsTheBodyAndHeadersInOrder) {
  // The length is given because the body starts with a zero byte, where a plain C string would
  // end: 57 bytes of status line and headers plus 3 of body make 60.
  RawOneShotServer srv(std::string("HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\n\r\n\x00\x08\x01", 60));
  std::string body("\x00\x01\x02\xff", 4);
  auto x = client.Post(srv.url("/game"), plat::net::Bytes(body.begin(), body.end()),
                       Headers{{"Session", "null"}, {"URL", "firstConnect"}, {"Retry", "False"}, {"zoneTag", ""}});
  ASSERT_TRUE(StepUntilDone(x));
  EXPECT_FALSE(x->error());
  EXPECT_EQ(x->statusCode(), 200);
  EXPECT_EQ(x->bytes(), (plat::net::Bytes{0x00, 0x08, 0x01}));
  std::string raw = srv.raw();
  // Matching from line break to line break finds a whole header line, not a fragment of another
  // one.
  size_t session = raw.find("\r\nSession: null\r\n");
  size_t url = raw.find("\r\nURL: firstConnect\r\n");
  size_t retry = raw.find("\r\nRetry: False\r\n");
  size_t zone = raw.find("\r\nzoneTag:\r\n");
  ASSERT_NE(session, std::string::npos) << raw;
  ASSERT_NE(zone, std::string::npos) << raw;  // an empty header is still sent
  // This chain also catches a missing URL or Retry header. find() then gives npos, the largest
  // size_t, which cannot be less than the position that follows.
  EXPECT_LT(session, url);
  EXPECT_LT(url, retry);
  EXPECT_LT(retry, zone);
  EXPECT_EQ(raw.substr(raw.size() - 4), body);
}

TEST_F(HttpClientTest, GetReportsProgressAndStatus) {
  LoopbackServer srv;
  std::string payload(200000, 'z');
  srv.server().Get("/sized.zip", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(payload, "application/zip");
  });
  srv.server().Get("/unsized.zip", [&](const httplib::Request&, httplib::Response& res) {
    // Without a content length the client cannot know the total. The provider is called with
    // offsets 0, 50000, 100000 and 150000, then once more at 200000, where it ends the body. The 5
    // ms pauses spread the chunks over several frames.
    res.set_chunked_content_provider("application/zip", [&](size_t offset, httplib::DataSink& sink) {
      if (offset >= payload.size()) {
        sink.done();
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      size_t n = std::min<size_t>(50000, payload.size() - offset);
      sink.write(payload.data() + offset, n);
      return true;
    });
  });
  srv.server().Get("/partial.zip", [&](const httplib::Request&, httplib::Response& res) {
    res.status = 206;
    res.set_content("abc", "application/zip");
  });

  auto sized = client.Get(srv.url("/sized.zip"));
  ASSERT_TRUE(StepUntilDone(sized));
  EXPECT_FALSE(sized->error());
  EXPECT_EQ(sized->bytes().size(), payload.size());
  EXPECT_FLOAT_EQ(sized->progress(), 1.0f);

  auto unsized = client.Get(srv.url("/unsized.zip"));
  bool sawNegative = false;
  // Stepped by hand because progress has to be sampled in mid-transfer, which StepUntilDone would
  // hide.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!unsized->isDone() && std::chrono::steady_clock::now() < until) {
    Step();
    // Only samples taken after the first bytes and before completion count, as that is when an
    // unknown length must show as negative progress.
    if (unsized->bytesReceived() > 0 && !unsized->isDone()) sawNegative = sawNegative || unsized->progress() < 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(unsized->isDone());
  EXPECT_TRUE(sawNegative);
  EXPECT_EQ(unsized->contentLength(), -1);
  EXPECT_EQ(unsized->bytes().size(), payload.size());

  auto partial = client.Get(srv.url("/partial.zip"));
  ASSERT_TRUE(StepUntilDone(partial));
  EXPECT_FALSE(partial->error());
  // A 206 counts as success, although the request did not ask for a range.
  EXPECT_EQ(partial->statusCode(), 206);
}

TEST_F(HttpClientTest, FailureTextsCarryOnlyMeaningfulDigits) {
  LoopbackServer srv;
  srv.server().Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
  srv.server().Post("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 502; });

  auto missing = client.Get(srv.url("/missing"));
  ASSERT_TRUE(StepUntilDone(missing));
  ASSERT_TRUE(missing->error());
  EXPECT_EQ(*missing->error(), "404 Not Found");
  EXPECT_EQ(missing->statusCode(), 404);

  auto broken = client.Post(srv.url("/broken"), {}, {});
  ASSERT_TRUE(StepUntilDone(broken));
  // value_or keeps a missing error from being dereferenced; it fails the comparison instead.
  EXPECT_EQ(broken->error().value_or(""), "502 Bad Gateway");

  // a refused connection names no port or address
  auto refused = client.Post("http://127.0.0.1:" + std::to_string(FreePort()) + "/x", {}, {});
  ASSERT_TRUE(StepUntilDone(refused));
  ASSERT_TRUE(refused->error());
  EXPECT_EQ(refused->error()->find_first_of("0123456789"), std::string::npos) << *refused->error();
  // No response arrived, so there is no status to report and the code stays 0.
  EXPECT_EQ(refused->statusCode(), 0);

  auto badHost = client.Get("http://[::1/x");  // malformed address
  // A URL that cannot be used still yields an exchange that finishes with an error, so callers
  // have one path for failures.
  ASSERT_TRUE(StepUntilDone(badHost));
  ASSERT_TRUE(badHost->error());
  EXPECT_EQ(badHost->error()->find_first_of("0123456789"), std::string::npos) << *badHost->error();
}

TEST_F(HttpClientTest, LibcurlTimeOutAndDisposeEndTheExchange) {
  // Declared before the server: its handler threads read the flag until the server has stopped.
  std::atomic<bool> release{false};
  LoopbackServer srv;
  srv.server().Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
    // The handler holds its reply until released. The 3000 naps of 10 ms cap that at about 30 s,
    // so a test that stops early on a failed assertion still ends.
    for (int i = 0; i < 3000 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    res.set_content("late", "text/plain");
  });
  client.options().totalTimeoutSeconds = 0.3;
  auto slow = client.Get(srv.url("/slow"));
  ASSERT_TRUE(StepUntilDone(slow));
  ASSERT_TRUE(slow->error());
  EXPECT_EQ(slow->error()->find_first_of("0123456789"), std::string::npos) << *slow->error();

  // Raised well above the time the next steps take, so that Dispose and not the time limit ends
  // the second exchange.
  client.options().totalTimeoutSeconds = 30;
  auto cancelled = client.Get(srv.url("/slow"));
  Step(2);
  cancelled->Dispose();
  // Dispose takes effect at once: the exchange is done and no longer counted as running without
  // another frame.
  EXPECT_TRUE(cancelled->isDone());
  EXPECT_EQ(client.runningCount(), 0u);
  // Lets waiting handlers return, so the server's destructor does not have to sit out their 30 s.
  release = true;
}

// Connecting and sending happen as the exchange starts and between frames, so a loopback reply is
// seen at the first frame's pump after it arrived; until that pump the exchange is not done, even
// though the client has read it.
TEST_F(HttpClientTest, AReplyThatHasArrivedIsSeenAtTheNextFramesPump) {
  testing_support::RawOneShotServer srv;
  auto x = client.Post(srv.url("/vornkServer/"), {'a', 'b'}, {});
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!srv.answered() && std::chrono::steady_clock::now() < until) {
    // Advance moves the transfer along without running a frame, which is what separates having the
    // reply from reporting it.
    client.Advance();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(srv.answered());
  client.Advance();
  EXPECT_FALSE(x->isDone());
  Step();
  ASSERT_TRUE(x->isDone());
  EXPECT_FALSE(x->error());
  EXPECT_EQ(x->statusCode(), 200);
  EXPECT_EQ(x->bytes(), plat::net::Bytes{0});
}

}  // namespace
