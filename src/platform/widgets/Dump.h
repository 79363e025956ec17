#pragma once
// A text picture of a tree of objects and their widgets, one line per object:
//   <indent>name (inactive) @(x, y) [Label "text" 120x20] [BoxCollider 120x20 off]
// The position is the local one, left out at the origin (z only when not 0); components are shown
// by their layout type (or class name) with a short description; "off" marks a disabled one.
#include <string>

#include "platform/engine/SceneObject.h"

namespace plat::ui {

struct DumpOptions {
  bool includeInactive = true;  // inactive objects and what lies below them
  bool positions = true;
  bool components = true;
};

std::string DumpTree(const SceneObject* root, const DumpOptions& options = {});
// A whole number without decimals, else up to two decimals.
std::string DumpNumber(float v);

}  // namespace plat::ui
