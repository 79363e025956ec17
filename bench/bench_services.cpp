// The event bus and the preference store.
//   broadcast:       one key with 20 listeners, against 20 plain std::function calls
//   pref save:       atomic save of a store of 500 entries (temporary file, flush, rename)
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/MsgCenter.h"
#include "platform/engine/Engine.h"
#include "platform/io/PrefStore.h"

namespace {

constexpr int kListeners = 20;

class Listener : public plat::Component {
 public:
  void OnEvent(const plat::Value& v) { sum += v.AsInt32(); }
  int64_t sum = 0;
};

void BM_Broadcast(benchmark::State& state) {
  plat::Engine engine;
  auto* bus = plat::SceneObject::Create("boot")->AddComponent<MsgCenter>();
  for (int i = 0; i < kListeners; ++i) {
    auto* l = plat::SceneObject::Create("l")->AddComponent<Listener>();
    bus->Subscribe(115, MsgAction(l, &Listener::OnEvent));
  }
  plat::Value payload(int32_t{1});
  for (auto _ : state) bus->Broadcast(115, payload);
  state.counters["ns_per_listener"] = benchmark::Counter(static_cast<double>(state.iterations()) * kListeners,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Broadcast);

void BM_PlainCalls(benchmark::State& state) {
  int64_t sum = 0;
  std::vector<std::function<void(const plat::Value&)>> fns(kListeners, [&](const plat::Value& v) { sum += v.AsInt32(); });
  plat::Value payload(int32_t{1});
  for (auto _ : state) {
    for (int i = kListeners - 1; i >= 0; --i) fns[i](payload);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["ns_per_listener"] = benchmark::Counter(static_cast<double>(state.iterations()) * kListeners,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainCalls);

void BM_PrefSave(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / ("nimbly-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  plat::PrefStore store((dir / "p.json").string());
  for (int i = 0; i < 500; ++i) {
    store.SetInt("int_" + std::to_string(i), i);
    store.SetString("text_" + std::to_string(i), "value number " + std::to_string(i));
  }
  for (auto _ : state) benchmark::DoNotOptimize(store.Save());
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
