#pragma once
// How the headless player's visits tap: the pointer pressed on a widget's centre (its hit area's
// centre when it has one), as the camera that shows the widget's layer sees it.
namespace plat {
class SceneObject;
}

namespace taps {

// Moves the pointer over the object and presses it; false (nothing pressed) when no event camera
// shows the object's layer.
bool Press(plat::SceneObject* o);
// Releases the pointer.
void Release();

}  // namespace taps
