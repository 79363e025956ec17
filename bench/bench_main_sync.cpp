// Applying the main sync of a grown player (150 generals, 300 bag items, 40 chapters of 10 stages,
// 50 fight souls, 20 mails: the records benchmark's size) and the countdown pass.
//   apply to empty caches: microseconds for the reply handler on a fresh holder
//   apply to full caches:  microseconds for the reply handler on a holder that holds a sync already
//   countdown pass:        nanoseconds per cached countdown for one counted second
//   refill / fill:         paired in one loop: each round makes a fresh holder, applies a reply to
//                          its empty caches, then another reply to the now full caches, each timed
//                          alone on the same clock; the last line prints the median of the rounds'
//                          ratios (target at most 1.5) and, as the refill hands the previous
//                          records to the holder's release bin, the frames the bin takes to let
//                          them go and its largest slice of a frame
// Each apply takes a freshly decoded reply (the caches adopt the reply's objects); decoding and
// making the holder stay outside the measured time: the Time column is the apply alone (manual
// time), as is the apply_us counter. Between applies the frames run until the release bin is
// empty, so every refill starts from the same full caches.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>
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

// Runs frames until the holder has let go of the records a reset dropped; answers the frames and
// the longest one in microseconds.
std::pair<int, double> Settle(plat::Engine& engine, NimblyHttpWrapper* w) {
  int frames = 0;
  double longest = 0;
  while (w->ReleasePending() > 0 && frames < 10000) {
    auto t0 = Clock::now();
    engine.driver().Step();
    longest = std::max(longest, std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    ++frames;
  }
  return {frames, longest};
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
  Settle(engine, w);
  double us = 0;
  for (auto _ : state) {
    auto reply = FreshReply();
    auto t0 = Clock::now();
    w->NimblyOnMainSync(reply, nullptr);
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    state.SetIterationTime(s);
    us += s * 1e6;
    reply.reset();
    Settle(engine, w);
  }
  state.counters["apply_us"] = us / static_cast<double>(state.iterations());
  DropHolder(engine, w);
}
BENCHMARK(BM_ApplyMainSync_FullCaches)->Unit(benchmark::kMicrosecond)->Iterations(200)->UseManualTime();

struct RefillFigures {
  double ratio = 0, emptyUs = 0, fullUs = 0, longestSliceUs = 0;
  int releaseFrames = 0;
} g_refill;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void BM_MainSyncRefillAgainstFill(benchmark::State& state) {
  plat::Engine engine;
  MakeBus();
  for (auto _ : state) {
    std::vector<double> ratios, empty, full, slices;
    int frames = 0;
    for (int round = 0; round < 41; ++round) {
      NimblyHttpWrapper* w = MakeHolder();
      auto first = FreshReply();
      auto second = FreshReply();
      auto t0 = Clock::now();
      w->NimblyOnMainSync(first, nullptr);
      const double fillUs = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
      first.reset();
      t0 = Clock::now();
      w->NimblyOnMainSync(second, nullptr);
      const double refillUs = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
      second.reset();
      auto [n, longest] = Settle(engine, w);
      DropHolder(engine, w);
      if (round == 0) continue;  // warming up
      ratios.push_back(refillUs / fillUs);
      empty.push_back(fillUs);
      full.push_back(refillUs);
      slices.push_back(longest);
      frames = n;
    }
    g_refill = RefillFigures{Median(ratios), Median(empty), Median(full), Median(slices), frames};
    state.counters["refill_over_fill"] = g_refill.ratio;
    state.counters["fill_us"] = g_refill.emptyUs;
    state.counters["refill_us"] = g_refill.fullUs;
  }
}
BENCHMARK(BM_MainSyncRefillAgainstFill)->Unit(benchmark::kMillisecond)->Iterations(1);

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

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_refill.emptyUs > 0)
    std::printf("main sync into full caches / the same sync into empty caches (one holder, paired rounds): %.2fx "
                "(target at most 1.5; %.0f us / %.0f us); the previous records let go of afterwards in %d frames, "
                "at most %.0f us a frame\n",
                g_refill.ratio, g_refill.fullUs, g_refill.emptyUs, g_refill.releaseFrames, g_refill.longestSliceUs);
  return 0;
}
