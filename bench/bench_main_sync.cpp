// Applying the main sync of a grown player (150 generals, 300 bag items, 40 chapters of 10 stages,
// 50 fight souls, 20 mails: the records benchmark's size) and the countdown pass.
//   apply to empty caches: microseconds for the reply handler on a fresh holder
//   apply to full caches:  microseconds for the reply handler on a holder that holds a sync already
//   countdown pass:        nanoseconds per cached countdown for one counted second
// Each apply takes a freshly decoded reply (the caches adopt the reply's objects); decoding and
// making the holder stay outside the measured time: the Time column is the apply alone (manual
// time), as is the apply_us counter.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "MainSyncContent.h"
#include "core/MsgCenter.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyHuBaoCache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Engine.h"
#include "platform/proto/Record.h"

namespace {

using Clock = std::chrono::steady_clock;

const plat::Bytes& ReplyBytes() {
  static const plat::Bytes bytes = plat::proto::Encode(*sample::BuildMainSync(sample::MainSyncShape::Grown()));
  return bytes;
}

std::shared_ptr<NimblyMainPBRespExt> FreshReply() { return plat::proto::Decode<NimblyMainPBRespExt>(ReplyBytes()); }

// The event bus the holder subscribes to, on a boot object that outlives the holders.
void MakeBus() { plat::SceneObject::Create("boot")->AddComponent<MsgCenter>(); }

NimblyHttpWrapper* MakeHolder() {
  return plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
}

void DropHolder(plat::Engine& engine, NimblyHttpWrapper* w) {
  plat::Destroy(w->sceneObject());
  NimblyHttpWrapper::ResetInstance();
  engine.driver().Step();
}

void BM_ApplyMainSync_EmptyCaches(benchmark::State& state) {
  plat::Engine engine;
  MakeBus();
  double us = 0;
  for (auto _ : state) {
    auto reply = FreshReply();
    NimblyHttpWrapper* w = MakeHolder();
    auto t0 = Clock::now();
    w->NimblyOnMainSync(reply, nullptr);
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    state.SetIterationTime(s);
    us += s * 1e6;
    reply.reset();
    DropHolder(engine, w);
  }
  state.counters["apply_us"] = us / static_cast<double>(state.iterations());
  state.counters["bytes"] = static_cast<double>(ReplyBytes().size());
}
BENCHMARK(BM_ApplyMainSync_EmptyCaches)->Unit(benchmark::kMicrosecond)->Iterations(200)->UseManualTime();

void BM_ApplyMainSync_FullCaches(benchmark::State& state) {
  plat::Engine engine;
  MakeBus();
  NimblyHttpWrapper* w = MakeHolder();
  w->NimblyOnMainSync(FreshReply(), nullptr);
  double us = 0;
  for (auto _ : state) {
    auto reply = FreshReply();
    auto t0 = Clock::now();
    w->NimblyOnMainSync(reply, nullptr);
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    state.SetIterationTime(s);
    us += s * 1e6;
    // What the caches let go of is freed with the previous reply, outside the measured time.
    reply.reset();
  }
  state.counters["apply_us"] = us / static_cast<double>(state.iterations());
  DropHolder(engine, w);
}
BENCHMARK(BM_ApplyMainSync_FullCaches)->Unit(benchmark::kMicrosecond)->Iterations(200)->UseManualTime();

// The countdowns one counted second lowers or tests on the holder.
size_t CountdownCount(const NimblyHttpWrapper& w) {
  size_t n = 2;                            // free gold and silver draws
  n += 2 * w.freePowerInit->times.size();  // claim windows
  n += 2 * 9;                              // nine gift activities
  n += 1 + w.conditionGiftRespsCache.size();  // call-out gift, condition gifts
  n += 2;                                     // free hunts
  if (w.wuJCache.exclusiveForgeInfo) n += w.wuJCache.exclusiveForgeInfo->exclusiveWeapons.size();
  n += 5 + 2;  // world boss, XianRen
  if (w.huBaoCache.resp) n += w.huBaoCache.resp->items.size();
  n += 3;  // regeneration
  n += w.wuJCache.storeRefreshItems.size();
  n += 2 + 2 + 1 + 3 + 1 + 2;  // arenas, expedition, online gift, roulette, limited general, secret store
  if (w.limitBossResp) n += 2 + 2 * w.limitBossResp->times.size();
  n += 2 + w.initDescendant->descendants.size() + 1;  // new-role reward, limited event, descendants
  n += 3;                                             // server clock, mails' day time, daily refresh
  return n;
}

void BM_CountdownPass(benchmark::State& state) {
  plat::Engine engine;
  MakeBus();
  NimblyHttpWrapper* w = MakeHolder();
  auto reply = FreshReply();
  reply->refreshTime = 2000000000;  // no daily refresh while measuring
  w->NimblyOnMainSync(reply, nullptr);
  // Descendants and forging weapons, so every list the pass walks has entries.
  for (int i = 0; i < 10; ++i) {
    auto child = std::make_shared<Descendant>();
    child->stageInfo = std::make_shared<StageInfo>();
    child->stageInfo->leaveTime = 1LL << 40;
    w->initDescendant->descendants.push_back(child);
    auto weapon = std::make_shared<ExclusiveWeapon>();
    weapon->weaponState = 2;
    weapon->forgeRestTime = 1LL << 40;
    w->wuJCache.exclusiveForgeInfo->exclusiveWeapons.push_back(weapon);
  }
  const size_t countdowns = CountdownCount(*w);
  for (auto _ : state) {
    w->NimblyCountDown(1);
    benchmark::ClobberMemory();
  }
  state.counters["countdowns"] = static_cast<double>(countdowns);
  state.counters["ns_per_countdown"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(countdowns),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  DropHolder(engine, w);
}
BENCHMARK(BM_CountdownPass)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
