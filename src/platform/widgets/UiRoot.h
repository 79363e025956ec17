#pragma once
// The root of a tree of widgets. Fitting the tree to the screen is left to the window framework;
// the root's refresh hooks do nothing here, as nothing is drawn.
#include "platform/engine/Component.h"

namespace plat::ui {

class UiRoot : public Component {
 public:
  // Refresh hook point (re-anchoring after a screen change).
  void UpdateScale() {}
};

}  // namespace plat::ui
