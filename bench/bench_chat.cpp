// The chat bus client against the loopback chat bus.
//  - Round trips per second of a small message: a request answered by a bus service, and a publish
//    to an address the client itself registered. Frames are stepped as fast as they go, so a round
//    trip costs the socket threads' hand-offs and the loopback, not a frame's wait.
//  - The main thread's cost per drained message: a burst of messages already queued by the read
//    loop, drained by one pump (decoding each bridge frame and calling its handler), in
//    microseconds per message ("us_per_msg").
//  - One chat message's arrival at a full store (Base64, the chat record, the store's bound
//    dropping its first record that is not private, both callbacks), against the bare decode of the
//    same record from its bytes, in alternating batches (target at most 3x); and the legion change
//    over a full store of mixed groups, per call.
#include <benchmark/benchmark.h>

#include <deque>
#include <string>
#include <thread>

#include "ChatBus.h"
#include "PairedRatio.h"
#include "net/VertxBehaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/proto/Record.h"
#include "social/chat/ChatManager.h"

namespace {

// Large enough that no ping falls due during a run.
constexpr int32_t kTimeoutMs = 100000000;
// About the size of a Base64 chat record.
const std::string kBody = "CgQxMDAxEgbnjovkupQYASIQ5L2g5aW977yM5LiW55WMKOiV9ZgcyOMTIwMDFSATI=";

struct Rig {
  sample::ChatBus bus;
  plat::Engine engine;
  VertxBehaviour* client = nullptr;

  bool Open() {
    plat::EngineLog::SetConsoleLevel(plat::LogSeverity::Error);
    if (!bus.Start()) return false;
    bus.SetResponder("echo", [](const std::string& body, const sample::ChatBus::Headers&) { return body; });
    client = plat::SceneObject::Create("chatManager")->AddComponent<VertxBehaviour>();
    if (client->Connect(bus.host(), bus.port(), 4096, kTimeoutMs, 100, 3, nullptr) != VertxBehaviour::ConnectResult::ok)
      return false;
    for (int i = 0; i < 100000 && !(client->isConnected() && client->pinged); ++i) {
      engine.driver().Step();
      std::this_thread::yield();
    }
    return client->isConnected();
  }
  ~Rig() {
    engine.DestroyAll();
    bus.Stop();
  }
};

void BM_RequestRoundTrip(benchmark::State& state) {
  Rig rig;
  if (!rig.Open()) {
    state.SkipWithError("no connection to the chat bus");
    return;
  }
  bool answered = false;
  VertxBehaviour::ReplyHandler onReply = [&](const std::optional<std::string>&, const std::optional<std::string>&) {
    answered = true;
  };
  for (auto _ : state) {
    answered = false;
    rig.client->Request("echo", {}, kBody, onReply);
    while (!answered) rig.engine.driver().Step();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("round trips");
}
BENCHMARK(BM_RequestRoundTrip)->UseRealTime();

void BM_PublishToSelfRoundTrip(benchmark::State& state) {
  Rig rig;
  if (!rig.Open()) {
    state.SkipWithError("no connection to the chat bus");
    return;
  }
  int got = 0;
  rig.client->Register("chatAll.chat", [&](const std::string&) { ++got; });
  while (rig.bus.registrations().empty()) std::this_thread::yield();
  for (auto _ : state) {
    int before = got;
    rig.client->Publish("chatAll.chat", {}, kBody);
    while (got == before) rig.engine.driver().Step();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("round trips");
}
BENCHMARK(BM_PublishToSelfRoundTrip)->UseRealTime();

void BM_PumpDrain(benchmark::State& state) {
  const size_t n = static_cast<size_t>(state.range(0));
  Rig rig;
  if (!rig.Open()) {
    state.SkipWithError("no connection to the chat bus");
    return;
  }
  size_t got = 0;
  rig.client->Register("chatZone.chat.1", [&](const std::string& body) { got += body.size(); });
  while (rig.bus.registrations().empty()) std::this_thread::yield();
  std::string burst;
  for (size_t i = 0; i < n; ++i)
    burst += sample::ChatBus::Frame(sample::ChatBus::MessageJson("chatZone.chat.1", kBody, {}));
  for (auto _ : state) {
    state.PauseTiming();
    rig.bus.SendRawToAll(burst);
    while (rig.client->tcp->queuedCount() < n) std::this_thread::yield();
    state.ResumeTiming();
    rig.client->Pump();
  }
  benchmark::DoNotOptimize(got);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
  // seconds per message, shown with its SI prefix ("1.2u" is 1.2 microseconds)
  state.counters["us_per_msg"] = benchmark::Counter(static_cast<double>(state.iterations() * static_cast<int64_t>(n)),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PumpDrain)->Arg(1)->Arg(64)->Arg(1024);

using Client::Library::ChatManager;

// A chat manager without a connection (the store's work alone) and a full store of mixed groups.
struct StoreRig {
  plat::Engine engine;
  ChatManager* chat = nullptr;
  std::deque<ChatManager::RecordPtr> full;
  StoreRig() {
    plat::EngineLog::SetConsoleLevel(plat::LogSeverity::Error);
    chat = plat::SceneObject::Create("chatManager")->AddComponent<ChatManager>();
    chat->legionId = "7";
    for (int i = 0; i < 121; ++i) {
      auto r = std::make_shared<ChatRecord>();
      r->chatType = 1 + i % 7;  // every group, the private one among them
      r->content = Message(i);
      full.push_back(r);
    }
    chat->chatItems = full;
  }
  static ChatContent Message(int64_t time) {
    ChatContent c;
    c.playerId = "1001";
    c.nickName = "Zhao Yun";
    c.contentType = 1;
    c.content = "Meet at the east gate before the second watch.";
    c.time = 1700000000000 + time;
    c.zone = "12";
    c.vipLevel = 5;
    return c;
  }
};

void BM_ChatArrivalAtFullStore(benchmark::State& state) {
  StoreRig rig;
  const std::string body = ChatManager::Serialize(StoreRig::Message(500));
  const plat::Bytes bytes = plat::proto::Encode(StoreRig::Message(500));
  size_t calls = 0;
  rig.chat->_onReceivedMessage = [&](const ChatManager::RecordPtr&) { ++calls; };
  rig.chat->_onPrivateReceivedMessage = [&](const ChatManager::RecordPtr&) { ++calls; };
  // Private arrivals run both callbacks; each makes room by dropping a record of another group, so
  // the store is refilled every 64 arrivals (a copy of 121 pointers, under 2% of a call), before
  // private records alone would fill it.
  int sinceRefill = 0;
  auto ours = [&] {
    if (++sinceRefill == 64) {
      rig.chat->chatItems = rig.full;
      sinceRefill = 0;
    }
    rig.chat->onReceivedMessage(ChatGroup::ChatGroup_Private, body);
  };
  auto bare = [&] { benchmark::DoNotOptimize(plat::proto::Decode<ChatContent>(bytes)); };
  benchsupport::Ratio r{};
  for (auto _ : state) r = benchsupport::PairedRatio(ours, bare, 21, 2000);
  benchmark::DoNotOptimize(calls);
  state.counters["us_per_msg"] = r.ours * 1e6;
  state.counters["bare_decode_us"] = r.theirs * 1e6;
  state.counters["ratio"] = r.ratio;
  state.SetLabel("ours / bare decode (target at most 3)");
}
BENCHMARK(BM_ChatArrivalAtFullStore)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ChatResetLegionFullStore(benchmark::State& state) {
  StoreRig rig;
  bool flip = false;
  // each call starts from the full store: the legion change against the refill alone
  auto ours = [&] {
    rig.chat->chatItems = rig.full;
    rig.chat->resetLegion(std::string(flip ? "7" : "8"));
    flip = !flip;
  };
  auto refill = [&] { rig.chat->chatItems = rig.full; };
  benchsupport::Ratio r{};
  for (auto _ : state) r = benchsupport::PairedRatio(ours, refill, 21, 2000);
  state.counters["us_per_call"] = r.ours * 1e6;
  state.counters["refill_us"] = r.theirs * 1e6;
  state.SetLabel("a call with the store's refill, and the refill alone");
}
BENCHMARK(BM_ChatResetLegionFullStore)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
