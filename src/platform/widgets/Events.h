#pragma once
// The pointer and key events the toolkit raises. A component that reacts to them implements
// EventHandler; the toolkit calls the hooks on every active and enabled handler of the object the
// event concerns (the object hit by the pointer, or the selected object for keys and text).
#include <string>

#include "platform/engine/Math.h"

namespace plat::ui {

class EventHandler {
 public:
  virtual ~EventHandler() = default;
  // The pointer went down on the object (true) / the press that began there ended (false).
  virtual void OnUiPress(bool /*pressed*/) {}
  // Pressed and released on the object without dragging.
  virtual void OnUiClick() {}
  // A second click on the object within the double-click time (after its OnUiClick).
  virtual void OnUiDoubleClick() {}
  // The mouse pointer came over the object (true) or left it (false).
  virtual void OnUiHover(bool /*over*/) {}
  // The object became the selected object (true) or stopped being it (false).
  virtual void OnUiSelect(bool /*selected*/) {}
  // A press that began on the object moved beyond the drag threshold, moves (delta in screen
  // pixels; the first delta is the whole movement since the press), and ends.
  virtual void OnUiDragStart() {}
  virtual void OnUiDrag(Vec2 /*delta*/) {}
  virtual void OnUiDragEnd() {}
  // An input field on the object confirmed its text.
  virtual void OnUiSubmit() {}
  // Text typed while the object is selected (UTF-8).
  virtual void OnUiInput(const std::string& /*text*/) {}
  // A key went down while the object is selected (a plat::KeyCode value).
  virtual void OnUiKey(int /*keyCode*/) {}
};

}  // namespace plat::ui
