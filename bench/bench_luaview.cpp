// A script button's click against the same click going to a native onClick: a window of 2,000 hit
// areas (20 panels of 100 cells, as in bench_widgets' BM_Click2000), one cell carrying a
// UIEventForLua whose script counts its clicks. A whole click is the press frame and the release
// frame through the frame driver (two hit tests, the event delivery, the guard, and then either the
// per-event look-up and call of "<name>OnClick" in the view or the native handler). Prints the
// ratio script / native (target <= 1.05) and the microseconds per click of each.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "PairedRatio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Screen.h"
#include "platform/media/Components.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/EventCamera.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "script/LuaHelper.h"
#include "script/UIEventForLua.h"

namespace {

using namespace plat;
using Client::Library::LuaHelper;
using Client::Library::UIEventForLua;

constexpr const char* kScript = R"lua(
Target = {}
function Target.new() return { n = 0, TargetOnClick = function(self) self.n = self.n + 1 end } end
)lua";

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

// 20 panels of 5 x 20 cells; cell 57 of panel 17 is the script button "Target".
UIEventForLua* MakeWindow() {
  int layer = Layers::NameToLayer("UILayer");
  UIEventForLua* target = nullptr;
  SceneObject* win = SceneObject::Create("ui_win_bench");
  win->SetLayer(layer);
  win->AddComponent<ui::Panel>();
  for (int g = 0; g < 20; ++g) {
    SceneObject* group = SceneObject::Create("Group" + std::to_string(g), win);
    group->SetLayer(layer);
    group->AddComponent<ui::Panel>()->depth = g;
    group->SetLocalPosition({-640.0f + 128.0f * static_cast<float>(g % 10), g < 10 ? 360.0f : 0.0f, 0});
    for (int i = 0; i < 100; ++i) {
      const bool isTarget = g == 17 && i == 57;
      SceneObject* cell = SceneObject::Create(isTarget ? std::string("Target") : "Cell" + std::to_string(i), group);
      cell->SetLayer(layer);
      cell->SetLocalPosition({12.5f + 25.0f * static_cast<float>(i % 5), -9.0f - 18.0f * static_cast<float>(i / 5), 0});
      cell->AddComponent<ui::Sprite>()->SetDimensions(24, 16);
      cell->AddComponent<BoxCollider>()->size = {24, 16, 0};
      if (isTarget) target = cell->AddComponent<UIEventForLua>();
      SceneObject* text = SceneObject::Create("Label", cell);
      text->SetLayer(layer);
      text->AddComponent<ui::Label>()->SetText("No. " + std::to_string(i));
    }
  }
  return target;
}

Vec2 TargetPoint() { return {640.0f + (-640.0f + 128 * 7 + 12.5f + 25 * 2), 360.0f + (0.0f - 9 - 18 * 11)}; }

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::Shutdown();
  Engine engine;
  LuaHelper::ResetState();
  LuaHelper::state().loadLua = [](const std::string& name) {
    return name == "Target" ? Bytes(kScript, kScript + std::char_traits<char>::length(kScript)) : Bytes();
  };
  MakeCamera();
  UIEventForLua* button = MakeWindow();
  engine.driver().Step();
  if (!button->view.HasView()) {
    std::fprintf(stderr, "the script button has no view\n");
    return 1;
  }
  InputState& in = InputState::Current();
  in.SetMousePosition(TargetPoint());
  int native = 0;
  auto click = [&] {
    button->clickStartTime = -1.0f;  // every click passes the 0.1 s guard
    in.PressMouseButton(0);
    engine.driver().Step();
    in.ReleaseMouseButton(0);
    engine.driver().Step();
  };
  auto viaScript = [&] {
    button->onClick = nullptr;
    click();
  };
  auto viaNative = [&] {
    button->onClick = [&](SceneObject*) { ++native; };
    click();
  };
  auto r = benchsupport::PairedRatio(viaScript, viaNative, 21, 200);
  int64_t scripted = 0;
  button->view.viewTable.Get("n").To(scripted);
  if (scripted == 0 || native == 0) {
    std::fprintf(stderr, "clicks went astray (script %lld, native %d)\n", static_cast<long long>(scripted), native);
    return 1;
  }
  std::printf("script button click / native onClick over 2,000 hit areas: %.3fx (%.1f us / %.1f us per click; target <= 1.05)\n",
              r.ratio, r.ours * 1e6, r.theirs * 1e6);
  LuaHelper::ResetState();
  return 0;
}
