// The widget toolkit's hot paths.
//   hit test:  a click over a window of 2,000 widgets, each with its hit area, in 20 panels of 100:
//              the hit test alone, and a whole click through the frame driver (press frame and
//              release frame, two hit tests and the event delivery)
//   relayout:  a grid of 500 items laid out again
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Screen.h"
#include "platform/media/Components.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/EventCamera.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/UiSystem.h"

namespace {

using namespace plat;

class Clicks : public Component, public ui::EventHandler {
 public:
  int n = 0;
  void OnUiClick() override { ++n; }
};

void MakeCamera() {
  int layer = Layers::NameToLayer("UILayer");
  SceneObject* o = SceneObject::Create("After3DUICamera");
  o->SetLayer(layer);
  auto* cam = o->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = static_cast<float>(Screen::Current().height() / 2);
  cam->nearClipPlane = -200;
  cam->farClipPlane = 200;
  cam->cullingMask = Layers::MaskOf(layer);
  o->AddComponent<ui::EventCamera>();
}

// 20 panels (10 across, 2 down) of 5 x 20 cells of 25 x 18 pixels covering the screen; each cell a
// sprite with a hit area and a label child without one: 2,000 hit areas, 4,000 widgets.
SceneObject* MakeWindow(Clicks** target) {
  int layer = Layers::NameToLayer("UILayer");
  SceneObject* win = SceneObject::Create("ui_win_bench");
  win->SetLayer(layer);
  win->AddComponent<ui::Panel>();
  for (int g = 0; g < 20; ++g) {
    SceneObject* group = SceneObject::Create("Group" + std::to_string(g), win);
    group->SetLayer(layer);
    group->AddComponent<ui::Panel>()->depth = g;
    group->SetLocalPosition({-640.0f + 128.0f * static_cast<float>(g % 10), g < 10 ? 360.0f : 0.0f, 0});
    for (int i = 0; i < 100; ++i) {
      SceneObject* cell = SceneObject::Create("Cell" + std::to_string(i), group);
      cell->SetLayer(layer);
      cell->SetLocalPosition({12.5f + 25.0f * static_cast<float>(i % 5), -9.0f - 18.0f * static_cast<float>(i / 5), 0});
      auto* s = cell->AddComponent<ui::Sprite>();
      s->SetDimensions(24, 16);
      cell->AddComponent<BoxCollider>()->size = {24, 16, 0};
      auto* c = cell->AddComponent<Clicks>();
      SceneObject* text = SceneObject::Create("Label", cell);
      text->SetLayer(layer);
      text->AddComponent<ui::Label>()->SetText("No. " + std::to_string(i));
      if (g == 17 && i == 57) *target = c;
    }
  }
  return win;
}

// The screen point of cell 57 of panel 17 (the 8th across in the lower row).
Vec2 TargetPoint() { return {640.0f + (-640.0f + 128 * 7 + 12.5f + 25 * 2), 360.0f + (0.0f - 9 - 18 * 11)}; }

void BM_HitTest2000(benchmark::State& state) {
  Engine engine;
  MakeCamera();
  Clicks* target = nullptr;
  MakeWindow(&target);
  engine.driver().Step();
  auto& ui = ui::UiSystem::Get();
  const Vec2 p = TargetPoint();
  auto hit = ui.Raycast(p);
  if (!hit || hit->object != target->sceneObject()) state.SkipWithError("the hit test missed its target");
  for (auto _ : state) benchmark::DoNotOptimize(ui.Raycast(p));
  state.counters["time_per_hit_test"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HitTest2000)->Unit(benchmark::kMicrosecond);

void BM_Click2000(benchmark::State& state) {
  Engine engine;
  MakeCamera();
  Clicks* target = nullptr;
  MakeWindow(&target);
  engine.driver().Step();
  InputState& in = InputState::Current();
  const Vec2 p = TargetPoint();
  in.SetMousePosition(p);
  for (auto _ : state) {
    in.PressMouseButton(0);
    engine.driver().Step();
    in.ReleaseMouseButton(0);
    engine.driver().Step();
  }
  if (target->n != static_cast<int>(state.iterations())) state.SkipWithError("clicks went astray");
  state.counters["time_per_click"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Click2000)->Unit(benchmark::kMicrosecond);

void BM_GridRelayout500(benchmark::State& state) {
  Engine engine;
  SceneObject* g = SceneObject::Create("Grid");
  auto* grid = g->AddComponent<ui::Grid>();
  grid->maxPerLine = 5;
  grid->cellWidth = 120;
  grid->cellHeight = 90;
  grid->hideInactive = true;
  for (int i = 0; i < 500; ++i) {
    SceneObject* item = SceneObject::Create("Item" + std::to_string(i), g);
    item->AddComponent<ui::Sprite>()->SetDimensions(110, 80);
    if (i % 10 == 3) item->SetActive(false);
  }
  for (auto _ : state) {
    grid->Reposition();
    benchmark::ClobberMemory();
  }
  state.counters["time_per_relayout"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GridRelayout500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
