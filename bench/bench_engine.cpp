// Frame dispatch and routine resumption against their bare equivalents, alternated in one run.
//   per-frame hooks: 10,000 components stepped for a frame, against a bare loop of virtual calls
//                    on the same component objects
//   routine resume:  10,000 routines waiting one frame, against one std::function call each
// The last lines give the ratios (engine / bare), medians of alternating rounds of thread CPU time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "PairedRatio.h"
#include "platform/engine/Engine.h"

namespace {

int kCount = 10000;

class Ticker : public plat::Component {
 public:
  void EveryFrame() override { ++ticks; }
  int ticks = 0;
};

struct Ratios {
  double dispatch = 0;
  double resume = 0;
};
Ratios g_ratios;

// One engine and one set of components: the frame driver steps them, and the bare loop calls the
// same objects' hook.
void BM_FrameDispatch(benchmark::State& state) {
  plat::Engine engine;
  std::vector<plat::Component*> objs;
  for (int i = 0; i < kCount; ++i) objs.push_back(plat::SceneObject::Create("t")->AddComponent<Ticker>());
  engine.driver().Step();
  for (auto _ : state) {
    auto r = benchsupport::PairedRatio([&] { engine.driver().Step(); },
                                       [&] {
                                         for (auto* o : objs) o->EveryFrame();
                                         benchmark::ClobberMemory();
                                       },
                                       21, 20);
    g_ratios.dispatch = r.ratio;
    state.counters["engine_ns_per_component"] = r.ours * 1e9 / kCount;
    state.counters["bare_ns_per_component"] = r.theirs * 1e9 / kCount;
    state.counters["ratio"] = r.ratio;
  }
}
BENCHMARK(BM_FrameDispatch)->Unit(benchmark::kMillisecond)->Iterations(1);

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
  int m = 0;
  std::vector<std::function<void()>> fns;
  for (int i = 0; i < kCount; ++i) fns.emplace_back([&m] { ++m; });
  for (auto _ : state) {
    auto r = benchsupport::PairedRatio([&] { engine.driver().Step(); },
                                       [&] {
                                         for (auto& f : fns) f();
                                         benchmark::ClobberMemory();
                                       },
                                       21, 20);
    g_ratios.resume = r.ratio;
    state.counters["scheduler_ns_per_resume"] = r.ours * 1e9 / kCount;
    state.counters["function_ns_per_call"] = r.theirs * 1e9 / kCount;
    state.counters["ratio"] = r.ratio;
  }
}
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  if (const char* n = std::getenv("BENCH_COUNT")) kCount = std::atoi(n);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_ratios.dispatch > 0) std::printf("frame dispatch, engine / bare loop of the same objects: %.2fx\n", g_ratios.dispatch);
  if (g_ratios.resume > 0) std::printf("routine resume, scheduler / std::function calls: %.2fx\n", g_ratios.resume);
  return 0;
}
