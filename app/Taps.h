#pragma once
// How the headless player's visits tap: the pointer pressed on a widget's centre (its hit area's
// centre when it has one), as the camera that shows the widget's layer sees it, in one frame and
// released in the next.
#include <optional>

#include "platform/engine/Math.h"

namespace plat {
class SceneObject;
}

namespace taps {

// Where a tap on the object lands on the screen; none when no event camera shows the object's
// layer.
std::optional<plat::Vec2> ScreenPoint(plat::SceneObject* o);
// Whether the hit area on top at the object's tap point lies outside the object (a shade or a
// panel over it); false when nothing is hit or no camera shows the object.
bool Covered(plat::SceneObject* o);
// Moves the pointer over the object and presses it; false (nothing pressed) when no event camera
// shows the object's layer.
bool Press(plat::SceneObject* o);
// Releases the pointer.
void Release();

// One tap as two frames: a step presses the object given when no press is under way (nothing
// when the object is null or no camera shows it), and releases the press under way otherwise.
class Tap {
 public:
  // True once the press under way is released.
  bool Step(plat::SceneObject* o);
  bool pressed() const { return pressed_; }
  // Releases a press under way, if any.
  void Cancel();

 private:
  bool pressed_ = false;
};

}  // namespace taps
