// Caching one group of 500 small assets spread over 50 bundles with dependencies, through the
// bundle manager and the asset cache in simulated time: wall time per group, frames until the
// group's finish callback, and the bundle files opened (each bundle must be opened once).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "pack/PackBundles.h"
#include "platform/assets/BundleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "resources/ObjectCache.h"
#include "resources/ResManager.h"

namespace {

// The asset total is the product of these two, 50 * 10 = 500, which is the number in the
// benchmark's name. The thresholds 5 and 15 in DependenciesOf assume at least 15 bundles.
constexpr int kBundles = 50;
constexpr int kPerBundle = 10;

// Bundles 0-4 stand alone; 5-14 each need two of them; 15-49 each need one of 5-14 and one of 0-4.
std::vector<int> DependenciesOf(int i) {
  if (i < 5) return {};
  // Bundle 9 gives {4, 0}: the modulo wraps the second index, so the two dependencies always
  // differ.
  if (i < 15) return {i % 5, (i + 1) % 5};
  // Bundle 15 gives {10, 0}, and 10 itself needs {0, 1}, so bundle 0 is reached by two routes.
  // Every dependency has a lower index than its bundle, so the graph has no cycles.
  return {5 + i % 10, i % 5};
}

// Serves both as the directory under the source root and as the key in pack.json, so the two
// cannot drift apart.
std::string BundleName(int i) { return "Sources/Bench/B" + std::to_string(i); }

// Writes the source tree into a fresh temporary directory and packs it into root/data, which the
// benchmarks then use as their persistent data path. A failed pack aborts the process, as there
// would be nothing to measure.
struct Content {
  std::string root;
  std::vector<std::string> names;
  Content() {
    // mkdtemp overwrites the X characters in place, so the pattern has to be a mutable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "nimbly-bench-XXXXXX").string();
    root = ::mkdtemp(pattern.data());
    const std::string src = root + "/src";
    std::string deps;
    for (int i = 0; i < kBundles; ++i) {
      for (int j = 0; j < kPerBundle; ++j) {
        // The bundle index makes the name unique across bundles, for example asset12_3. The later
        // check of the cached name count against names.size() relies on this.
        std::string name = "asset" + std::to_string(i) + "_" + std::to_string(j);
        std::string path = src + "/" + BundleName(i) + "/" + name + ".txt";
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        plat::Files::WriteAll(path, "content of " + name);
        names.push_back(name);
      }
      std::string list;
      for (int d : DependenciesOf(i)) list += (list.empty() ? "\"" : ", \"") + BundleName(d) + "\"";
      // Bundle 5 yields the entry "Sources/Bench/B5": ["Sources/Bench/B0", "Sources/Bench/B1"].
      // Bundles 0-4 get no entry at all.
      if (!list.empty()) deps += (deps.empty() ? "" : ",\n") + std::string("\"") + BundleName(i) + "\": [" + list + "]";
    }
    plat::Files::WriteAll(src + "/pack.json", "{\"dependencies\": {" + deps + "}}");
    plat::Files::WriteAll(src + "/Sources/Product/GlobalConfig/localresources.txt", "");
    pack::BundlesOptions o;
    o.sourceDir = src;
    o.outDir = root + "/data";
    auto r = pack::PackBundles(o);
    if (!r.ok) {
      std::fprintf(stderr, "bench_bundles: %s\n", r.error.c_str());
      std::abort();
    }
  }
  ~Content() {
    // The error_code overload reports a failed removal here instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
};

// Built on the first call and shared by both benchmarks, so packing happens once and outside their
// timed loops; the directory is removed at program exit.
const Content& TheContent() {
  static Content c;
  return c;
}

void BM_CacheGroupOf500AssetsIn50Bundles(benchmark::State& state) {
  const Content& content = TheContent();
  plat::Paths::SetPersistentDataPath(content.root + "/data");
  plat::EngineLog::SetSink([](const plat::LogLine&) {});
  double frames = 0, opens = 0, loaded = 0, assetLoads = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A new engine, manager and cache for each iteration, so that no iteration finds the assets
    // already cached by the one before.
    auto engine = std::make_unique<plat::Engine>();
    plat::BundleSystem::Get().SetCompletionFrames(static_cast<int>(state.range(0)));
    auto* res = plat::SceneObject::Create("ResManager")->AddComponent<ResManager>();
    auto* cache = plat::SceneObject::Create("ObjectCache")->AddComponent<ObjectCache>();
    res->StartRoutine("Init", res->Init());
    engine->driver().RunUntil([&] { return res->Initialized; }, 1000);
    // Taken after Init, so bundles it loaded are subtracted from the count below; the counter
    // reset does the same for file opens and asset loads.
    const int startBundles = res->bundleCount();
    plat::BundleSystem::Get().ResetCounters();
    state.ResumeTiming();

    bool done = false;
    int64_t first = engine->clock().frameCount();
    // The callback writes to a local by reference, so the loop below must step until it has fired
    // before this scope ends.
    cache->CacheAssets(false, "bench", nullptr, [&] { done = true; }, content.names);
    while (!done) engine->driver().Step();

    state.PauseTiming();
    frames += static_cast<double>(engine->clock().frameCount() - first);
    opens += static_cast<double>(plat::BundleSystem::Get().fileOpens());
    assetLoads += static_cast<double>(plat::BundleSystem::Get().assetLoads());
    loaded += res->bundleCount() - startBundles;
    if (cache->cachedNameCount() != content.names.size()) state.SkipWithError("not every asset was cached");
    ++runs;
    // Torn down while timing is paused, which keeps destruction out of the measured time.
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames / static_cast<double>(runs);
  state.counters["bundleOpens"] = opens / static_cast<double>(runs);
  state.counters["bundlesLoaded"] = loaded / static_cast<double>(runs);
  state.counters["assetRequests"] = assetLoads / static_cast<double>(runs);
  plat::EngineLog::SetSink({});
  plat::Paths::Reset();
}
// The argument: frames from an open or load request to its completion.
BENCHMARK(BM_CacheGroupOf500AssetsIn50Bundles)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// Caching the same 500 names again once they are cached: no bundle work at all.
void BM_RecacheCachedGroup(benchmark::State& state) {
  const Content& content = TheContent();
  plat::Paths::SetPersistentDataPath(content.root + "/data");
  plat::EngineLog::SetSink([](const plat::LogLine&) {});
  auto engine = std::make_unique<plat::Engine>();
  auto* res = plat::SceneObject::Create("ResManager")->AddComponent<ResManager>();
  auto* cache = plat::SceneObject::Create("ObjectCache")->AddComponent<ObjectCache>();
  res->StartRoutine("Init", res->Init());
  engine->driver().RunUntil([&] { return res->Initialized; }, 1000);
  bool done = false;
  // Fills the cache before the timed loop; the counters are reset only afterwards, so they cover
  // the repeat requests alone.
  cache->CacheAssets(false, "bench", nullptr, [&] { done = true; }, content.names);
  engine->driver().RunUntil([&] { return done; }, 1000);
  plat::BundleSystem::Get().ResetCounters();
  for (auto _ : state) {
    // Cleared before the request, so a callback that fires during the call itself is not lost.
    done = false;
    cache->CacheAssets(false, "again", nullptr, [&] { done = true; }, content.names);
    while (!done) engine->driver().Step();
  }
  // A total over all iterations, not a mean per run as in the other benchmark.
  state.counters["bundleOpens"] = static_cast<double>(plat::BundleSystem::Get().fileOpens());
  engine.reset();
  plat::EngineLog::SetSink({});
  plat::Paths::Reset();
}
BENCHMARK(BM_RecacheCachedGroup)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
