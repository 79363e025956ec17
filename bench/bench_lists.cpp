// The recycling scroll list while the player drags: 600 frames of a vertical list of 3 per line
// (cells 100 x 50 in a 300 x 200 view), the view moved 20 pixels each frame through its move
// notification, for 1,000 and for 100,000 values, against a plain grid holding all 1,000 rows
// scrolled the same way. Reports microseconds per frame, the rows created (distinct item objects;
// the pool is 18) and the ratios: 100,000 over 1,000 values (target: at most 1.2, the cost does not
// grow with the length) and the list over the plain grid (target: below 1). Headless, a plain grid
// that is only moved costs next to nothing per frame (nothing is drawn), so the run also measures
// it with the culling a renderer of its 1,000 rows does each frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "PackedLayouts.h"
#include "PairedRatio.h"
#include "core/MsgCenter.h"
#include "core/Singleton.h"
#include "pack/PackBundles.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/ScrollView.h"
#include "resources/ObjectCache.h"
#include "resources/ResManager.h"
#include "resources/ResourceManager.h"
#include "ui/NimblyScrollList.h"
#include "ui/UiComponents.h"

namespace {

using namespace plat;

const char* kWindow = R"({"name": "ui_win_list", "layer": "UILayer", "components": [{"type": "Panel", "depth": 1}],
 "children": [{"name": "List", "components": [{"type": "Panel", "depth": 2, "clipping": "SoftClip", "clipRegion": [0, 0, 300, 200]},
   {"type": "ScrollView", "movement": "Vertical", "dragEffect": "None", "restrictWithinPanel": false}],
   "children": [{"name": "Grid", "position": [0, 75, 0],
     "components": [{"type": "Grid", "arrangement": "Horizontal", "maxPerLine": 3, "cellWidth": 100, "cellHeight": 50}]}]}]})";
const char* kRow = R"({"name": "ui_item_list", "components": [{"type": "Sprite", "width": 96, "height": 46},
 {"type": "BoxCollider", "size": [96, 46, 0]}],
 "children": [{"name": "Label", "components": [{"type": "Label", "width": 60, "height": 30, "depth": 1}]}]})";

const benchsupport::PackedSources& TheContent() {
  static benchsupport::PackedSources c("bench_lists", [] {
    benchsupport::SourceFiles files = benchsupport::UiBaseSources();
    files.push_back(benchsupport::UiLayout("ui_win_list", kWindow));
    files.push_back(benchsupport::UiLayout("ui_item_list", kRow));
    return files;
  }());
  return c;
}

class IntList : public NimblyScrollList<int> {
 public:
  std::string PrefabName() const override { return "ui_item_list"; }
  void NimblyBindValue(const int& v, SceneObject* obj) override {
    obj->GetChild(0)->GetComponent<ui::Label>()->SetText(std::to_string(v));
  }
};

// The managers on the packed content with both assets cached.
struct World {
  Engine engine;
  ObjectCache* cache = nullptr;
  World() {
    EngineLog::SetSink([](const LogLine&) {});
    const benchsupport::LayoutManagers m = benchsupport::StartLayoutManagers(engine, TheContent().data());
    cache = m.cache;
    benchsupport::CacheWithLocal(engine, m, {"ui_win_list", "ui_item_list"});
  }
  ~World() {
    SingletonScriptableRegistry::ResetAll();
    EngineLog::SetSink({});
  }
};

struct Run {
  double usPerFrame = 0;
  size_t rowsCreated = 0;
};

const int kFrames = std::getenv("BENCH_LISTS_FRAMES") ? std::atoi(std::getenv("BENCH_LISTS_FRAMES")) : 600;

// 600 frames of drag over a list of n values (or, with n < 0, over a plain grid of -n rows, which
// with `cull` also finds the rows inside the clipped region each frame, as a renderer of the grid
// must). The rows created are counted in an untimed run (count), the time in a run without counting.
Run Drag(World& w, int n, bool count, bool cull = false) {
  SceneObject* win = w.cache->CreateObject("ui_win_list", true);
  SceneObject* list = win->Find("List");
  auto* sv = list->GetComponent<ui::ScrollView>();
  ui::Grid* grid = list->Find("Grid")->GetComponent<ui::Grid>();
  IntList* l = nullptr;
  if (n >= 0) {
    l = list->AddComponent<IntList>();
    std::vector<int> data(static_cast<size_t>(n));
    std::iota(data.begin(), data.end(), 0);
    l->UpdateList(data, 0, false);
    l->Reposition();
  } else {
    for (int i = 0; i < -n; ++i) {
      SceneObject* row = w.cache->CreateObject("ui_item_list", true);
      row->SetParent(grid->sceneObject(), false);
      row->GetChild(0)->GetComponent<ui::Label>()->SetText(std::to_string(i));
    }
    grid->Reposition();
  }
  std::set<SceneObject*> seen;
  auto note = [&] {
    for (size_t i = 0; i < grid->sceneObject()->childCount(); ++i) seen.insert(grid->sceneObject()->GetChild(i));
  };
  note();
  ui::Panel* panel = list->GetComponent<ui::Panel>();
  std::vector<ui::Sprite*> rows;
  if (cull)
    for (size_t i = 0; i < grid->sceneObject()->childCount(); ++i)
      rows.push_back(grid->sceneObject()->GetChild(i)->GetComponent<ui::Sprite>());
  int shown = 0;
  const double t0 = benchsupport::ThreadCpuSeconds();
  for (int f = 0; f < kFrames; ++f) {
    sv->MoveRelative({0, 20, 0});
    w.engine.driver().Step();
    if (count) note();
    for (ui::Sprite* r : rows) shown += panel->IsVisible(*r) ? 1 : 0;
  }
  benchmark::DoNotOptimize(shown);
  const double t = benchsupport::ThreadCpuSeconds() - t0;
  Destroy(win);
  w.engine.driver().Step();
  return {t * 1e6 / kFrames, seen.size()};
}

void BM_ScrollListDrag(benchmark::State& state) {
  World w;
  Run small{}, large{}, grid{}, culled{};
  for (auto _ : state) {
    // alternate the three so that all see the same machine load; keep the best of five
    small = large = grid = culled = {1e18, 0};
    for (int r = 0; r < 5; ++r) {
      Run a = Drag(w, 1000, false), b = Drag(w, 100000, false), c = Drag(w, -1000, false),
          d = Drag(w, -1000, false, true);
      if (a.usPerFrame < small.usPerFrame) small = a;
      if (b.usPerFrame < large.usPerFrame) large = b;
      if (c.usPerFrame < grid.usPerFrame) grid = c;
      if (d.usPerFrame < culled.usPerFrame) culled = d;
    }
  }
  small.rowsCreated = Drag(w, 1000, true).rowsCreated;
  large.rowsCreated = Drag(w, 100000, true).rowsCreated;
  state.counters["us_frame_1000"] = small.usPerFrame;
  state.counters["us_frame_100000"] = large.usPerFrame;
  state.counters["us_frame_plain_grid_1000"] = grid.usPerFrame;
  state.counters["rows_created_1000"] = static_cast<double>(small.rowsCreated);
  state.counters["rows_created_100000"] = static_cast<double>(large.rowsCreated);
  state.counters["ratio_100000_over_1000"] = large.usPerFrame / small.usPerFrame;
  state.counters["ratio_list_over_plain_grid"] = small.usPerFrame / grid.usPerFrame;
  state.counters["us_frame_plain_grid_culled_1000"] = culled.usPerFrame;
  state.counters["ratio_list_over_culled_grid"] = small.usPerFrame / culled.usPerFrame;
  std::printf("scroll list, 600 frames of drag: %.2f us/frame at 1,000 values, %.2f at 100,000 (ratio %.2f), "
              "plain grid of 1,000 rows %.2f (list/grid %.2f), the same grid culled each frame %.2f "
              "(list/culled grid %.4f); rows created %zu and %zu\n",
              small.usPerFrame, large.usPerFrame, large.usPerFrame / small.usPerFrame, grid.usPerFrame,
              small.usPerFrame / grid.usPerFrame, culled.usPerFrame, small.usPerFrame / culled.usPerFrame,
              small.rowsCreated, large.rowsCreated);
}
BENCHMARK(BM_ScrollListDrag)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
