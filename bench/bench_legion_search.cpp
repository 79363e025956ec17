// The join window's search over 2,000 legions (a part of the decimal id or of the name, in list
// order) against std::string::find over the same 2,000 names alone, paired in the same run. The
// search runs on a button press; the target is at most 2x the names-only scan.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "PairedRatio.h"
#include "guild/legion/addLegionNimblyUIManager.h"
#include "records/Legion.h"

namespace {

void BM_LegionSearch(benchmark::State& state) {
  std::vector<NimblyLegionPtr> legions;
  std::vector<std::string> names;
  for (int i = 0; i < 2000; ++i) {
    auto l = std::make_shared<NimblyLegion>();
    l->id = 100000 + i * 7;
    l->name = "Legion of the river crossing " + std::to_string(i);
    names.push_back(l->name);
    legions.push_back(std::move(l));
  }
  // A text that matches some ids and some names, so that both sides walk every entry.
  const std::string text = "1234";
  size_t found = 0;
  auto ours = [&] { found += addLegionNimblyUIManager::Search(legions, text).size(); };
  auto names_only = [&] {
    size_t n = 0;
    for (const std::string& name : names)
      if (name.find(text) != std::string::npos) ++n;
    benchmark::DoNotOptimize(n);
    found += n;
  };
  benchsupport::Ratio r{};
  for (auto _ : state) r = benchsupport::PairedRatio(ours, names_only, 21, 200);
  benchmark::DoNotOptimize(found);
  state.counters["us_per_search"] = r.ours * 1e6;
  state.counters["names_only_us"] = r.theirs * 1e6;
  state.counters["ratio"] = r.ratio;
  state.SetLabel("ours / names-only find (target at most 2)");
}
BENCHMARK(BM_LegionSearch)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
