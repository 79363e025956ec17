// Frame dispatch and routine resumption against their bare equivalents, alternated in one run.
//   per-frame hooks: 10,000 components stepped for a frame, against a bare loop of virtual calls
//                    on the same component objects
//   routine resume:  1,000, 10,000 and 100,000 routines waiting one frame (each frame resumes them
//                    all), against one std::function call each; the rounds cover the same number
//                    of resumes at every size
// The last lines give the ratios (engine / bare), medians of alternating rounds of thread CPU time,
// and how the cost of one resume grows from 1,000 routines to 100,000 (with the same growth of the
// std::function calls beside it).
#include <benchmark/benchmark.h>

#include <algorithm>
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

struct ResumeFigures {
  int routines = 0;
  double ratio = 0, resumeNs = 0, callNs = 0;
};
struct Ratios {
  double dispatch = 0;
  std::vector<ResumeFigures> resume;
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
  const int count = static_cast<int>(state.range(0));
  const int frames = std::max(1, 2000000 / count);  // frames per batch: 2,000,000 resumes
  plat::Engine engine;
  auto* host = plat::SceneObject::Create("host")->AddComponent<plat::Component>();
  int n = 0;
  for (int i = 0; i < count; ++i) host->StartRoutine("w", Waiter(&n));
  engine.driver().Step();
  int m = 0;
  std::vector<std::function<void()>> fns;
  for (int i = 0; i < count; ++i) fns.emplace_back([&m] { ++m; });
  for (auto _ : state) {
    auto r = benchsupport::PairedRatio(
        [&] {
          for (int f = 0; f < frames; ++f) engine.driver().Step();
        },
        [&] {
          for (int f = 0; f < frames; ++f) {
            for (auto& fn : fns) fn();
            benchmark::ClobberMemory();
          }
        },
        21, 1);
    const double resumes = static_cast<double>(count) * frames;
    ResumeFigures fig{count, r.ratio, r.ours * 1e9 / resumes, r.theirs * 1e9 / resumes};
    g_ratios.resume.push_back(fig);
    state.counters["scheduler_ns_per_resume"] = fig.resumeNs;
    state.counters["function_ns_per_call"] = fig.callNs;
    state.counters["ratio"] = r.ratio;
  }
}
BENCHMARK(BM_RoutineResume)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  if (const char* n = std::getenv("BENCH_COUNT")) kCount = std::atoi(n);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_ratios.dispatch > 0) std::printf("frame dispatch, engine / bare loop of the same objects: %.2fx\n", g_ratios.dispatch);
  const ResumeFigures* small = nullptr;
  const ResumeFigures* large = nullptr;
  for (const ResumeFigures& f : g_ratios.resume) {
    std::printf("routine resume at %d routines, scheduler / std::function calls: %.2fx (%.2f ns / %.2f ns)\n",
                f.routines, f.ratio, f.resumeNs, f.callNs);
    if (f.routines == 1000) small = &f;
    if (f.routines == 100000) large = &f;
  }
  if (small && large)
    std::printf("routine resume, ns per resume at 100,000 routines / at 1,000 routines: %.2fx "
                "(std::function calls at 100,000 / at 1,000: %.2fx)\n",
                large->resumeNs / small->resumeNs, large->callNs / small->callNs);
  return 0;
}
