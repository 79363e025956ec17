// The window stack's costs.
//   open and return: a cached window of 300 widgets (150 cells, each a sprite with a hit area and a
//                    label) opened over the home window and returned from, animations off, against
//                    instantiating and destroying the same template by hand; the ratio is the
//                    framework's cost over the template's own (target: at most 1.5)
//   dispatch:        a handler found by name (letter case ignored, in the base class's table,
//                    after the view's reverse name map), against a direct std::function call, and
//                    as a share of a whole toolkit click over 2,000 hit areas in this program
//                    (target: at most 0.5 %)
//   tutorial:        a window change with a running guide whose step's target is a container of
//                    2,000 buttons on its window: ChangeWindow, the step search and the target
//                    collection (the frame the search waits), against the open and return above
//                    (target: at most 0.1); and the hint condition task over 10 targets, per frame
//                    (target: at most 1 % of a 33 ms frame)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "PackedLayouts.h"
#include "PairedRatio.h"
#include "core/MsgCenter.h"
#include "meta/tutorial/NimblyNewGuideController.h"
#include "meta/tutorial/NimblyNewGuideHelpler.h"
#include "pack/PackBundles.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/media/Components.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/EventCamera.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "resources/ObjectCache.h"
#include "resources/ResManager.h"
#include "resources/ResourceManager.h"
#include "ui/RecordedScriptView.h"
#include "ui/UIEvent.h"
#include "ui/UIController.h"
#include "ui/UIManager.h"
#include "ui/UiComponents.h"

namespace {

using namespace plat;

std::string BigTemplate() {
  std::string cells;
  for (int i = 0; i < 150; ++i) {
    if (i) cells += ",\n";
    cells += "{\"name\": \"Cell" + std::to_string(i) + "\", \"position\": [" + std::to_string(-600 + 8 * i) +
             ", 0, 0], \"components\": [{\"type\": \"Sprite\", \"width\": 24, \"height\": 16}, "
             "{\"type\": \"BoxCollider\", \"size\": [24, 16, 0]}], \"children\": [{\"name\": \"Label\", "
             "\"components\": [{\"type\": \"Label\", \"text\": \"No. " +
             std::to_string(i) + "\"}]}]}";
  }
  return "{\"name\": \"ui_win_big\", \"layer\": \"UILayer\", \"components\": [{\"type\": \"Panel\"}],\n \"children\": [" +
         cells + "]}";
}

// The packed bundles of the benchmark's windows, in a temporary folder for the whole run.
struct Content {
  std::string big = BigTemplate();
  benchsupport::PackedSources packed{"bench_ui", [this] {
    benchsupport::SourceFiles files = benchsupport::UiBaseSources("{\"OnTargetNimblyClick\": \"OnTargetNimblyClick\"}");
    files.push_back(benchsupport::UiLayout("ui_win_big", big));
    files.push_back(benchsupport::UiLayout("ui_win_home", "{\"name\": \"ui_win_home\", \"components\": [{\"type\": \"Panel\"}]}"));
    files.push_back(benchsupport::UiLayout("ui_win_hand", "{\"name\": \"ui_win_hand\", \"components\": [{\"type\": \"Panel\"}]}"));
    return files;
  }()};
};

const Content& TheContent() {
  static Content c;
  return c;
}

// The managers on the packed content and the controller with its home window shown.
struct Stack {
  Engine engine;
  ObjectCache* cache = nullptr;
  UIController* ctrl = nullptr;
  explicit Stack(const std::string& home) {
    EngineLog::SetSink([](const LogLine&) {});
    const benchsupport::LayoutManagers m = benchsupport::StartLayoutManagers(engine, TheContent().packed.data());
    cache = m.cache;
    benchsupport::CacheWithLocal(engine, m, {}, "LocalConf");
    ctrl = SceneObject::Create(UIController::kRootName)->AddComponent<UIController>();
    ctrl->MainWindow = home;
    engine.driver().Step();
    Idle();
  }
  ~Stack() {
    SingletonScriptableRegistry::ResetAll();
    EngineLog::SetSink({});
  }
  void Idle() {
    for (int i = 0; i < 1000 && ctrl->isShowingWindow; ++i) engine.driver().Step();
  }
};

void BM_OpenAndReturn300(benchmark::State& state) {
  Stack s("ui_win_home");
  bool opened = false;
  auto ours = [&] {
    s.ctrl->ShowWindow(nullptr, "ui_win_big", std::nullopt, false, [&] { opened = true; });
    s.Idle();
    s.ctrl->ReturnBack(s.ctrl->CurrentWindowObject(), nullptr);
    s.Idle();
    s.engine.driver().Step();  // the window's destruction
  };
  std::string why;
  auto layout = ui::LayoutTemplate::Parse(TheContent().big, "ui_win_big", &why);
  if (!layout) {
    state.SkipWithError(why.c_str());
    return;
  }
  auto theirs = [&] {
    ui::LayoutResult r = layout->Instantiate(s.ctrl->UIRoot());
    Destroy(r.root);
    s.engine.driver().Step();
  };
  ours();
  if (!opened || s.ctrl->currentWindow != "ui_win_home") state.SkipWithError("the window did not open and return");
  benchsupport::Ratio r{};
  for (auto _ : state) r = benchsupport::PairedRatio(ours, theirs, 9, 20);
  state.counters["us_per_transition"] = r.ours * 1e6 / 2;
  state.counters["us_open_and_return"] = r.ours * 1e6;
  state.counters["us_instantiate_and_destroy"] = r.theirs * 1e6;
  state.counters["ratio"] = r.ratio;
}
BENCHMARK(BM_OpenAndReturn300)->Unit(benchmark::kMillisecond)->Iterations(1);

// A base window class with the handler and a derived one with handlers of its own.
class BenchBase : public UIManager {
 public:
  int n = 0;
  void OnTargetNimblyClick(SceneObject*) { ++n; }
  const UIHandlers& Handlers() const override {
    static const UIHandlers table = [this] {
      auto b = UIHandlers::Of<BenchBase>(UIManager::Handlers());
      for (int i = 0; i < 20; ++i) b.On("OnBaseItem" + std::to_string(i) + "NimblyClick", &BenchBase::OnTargetNimblyClick);
      b.NIMBLY_ON(BenchBase, OnTargetNimblyClick);
      return UIHandlers(b);
    }();
    return table;
  }
};
class BenchWindow : public BenchBase {
 public:
  void OnOther(SceneObject*) {}
  const UIHandlers& Handlers() const override {
    static const UIHandlers table = [this] {
      auto b = UIHandlers::Of<BenchWindow>(BenchBase::Handlers());
      for (int i = 0; i < 30; ++i) b.On("OnOwnItem" + std::to_string(i) + "NimblyClick", &BenchWindow::OnOther);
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

// The click of the widget benchmark: 20 panels of 100 cells, each a sprite with a hit area and a
// label; the time of a whole click (press frame and release frame).
double SecondsPerClick2000() {
  Engine engine;
  int layer = Layers::NameToLayer("UILayer");
  SceneObject* camObj = SceneObject::Create("After3DUICamera");
  camObj->SetLayer(layer);
  auto* cam = camObj->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = static_cast<float>(Screen::Current().height() / 2);
  cam->nearClipPlane = -200;
  cam->farClipPlane = 200;
  cam->cullingMask = Layers::MaskOf(layer);
  camObj->AddComponent<ui::EventCamera>();
  SceneObject* win = SceneObject::Create("ui_win_bench");
  win->SetLayer(layer);
  win->AddComponent<ui::Panel>();
  Clicks* target = nullptr;
  for (int g = 0; g < 20; ++g) {
    SceneObject* group = SceneObject::Create("Group" + std::to_string(g), win);
    group->SetLayer(layer);
    group->AddComponent<ui::Panel>()->depth = g;
    group->SetLocalPosition({-640.0f + 128.0f * static_cast<float>(g % 10), g < 10 ? 360.0f : 0.0f, 0});
    for (int i = 0; i < 100; ++i) {
      SceneObject* cell = SceneObject::Create("Cell" + std::to_string(i), group);
      cell->SetLayer(layer);
      cell->SetLocalPosition({12.5f + 25.0f * static_cast<float>(i % 5), -9.0f - 18.0f * static_cast<float>(i / 5), 0});
      cell->AddComponent<ui::Sprite>()->SetDimensions(24, 16);
      cell->AddComponent<BoxCollider>()->size = {24, 16, 0};
      auto* c = cell->AddComponent<Clicks>();
      SceneObject* text = SceneObject::Create("Label", cell);
      text->SetLayer(layer);
      text->AddComponent<ui::Label>()->SetText("No. " + std::to_string(i));
      if (g == 17 && i == 57) target = c;
    }
  }
  engine.driver().Step();
  InputState& in = InputState::Current();
  in.SetMousePosition({640.0f + (-640.0f + 128 * 7 + 12.5f + 25 * 2), 360.0f + (0.0f - 9 - 18 * 11)});
  constexpr int kClicks = 200;
  const double t0 = benchsupport::ThreadCpuSeconds();
  for (int i = 0; i < kClicks; ++i) {
    in.PressMouseButton(0);
    engine.driver().Step();
    in.ReleaseMouseButton(0);
    engine.driver().Step();
  }
  const double t = (benchsupport::ThreadCpuSeconds() - t0) / kClicks;
  return target && target->n == kClicks ? t : -1;
}

void BM_HandlerDispatch(benchmark::State& state) {
  TypeRegistry::Instance().Register<BenchWindow>("handNimblyUIManager");
  double perDispatch = 0, perCall = 0;
  {
    Stack s("ui_win_home");
    auto host = std::make_shared<RecordedScriptHost>();
    host->Define("hand", {{"OnSomethingElse", nullptr}});  // a view without the handler: the class's runs
    UiScriptViews::Current().host = host;
    s.ctrl->ShowWindow(nullptr, "ui_win_hand", std::nullopt, false, nullptr);
    s.Idle();
    auto* w = dynamic_cast<BenchWindow*>(s.ctrl->uiManager.get());
    if (!w || !w->hasLuaScript) {
      state.SkipWithError("the handler window did not open with its view");
      return;
    }
    SceneObject* sender = w->sceneObject();
    const std::string event = "ontargetNIMBLYclick";
    std::function<void(SceneObject*)> direct = [w](SceneObject* o) { w->OnTargetNimblyClick(o); };
    constexpr int kN = 200000;
    for (auto _ : state) {
      double t0 = benchsupport::ThreadCpuSeconds();
      for (int i = 0; i < kN; ++i) w->OnClick(sender, event);
      perDispatch = (benchsupport::ThreadCpuSeconds() - t0) / kN;
      t0 = benchsupport::ThreadCpuSeconds();
      for (int i = 0; i < kN; ++i) {
        benchmark::DoNotOptimize(direct);
        direct(sender);
      }
      perCall = (benchsupport::ThreadCpuSeconds() - t0) / kN;
    }
    if (w->n != 2 * kN * static_cast<int>(state.iterations())) state.SkipWithError("dispatches went astray");
  }
  TypeRegistry::Instance().Unregister("handNimblyUIManager");
  const double click = SecondsPerClick2000();
  if (click <= 0) state.SkipWithError("clicks went astray");
  state.counters["ns_per_dispatch"] = perDispatch * 1e9;
  state.counters["ns_per_direct_call"] = perCall * 1e9;
  state.counters["us_per_click2000"] = click * 1e6;
  state.counters["dispatch_pct_of_click"] = 100 * perDispatch / click;
}
BENCHMARK(BM_HandlerDispatch)->Unit(benchmark::kMillisecond)->Iterations(1);


// ---- the tutorial ----

// A window whose hint condition never holds, so the condition task looks at every target each frame.
class GuideBenchWindow : public UIManager {
 public:
  bool Never(SceneObject*) const { return false; }
  const UIHandlers& Handlers() const override {
    static const UIHandlers table = UIHandlers::Of<GuideBenchWindow>(UIManager::Handlers()).NIMBLY_GUIDE(GuideBenchWindow, Never);
    return table;
  }
};

struct OpensAll : INewGuideHelper {
  bool checkUnlock(int32_t, int32_t, int32_t) override { return true; }
};

// A window of `buttons` buttons (a sprite, a hit area and an event receiver each) under "List",
// and the controller with one guide whose step on it takes them all, under a condition.
struct GuideSetUp {
  GuideBenchWindow* window = nullptr;
  NimblyNewGuideController* tutorial = nullptr;
  OpensAll opens;
  GuideSetUp(Stack& s, int buttons, const std::string& windowName) {
    SceneObject* w = SceneObject::Create(windowName, s.ctrl->UIRoot());
    w->AddComponent<ui::Panel>();
    SceneObject* list = SceneObject::Create("List", w);
    for (int i = 0; i < buttons; ++i) {
      SceneObject* b = SceneObject::Create("Btn" + std::to_string(i), list);
      b->SetLocalPosition({static_cast<float>(i % 40) * 30.0f - 600.0f, static_cast<float>(i / 40) * 12.0f - 300.0f, 0});
      b->AddComponent<ui::Sprite>();
      b->AddComponent<BoxCollider>()->size = {24, 10, 0};
      b->AddComponent<UIEvent>();
    }
    window = w->AddComponent<GuideBenchWindow>();
    tutorial = SceneObject::Create("guide")->AddComponent<NimblyNewGuideController>();
    tutorial->GuideHelper(&opens);
    auto guide = std::make_shared<Guide>();
    guide->index = 1;
    auto step = std::make_shared<GuideItem>();
    step->step = 1;
    step->windowName = windowName;
    step->objName = "List";
    step->hintCond = "Never";
    step->parent = guide.get();
    guide->steps.push_back(step);
    tutorial->guideList.push_back(guide);
  }
};

void BM_GuideWindowChange(benchmark::State& state) {
  Stack s("ui_win_home");
  GuideSetUp g(s, 2000, "ui_win_guide2000");
  auto ours = [&] {
    g.tutorial->ChangeWindow(g.window);
    s.engine.driver().Step();  // the search finds the target, waits a frame and collects
  };
  ours();
  if (g.tutorial->currentGuideSteps.size() != 2000) state.SkipWithError("the step's 2,000 targets were not collected");
  auto theirs = [&] {
    s.ctrl->ShowWindow(nullptr, "ui_win_big", std::nullopt, false, nullptr);
    s.Idle();
    s.ctrl->ReturnBack(s.ctrl->CurrentWindowObject(), nullptr);
    s.Idle();
    s.engine.driver().Step();
  };
  // the floor: the frame the search waits with the tutorial idle, and a bare walk that finds each
  // button's event receiver and keeps a handle to it
  auto frame = [&] {
    g.tutorial->StopAllRoutines();
    s.engine.driver().Step();
  };
  SceneObject* list = g.window->sceneObject()->Find("List");
  std::vector<LiveRef<UIEvent>> found;
  auto walk = [&] {
    found.clear();
    for (size_t i = 0; i < list->childCount(); ++i) found.emplace_back(list->GetChild(i)->GetComponent<UIEvent>());
  };
  benchsupport::Ratio r{}, f{}, w{};
  for (auto _ : state) {
    r = benchsupport::PairedRatio(ours, theirs, 9, 20);
    f = benchsupport::PairedRatio(ours, frame, 9, 20);
    w = benchsupport::PairedRatio(ours, walk, 9, 20);
  }
  state.counters["us_per_change"] = r.ours * 1e6;
  state.counters["us_open_and_return"] = r.theirs * 1e6;
  state.counters["us_frame_floor"] = f.theirs * 1e6;
  state.counters["us_walk_floor"] = w.theirs * 1e6;
  state.counters["ratio"] = r.ratio;
}
BENCHMARK(BM_GuideWindowChange)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GuideConditionTask(benchmark::State& state) {
  Stack s("ui_win_home");
  GuideSetUp g(s, 10, "ui_win_guide10");
  g.tutorial->ChangeWindow(g.window);
  s.engine.driver().Step();
  if (g.tutorial->currentGuideSteps.size() != 10 || g.tutorial->RunningRoutineCount() != 1)
    state.SkipWithError("the condition task is not running over 10 targets");
  // the same frame with the task looking at every target, and with the task passing (a hint shows)
  auto ours = [&] {
    g.tutorial->isHint = false;
    s.engine.driver().Step();
  };
  auto theirs = [&] {
    g.tutorial->isHint = true;
    s.engine.driver().Step();
  };
  benchsupport::Ratio r{};
  for (auto _ : state) r = benchsupport::PairedRatio(ours, theirs, 9, 200);
  state.counters["ns_task_per_frame"] = (r.ours - r.theirs) * 1e9;
  state.counters["ns_frame"] = r.ours * 1e9;
  state.counters["share_of_33ms"] = (r.ours - r.theirs) / (1.0 / 30.0);
}
BENCHMARK(BM_GuideConditionTask)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
