// 3D content of windows.
//   asset list: the window asset list of 200 generals' models (model, material, 20 default
//               actions and effects, own assets, state sounds, voice lines) built by
//               ModelWrapper::PrepareResOfModel, against the bare table lookups the list needs
//               (the same ResTableContainer::Get and GetRowAll calls made directly, the names
//               appended without the duplicate test). Target: the ratio at most 2.
//   show and recycle: 50 models shown by the 3D helper (assets cached in "UI3DGroup", created,
//               a weapon equipped, placed), recycled with RecycleAll, then shown again; µs per
//               model of each pass, and the asset loads and bundle opens the second pass asks of
//               the bundle loader (0 expected: the recycled group's assets are still cached).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "PackedLayouts.h"
#include "PairedRatio.h"
#include "core/SysDelegate.h"
#include "pack/PackBundles.h"
#include "pack/PackTables.h"
#include "platform/assets/BundleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "resources/ObjectCache.h"
#include "resources/ResManager.h"
#include "resources/ResTableContainer.h"
#include "ui/ModelWrapper.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/UI3DManager.h"
#include "ui/UI3dSceneCache.h"

namespace {

using namespace plat;

// The tables cover 200 generals, but only the first 50 have packed models, so a show may ask for
// indexes below kShown only. kStates is both the number of state columns in each job's table and
// the number of states the bare lookups read.
constexpr int kGenerals = 200;
constexpr int kShown = 50;
constexpr int kStates = 20;

std::string General(int i) { return "gen" + std::to_string(i); }

// Builds the rows both benchmarks read. Jobs repeat every five generals, so gen7 has job2, the
// model mod_job2_gen7, the material mat_gen7, one attack effect, two state sounds and two voice
// lines. The blank cells stand for assets a general does not have.
std::vector<pack::TableSource> Tables() {
  pack::TableSource actor{"actor", {"actorName", "job", "modName"}, {}};
  pack::TableSource uimod{"actor_uimod", {"modFullName", "allMatFullName", "headMatFullName", "bodyMatFullName"}, {}};
  pack::TableSource res{"actor_res", {"actorFullName", "atk1FxFullName", "atk2FxFullName", "atk3FxFullName", "atk4FxFullName"}, {}};
  pack::TableSource sound{"sound_state", {"actorFullName", "dieSoundFullName", "hitSoundFullName"}, {}};
  pack::TableSource dub{"dub_res", {"actorFullName", "dub1FullName", "dub2FullName"}, {}};
  for (int i = 0; i < kGenerals; ++i) {
    const std::string g = General(i), job = "job" + std::to_string(i % 5);
    actor.rows.push_back({g, job, g});
    // The key joins "mod_", the job and the actor row's modName; the bare lookups below build the
    // same string, so a change to one must be made in the other.
    uimod.rows.push_back({"mod_" + job + "_" + g, "mat_" + g, "", ""});
    res.rows.push_back({g, "fx_" + g + "_atk1", "", "", ""});
    sound.rows.push_back({g, "sound_" + g + "_die", "sound_" + g + "_hit"});
    dub.rows.push_back({g, "dub_" + g + "_1", "dub_" + g + "_2"});
  }
  std::vector<pack::TableSource> t = {actor, uimod, res, sound, dub};
  for (int j = 0; j < 5; ++j) {
    const std::string job = "job" + std::to_string(j);
    // One table per job, laid out with assets as rows and states as columns. Each pass of the
    // inner loop adds one column and one cell to all three rows, which keeps them the same width:
    // the key and 20 states.
    pack::TableSource st{job + "_state", {"res"}, {{"actionFullName"}, {"fxFullName"}, {"soundFullName"}}};
    for (int s = 0; s < kStates; ++s) {
      st.columns.push_back("state" + std::to_string(s));
      st.rows[0].push_back(job + "_act" + std::to_string(s));
      st.rows[1].push_back(job + "_fx" + std::to_string(s));
      st.rows[2].push_back("");
    }
    t.push_back(st);
  }
  // The weapon every shown model is given: "sword" leads to mod_wep_sword, which has its own
  // prefab in the packed content, with no material or effect.
  t.push_back({"equip_mod", {"equipFullName", "modFullName", "matFullName", "fxName"}, {{"sword", "mod_wep_sword", "", ""}}});
  return t;
}

// The packed models of the shown generals and the weapon, in a temporary folder for the run.
const benchsupport::PackedSources& TheContent() {
  // A function-local static, so the content is packed once, on the first call, and a run of the
  // asset list alone never pays for it.
  static benchsupport::PackedSources c("bench_models", [] {
    benchsupport::SourceFiles files = {{"pack.json", "{}"}, {"Sources/Product/GlobalConfig/localresources.txt", ""}};
    for (int i = 0; i < kShown; ++i) {
      // Must give the same name as the actor_uimod rows: index 7 becomes
      // Model2/mod_job2_gen7.prefab, with a gen7_all child and a Bip01 child holding PropR and
      // PropL.
      const std::string g = General(i), mod = "mod_job" + std::to_string(i % 5) + "_" + g;
      files.emplace_back("Sources/Product/Model" + std::to_string(i % 5) + "/" + mod + ".prefab",
                         "{\"name\": \"" + mod + "\", \"children\": [{\"name\": \"" + g +
                             "_all\"}, {\"name\": \"Bip01\", \"children\": [{\"name\": \"PropR\"}, {\"name\": \"PropL\"}]}]}");
      files.emplace_back("Sources/Product/Mat/mat_" + g + ".mat", "{\"shader\": \"Toon\", \"texture\": \"\"}");
    }
    files.emplace_back("Sources/Product/Weapon/mod_wep_sword.prefab", "{\"name\": \"mod_wep_sword\"}");
    return files;
  }());
  return c;
}

// Puts the sample tables behind the resource loader, whatever name is asked for. The root is
// static, so both benchmarks share one build and the loader can return it without a capture.
// Tables loaded earlier are dropped first, so that lookups go through the new loader.
void UseTables() {
  static std::shared_ptr<ResRoot> root = pack::BuildRoot(Tables());
  ResTableContainer::UnloadAll();
  SysDelegate::loadResRoot = [](const std::string&, bool) { return root; };
}

void BM_AssetList200(benchmark::State& state) {
  // Log lines are dropped while measuring. The inner block ends before the sink is put back, so
  // whatever the engine logs as it is destroyed is dropped too.
  EngineLog::SetSink([](const LogLine&) {});
  {
    Engine engine;
    UseTables();
    std::vector<std::string> list;
    size_t oursNames = 0, theirsNames = 0;
    auto ours = [&] {
      for (int i = 0; i < kGenerals; ++i) {
        // Both sides clear and refill the same vector, which keeps its capacity, so neither is
        // charged for growing a new list for each general.
        list.clear();
        ModelWrapper::PrepareResOfModel(General(i), list, true, true);
        oursNames += list.size();
      }
    };
    std::vector<std::string> states;
    for (int s = 0; s < kStates; ++s) states.push_back("state" + std::to_string(s));
    auto theirs = [&] {
      for (int i = 0; i < kGenerals; ++i) {
        list.clear();
        const std::string g = General(i);
        auto actor = ResTableContainer::GetTable("actor");
        const std::string job = actor->Get(g, "job").value_or("");
        const std::string mod = "mod_" + job + "_" + actor->Get(g, "modName").value_or("");
        list.push_back(mod);
        auto uimod = ResTableContainer::GetTable("actor_uimod");
        list.push_back(uimod->Get(mod, "allMatFullName").value_or(""));
        auto st = ResTableContainer::GetTable(job + "_state");
        // The sound row is left out here, as its cells are all blank in these tables.
        for (const char* row : {"actionFullName", "fxFullName"})
          for (const std::string& s : states) list.push_back(st->Get(row, s).value_or(""));
        for (const char* t : {"actor_res", "sound_state", "dub_res"})
          if (auto r = ResTableContainer::GetTable(t)->GetRowAll(g))
            for (auto& v : *r) list.push_back(v);
        theirsNames += list.size();
      }
    };
    benchsupport::Ratio r{};
    // PairedRatio does the repeating itself, which is why the benchmark is registered with a
    // single iteration.
    for (auto _ : state) r = benchsupport::PairedRatio(ours, theirs, 15, 5);
    list.clear();
    ModelWrapper::PrepareResOfModel(General(7), list, true, true);
    // Checks one list outside the timing, so that a wrong list is not passed off as a fast one.
    // For gen7 the sum is 2 + 40 - 1 + 1 + 2 + 2 = 46 names, which leaves no room for the blank
    // cells.
    if (list.size() != 2 + 2 * kStates - 1 + 1 + 2 + 2) state.SkipWithError("the asset list is not the expected one");
    // The times are seconds per call and a call covers all 200 generals: 0.002 s would be 10 us
    // per model.
    state.counters["us_per_model_list"] = r.ours * 1e6 / kGenerals;
    state.counters["us_per_model_lookups"] = r.theirs * 1e6 / kGenerals;
    state.counters["ratio"] = r.ratio;
    std::printf("bench_models asset list: %.2f us per model against %.2f us of bare lookups; ratio %.2f (target <= 2)\n",
                r.ours * 1e6 / kGenerals, r.theirs * 1e6 / kGenerals, r.ratio);
    ResTableContainer::UnloadAll();
    SysDelegate::Reset();
  }
  EngineLog::SetSink({});
}
BENCHMARK(BM_AssetList200)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ShowRecycle50(benchmark::State& state) {
  EngineLog::SetSink([](const LogLine&) {});
  {
    Engine engine;
    // The data path is set before the resource manager's Init routine starts. Init runs over
    // driver frames, so the frames are stepped until it reports Initialized.
    Paths::SetPersistentDataPath(TheContent().data());
    UseTables();
    RegisterUi3DComponents();
    auto* res = SceneObject::Create("ResManager")->AddComponent<ResManager>();
    SceneObject::Create("ObjectCache")->AddComponent<ObjectCache>();
    res->StartRoutine("Init", res->Init());
    engine.driver().RunUntil([&] { return res->Initialized; }, 100);
    SceneObject::Create("UI3DRoot")->AddComponent<UI3DManager>();
    SceneObject::Create("ui3DSceneCache")->AddComponent<UI3dSceneCache>();
    auto* helper = SceneObject::Create("UI3DHelper")->AddComponent<NimblyUI3DHelper>();
    // Asks for all 50 models at once, then steps frames until every callback has come. A callback
    // without a model still counts as done, so a failed load ends the wait and shows only in the
    // returned count.
    auto showAll = [&] {
      int done = 0, made = 0;
      for (int i = 0; i < kShown; ++i)
        helper->DoLoad3DModel("", General(i), 0, "sword", "", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, false, {}, nullptr,
                              [&](SceneObject* m) {
                                ++done;
                                made += m != nullptr;
                              },
                              true, false);
      engine.driver().RunUntil([&] { return done == kShown; }, 1000);
      return made;
    };
    double first = 0, second = 0;
    uint64_t loads = 0, opens = 0;
    int made1 = 0, made2 = 0;
    BundleSystem& bundles = BundleSystem::Get();
    // The first show is a cold one only because there is a single iteration; a second would start
    // with what the one before had cached, and would overwrite its figures.
    for (auto _ : state) {
      double t0 = benchsupport::ThreadCpuSeconds();
      made1 = showAll();
      first = benchsupport::ThreadCpuSeconds() - t0;
      helper->RecycleAll();
      // One frame passes after the recycling and before the counters are read, so work done in
      // that frame is charged to neither show.
      engine.driver().Step();
      const uint64_t l0 = bundles.assetLoads(), o0 = bundles.fileOpens();
      t0 = benchsupport::ThreadCpuSeconds();
      made2 = showAll();
      second = benchsupport::ThreadCpuSeconds() - t0;
      // The loader's counters are running totals, so the second show's share is the difference:
      // 120 before and 120 after means it loaded nothing.
      loads = bundles.assetLoads() - l0;
      opens = bundles.fileOpens() - o0;
    }
    // Both shows must yield 50 models, since a show that failed for some would look cheaper than
    // it is.
    if (made1 != kShown || made2 != kShown) state.SkipWithError("not every model was shown");
    state.counters["us_per_model_first"] = first * 1e6 / kShown;
    state.counters["us_per_model_again"] = second * 1e6 / kShown;
    state.counters["loads_second_show"] = static_cast<double>(loads);
    std::printf("bench_models show and recycle: %.1f us per model first, %.1f us per model again after "
                "RecycleAll; the second show asked %llu asset loads and %llu bundle opens\n",
                first * 1e6 / kShown, second * 1e6 / kShown, static_cast<unsigned long long>(loads),
                static_cast<unsigned long long>(opens));
    ResTableContainer::UnloadAll();
    SysDelegate::Reset();
  }
  EngineLog::SetSink({});
}
BENCHMARK(BM_ShowRecycle50)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
