/*
 * Turns object paths into pointer and key input: a path is resolved to a scene object, its centre
 * is projected to a screen point, and the input state is changed there before the frame driver
 * runs. Clicks, drags and typing are built on PressAt, MoveTo and Release, which share down_ and
 * useTouch, so a release has an effect only after a press. A path without a usable screen point
 * fails the running test without throwing, and the caller gets null or false.
 */
#include "support/UiHarness.h"

#include <gtest/gtest.h>

#include "platform/engine/Layers.h"
#include "platform/engine/Screen.h"
#include "platform/media/Components.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/CameraMath.h"
#include "platform/widgets/Dump.h"
#include "platform/widgets/EventCamera.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/Widget.h"

using namespace plat;

namespace testing_support {

UiHarness::UiHarness(Engine& engine, int w, int h, bool makeCameras) : engine_(engine) {
  Screen::Current().SetResolution(w, h);
  ui();
  if (makeCameras) {
    MakeUiCamera("Before3DUICamera", "BeforeUILayer", 5);
    MakeUiCamera("After3DUICamera", "UILayer", 1);
  }
}

SceneObject* UiHarness::MakeUiCamera(const std::string& name, const std::string& layer, float depth) {
  int l = Layers::NameToLayer(layer);
  SceneObject* o = SceneObject::Create(name);
  o->SetLayer(l);
  auto* cam = o->AddComponent<Camera>();
  cam->orthographic = true;
  // Halved before the cast to float: a height of 720 gives 360, so the view reaches from -360 to
  // 360.
  cam->orthographicSize = static_cast<float>(Screen::Current().height() / 2);
  cam->fieldOfView = 0;
  cam->nearClipPlane = -200;
  cam->farClipPlane = 200;
  cam->depth = depth;
  cam->cullingMask = Layers::MaskOf(l);
  o->AddComponent<ui::EventCamera>();
  return o;
}

SceneObject* UiHarness::Find(std::string_view path) const {
  // One leading slash is dropped, so "/root/Btn" and "root/Btn" name the same object.
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  // Both "root" and "root/" leave this empty, and then the root itself is the answer.
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  for (SceneObject* r : engine_.scene().roots()) {
    // A root waiting to be destroyed is passed over, so a new window is found even while an old
    // one of the same name is still listed.
    if (r->name() != rootName || r->destroyPending()) continue;
    if (rest.empty()) return r;
    // When this root lacks the rest of the path, the loop goes on, since several roots may share a
    // name.
    if (SceneObject* o = r->Find(rest)) return o;
  }
  return nullptr;
}

std::optional<Vec2> UiHarness::ScreenCentreOf(const SceneObject* o) const {
  if (!o) return std::nullopt;
  Vec3 world = o->position();
  // The collider's centre is in the object's own space and needs the transform; worldCenter() is
  // already in world space.
  if (auto* box = o->GetComponent<BoxCollider>())
    world = o->TransformPoint(box->center);
  else if (auto* w = o->GetComponent<ui::Widget>())
    world = w->worldCenter();
  ui::EventCamera* ec = plat::ui::UiSystem::Get().CameraFor(o->layer());
  if (!ec || !ec->camera()) return std::nullopt;
  Vec3 s = ui::WorldToScreenPoint(*ec->camera(), world);
  return Vec2{s.x, s.y};
}

void UiHarness::PressAt(Vec2 p) {
  pointer_ = p;
  down_ = true;
  if (useTouch) {
    input().BeginTouch(0, p);
  } else {
    input().SetMousePosition(p);
    input().PressMouseButton(0);
  }
  Step();
}

void UiHarness::MoveTo(Vec2 p) {
  pointer_ = p;
  if (useTouch) {
    // With no finger down there is nothing to move, so only pointer_ changes, though a frame still
    // runs.
    if (down_) input().MoveTouch(0, p);
  } else {
    input().SetMousePosition(p);
  }
  Step();
}

void UiHarness::Release() {
  // Makes a second release harmless: no input is sent and no frame is stepped.
  if (!down_) return;
  down_ = false;
  if (useTouch)
    input().EndTouch(0);
  else
    input().ReleaseMouseButton(0);
  Step();
}

SceneObject* UiHarness::ClickAt(Vec2 p) {
  // The counter shows whether this press and release made a click; lastClicked() alone could still
  // name the object of an earlier one.
  uint64_t before = ui().clickCount();
  PressAt(p);
  Release();
  return ui().clickCount() > before ? ui().lastClicked() : nullptr;
}

SceneObject* UiHarness::Click(std::string_view path) {
  SceneObject* o = Find(path);
  // A null object passes through as an empty point, so a missing object and a missing camera end
  // in the same failure below.
  auto p = ScreenCentreOf(o);
  if (!p) {
    ADD_FAILURE() << "UiHarness::Click: no object with a camera at '" << path << "'";
    return nullptr;
  }
  return ClickAt(*p);
}

SceneObject* UiHarness::DoubleClick(std::string_view path) {
  SceneObject* first = Click(path);
  // A click takes two frames, so with this one the presses fall in frames 1 and 4.
  Step();
  SceneObject* second = Click(path);
  // Two clicks that landed on different objects give null, as do two that landed on nothing.
  return first == second ? second : nullptr;
}

bool UiHarness::Press(std::string_view path) {
  auto p = ScreenCentreOf(Find(path));
  if (!p) {
    ADD_FAILURE() << "UiHarness::Press: no object with a camera at '" << path << "'";
    return false;
  }
  PressAt(*p);
  return true;
}

bool UiHarness::Type(std::string_view path, const std::string& text, bool submit) {
  SceneObject* field = Find(path);
  if (!field) {
    ADD_FAILURE() << "UiHarness::Type: no object at '" << path << "'";
    return false;
  }
  Click(path);
  // The selection decides, not the click's result: if something else took the click, no text is
  // typed and the caller gets false.
  if (ui().selectedObject() != field) return false;
  input().TypeText(text);
  Step();
  if (submit) TapKey(KeyCode::Return);
  return true;
}

void UiHarness::TapKey(KeyCode key) {
  input().PressKey(key);
  Step();
  input().ReleaseKey(key);
  Step();
}

bool UiHarness::Drag(std::string_view path, Vec2 delta, int steps, bool fling) {
  auto p = ScreenCentreOf(Find(path));
  if (!p) {
    ADD_FAILURE() << "UiHarness::Drag: no object with a camera at '" << path << "'";
    return false;
  }
  // Keeps the division below away from zero and guarantees at least one move.
  if (steps < 1) steps = 1;
  PressAt(*p);
  for (int i = 1; i <= steps; ++i) {
    // Measured from the start point, not from the last move, so rounding does not add up: 5 steps
    // over 100 pixels go to 20, 40, 60, 80 and exactly 100.
    float f = static_cast<float>(i) / static_cast<float>(steps);
    MoveTo(*p + delta * f);
  }
  if (!fling) Step();
  Release();
  return true;
}

std::string UiHarness::LabelText(std::string_view path) const {
  SceneObject* o = Find(path);
  auto* l = o ? o->GetComponent<ui::Label>() : nullptr;
  return l ? l->text() : std::string();
}

std::string UiHarness::LabelPlainText(std::string_view path) const {
  SceneObject* o = Find(path);
  auto* l = o ? o->GetComponent<ui::Label>() : nullptr;
  return l ? l->plainText() : std::string();
}

std::string UiHarness::Dump(std::string_view path) const { return ui::DumpTree(Find(path)); }

SceneObject* UiHarness::Build(std::string_view json, SceneObject* parent) {
  std::string error;
  auto t = ui::LayoutTemplate::Parse(json, "test", &error);
  if (!t) {
    ADD_FAILURE() << error;
    return nullptr;
  }
  auto r = t->Instantiate(parent);
  if (!r) ADD_FAILURE() << r.error;
  return r.root;
}

}  // namespace testing_support
