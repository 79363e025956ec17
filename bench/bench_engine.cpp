// Frame dispatch and routine resumption against their bare equivalents, side by side.
//   per-frame hooks: 10,000 components stepped for a frame, against a bare loop of virtual calls
//   routine resume:  10,000 routines waiting one frame, against one std::function call each
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"

namespace {

int kCount = 10000;

class Ticker : public plat::Component {
 public:
  void EveryFrame() override { ++ticks; }
  int ticks = 0;
};

void BM_FrameDispatch(benchmark::State& state) {
  plat::Engine engine;
  for (int i = 0; i < kCount; ++i) plat::SceneObject::Create("t")->AddComponent<Ticker>();
  engine.driver().Step();
  for (auto _ : state) engine.driver().Step();
  state.counters["ns_per_component_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kCount, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameDispatch)->Unit(benchmark::kMicrosecond)->Iterations(1000);

// The same component objects, called through their virtual hook in a plain loop.
void BM_BareVirtualLoop(benchmark::State& state) {
  plat::Engine engine;
  std::vector<plat::Component*> objs;
  for (int i = 0; i < kCount; ++i) objs.push_back(plat::SceneObject::Create("t")->AddComponent<Ticker>());
  for (auto _ : state) {
    for (auto* o : objs) o->EveryFrame();
    benchmark::ClobberMemory();
  }
  state.counters["ns_per_component_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kCount, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareVirtualLoop)->Unit(benchmark::kMicrosecond)->Iterations(1000);

plat::Routine Waiter(int* n) {
  for (;;) {
    ++*n;
    co_yield plat::NextFrame();
  }
}

void BM_RoutineResume(benchmark::State& state) {
  plat::Engine engine;
  auto* host = plat::SceneObject::Create("host")->AddComponent<plat::Component>();
  int n = 0;
  for (int i = 0; i < kCount; ++i) host->StartRoutine("w", Waiter(&n));
  engine.driver().Step();
  for (auto _ : state) engine.driver().Step();
  state.counters["ns_per_resume"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kCount, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMicrosecond)->Iterations(1000);

void BM_StdFunctionCalls(benchmark::State& state) {
  int n = 0;
  std::vector<std::function<void()>> fns;
  for (int i = 0; i < kCount; ++i) fns.emplace_back([&n] { ++n; });
  for (auto _ : state) {
    for (auto& f : fns) f();
    benchmark::ClobberMemory();
  }
  state.counters["ns_per_resume"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kCount, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StdFunctionCalls)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace

int main(int argc, char** argv) {
  if (const char* n = std::getenv("BENCH_COUNT")) kCount = std::atoi(n);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
