// The Lua host's costs, each against a peer measured in the same run:
//
//  BM_TickPerFrame    100,000 simulated frames of the host's per-frame hook (its comparison of the
//                     game time, the VM's step about once a second and a full collection every
//                     120th), and the same with the comparison alone, each against 100,000
//                     per-frame calls of one plain component in the same run: ns per frame.
//                     Target: the hook at most 2x one component's dispatch (the VM's own step,
//                     once a second, is printed beside it).
//  BM_ColdStartAndItsHost  9 cold client starts on an installed data folder (installed and
//                     updated by a first start here) up to the scene initialisation against the
//                     sample server on loopback (the main job's unthrottled start), each the first
//                     start of a fresh process (this program run again with --cold-start-sample
//                     and the folder), and inside each the host's own start-up:
//                     the VM with its five modules and loader, "Core.Main", "protoMap" and the data
//                     store's script, from the packed sample bundles, as the start-game sequence
//                     creates them. Both on wall time, both from the same starts. Target for the
//                     host's start-up: at most 10% of the cold start.
//  BM_StartUpAndItsHost  the same figures from 20 warm starts in this process (files read once,
//                     code loaded by a first start before); no target. Then the host's floor: the
//                     same native entries in the same classes' tables and the same script chunks
//                     compiled, by hand with the bare C API on a fresh state (FloorUs).
//
// After the runs the program prints the figures and their ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GameServer.h"
#include "InstalledClient.h"
#include "PairedRatio.h"
#include "Install.h"
#include "SampleServer.h"
#include "UpdateService.h"
#include "boot/BootResources.h"
#include "boot/BootScene.h"
#include "boot/InitManager.h"
#include "core/CoreDelegate.h"
#include "core/GlobalDelegate.h"
#include "core/PresentationDelegate.h"
#include "core/ResDelegate.h"
#include "core/Singleton.h"
#include "core/SysDelegate.h"
#include "core/UIDelegate.h"
#include "game/GameWiring.h"
#include "game/InitScene.h"
#include "net/RecordTypes.h"
#include "pack/PackContent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/host/FakeHost.h"
#include "platform/host/HostBridge.h"
#include "platform/io/Paths.h"
#include "platform/io/PrefStore.h"
#include "platform/lua/detail/Core.h"
#include "records/Schemas.h"
#include "resources/RecordTypes.h"
#include "script/AppData.h"
#include "script/LuaHelper.h"
#include "script/ProtoManager.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Client::Library::AppData;
using Client::Library::LuaHelper;
using Client::Library::ProtoManager;

double Us(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// ---- the tick ----

class Ticker : public plat::Component {
 public:
  void EveryFrame() override { ++ticks; }
  int ticks = 0;
};

struct TickFigures {
  double checkNs = 0, frameNs = 0, componentNs = 0;
} tick;

// 100,000 simulated frames of the host's tick (scaled game time advancing 1/30 s a frame, so the
// VM steps about once a second and collects fully every 120th step), and 100,000 calls of the
// host's per-frame hook between steps (the comparison alone), each against 100,000 per-frame
// calls of one plain component, alternated in rounds of thread CPU time.
void BM_TickPerFrame(benchmark::State& state) {
  constexpr int kFrames = 100000;
  // the host here has no scripts, which it reports; its log lines would flood the table
  plat::EngineLog::SetSink([](const plat::LogLine&) {});
  LuaHelper::ResetState();
  LuaHelper::state().loadLua = [](const std::string&) { return plat::Bytes(); };
  auto engine = std::make_unique<plat::Engine>();
  plat::Component* host = plat::SceneObject::Create(LuaHelper::kObjectName)->AddComponent<LuaHelper>();
  plat::Component* ticker = plat::SceneObject::Create("one")->AddComponent<Ticker>();
  engine->driver().Step();
  auto& s = LuaHelper::state();
  auto hostFrames = [&] {
    s.lastGCTime = 0;
    float now = 0;
    for (int i = 0; i < kFrames; ++i) {
      now += 1.0f / 30.0f;
      LuaHelper::Tick(now);
    }
  };
  // The hook as the frame calls it, between two steps (the engine's clock stands still).
  auto checkFrames = [&] {
    s.lastGCTime = engine->clock().time();
    for (int i = 0; i < kFrames; ++i) host->EveryFrame();
    benchmark::ClobberMemory();
  };
  auto componentFrames = [&] {
    for (int i = 0; i < kFrames; ++i) ticker->EveryFrame();
    benchmark::ClobberMemory();
  };
  for (auto _ : state) {
    auto frame = benchsupport::PairedRatio(hostFrames, componentFrames, 11, 1);
    auto check = benchsupport::PairedRatio(checkFrames, componentFrames, 11, 1);
    tick.frameNs = frame.ours * 1e9 / kFrames;
    tick.checkNs = check.ours * 1e9 / kFrames;
    tick.componentNs = (frame.theirs + check.theirs) * 0.5e9 / kFrames;
    state.counters["host_ns_per_frame"] = tick.frameNs;
    state.counters["comparison_ns_per_frame"] = tick.checkNs;
    state.counters["component_ns_per_frame"] = tick.componentNs;
    state.counters["vm_steps"] = static_cast<double>(s.ticks);
    state.counters["full_collections"] = static_cast<double>(s.fullCollections);
  }
  engine.reset();
  LuaHelper::ResetState();
  LuaHelper::ResetInstance();
}
BENCHMARK(BM_TickPerFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- the start-up ----

// The installed client; the Lua host's instances go with each engine.
struct World : benchsupport::InstalledClient {
  World() : InstalledClient("bench_script") { ResetsOnDrop(); }
  explicit World(const std::string& installedRoot) : InstalledClient("bench_script", installedRoot) { ResetsOnDrop(); }
  void ResetsOnDrop() {
    onDrop = [] {
      LuaHelper::ResetState();
      LuaHelper::ResetInstance();
      ProtoManager::ResetInstance();
      AppData::ResetInstance();
    };
  }
};

std::unique_ptr<World> world;
World& TheWorld() {
  if (!world) world = std::make_unique<World>();
  return *world;
}

struct Medians {
  std::vector<double> host, peer, ratio;
  bool scriptsRan = true;
  void Add(double hostUs, double startUs, bool ran) {
    host.push_back(hostUs);
    peer.push_back(startUs);
    ratio.push_back(hostUs / startUs);
    scriptsRan = scriptsRan && ran;
  }
};
Medians warm, cold;

// The host's three services as the start-game sequence creates them, timed within the start.
bool IsHostService(const std::string& name) {
  return name == LuaHelper::kObjectName || name == ProtoManager::kObjectName || name == AppData::kObjectName;
}

// Makes every start of `w` add the time its host's services take to be created to `hostUs`.
void TimeTheHost(World& w, double& hostUs) {
  w.onWired = [&hostUs] {
    auto& steps = InitManager::steps();
    auto add = steps.addService;
    steps.addService = [add, &hostUs](const std::string& name, plat::SceneObject* obj) {
      auto t0 = Clock::now();
      if (add) add(name, obj);
      if (IsHostService(name)) hostUs += Us(Clock::now() - t0);
    };
  };
}

// Whether the last start ran the entry script and both services' scripts.
bool ScriptsRan() {
  return LuaHelper::state().mainRan && ProtoManager::instance() && ProtoManager::instance()->hasLuaScript &&
         AppData::instance() && AppData::instance()->hasLuaScript;
}

// The child's side of a cold start: this process's first start of the client installed under
// `root`, with the host timed inside it, printed as "<host us> <start us> <1 when the scripts ran,
// else 0>".
int ColdStartSample(const std::string& root) {
  World w(root);
  if (!w.ok) return 1;
  double hostUs = 0;
  TimeTheHost(w, hostUs);
  const double us = w.TimedBoot();
  if (us < 0) {
    std::fprintf(stderr, "bench_script: the cold start did not reach the scene initialisation\n");
    return 1;
  }
  std::printf("%.3f %.3f %d\n", hostUs, us, ScriptsRan() ? 1 : 0);
  std::fflush(stdout);
  w.onWired = nullptr;
  return 0;
}

void BM_ColdStartAndItsHost(benchmark::State& state) {
  World& w = TheWorld();
  if (!w.PrepareColdStarts()) {
    state.SkipWithError("the client did not start");
    return;
  }
  const int starts = benchsupport::SmokeRun() ? 1 : 9;
  for (auto _ : state) {
    for (int i = 0; i < starts; ++i) {
      std::vector<double> f;
      std::string why;
      if (!benchsupport::SpawnColdStart(w.root, 3, f, why) || f[1] <= 0) {
        state.SkipWithError(why.empty() ? "the cold start took no time" : why.c_str());
        return;
      }
      cold.Add(f[0], f[1], f[2] != 0);
    }
  }
  state.counters["host_ms"] = Median(cold.host) / 1000.0;
  state.counters["start_ms"] = Median(cold.peer) / 1000.0;
}
BENCHMARK(BM_ColdStartAndItsHost)->Unit(benchmark::kMillisecond)->Iterations(1);

// What the host's start-up made and read, for the floor: each class's four tables (methods,
// getters, setters, class functions) by the names of their native entries, and the script chunks.
struct HostShape {
  std::vector<std::array<std::vector<std::string>, 4>> classes;
  std::vector<std::pair<std::string, std::string>> chunks;  // chunk name, source
  size_t entries = 0;
};
HostShape shape;
std::vector<double> floorUs;

HostShape CaptureShape() {
  HostShape out;
  auto& s = LuaHelper::state();
  lua_State* L = s.luaEnv ? s.luaEnv->state() : nullptr;
  if (!L) return out;
  for (const auto& cls : plat::lua::detail::CoreOf(L)->classes) {
    std::array<std::vector<std::string>, 4> tables;
    const int refs[4] = {cls->methods, cls->getters, cls->setters, cls->classTable};
    for (int k = 0; k < 4; ++k) {
      lua_rawgeti(L, LUA_REGISTRYINDEX, refs[k]);
      lua_pushnil(L);
      while (lua_next(L, -2)) {
        if (lua_type(L, -2) == LUA_TSTRING && lua_iscfunction(L, -1)) tables[k].emplace_back(lua_tostring(L, -2));
        lua_pop(L, 1);
      }
      lua_pop(L, 1);
      out.entries += tables[k].size();
    }
    out.classes.push_back(std::move(tables));
  }
  for (const auto& [name, bytes] : s.luaCache)
    if (bytes) out.chunks.emplace_back(name, std::string(bytes->begin(), bytes->end()));
  return out;
}

int Nothing(lua_State*) { return 0; }

// The floor: the same registration by hand with the bare C API, on a fresh state with the standard
// libraries: per class its four tables, each made at its final size with a C closure under every
// name, and a metatable of seven entries, all kept in the registry; then every chunk compiled (not
// run). Wall time in µs, as the host is timed.
double FloorUs(const HostShape& shape) {
  const auto t0 = Clock::now();
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  for (const auto& tables : shape.classes) {
    for (const auto& names : tables) {
      lua_createtable(L, 0, static_cast<int>(names.size()));
      for (const std::string& n : names) {
        lua_pushlightuserdata(L, nullptr);
        lua_pushcclosure(L, &Nothing, 1);
        lua_setfield(L, -2, n.c_str());
      }
      luaL_ref(L, LUA_REGISTRYINDEX);
    }
    lua_createtable(L, 0, 7);
    for (const char* m : {"__index", "__newindex", "__gc", "__eq", "__tostring", "__name", "__metatable"}) {
      lua_pushcfunction(L, &Nothing);
      lua_setfield(L, -2, m);
    }
    luaL_ref(L, LUA_REGISTRYINDEX);
  }
  for (const auto& [name, source] : shape.chunks) {
    luaL_loadbufferx(L, source.data(), source.size(), name.c_str(), "t");
    lua_pop(L, 1);
  }
  const double us = Us(Clock::now() - t0);
  lua_close(L);
  return us;
}

void BM_StartUpAndItsHost(benchmark::State& state) {
  World& w = TheWorld();
  double hostUs = 0;
  TimeTheHost(w, hostUs);
  if (!w.ok || !w.Boot(true)) {  // the first start, which makes the later ones warm
    state.SkipWithError("the client did not start");
    return;
  }
  for (auto _ : state) {
    hostUs = 0;
    auto t0 = Clock::now();
    bool done = w.Boot(false);
    const double us = Us(Clock::now() - t0);
    if (!done) {
      state.SkipWithError("the client did not reach the scene initialisation");
      return;
    }
    state.SetIterationTime(us * 1e-6);
    warm.Add(hostUs, us, ScriptsRan());
  }
  shape = CaptureShape();
  const int floors = benchsupport::SmokeRun() ? 1 : 20;
  for (int i = 0; i < floors; ++i) floorUs.push_back(FloorUs(shape));
  w.onWired = nullptr;
  w.Drop();
}

BENCHMARK(BM_StartUpAndItsHost)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  records::RegisterRecordTypes();
  resources::RegisterRecordTypes();
  net::RegisterRecordTypes();
  if (argc == 3 && std::string(argv[1]) == benchsupport::kColdStartFlag) return ColdStartSample(argv[2]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  if (tick.componentNs > 0) {
    std::printf("tick: the host's per-frame hook %.2f ns per frame against one component's dispatch %.2f ns: "
                "ratio %.2f (target at most 2: %s); with the VM's step once a second of game time and its full "
                "collection every 120th, %.2f ns per frame on average (ratio %.1f)\n",
                tick.checkNs, tick.componentNs, tick.checkNs / tick.componentNs,
                tick.checkNs / tick.componentNs <= 2.0 ? "met" : "MISSED", tick.frameNs, tick.frameNs / tick.componentNs);
  }
  if (!cold.peer.empty())
    std::printf("start-up: the host with its scripts / the cold start to the scene initialisation that contains it "
                "(median of %zu fresh processes' first starts, wall time): %.3f (target at most 0.10: %s; %.2f ms%s / "
                "%.2f ms)\n",
                cold.peer.size(), Median(cold.ratio), Median(cold.ratio) <= 0.10 ? "met" : "MISSED",
                Median(cold.host) / 1000.0, cold.scriptsRan ? "" : " (a script did not run)",
                Median(cold.peer) / 1000.0);
  if (!warm.peer.empty())
    std::printf("start-up, warm: the host with its scripts / the warm start to the scene initialisation that contains "
                "it (median of %zu starts in one process after a first, wall time): %.3f (no target; %.2f ms%s / "
                "%.2f ms)\n",
                warm.peer.size(), Median(warm.ratio), Median(warm.host) / 1000.0,
                warm.scriptsRan ? "" : " (a script did not run)", Median(warm.peer) / 1000.0);
  if (!warm.host.empty() && !floorUs.empty() && Median(floorUs) > 0) {
    std::printf("start-up: the host with its scripts (warm) / its floor (the same %zu native entries in %zu classes' "
                "tables and the same %zu chunks compiled, by hand with the bare C API; %.2f ms): %.2f",
                shape.entries, shape.classes.size(), shape.chunks.size(), Median(floorUs) / 1000.0,
                Median(warm.host) / Median(floorUs));
    if (!cold.peer.empty())
      std::printf("; the floor is %.3f of the cold start", Median(floorUs) / Median(cold.peer));
    std::printf("\n");
  }
  benchmark::Shutdown();
  world.reset();
  return 0;
}
