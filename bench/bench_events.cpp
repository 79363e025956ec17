// Widget event routing.
//   click: a click over a window of 2,000 widgets (20 panels of 100 cells, each a sprite with a hit
//          area, a UIEvent and a label, the window's own class behind them), hit-tested by the
//          toolkit and routed through the target's UIEvent, the widget-event hook and the window
//          stack to the current window's handler found by name; against the toolkit's own whole
//          click on the same cell of the same window (a plain event handler counting it). Both are
//          a press frame and a release frame with two hit tests. The UIEvent uses the trigger
//          without the 0.1 s guard, as simulated frames come 1/30 s apart and a guarded click every
//          two frames would drop every other one. Target: the ratio at most 1.2.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "PackedLayouts.h"
#include "PairedRatio.h"
#include "core/MsgCenter.h"
#include "pack/PackBundles.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/media/Camera.h"
#include "platform/widgets/EventCamera.h"
#include "platform/widgets/Events.h"
#include "resources/ObjectCache.h"
#include "resources/ResManager.h"
#include "resources/ResourceManager.h"
#include "ui/UIController.h"
#include "ui/UIEvent.h"
#include "ui/UIManager.h"
#include "ui/UiComponents.h"

namespace {

using namespace plat;

// The window: 20 panels (10 across, 2 down) of 5 x 20 cells of 25 x 18 pixels covering the screen;
// cell 57 of panel 17 is "Target".
std::string EventsTemplate() {
  std::string groups;
  for (int g = 0; g < 20; ++g) {
    std::string cells;
    for (int i = 0; i < 100; ++i) {
      if (i) cells += ",";
      const std::string name = g == 17 && i == 57 ? "Target" : "Cell" + std::to_string(i);
      cells += "{\"name\": \"" + name + "\", \"position\": [" + std::to_string(12.5f + 25.0f * static_cast<float>(i % 5)) +
               ", " + std::to_string(-9.0f - 18.0f * static_cast<float>(i / 5)) +
               ", 0], \"components\": [{\"type\": \"Sprite\", \"width\": 24, \"height\": 16}, "
               "{\"type\": \"BoxCollider\", \"size\": [24, 16, 0]}, {\"type\": \"UIEvent\", \"trigger\": "
               "\"OnNoWaitClick\"}], \"children\": [{\"name\": \"Label\", \"components\": [{\"type\": \"Label\", "
               "\"text\": \"No. " + std::to_string(i) + "\"}]}]}";
    }
    if (g) groups += ",\n";
    groups += "{\"name\": \"Group" + std::to_string(g) + "\", \"position\": [" +
              std::to_string(-640.0f + 128.0f * static_cast<float>(g % 10)) + ", " + (g < 10 ? "360" : "0") +
              ", 0], \"components\": [{\"type\": \"Panel\", \"depth\": " + std::to_string(g) + "}], \"children\": [" +
              cells + "]}";
  }
  return "{\"name\": \"ui_win_events\", \"layer\": \"UILayer\", \"components\": [{\"type\": \"Panel\"}],\n"
         " \"children\": [" + groups + "]}";
}

// The packed bundles of the benchmark's windows, in a temporary folder for the whole run.
const benchsupport::PackedSources& TheContent() {
  static benchsupport::PackedSources c("bench_events", [] {
    benchsupport::SourceFiles files = benchsupport::UiBaseSources("{\"OnTargetNimblyClick\": \"OnTargetNimblyClick\"}");
    files.push_back(benchsupport::UiLayout("ui_win_events", EventsTemplate()));
    files.push_back(benchsupport::UiLayout("ui_win_home", "{\"name\": \"ui_win_home\", \"components\": [{\"type\": \"Panel\"}]}"));
    return files;
  }());
  return c;
}

class EventsWindow : public UIManager {
 public:
  int n = 0;
  void OnTargetNimblyClick(SceneObject*) { ++n; }
  const UIHandlers& Handlers() const override {
    static const UIHandlers table = [this] {
      auto b = UIHandlers::Of<EventsWindow>(UIManager::Handlers());
      for (int i = 0; i < 30; ++i) b.On("OnCell" + std::to_string(i) + "NimblyClick", &EventsWindow::OnTargetNimblyClick);
      b.NIMBLY_ON(EventsWindow, OnTargetNimblyClick);
      return UIHandlers(b);
    }();
    return table;
  }
};

class Clicks : public Component, public ui::EventHandler {
 public:
  int n = 0;
  void OnUiClick() override { ++n; }
};

void BM_RoutedClick2000(benchmark::State& state) {
  EngineLog::SetSink([](const LogLine&) {});
  TypeRegistry::Instance().Register<EventsWindow>("eventsNimblyUIManager");
  {
    Engine engine;
    const benchsupport::LayoutManagers m = benchsupport::StartLayoutManagers(engine, TheContent().data());
    benchsupport::CacheWithLocal(engine, m, {}, "LocalConf");
    const int layer = Layers::NameToLayer("UILayer");
    SceneObject* camObj = SceneObject::Create("After3DUICamera");
    camObj->SetLayer(layer);
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = static_cast<float>(Screen::Current().height() / 2);
    cam->nearClipPlane = -200;
    cam->farClipPlane = 200;
    cam->cullingMask = Layers::MaskOf(layer);
    camObj->AddComponent<ui::EventCamera>();
    auto* ctrl = SceneObject::Create(UIController::kRootName)->AddComponent<UIController>();
    ctrl->MainWindow = "ui_win_home";
    UIController::BindWidgetEvents();
    auto idle = [&] {
      engine.driver().Step();
      for (int i = 0; i < 1000 && ctrl->isShowingWindow; ++i) engine.driver().Step();
    };
    idle();
    ctrl->ShowWindow(nullptr, "ui_win_events", std::nullopt, false, nullptr);
    idle();
    auto* w = dynamic_cast<EventsWindow*>(ctrl->uiManager.get());
    SceneObject* target = w ? w->sceneObject()->Find("Group17/Target") : nullptr;
    if (!target) {
      state.SkipWithError("the window of 2,000 widgets did not open");
      EngineLog::SetSink({});
      return;
    }
    auto* event = target->GetComponent<UIEvent>();
    auto* plain = target->AddComponent<Clicks>();
    plain->SetEnabled(false);
    InputState& in = InputState::Current();
    const Vec3 at = cam->WorldToScreenPoint(target->position());
    in.SetMousePosition({at.x, at.y});
    auto click = [&] {
      in.PressMouseButton(0);
      engine.driver().Step();
      in.ReleaseMouseButton(0);
      engine.driver().Step();
    };
    int oursN = 0, theirsN = 0;
    auto ours = [&] {
      if (!event->enabled()) {
        plain->SetEnabled(false);
        event->SetEnabled(true);
      }
      click();
      ++oursN;
    };
    auto theirs = [&] {
      if (event->enabled()) {
        event->SetEnabled(false);
        plain->SetEnabled(true);
      }
      click();
      ++theirsN;
    };
    benchsupport::Ratio r{};
    for (auto _ : state) r = benchsupport::PairedRatio(ours, theirs, 15, 50);
    if (w->n != oursN || plain->n != theirsN) {
      std::fprintf(stderr, "routed %d of %d, plain %d of %d\n", w->n, oursN, plain->n, theirsN);
      state.SkipWithError("clicks went astray");
    }
    state.counters["us_per_routed_click"] = r.ours * 1e6;
    state.counters["us_per_toolkit_click"] = r.theirs * 1e6;
    state.counters["ratio"] = r.ratio;
  }
  TypeRegistry::Instance().Unregister("eventsNimblyUIManager");
  EngineLog::SetSink({});
}
BENCHMARK(BM_RoutedClick2000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
