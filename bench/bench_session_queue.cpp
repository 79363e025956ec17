// The typed request queue against the sample server on loopback: N queued commands through the
// whole path (NimblyHttpWrapper's queue, HttpBehaviour, the libcurl adapter, frames in simulated
// time, the sample server on 127.0.0.1 answering the envelope with side data), enciphered both ways.
//
//  BM_QueueAllAtOnce/N  N requests queued in one frame; each waits frame by frame for its turn
//  BM_QueueChained/N    each request queued from the previous one's callback
//  BM_QueueEndedNotice  the all-at-once loop with and without the queue's "request ended" notice
//                       on every request, in alternating rounds of three batches of 200 (the order swapped every
//                       round): notice_cpu_ratio (median per-round ratio of this thread's CPU
//                       time per request, with the notice over without; target at most 1.02) and
//                       the queue gap of each (target: the same)
//
// Counters: requests_per_s; frames_per_request (all frames / N); in_flight_frames (frames from a
// request going out to its reply being handled: the loopback round trip counted in frames);
// queue_gap_frames and queue_gap_max (frames from one reply handled to the next request going out:
// what the queue itself adds; target at most 2).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "GameServer.h"
#include "HttpRig.h"
#include "PairedRatio.h"
#include "SampleServer.h"
#include "core/SysDelegate.h"
#include "net/HttpBehaviour.h"
#include "net/NimblyHttpWrapper.h"
#include "net/WWWAdapter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/AllRecords.h"

NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyPlayerMailDetail>);

namespace {

using Rig = benchsupport::HttpRig;

// The sample server answering "readMail" with side data, and a client connected to it.
struct Loopback {
  bool Start(benchmark::State& state) {
    if (!server.Start()) {
      state.SkipWithError("cannot start the sample server");
      return false;
    }
    rig = std::make_unique<Rig>();
    game = std::make_unique<sample::GameServer>(server);
    game->Handle("readMail", [](const sample::GameServer::Command& cmd) {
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
    game->envelopeSide().Set("readMail", side);
    Client::Library::WWWAdapter::Install();
    HttpBehaviour::TIME_OUT_SEC = 1e9f;
    rig->http->serverURL = server.Url("/vornkServer/");
    bool connected = false;
    rig->http->ConnectServer([&](const std::optional<std::string>& err, std::shared_ptr<ConnectServer>) {
      connected = !err;
    }, false);
    for (int i = 0; i < 200000 && !connected; ++i) rig->engine.driver().Step();
    if (!connected) {
      state.SkipWithError("handshake failed");
      return false;
    }
    return true;
  }
  ~Loopback() {
    game.reset();
    rig.reset();
    server.Stop();
  }
  sample::SampleServer server;
  std::unique_ptr<Rig> rig;
  std::unique_ptr<sample::GameServer> game;
};

void RunQueue(benchmark::State& state, bool chained) {
  const int n = static_cast<int>(state.range(0));
  Loopback loop;
  if (!loop.Start(state)) return;
  Rig& rig = *loop.rig;

  // Each request's send, in the frame it goes out.
  std::vector<int64_t> sentFrame, handledFrame;
  auto inner = SysDelegate::wwwPost.function();
  SysDelegate::wwwPost = [&, inner](const std::string& url, const plat::Bytes& body,
                                    const SysDelegate::HeaderList& headers) {
    for (const auto& [name, value] : headers)
      if (name == "URL" && value == "readMail") sentFrame.push_back(rig.Frame());
    return inner(url, body, headers);
  };
  auto req = std::make_shared<NimblyPlayerMailDetail>();
  req->id = 42;
  req->title = "a mail of the bench";
  int failed = 0;
  int64_t requests = 0, frames = 0;
  double seconds = 0;
  std::function<void()> queueOne;
  queueOne = [&] {
    rig.wrapper->NimblyHttpRequest<NimblyPlayerMailDetail, NimblyPlayerMailDetail>(
        "readMail", req,
        [&](std::shared_ptr<NimblyPlayerMailDetail>) {
          handledFrame.push_back(rig.Frame());
          if (chained && static_cast<int>(handledFrame.size()) < n) queueOne();
        },
        [&] { ++failed; }, {.showLoading = false, .retry = false});
  };
  for (auto _ : state) {
    sentFrame.clear();
    handledFrame.clear();
    sentFrame.reserve(n);
    handledFrame.reserve(n);
    const int64_t f0 = rig.Frame();
    auto t0 = std::chrono::steady_clock::now();
    if (chained) {
      queueOne();
    } else {
      for (int i = 0; i < n; ++i) queueOne();
    }
    while (static_cast<int>(handledFrame.size()) + failed < n) rig.engine.driver().Step();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    frames += rig.Frame() - f0;
    requests += n;
    if (failed) break;
  }
  if (failed) {
    state.SkipWithError("a request failed");
    return;
  }
  double inFlight = 0, gap = 0, gapMax = 0;
  const size_t m = std::min(sentFrame.size(), handledFrame.size());
  for (size_t i = 0; i < m; ++i) inFlight += static_cast<double>(handledFrame[i] - sentFrame[i]);
  for (size_t i = 0; i + 1 < m; ++i) {
    const double g = static_cast<double>(sentFrame[i + 1] - handledFrame[i]);
    gap += g;
    gapMax = std::max(gapMax, g);
  }
  state.counters["requests_per_s"] = benchmark::Counter(static_cast<double>(requests), benchmark::Counter::kIsRate);
  state.counters["frames_per_request"] = static_cast<double>(frames) / static_cast<double>(requests);
  state.counters["in_flight_frames"] = m ? inFlight / static_cast<double>(m) : 0;
  state.counters["queue_gap_frames"] = m > 1 ? gap / static_cast<double>(m - 1) : 0;
  state.counters["queue_gap_max"] = gapMax;
  state.counters["seconds"] = seconds;
}

// Requests queued all at once, with or without a notice on each, in alternating rounds on one
// connection.
void BM_QueueEndedNotice(benchmark::State& state) {
  constexpr int kBatch = 200;
  constexpr int kRounds = 40;
  constexpr int kBatchesPerRound = 3;
  Loopback loop;
  if (!loop.Start(state)) return;
  Rig& rig = *loop.rig;
  std::vector<int64_t> sentFrame, handledFrame;
  auto inner = SysDelegate::wwwPost.function();
  SysDelegate::wwwPost = [&, inner](const std::string& url, const plat::Bytes& body,
                                    const SysDelegate::HeaderList& headers) {
    for (const auto& [name, value] : headers)
      if (name == "URL" && value == "readMail") sentFrame.push_back(rig.Frame());
    return inner(url, body, headers);
  };
  auto req = std::make_shared<NimblyPlayerMailDetail>();
  req->id = 42;
  int failed = 0;
  int ended = 0;
  bool withNotice = false;
  std::function<void()> queueOne = [&] {
    NimblyHttpWrapper::OnEnded notice;
    if (withNotice) notice = [&] { ++ended; };
    rig.wrapper->NimblyHttpRequest<NimblyPlayerMailDetail, NimblyPlayerMailDetail>(
        "readMail", req,
        [&](std::shared_ptr<NimblyPlayerMailDetail>) {
          handledFrame.push_back(rig.Frame());
        },
        [&] { ++failed; }, {.showLoading = false, .retry = false}, std::move(notice));
  };
  struct Gap {
    double sum = 0, max = 0;
    int count = 0;
  };
  Gap gaps[2];
  auto batch = [&](bool notice) {
    withNotice = notice;
    sentFrame.clear();
    handledFrame.clear();
    for (int i = 0; i < kBatch; ++i) queueOne();
    while (static_cast<int>(handledFrame.size()) + failed < kBatch) rig.engine.driver().Step();
    rig.engine.driver().Step();  // the last request's end
    Gap& g = gaps[notice ? 1 : 0];
    for (size_t i = 0; i + 1 < std::min(sentFrame.size(), handledFrame.size()); ++i) {
      const double d = static_cast<double>(sentFrame[i + 1] - handledFrame[i]);
      g.sum += d;
      g.max = std::max(g.max, d);
      ++g.count;
    }
  };
  benchsupport::Ratio r;
  for (auto _ : state) {
    r = benchsupport::PairedRatio([&] { batch(true); }, [&] { batch(false); }, kRounds, kBatchesPerRound);
    if (failed) break;
  }
  if (failed) {
    state.SkipWithError("a request failed");
    return;
  }
  state.counters["notice_cpu_ratio"] = r.ratio;
  state.counters["cpu_us_per_request_notice"] = r.ours / kBatch * 1e6;
  state.counters["cpu_us_per_request_plain"] = r.theirs / kBatch * 1e6;
  state.counters["gap_mean_notice"] = gaps[1].count ? gaps[1].sum / gaps[1].count : 0;
  state.counters["gap_mean_plain"] = gaps[0].count ? gaps[0].sum / gaps[0].count : 0;
  state.counters["gap_max_notice"] = gaps[1].max;
  state.counters["gap_max_plain"] = gaps[0].max;
  state.counters["notices_per_request"] =
      static_cast<double>(ended) / static_cast<double>((kRounds + 1) * kBatchesPerRound * kBatch);
}

void BM_QueueAllAtOnce(benchmark::State& state) { RunQueue(state, false); }
void BM_QueueChained(benchmark::State& state) { RunQueue(state, true); }
BENCHMARK(BM_QueueAllAtOnce)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_QueueChained)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_QueueEndedNotice)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
