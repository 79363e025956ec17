// The script binding against bare Lua, side by side in one run.
//   callable:     a native call of a script function with two ints through Callable (protected
//                 call, traceback handler, argument and result conversion), against a bare
//                 lua_call of the same function from C. Target: at most 1.5x.
//   record field: a script reading a record field by name (userdata, field looked up in the
//                 record's field table), against the same script reading a plain Lua table
//                 field. Target: at most 10x.
// The last lines print the paired ratios (ns per call / per read).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "PairedRatio.h"
#include "platform/lua/Vm.h"
#include "platform/proto/Record.h"
#include "platform/proto/RecordDefinitions.h"

namespace bench_lua {
struct Stats : plat::proto::Record {
  NIMBLY_RECORD(Stats);
  int32_t level = 7;
  std::string name = "general";
  static constexpr auto kFields = Fields(PBF(1, level), PBF(2, name));
};
}  // namespace bench_lua
NIMBLY_RECORD_IMPL(bench_lua::Stats);

namespace {

constexpr int kReads = 1000;

struct Fixture {
  plat::lua::Vm vm;
  plat::lua::Callable<int32_t(int32_t, int32_t)> add;
  int addRef = LUA_NOREF;
  plat::lua::Callable<int64_t()> readRecord;
  plat::lua::Callable<int64_t()> readTable;
  Fixture() {
    vm.Global().Set("rec", std::make_shared<bench_lua::Stats>());
    auto r = vm.Run(
        "function add(a, b) return a + b end\n"
        "tbl = {level = 7, name = 'general'}\n"
        "function readRecord() local r, s = rec, 0 for i = 1, " + std::to_string(kReads) + " do s = s + r.level end return s end\n"
        "function readTable() local r, s = tbl, 0 for i = 1, " + std::to_string(kReads) + " do s = s + r.level end return s end",
        "bench");
    if (!r.ok()) std::fprintf(stderr, "%s\n", r.error().c_str());
    add = plat::lua::Callable<int32_t(int32_t, int32_t)>(vm.Global().Get("add"));
    readRecord = plat::lua::Callable<int64_t()>(vm.Global().Get("readRecord"));
    readTable = plat::lua::Callable<int64_t()>(vm.Global().Get("readTable"));
    lua_State* L = vm.state();
    lua_getglobal(L, "add");
    addRef = luaL_ref(L, LUA_REGISTRYINDEX);
  }
  // The protected call alone, without a handler or conversions (the floor of any safe call).
  int32_t BarePcall(int32_t a, int32_t b) {
    lua_State* L = vm.state();
    lua_rawgeti(L, LUA_REGISTRYINDEX, addRef);
    lua_pushinteger(L, a);
    lua_pushinteger(L, b);
    lua_pcall(L, 2, 1, 0);
    auto v = static_cast<int32_t>(lua_tointeger(L, -1));
    lua_pop(L, 1);
    return v;
  }
  int32_t BareAdd(int32_t a, int32_t b) {
    lua_State* L = vm.state();
    lua_rawgeti(L, LUA_REGISTRYINDEX, addRef);
    lua_pushinteger(L, a);
    lua_pushinteger(L, b);
    lua_call(L, 2, 1);
    auto v = static_cast<int32_t>(lua_tointeger(L, -1));
    lua_pop(L, 1);
    return v;
  }
};

Fixture& F() {
  static Fixture f;
  return f;
}

void BM_CallableCall(benchmark::State& state) {
  int32_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(F().add(i++, 2).value);
}
BENCHMARK(BM_CallableCall);

void BM_BareLuaCall(benchmark::State& state) {
  int32_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(F().BareAdd(i++, 2));
}
BENCHMARK(BM_BareLuaCall);

void BM_BareLuaPcall(benchmark::State& state) {
  int32_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(F().BarePcall(i++, 2));
}
BENCHMARK(BM_BareLuaPcall);

void BM_RecordFieldRead(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(F().readRecord().value);
  state.counters["ns_per_read"] = benchmark::Counter(static_cast<double>(state.iterations()) * kReads,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RecordFieldRead);

void BM_TableFieldRead(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(F().readTable().value);
  state.counters["ns_per_read"] = benchmark::Counter(static_cast<double>(state.iterations()) * kReads,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TableFieldRead);

void PrintRatios() {
  int32_t i = 0;
  auto r = benchsupport::PairedRatio(
      [&] {
        for (int k = 0; k < 1000; ++k) benchmark::DoNotOptimize(F().add(i++, 2).value);
      },
      [&] {
        for (int k = 0; k < 1000; ++k) benchmark::DoNotOptimize(F().BareAdd(i++, 2));
      },
      15, 50);
  std::printf("Callable call / bare lua_call (target at most 1.5): %.3f  (ours %.1f ns, bare %.1f ns per call)\n",
              r.ratio, r.ours * 1e6, r.theirs * 1e6);
  r = benchsupport::PairedRatio([] { benchmark::DoNotOptimize(F().readRecord().value); },
                                [] { benchmark::DoNotOptimize(F().readTable().value); }, 15, 50);
  std::printf("record field read / table field read (target at most 10): %.3f  (ours %.1f ns, table %.1f ns per read)\n",
              r.ratio, r.ours * 1e9 / kReads, r.theirs * 1e9 / kReads);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (F().add(2, 3).value != 5 || F().BareAdd(2, 3) != 5 || F().readRecord().value != 7 * kReads ||
      F().readTable().value != 7 * kReads) {
    std::fprintf(stderr, "the two sides disagree\n");
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  PrintRatios();
  return 0;
}
