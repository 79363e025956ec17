// The transport's own cost beside the loopback round trip it serves.
//
//  BM_ClientBuildRequest    headers, encoding and encipherment of one request
//  BM_ClientReadReply10KiB  status byte, decipherment and decoding of a 10 KiB reply
//  BM_ClientOneRequest      both: the client's own work for one exchange
//  BM_ClientDecipher10KiB,  the two halves of reading that reply: the protocol's XXTEA over the
//  BM_ClientDecode10KiB     whole body (serial by construction), and the record decoding
//  BM_LoopbackRequests/N    N requests in sequence through the whole path (HttpBehaviour, the
//                           libcurl adapter, frames, the sample server on 127.0.0.1) with the same
//                           request and reply; reports requests per second, the round trip, and
//                           client_share_pct: the client's own work (building the same request and
//                           reading the same reply, as BM_ClientOneRequest) as a share of the round
//                           trip, both timed in the same loop on the same wall clock, alternated
//                           (target: under 5%).
//  BM_ClientAgainstFloor    the client's reading of the reply, and its whole work for one request,
//                           against the floor the protocol sets: the same XXTEA decipher of the
//                           same reply + libprotobuf decoding it (target: at most 1.0); the two
//                           ratios are the last lines.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "GameServer.h"
#include "PairedRatio.h"
#include "SampleServer.h"
#include "core/SysDelegate.h"
#include "net/HttpBehaviour.h"
#include "net/WWWAdapter.h"
#include "platform/crypto/Xxtea.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "records/Session.h"
#include "transport_reply.pb.h"

namespace {

// A request of a typical size: a login-like record of a few short texts.
std::shared_ptr<UserLoginRequest> MakeRequest() {
  auto r = std::make_shared<UserLoginRequest>();
  r->usr = "bench-player-0001";
  r->pwd = plat::Bytes(24, 'x');
  r->channel = "os";
  r->udid = "0f8e7d6c-5b4a-4938-8271-605f4e3d2c1b";
  r->imei = "ad-0001";
  r->androidid = "android-0001";
  return r;
}

// A reply of about 10 KiB: a zone list.
UserLoginResponse MakeReply() {
  UserLoginResponse r;
  r.playerId = "player-0001";
  r.ip = "127.0.0.1";
  r.lastZone = "zone-007";
  for (int i = 0; i < 150; ++i) {
    auto z = std::make_shared<ZoneStatus>();
    z->name = "zone-" + std::to_string(i);
    z->chName = "Zone number " + std::to_string(i) + " of the bench";
    z->status = i % 4;
    z->zoneId = 1000 + i;
    z->nickName = "nickname-of-player-" + std::to_string(i);
    r.zones.push_back(z);
  }
  return r;
}

struct ClientWork {
  ClientWork() {
    plat::EngineLog::SetConsoleLevel(plat::LogSeverity::Error);
    http = plat::SceneObject::Create("boot")->AddComponent<HttpBehaviour>();
    http->symKey = plat::Bytes(16, 0x37);
    http->cookie = "0f8e7d6c-5b4a-4938-8271-605f4e3d2c1b";
    http->zoneTag = "hunfu";
    http->platform = "android";
    request = MakeRequest();
    plat::Bytes enc = plat::proto::Encode(MakeReply());
    replyPlainSize = enc.size();
    reply = plat::crypto::XxteaEncrypt(enc, http->symKey);
    reply.insert(reply.begin(), 0);
  }
  size_t Build() {
    auto headers = http->BuildHeaders("newUserLogin", true, false, false, http->symKey);
    auto body = HttpBehaviour::BuildBody(UserLoginRequest::Schema(), request.get(), true, http->symKey);
    return headers.size() + body.size();
  }
  size_t Read() {
    auto o = HttpBehaviour::ReadReply(std::nullopt, reply, true, http->symKey, UserLoginResponse::Schema());
    return o.reply ? 1 : 0;
  }
  plat::Engine engine;
  HttpBehaviour* http = nullptr;
  std::shared_ptr<UserLoginRequest> request;
  plat::Bytes reply;
  size_t replyPlainSize = 0;
};

void BM_ClientBuildRequest(benchmark::State& state) {
  ClientWork w;
  for (auto _ : state) benchmark::DoNotOptimize(w.Build());
}
BENCHMARK(BM_ClientBuildRequest);

void BM_ClientReadReply10KiB(benchmark::State& state) {
  ClientWork w;
  for (auto _ : state) benchmark::DoNotOptimize(w.Read());
  state.counters["reply_bytes"] = static_cast<double>(w.replyPlainSize);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * w.reply.size()));
}
BENCHMARK(BM_ClientReadReply10KiB);

void BM_ClientOneRequest(benchmark::State& state) {
  ClientWork w;
  for (auto _ : state) {
    benchmark::DoNotOptimize(w.Build());
    benchmark::DoNotOptimize(w.Read());
  }
}
BENCHMARK(BM_ClientOneRequest);

void BM_ClientDecipher10KiB(benchmark::State& state) {
  ClientWork w;
  const plat::crypto::ByteView body(w.reply.data() + 1, w.reply.size() - 1);
  for (auto _ : state) benchmark::DoNotOptimize(plat::crypto::XxteaDecrypt(body, w.http->symKey));
}
BENCHMARK(BM_ClientDecipher10KiB);

void BM_ClientDecode10KiB(benchmark::State& state) {
  ClientWork w;
  const plat::Bytes plain = plat::proto::Encode(MakeReply());
  for (auto _ : state)
    benchmark::DoNotOptimize(plat::proto::DecodeAs(UserLoginResponse::Schema(), plain.data(), plain.size()));
}
BENCHMARK(BM_ClientDecode10KiB);

// The floor the protocol sets: the same XXTEA decipher of the same reply, and libprotobuf decoding
// what it gives (with freeing it), against the client's reading of the reply and its whole work
// for one exchange (building the request included).
struct FloorRatios {
  double read = 0;
  double exchange = 0;
  double readUs = 0, exchangeUs = 0, floorUs = 0;
};
FloorRatios g_floor;

// The client's share of the loopback round trip (of the run with many requests a round).
struct Share {
  double clientUs = 0, roundTripUs = 0;
} g_share;

void BM_ClientAgainstFloor(benchmark::State& state) {
  ClientWork w;
  {
    transportpb::UserLoginResponse check;
    auto plain = plat::crypto::XxteaDecrypt(plat::crypto::ByteView(w.reply.data() + 1, w.reply.size() - 1), w.http->symKey);
    if (!plain || !check.ParseFromArray(plain->data(), static_cast<int>(plain->size())) || check.zones_size() != 150) {
      state.SkipWithError("libprotobuf does not read the reply");
      return;
    }
  }
  size_t sink = 0;
  auto floor = [&] {
    auto plain = plat::crypto::XxteaDecrypt(plat::crypto::ByteView(w.reply.data() + 1, w.reply.size() - 1), w.http->symKey);
    auto m = std::make_unique<transportpb::UserLoginResponse>();
    if (plain) m->ParseFromArray(plain->data(), static_cast<int>(plain->size()));
    sink += static_cast<size_t>(m->zones_size());
  };
  for (auto _ : state) {
    auto read = benchsupport::PairedRatio([&] { sink += w.Read(); }, floor, 21, 50);
    auto whole = benchsupport::PairedRatio([&] { sink += w.Build() + w.Read(); }, floor, 21, 50);
    g_floor = FloorRatios{read.ratio, whole.ratio, read.ours * 1e6, whole.ours * 1e6, read.theirs * 1e6};
    state.counters["read_vs_floor"] = read.ratio;
    state.counters["exchange_vs_floor"] = whole.ratio;
  }
  benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_ClientAgainstFloor)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LoopbackRequests(benchmark::State& state) {
  const int perRound = static_cast<int>(state.range(0));
  sample::SampleServer server;
  if (!server.Start()) {
    state.SkipWithError("cannot start the sample server");
    return;
  }
  ClientWork w;
  sample::GameServer game(server);
  const plat::Bytes replyBytes = plat::proto::Encode(MakeReply());
  game.Handle("benchZones",
              [&](const sample::GameServer::Command&) { return sample::GameServer::Answer::Raw(replyBytes); });
  Client::Library::WWWAdapter::Install();
  HttpBehaviour::TIME_OUT_SEC = 1e9f;
  w.http->serverURL = server.Url("/vornkServer/");
  // a real session, so the requests are enciphered both ways under its key
  bool connected = false;
  w.http->ConnectServer([&](const std::optional<std::string>& err, std::shared_ptr<ConnectServer>) {
    connected = !err;
  }, false);
  for (int i = 0; i < 200000 && !connected; ++i) w.engine.driver().Step();
  if (!connected) {
    state.SkipWithError("handshake failed");
    return;
  }
  int done = 0;
  bool failed = false;
  OnServerResponse<UserLoginResponse> cb = [&](const std::optional<std::string>& err,
                                               std::shared_ptr<UserLoginResponse>) {
    if (err) failed = true;
    ++done;
  };
  int64_t requests = 0;
  double seconds = 0, clientSeconds = 0;
  size_t sink = 0;
  bool clientFirst = false;
  auto roundTrips = [&] {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < perRound; ++i) {
      const int want = done + 1;
      w.http->Request<UserLoginRequest, UserLoginResponse>(
          "benchZones", w.request, cb, {.showLoading = false, .retry = false, .includeOther = false});
      while (done < want) w.engine.driver().Step();
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    requests += perRound;
  };
  // The client's own work for the same number of exchanges, on the same clock.
  auto clientWork = [&] {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < perRound; ++i) sink += w.Build() + w.Read();
    clientSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  };
  for (auto _ : state) {
    // alternated, so that both see the same load
    if (clientFirst) clientWork();
    roundTrips();
    if (!clientFirst) clientWork();
    clientFirst = !clientFirst;
  }
  benchmark::DoNotOptimize(sink);
  if (failed) state.SkipWithError("a request failed");
  const double roundTripUs = seconds * 1e6 / static_cast<double>(requests);
  const double clientUs = clientSeconds * 1e6 / static_cast<double>(requests);
  state.counters["requests_per_s"] = static_cast<double>(requests) / seconds;  // the round trips' time alone
  state.counters["round_trip_us"] = roundTripUs;
  state.counters["client_us"] = clientUs;
  state.counters["client_share_pct"] = 100.0 * clientUs / roundTripUs;
  if (perRound > 1) g_share = {clientUs, roundTripUs};
  SysDelegate::Reset();
  server.Stop();
}
BENCHMARK(BM_LoopbackRequests)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_share.roundTripUs > 0)
    std::printf("client work per request / loopback round trip of the same request (same loop, same wall clock): "
                "%.1f%% (target under 5%%; %.1f us / %.1f us)\n",
                100.0 * g_share.clientUs / g_share.roundTripUs, g_share.clientUs, g_share.roundTripUs);
  if (g_floor.read > 0) {
    std::printf("client reading a 10 KiB reply / (XXTEA decipher + libprotobuf decode): %.2fx (%.1f us / %.1f us)\n",
                g_floor.read, g_floor.readUs, g_floor.floorUs);
    std::printf("client work per request / (XXTEA decipher + libprotobuf decode of its reply): %.2fx (%.1f us / %.1f us)\n",
                g_floor.exchange, g_floor.exchangeUs, g_floor.floorUs);
  }
  return 0;
}
