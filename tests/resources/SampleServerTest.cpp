/*
 * Starts a server on the loopback address over a temporary folder with one ten-byte file, then
 * talks to it over HTTP. Requests sent through the fixture's client need Run, which polls until
 * the exchange is done. What the client received is checked first, then the server's own record of
 * exchanges.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <httplib.h>

#include "SampleServer.h"
#include "platform/io/Files.h"
#include "platform/io/TempDir.h"
#include "platform/net/HttpClient.h"

namespace {

class SampleServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plat::Files::WriteAll(dir.File("a.bin"), "0123456789"));
    // Port 0 lets the system pick a free port, so requests take their address from Url() or port()
    // after Start.
    server = std::make_unique<sample::SampleServer>(sample::SampleServer::Options{"127.0.0.1", 0, dir.path()});
    ASSERT_TRUE(server->Start());
  }
  // Polls with 1 ms sleeps, up to 5000 times, and hands the exchange back even if it is still
  // unfinished.
  std::shared_ptr<plat::net::HttpExchange> Run(std::shared_ptr<plat::net::HttpExchange> x) {
    for (int i = 0; i < 5000 && !x->isDone(); ++i) {
      client.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return x;
  }
  std::string Body(const plat::net::HttpExchange& x) { return std::string(x.bytes().begin(), x.bytes().end()); }
  // Members are destroyed in reverse order: client, server, then the folder the server reads from.
  TempDir dir;
  std::unique_ptr<sample::SampleServer> server;
  plat::net::HttpClient client;
};

TEST_F(SampleServerTest, ServesFilesWholeOrByRangeAndRefusesPathsOutsideItsFolder) {
  auto x = Run(client.Get(server->Url("/a.bin"), {{"X-Test", "1"}}));
  EXPECT_EQ(x->statusCode(), 200);
  EXPECT_EQ(Body(*x), "0123456789");
  // Both ends of the range are included: offsets 2 to 4 of "0123456789" give the three bytes
  // "234".
  auto r = Run(client.Get(server->Url("/a.bin"), {{"Range", "bytes=2-4"}}));
  EXPECT_EQ(r->statusCode(), 206);
  EXPECT_EQ(Body(*r), "234");
  // sent as they are (libcurl would tidy the dot segments away)
  httplib::Client raw("127.0.0.1", server->port());
  for (const char* bad : {"/missing.bin", "/../a.bin", "/%2e%2e/a.bin", "/sub/../a.bin", "/a.bin/", "//etc/passwd"}) {
    auto res = raw.Get(bad);
    ASSERT_TRUE(res) << bad;
    EXPECT_EQ(res->status, 404) << bad;
  }

  auto all = server->exchanges().All();
  ASSERT_GE(all.size(), 2u);
  EXPECT_EQ(all[0].seq, 1u);
  EXPECT_EQ(all[0].method, "GET");
  EXPECT_EQ(all[0].path, "/a.bin");
  EXPECT_EQ(sample::FindHeader(all[0].requestHeaders, "x-test"), "1");
  EXPECT_EQ(all[0].status, 200);
  EXPECT_EQ(all[0].responseBody, "0123456789");
  EXPECT_EQ(all[1].status, 206);
}

TEST_F(SampleServerTest, FaultsApplyAsManyTimesAsAskedThenFilesAreServedAgain) {
  auto f = sample::GetFault::Status(503);
  // Faults on one path are used up in the order injected: two 503 answers, one reply cut after 4
  // bytes, then the file.
  f.times = 2;
  server->InjectGetFault("/a.bin", f);
  server->InjectGetFault("/a.bin", sample::GetFault::Truncate(4));
  EXPECT_EQ(Run(client.Get(server->Url("/a.bin")))->statusCode(), 503);
  EXPECT_EQ(Run(client.Get(server->Url("/a.bin")))->statusCode(), 503);
  auto cut = Run(client.Get(server->Url("/a.bin")));
  EXPECT_TRUE(cut->error());  // the connection closed before the announced length
  auto ok = Run(client.Get(server->Url("/a.bin")));
  EXPECT_FALSE(ok->error());
  EXPECT_EQ(Body(*ok), "0123456789");
  auto all = server->exchanges().All();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[2].fault, "truncate");
  EXPECT_EQ(all[2].responseBody, "0123");
}

TEST_F(SampleServerTest, PostsGoToTheHandlerAndStopCutsADelayShort) {
  // With no handler set yet, a POST is answered 404.
  auto none = Run(client.Post(server->Url("/game"), {1, 2}, {{"URL", "firstConnect"}}));
  EXPECT_EQ(none->statusCode(), 404);
  server->SetPostHandler([](const sample::Request& req, sample::Reply& reply) {
    reply.body = req.Header("URL") + ":" + req.body;
  });
  auto x = Run(client.Post(server->Url("/game"), {'h', 'i'}, {{"URL", "firstConnect"}}));
  EXPECT_EQ(Body(*x), "firstConnect:hi");
  EXPECT_EQ(server->exchanges().Matching("POST", "/game").back().requestBody, "hi");

  server->InjectGetFault("*", sample::GetFault::Delay(20000));
  auto slow = client.Get(server->Url("/a.bin"));
  for (int i = 0; i < 2000 && server->exchanges().Count("GET", "/a.bin") == 0; ++i) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (i == 50) break;
  }
  // The clock runs around Stop alone, so the polling above does not count towards the five
  // seconds.
  auto started = std::chrono::steady_clock::now();
  server->Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  EXPECT_FALSE(server->running());
}

}  // namespace
