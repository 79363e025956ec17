// A catalogue operation written with the frame's helpers (api::Queued and its closure) against the
// bare typed queue (NimblyHttpWrapper::NimblyHttpRequest with a hand-written lambda) on the same
// command, the same request and the same merge, in one run against the sample server on loopback
// (the loop of bench_session_queue: real handshake, XXTEA both ways, the envelope with side data,
// frames in simulated time). Each round chains kChain requests (the next queued from the previous
// one's callback); the two sides alternate round by round (PairedRatio).
//
// Printed: the client CPU (this thread's CPU time: everything the client does, the sample server
// runs on its own threads) per chained request for each side and the median of the per-round
// ratios (target at most 1.1), and for each side the frames from a reply handled to the next
// request going out (mean and max; the bare queue's is the reference), chained and with the
// requests all queued in one frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "GameServer.h"
#include "HttpRig.h"
#include "PairedRatio.h"
#include "SampleServer.h"
#include "api/Catalogue.h"
#include "core/SysDelegate.h"
#include "net/HttpBehaviour.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyMailCache.h"
#include "net/WWWAdapter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/AllRecords.h"

NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyPlayerMailDetail>);

namespace {

constexpr int kChain = 50;
constexpr int kRounds = 11;

struct Result {
  double ratio = 0, oursUs = 0, bareUs = 0;
  double oursGap = 0, oursGapMax = 0, bareGap = 0, bareGapMax = 0;  // chained
  double oursAllGap = 0, oursAllGapMax = 0, bareAllGap = 0, bareAllGapMax = 0;  // queued at once
};
Result g_result;

using Rig = benchsupport::HttpRig;

// Frames from each reply handled to the next request out, over one side's rounds.
struct Gaps {
  std::vector<int64_t> sent, handled;
  double sum = 0, max = 0;
  int count = 0;
  void EndRound() {
    for (size_t i = 0; i + 1 < std::min(sent.size(), handled.size()); ++i) {
      const double g = static_cast<double>(sent[i + 1] - handled[i]);
      sum += g;
      max = std::max(max, g);
      ++count;
    }
    sent.clear();
    handled.clear();
  }
  double Mean() const { return count ? sum / count : 0; }
};

void BM_CatalogueVsBareQueue(benchmark::State& state) {
  sample::SampleServer server;
  if (!server.Start()) {
    state.SkipWithError("cannot start the sample server");
    return;
  }
  Rig rig;
  sample::GameServer game(server);
  game.Handle("readMail", [](const sample::GameServer::Command& cmd) {
    auto m = cmd.Decode<NimblyPlayerMailDetail>();
    if (!m) return sample::GameServer::Answer::Code(908);
    m->status = NimblyPlayerMailDetail::Status_Read;
    return sample::GameServer::Answer::Ok(*m);
  });
  sample::EnvelopeSide::Data side;
  side.finishTask = true;
  for (int i = 0; i < 8; ++i) {
    auto t = std::make_shared<NimblyTaskContent>();
    t->taskId = "daily_" + std::to_string(i);
    side.taskContents.push_back(t);
  }
  side.teamFightSum = 1.5f;
  game.envelopeSide().Set("readMail", side);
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

  Gaps* gaps = nullptr;
  auto inner = SysDelegate::wwwPost.function();
  SysDelegate::wwwPost = [&, inner](const std::string& url, const plat::Bytes& body,
                                    const SysDelegate::HeaderList& headers) {
    for (const auto& [name, value] : headers)
      if (gaps && name == "URL" && value == "readMail") gaps->sent.push_back(rig.Frame());
    return inner(url, body, headers);
  };
  int failed = 0;
  int handled = 0;
  bool chained = true;
  auto makeReq = [] {
    auto req = std::make_shared<NimblyPlayerMailDetail>();
    req->id = 42;
    req->isPersonal = true;
    req->title = "a mail of the bench";
    return req;
  };

  // The operation as the catalogue writes it.
  std::function<void()> viaHelpers = [&] {
    std::function<void(std::shared_ptr<NimblyPlayerMailDetail>)> onFinished = [&](auto) {
      gaps->handled.push_back(rig.Frame());
      if (++handled < kChain && chained) viaHelpers();
    };
    api::Queued<NimblyPlayerMailDetail>(*rig.wrapper, "readMail", makeReq(), [&] { ++failed; }, api::kSilent,
                                        [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                          w.mailCache.NimblyUpdateMail(resp);
                                          api::Call(onFinished, resp);
                                        });
  };
  // The same by hand on the bare queue.
  std::function<void()> bare = [&] {
    std::function<void(std::shared_ptr<NimblyPlayerMailDetail>)> onFinished = [&](auto) {
      gaps->handled.push_back(rig.Frame());
      if (++handled < kChain && chained) bare();
    };
    plat::LiveRef<NimblyHttpWrapper> me(rig.wrapper);
    rig.wrapper->NimblyHttpRequest<NimblyPlayerMailDetail, NimblyPlayerMailDetail>(
        "readMail", makeReq(),
        [me, onFinished = std::move(onFinished)](std::shared_ptr<NimblyPlayerMailDetail> resp) {
          NimblyHttpWrapper* w = me.get();
          if (!w || !resp) return;
          w->mailCache.NimblyUpdateMail(resp);
          if (onFinished) onFinished(resp);
        },
        [&] { ++failed; }, {.showLoading = false, .retry = false});
  };

  Gaps oursGaps, bareGaps, oursAllGaps, bareAllGaps;
  auto round = [&](std::function<void()>& start, Gaps& g) {
    gaps = &g;
    handled = 0;
    if (chained) {
      start();
    } else {
      for (int i = 0; i < kChain; ++i) start();
    }
    while (handled < kChain && !failed) rig.Step();
    g.EndRound();
  };
  for (auto _ : state) {
    auto r = benchsupport::PairedRatio([&] { round(viaHelpers, oursGaps); }, [&] { round(bare, bareGaps); }, kRounds, 1);
    g_result.ratio = r.ratio;
    g_result.oursUs = r.ours * 1e6 / kChain;
    g_result.bareUs = r.theirs * 1e6 / kChain;
    // The same requests all queued in one frame: each waits frame by frame for its turn.
    chained = false;
    for (int i = 0; i < 3; ++i) {
      round(viaHelpers, oursAllGaps);
      round(bare, bareAllGaps);
    }
    chained = true;
  }
  gaps = nullptr;
  SysDelegate::wwwPost = inner;
  if (failed) {
    state.SkipWithError("a request failed");
    return;
  }
  g_result.oursGap = oursGaps.Mean();
  g_result.oursGapMax = oursGaps.max;
  g_result.bareGap = bareGaps.Mean();
  g_result.bareGapMax = bareGaps.max;
  g_result.oursAllGap = oursAllGaps.Mean();
  g_result.oursAllGapMax = oursAllGaps.max;
  g_result.bareAllGap = bareAllGaps.Mean();
  g_result.bareAllGapMax = bareAllGaps.max;
  state.counters["cpu_ratio"] = g_result.ratio;
  state.counters["ours_cpu_us"] = g_result.oursUs;
  state.counters["bare_cpu_us"] = g_result.bareUs;
  state.counters["ours_gap"] = g_result.oursGap;
  state.counters["ours_gap_max"] = g_result.oursGapMax;
  state.counters["bare_gap"] = g_result.bareGap;
  state.counters["bare_gap_max"] = g_result.bareGapMax;
  server.Stop();
}
BENCHMARK(BM_CatalogueVsBareQueue)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_result.ratio > 0) {
    std::printf("catalogue operation / bare queue, client CPU per request: %.2fx (%.1f us / %.1f us; target <= 1.1)\n",
                g_result.ratio, g_result.oursUs, g_result.bareUs);
    std::printf("frames from a reply handled to the next request out, chained: catalogue mean %.2f max %.0f, "
                "bare queue mean %.2f max %.0f\n",
                g_result.oursGap, g_result.oursGapMax, g_result.bareGap, g_result.bareGapMax);
    std::printf("frames from a reply handled to the next request out, queued at once: catalogue mean %.2f max %.0f, "
                "bare queue mean %.2f max %.0f\n",
                g_result.oursAllGap, g_result.oursAllGapMax, g_result.bareAllGap, g_result.bareAllGapMax);
  }
  return 0;
}
