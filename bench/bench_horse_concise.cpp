// The client's own work per step of the horse panel's quick re-roll run (the payment test, the
// "horseConcise" request built and queued, the reply's player, bag item and general put into the
// caches and the result taken as the horse shown) against the loopback round trip of that
// command to the sample server (the loop of bench_catalogue: real handshake, XXTEA both ways, the
// envelope, frames in simulated time), in one run: each round chains kChain steps, each step sent
// from the previous one's reply; the client's CPU (this thread's CPU time: the sample server runs
// on its own threads) and the round's wall time are taken over the same steps.
//
// Printed: the CPU of the step's own work (the payment test, building and queueing the request, and
// the reply's handling) and the wall time per step with the median of the per-round ratios of the
// two (target below 5%), then the whole client thread's CPU over the same steps (the frame loop,
// the transport's work on both bodies and the bench's own waiting included). The panel's redraw of the bars and labels is not in the figure: the
// benchmark runs without the window assets.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "GameServer.h"
#include "HttpRig.h"
#include "ItemsContent.h"
#include "PairedRatio.h"
#include "SampleServer.h"
#include "core/SysDelegate.h"
#include "generals/horses/HorseCommands.h"
#include "generals/horses/HorseReplies.h"
#include "net/HttpBehaviour.h"
#include "net/NimblyHttpWrapper.h"
#include "net/WWWAdapter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "records/AllRecords.h"

namespace {

constexpr int kChain = 40;
constexpr int kRounds = 9;

struct Result {
  double ratio = 0, cpuUs = 0, wallUs = 0;  // the whole thread, the frame loop included
  double ownRatio = 0, ownUs = 0;  // the step's and its reply's own work
  double replyUs = 0;  // of which the reply's handling
};
Result g_result;

using Rig = benchsupport::HttpRig;

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void BM_QuickStepVsRoundTrip(benchmark::State& state) {
  sample::SampleServer server;
  if (!server.Start()) {
    state.SkipWithError("cannot start the sample server");
    return;
  }
  Rig rig;
  sample::GameServer game(server);
  sample::ItemsContent items;
  items.Register(game);
  NimblyPlayerInfo player = *items.Player();
  player.gold = 1 << 30;
  items.SetPlayer(player);
  const std::vector<NimblyHorseBase> horses = items.Horses();
  const std::string rider = horses.size() > 1 ? horses[1].owner : std::string();
  if (rider.empty()) {
    state.SkipWithError("the sample has no rider");
    return;
  }
  items.SetConciseDraws({{100, 200, 300, 400}});
  Client::Library::WWWAdapter::Install();
  HttpBehaviour::TIME_OUT_SEC = 1e9f;
  rig.http->serverURL = server.Url("/vornkServer/");
  bool connected = false;
  rig.http->ConnectServer([&](const std::optional<std::string>& err, std::shared_ptr<ConnectServer>) {
    connected = !err;
  }, false);
  for (int i = 0; i < 200000 && !connected; ++i) rig.Step();
  if (!connected) {
    state.SkipWithError("handshake failed");
    return;
  }
  NimblyHttpWrapper& w = *rig.wrapper;
  w.playerInfo = std::make_shared<NimblyPlayerInfo>(player);
  auto initHorse = std::make_shared<NimblyInitHorseResp>();
  initHorse->horseConcise = sample::ItemsContent::kConciseItem;
  initHorse->conciseMoney = sample::ItemsContent::kConciseMoney;
  std::shared_ptr<NimblyHorseDetailPB> shown;
  int handled = 0, skipped = 0;
  double own = 0;  // CPU inside the step and its reply handling
  double replyOwn = 0;  // of which the reply handling
  // One step as the panel makes it, the next sent from the reply.
  std::function<void()> step = [&] {
    const double s0 = benchsupport::ThreadCpuSeconds();
    const auto item = w.NimblyGetPackageItem(initHorse->horseConcise);
    const bool pays = (item && item->count >= 1) || (w.playerInfo && w.playerInfo->gold >= initHorse->conciseMoney);
    if (!pays) {
      ++skipped;
      return;
    }
    auto req = std::make_shared<NimblyHorseConciseReq>();
    req->wuJiang = rider;
    horses::Send(horse_commands::horseConcise, req, [&](std::shared_ptr<NimblyHorseConciseResp> resp) {
      const double r0 = benchsupport::ThreadCpuSeconds();
      if (resp && (resp->status == 0 || resp->status == 4)) {
        horses::StoreReply(w, *resp);
        if (resp->horse) shown = resp->horse;
      }
      own += benchsupport::ThreadCpuSeconds() - r0;
      replyOwn += benchsupport::ThreadCpuSeconds() - r0;
      if (++handled < kChain) step();
    });
    own += benchsupport::ThreadCpuSeconds() - s0;
  };
  std::vector<double> ratios, cpu, wall, ownRatios, ownCpu, replyCpu;
  for (auto _ : state) {
    ratios.clear();
    cpu.clear();
    wall.clear();
    ownRatios.clear();
    ownCpu.clear();
    replyCpu.clear();
    const int rounds = benchsupport::SmokeRun() ? 1 : kRounds;
    for (int r = 0; r < rounds; ++r) {
      handled = 0;
      own = 0;
      replyOwn = 0;
      const double c0 = benchsupport::ThreadCpuSeconds(), t0 = WallSeconds();
      step();
      while (handled < kChain && !skipped) rig.Step();
      const double c = benchsupport::ThreadCpuSeconds() - c0, t = WallSeconds() - t0;
      ratios.push_back(c / t);
      cpu.push_back(c / kChain);
      wall.push_back(t / kChain);
      ownRatios.push_back(own / t);
      ownCpu.push_back(own / kChain);
      replyCpu.push_back(replyOwn / kChain);
    }
    auto median = [](std::vector<double> v) {
      std::sort(v.begin(), v.end());
      return v[v.size() / 2];
    };
    g_result = Result{median(ratios), median(cpu) * 1e6, median(wall) * 1e6, median(ownRatios), median(ownCpu) * 1e6,
                      median(replyCpu) * 1e6};
    state.counters["ratio"] = g_result.ownRatio;
  }
  benchmark::DoNotOptimize(shown);
}
BENCHMARK(BM_QuickStepVsRoundTrip)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_result.ratio > 0) {
    std::printf("horse quick re-roll step, the client's own work / loopback round trip: %.1f%% (%.1f us / %.1f us; "
                "target < 5%%)\n",
                g_result.ownRatio * 100, g_result.ownUs, g_result.wallUs);
    std::printf("  of which the reply's handling: %.1f us\n", g_result.replyUs);
    std::printf("  the whole client thread over the same steps (frames, transport and the bench's wait loop "
                "included): %.1f%% (%.1f us)\n",
                g_result.ratio * 100, g_result.cpuUs);
  }
  return 0;
}
