// The script facade's twin rule on a list result: a twin answering 300 cached bag items, called
// from a script, against the same operation called natively with a native callback, alternated
// in rounds of thread CPU time; and the part of the twin's cost that grows with the list (the
// list's copy and its conversion into a script array): the same twin against itself answering an
// empty bag, paired, reported per element and as a share of the twin at 300 items, the whole that
// contains it. Its floor in the same run: the
// same calls where a hand-written C function builds the script array of 300 live record handles
// with the bare C API (one full userdata holding a shared pointer per record, a shared metatable
// that releases it) and hands it to the same script callback: the least a fresh array of records
// handed to a script costs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "PairedRatio.h"
#include "api/Catalogue.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "records/Bag.h"
#include "script/HttpAdapter.h"
#include "script/LuaHelper.h"

namespace {

using Client::Library::HttpAdapter;
using Client::Library::LuaHelper;
using W = NimblyHttpWrapper;
using Items = std::vector<std::shared_ptr<NimblyPackageItemInfo>>;

constexpr int kItems = 300;
constexpr int kCalls = 200;

// A cache-answering operation: the bag's items, at once, nothing sent.
void BagItems(W& w, std::function<void(Items)> onFinished, W::OnError) { api::Call(onFinished, w.GetPackageItems()); }

struct Figures {
  double twinUs = 0, nativeUs = 0, ratio = 0, growsUs = 0, growsWholeUs = 0, growsShare = 0, floorUs = 0,
         floorRatio = 0;
} figures;

using Held = std::shared_ptr<NimblyPackageItemInfo>;
constexpr const char* kHeldMeta = "bench.heldItem";

int ReleaseHeld(lua_State* L) {
  static_cast<Held*>(luaL_checkudata(L, 1, kHeldMeta))->~Held();
  return 0;
}

// Pushes a new array of handles to the items, by hand.
void PushHandles(lua_State* L, const Items& items) {
  lua_createtable(L, static_cast<int>(items.size()), 0);
  lua_Integer i = 0;
  for (const auto& it : items) {
    new (lua_newuserdatauv(L, sizeof(Held), 0)) Held(it);
    luaL_setmetatable(L, kHeldMeta);
    lua_rawseti(L, -2, ++i);
  }
}

void BM_TwinWithList(benchmark::State& state) {
  LuaHelper::ResetState();
  // An entry script that sets nothing up: the host starts as the client's does, without the
  // client's scripts.
  LuaHelper::state().loadLua = [](const std::string& name) {
    const std::string text = name == LuaHelper::kMainScript ? "-- nothing to set up\n" : "";
    return plat::Bytes(text.begin(), text.end());
  };
  auto engine = std::make_unique<plat::Engine>();
  auto* obj = plat::SceneObject::Create(W::kObjectName);
  W* w = obj->AddComponent<W>();
  plat::SceneObject::Create(LuaHelper::kObjectName)->AddComponent<LuaHelper>();
  obj->AddComponent<HttpAdapter>();
  engine->driver().Step();
  Items items;
  for (int i = 0; i < kItems; ++i) {
    auto it = std::make_shared<NimblyPackageItemInfo>();
    it->itemId = "item" + std::to_string(i);
    it->count = i;
    items.push_back(it);
  }
  w->wuJCache.NimblyUpdatePackageItems(items);
  plat::lua::Vm* vm = LuaHelper::Env();
  plat::lua::ClassBinder<HttpAdapter>(*vm, HttpAdapter::kScriptName)
      .Method("bagItems", Client::Library::TwinOf("bagItems", &BagItems));
  auto loop = vm->Run(
      "local A = Types['Client.Library.HttpAdapter'].Instance()\n"
      "local seen = 0\n"
      "local function cb(a) seen = seen + #a end\n"
      "return function(n) for i = 1, n do A:bagItems(cb, nil) end return seen end",
      "bench");
  if (!loop.ok() || loop.values.empty()) {
    state.SkipWithError(loop.error().c_str());
    return;
  }
  plat::lua::Callable<int64_t(int32_t)> twinLoop(loop.values.front());

  size_t nativeSeen = 0;
  auto twin = [&] { benchmark::DoNotOptimize(twinLoop(kCalls)); };
  auto native = [&] {
    for (int i = 0; i < kCalls; ++i)
      BagItems(*w, [&](Items got) { nativeSeen += got.size(); }, nullptr);
    benchmark::DoNotOptimize(nativeSeen);
  };
  // The same twin answering an empty bag.
  auto twinEmpty = [&] {
    Items none;
    none.swap(w->wuJCache.packageItems);
    benchmark::DoNotOptimize(twinLoop(kCalls));
    none.swap(w->wuJCache.packageItems);
  };
  // The floor: the same script callback handed an array built by hand.
  lua_State* L = vm->state();
  luaL_newmetatable(L, kHeldMeta);
  lua_pushcfunction(L, ReleaseHeld);
  lua_setfield(L, -2, "__gc");
  lua_pop(L, 1);
  auto floorSink = vm->Run("local seen = 0 return function(a) seen = seen + #a end", "floor");
  plat::lua::Handle floorFn = floorSink.values.front();
  auto byHand = [&] {
    for (int i = 0; i < kCalls; ++i) {
      floorFn.Push(L);
      PushHandles(L, w->GetPackageItems());
      lua_call(L, 1, 0);
    }
  };
  for (auto _ : state) {
    auto f = benchsupport::PairedRatio(twin, byHand, 11, 3);
    figures.floorUs = f.theirs * 1e6 / kCalls;
    figures.floorRatio = f.ratio;
    auto r = benchsupport::PairedRatio(twin, native, 11, 3);
    auto g = benchsupport::PairedRatio(twin, twinEmpty, 11, 3);
    figures.twinUs = r.ours * 1e6 / kCalls;
    figures.nativeUs = r.theirs * 1e6 / kCalls;
    figures.ratio = r.ratio;
    figures.growsUs = (g.ours - g.theirs) * 1e6 / kCalls;
    figures.growsWholeUs = g.ours * 1e6 / kCalls;  // the whole, from the same rounds
    figures.growsShare = g.ours > 0 ? (g.ours - g.theirs) / g.ours : 0;
    state.counters["twin_us_per_call"] = figures.twinUs;
    state.counters["native_us_per_call"] = figures.nativeUs;
    state.counters["grows_with_list_us_per_call"] = figures.growsUs;
  }
  twinLoop = {};
  floorFn = {};
  engine.reset();
  HttpAdapter::ResetInstance();
  W::ResetInstance();
  LuaHelper::ResetState();
  LuaHelper::ResetInstance();
}
BENCHMARK(BM_TwinWithList)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (figures.nativeUs > 0) {
    std::printf("twin with %d bag items from a script / the same operation called natively: %.2fx (target at most 5; "
                "%.2f us / %.2f us per call)\n",
                kItems, figures.ratio, figures.twinUs, figures.nativeUs);
    std::printf("twin's part that grows with the list (the twin at %d items against the same twin answering an empty "
                "bag, paired): %.2f us per call, %.1f ns per element, %.0f%% of the twin at %d items (%.2f us per call "
                "in the same rounds)\n",
                kItems, figures.growsUs, figures.growsUs * 1000 / kItems, 100 * figures.growsShare, kItems,
                figures.growsWholeUs);
    std::printf("twin / its floor (the same array of %d record handles built by hand with the C API and handed "
                "to the same callback, %.2f us per call): %.2fx\n",
                kItems, figures.floorUs, figures.floorRatio);
  }
  return 0;
}
