// The chat bus client against the loopback chat bus.
//  - Round trips per second of a small message: a request answered by a bus service, and a publish
//    to an address the client itself registered. Frames are stepped as fast as they go, so a round
//    trip costs the socket threads' hand-offs and the loopback, not a frame's wait.
//  - The main thread's cost per drained message: a burst of messages already queued by the read
//    loop, drained by one pump (decoding each bridge frame and calling its handler), in
//    microseconds per message ("us_per_msg").
//  - A chat message's arrival at a full store (Base64, the chat record, the store's bound making
//    room, the callbacks) at several sizes of the store, against the bare decode of the same record
//    from its bytes, in alternating batches (target at most 3x, flat in the store's size); the
//    login history of 10,000 records against its decode alone (target at most 3x); and the legion
//    change over a full store of mixed groups, per call.
#include <benchmark/benchmark.h>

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
using Client::Library::ChatRecordStore;

ChatContent Message(int64_t time, const std::string& from = "1001", const std::string& to = "") {
  ChatContent c;
  c.playerId = from;
  c.friendPlayerId = to;
  c.nickName = "Zhao Yun";
  c.contentType = 1;
  c.content = "Meet at the east gate before the second watch.";
  c.time = 1700000000000 + time;
  c.zone = "12";
  c.vipLevel = 5;
  return c;
}

ChatManager::RecordPtr Record(int32_t group, const ChatContent& content) {
  auto r = std::make_shared<ChatRecord>();
  r->chatType = group;
  r->content = content;
  return r;
}

// A chat manager without a connection (the store's work alone).
struct StoreRig {
  plat::Engine engine;
  ChatManager* chat = nullptr;
  StoreRig() {
    plat::EngineLog::SetConsoleLevel(plat::LogSeverity::Error);
    chat = plat::SceneObject::Create("chatManager")->AddComponent<ChatManager>();
    chat->legionId = "7";
  }
  // The store's bound of records of every group, the private one among them.
  static ChatRecordStore Full() {
    ChatRecordStore full;
    for (int i = 0; i < 121; ++i) full.push_back(Record(1 + i % 7, Message(i)));
    return full;
  }
};

// Arrivals at a full store holding range(0) private records of other conversations (100 each,
// below their bound) besides:
//  - range(1) 1: the bound of records of the six other groups, and zone messages arrive (the first
//    record of another group makes room);
//  - range(1) 4: the bound of the arrivals' own conversation and nothing else, and its private
//    messages arrive (its oldest makes room; both callbacks run). A private arrival also drops a
//    record of another group while there is one, so a store of private records alone is the shape
//    private arrivals keep.
// Each call against the bare decode of the same record (target at most 3x, flat in the size).
void BM_ChatArrivalAtFullStore(benchmark::State& state) {
  StoreRig rig;
  const int32_t group = static_cast<int32_t>(state.range(1));
  ChatRecordStore full;
  for (int i = 0; i < state.range(0); ++i)
    full.push_back(Record(ChatGroup::ChatGroup_Private, Message(i, "2" + std::to_string(i / 100), "1001")));
  const int32_t others[] = {1, 2, 3, 5, 6, 7};
  for (int i = 0; i < 121; ++i)
    full.push_back(group == ChatGroup::ChatGroup_Private
                       ? Record(ChatGroup::ChatGroup_Private, Message(i, "3001", "1001"))
                       : Record(others[i % 6], Message(i)));
  rig.chat->chatItems = std::move(full);
  const size_t size = rig.chat->chatItems.size();
  const ChatContent message = group == ChatGroup::ChatGroup_Private ? Message(500, "3001", "1001") : Message(500);
  const std::string body = ChatManager::Serialize(message);
  const plat::Bytes bytes = plat::proto::Encode(message);
  size_t calls = 0;
  rig.chat->_onReceivedMessage = [&](const ChatManager::RecordPtr&) { ++calls; };
  rig.chat->_onPrivateReceivedMessage = [&](const ChatManager::RecordPtr&) { ++calls; };
  auto ours = [&] { rig.chat->onReceivedMessage(group, body); };
  auto bare = [&] { benchmark::DoNotOptimize(plat::proto::Decode<ChatContent>(bytes)); };
  benchsupport::Ratio r{};
  for (auto _ : state) r = benchsupport::PairedRatio(ours, bare, 21, 2000);
  benchmark::DoNotOptimize(calls);
  if (rig.chat->chatItems.size() != size) state.SkipWithError("the store's size moved");
  state.counters["store"] = static_cast<double>(size);
  state.counters["us_per_msg"] = r.ours * 1e6;
  state.counters["bare_decode_us"] = r.theirs * 1e6;
  state.counters["ratio"] = r.ratio;
  state.SetLabel(group == ChatGroup::ChatGroup_Private ? "private; ours / bare decode (target at most 3)"
                                                       : "zone; ours / bare decode (target at most 3)");
}
BENCHMARK(BM_ChatArrivalAtFullStore)
    ->ArgsProduct({{0, 1000, 10000}, {ChatGroup::ChatGroup_Zone, ChatGroup::ChatGroup_Private}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The login history: Arg records (a third private, in 20 conversations, which at 10,000 records
// pass their bound; the others past the store's bound) stored from the reply's body against
// decoding the same body alone (target at most 3x).
void BM_ChatHistory(benchmark::State& state) {
  StoreRig rig;
  const int n = static_cast<int>(state.range(0));
  CheckChatContentResp history;
  for (int i = 0; i < n; ++i)
    history.contents.push_back(i % 3 == 0 ? Record(ChatGroup::ChatGroup_Private, Message(i, "2" + std::to_string(i % 60), "1001"))
                                          : Record(1 + i % 3, Message(i)));
  const std::string body = ChatManager::Serialize(history);
  size_t stored = 0;
  auto ours = [&] {
    rig.chat->chatItems.clear();
    stored += rig.chat->storeHistory(body).value_or(0);
  };
  auto bare = [&] { benchmark::DoNotOptimize(ChatManager::Deserialize<CheckChatContentResp>(body)); };
  benchsupport::Ratio r{};
  for (auto _ : state) r = benchsupport::PairedRatio(ours, bare, 11, 5);
  benchmark::DoNotOptimize(stored);
  state.counters["kept"] = static_cast<double>(rig.chat->chatItems.size());
  state.counters["ms_per_history"] = r.ours * 1e3;
  state.counters["decode_ms"] = r.theirs * 1e3;
  state.counters["ratio"] = r.ratio;
  state.SetLabel("ours / decode alone (target at most 3)");
}
BENCHMARK(BM_ChatHistory)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ChatResetLegionFullStore(benchmark::State& state) {
  StoreRig rig;
  const ChatRecordStore full = StoreRig::Full();
  bool flip = false;
  // each call starts from the full store: the legion change against the refill alone
  auto ours = [&] {
    rig.chat->chatItems = full;
    rig.chat->resetLegion(std::string(flip ? "7" : "8"));
    flip = !flip;
  };
  auto refill = [&] { rig.chat->chatItems = full; };
  benchsupport::Ratio r{};
  for (auto _ : state) r = benchsupport::PairedRatio(ours, refill, 21, 2000);
  state.counters["us_per_call"] = r.ours * 1e6;
  state.counters["refill_us"] = r.theirs * 1e6;
  state.SetLabel("a call with the store's refill, and the refill alone");
}
BENCHMARK(BM_ChatResetLegionFullStore)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
