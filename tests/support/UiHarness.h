#pragma once
// Drives widgets the way a player does, through the real input path: it feeds plat::InputState
// between frames and steps the frame driver, so presses, clicks, typing and drags are hit-tested
// and routed by the toolkit as in the client.
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/UiSystem.h"

namespace testing_support {

class UiHarness {
 public:
  // Sets the screen size and, unless told not to, makes the client's two UI cameras:
  // "After3DUICamera" (depth 1, layer "UILayer") and "Before3DUICamera" (depth 5, "BeforeUILayer").
  explicit UiHarness(plat::Engine& engine, int screenWidth = 1280, int screenHeight = 720, bool makeCameras = true);

  // An orthographic UI camera as the client makes one: at the origin, size half the screen height
  // (one world unit is one pixel), near -200, far 200, seeing and taking events on one layer.
  static plat::SceneObject* MakeUiCamera(const std::string& name, const std::string& layer, float depth);

  plat::Engine& engine() { return engine_; }
  plat::InputState& input() { return plat::InputState::Current(); }
  plat::ui::UiSystem& ui() { return plat::ui::UiSystem::Get(); }
  void Step(int frames = 1) { engine_.driver().Run(frames); }
  // Press with a touch (finger 0) instead of the mouse.
  bool useTouch = false;

  // An object by its path from a scene root ("root/ui_win_x/Btn"), inactive ones included; null
  // when there is none.
  plat::SceneObject* Find(std::string_view path) const;
  // The screen point at the centre of the object's hit area (its box collider), else of its widget,
  // else of its origin, through the camera that takes events on its layer.
  std::optional<plat::Vec2> ScreenCentreOf(const plat::SceneObject* o) const;

  // A click at the centre of the object at `path`: pressed in one frame, released in the next.
  // Gives the object that the toolkit delivered the click to (a blocker above may take it), or null.
  plat::SceneObject* Click(std::string_view path);
  plat::SceneObject* ClickAt(plat::Vec2 screen);
  // Two clicks, three frames apart (inside the double-click time).
  plat::SceneObject* DoubleClick(std::string_view path);
  // Holds the pointer down at the object's centre / lets it go.
  bool Press(std::string_view path);
  void PressAt(plat::Vec2 screen);
  void MoveTo(plat::Vec2 screen);
  void Release();
  // Clicks the field to select it, types the text in one frame and, when asked, presses Return.
  // False when the field did not become the selected object.
  bool Type(std::string_view path, const std::string& text, bool submit = false);
  // Presses and releases a key over two frames.
  void TapKey(plat::KeyCode key);
  // Presses at the object's centre, moves by `delta` pixels over `steps` frames, then releases: after
  // holding still for a frame (so the view does not glide on), unless `fling`.
  bool Drag(std::string_view path, plat::Vec2 delta, int steps = 5, bool fling = false);

  // The label's text as set (markup included) / without markup; "" when there is no label there.
  std::string LabelText(std::string_view path) const;
  std::string LabelPlainText(std::string_view path) const;
  std::string Dump(std::string_view path) const;

  // Builds a layout template from JSON text (under parent, or as a scene root); the test fails on
  // an error and null comes back.
  plat::SceneObject* Build(std::string_view json, plat::SceneObject* parent = nullptr);

 private:
  plat::Engine& engine_;
  plat::Vec2 pointer_{};
  bool down_ = false;
};

}  // namespace testing_support
