#pragma once
// A widget container (WidgetContainers.h) of plain scene objects.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

// Plain scene objects.
class GameObjectContainer : public plat::Component {
 public:
  std::vector<plat::LiveRef<plat::SceneObject>> pars;
};
